/*
 * Builds the registry on first use, so static initializers in other files can append.
 */
#include "comparison.h"

namespace {

std::vector<Comparison>& registry() {
  static std::vector<Comparison> list;
  return list;
}

}  // namespace

void addComparison(Comparison comparison) { registry().push_back(std::move(comparison)); }
const std::vector<Comparison>& comparisons() { return registry(); }
