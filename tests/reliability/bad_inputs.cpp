/*
 * Turns a module's argument layout into a flat list of bad inputs, position by position. For each
 * position the wrong classes and wrong shapes are built as variants around the first case's own
 * value, then the empty shapes and, for scalars, the special values are added. Each input carries
 * either the identifier it must fail with or a mark that the module entry decides its outcome. A
 * scalar position yields 8 classes, 5 shapes and 4 empties before its special values.
 */
#include "reliability/bad_inputs.h"

#include <utility>

namespace reliability {

namespace {

const char* const kInvalidArgument = "EMLRT:runTime:InvalidArgument";

// A variant that names no identifier is expected to fail the argument check; only the size
// overflow cases override this.
struct Variant {
  const char* name;
  ArgumentValue value;
  const char* identifier = kInvalidArgument;
};

// Each class the gateways refuse, as the standalone host has them (it has
// no sparse arrays; the Octave table adds those).
std::vector<Variant> wrongClasses(const ArgumentValue& base) {
  return {{"single", asClass(base, mxSINGLE_CLASS)},   {"int32", asClass(base, mxINT32_CLASS)},
          {"uint8", asClass(base, mxUINT8_CLASS)},     {"logical", asClass(base, mxLOGICAL_CLASS)},
          {"char", asClass(base, mxCHAR_CLASS)},       {"cell", asClass(base, mxCELL_CLASS)},
          {"struct", asClass(base, mxSTRUCT_CLASS)},   {"complex", asComplex(base)}};
}

ArgumentValue filled(std::vector<size_t> extents) {
  size_t count = 1;
  for (size_t extent : extents) count *= extent;
  // {2, 2} gets four values of 0.5, while {2^31, 1} gets none instead of a vector of 16 GiB.
  if (count > 64) count = 0;  // no values for extents that are never stored
  return ArgumentValue{mxDOUBLE_CLASS, false, std::move(extents), std::vector<double>(count, 0.5)};
}

// Shapes the argument does not take, and extents that do not fit the 32-bit
// extents of a record (for a matrix: each extent fits, their product not).
std::vector<Variant> wrongShapes(Shape shape, const ArgumentValue& base) {
  // One more than 2147483647, the largest 32-bit signed extent.
  const size_t beyond = size_t(1) << 31;
  switch (shape) {
    case Shape::Scalar:
      return {{"row", filled({1, 2})},      {"column", filled({2, 1})},
              {"matrix", filled({2, 2})},   {"3-D", filled({1, 1, 2})},
              {"2^31x1", filled({beyond, 1})}};
    case Shape::Column:
      return {{"row", filled({1, 3})}, {"matrix", filled({2, 2})}, {"3-D", filled({2, 1, 2})},
              {"2^31x1", filled({beyond, 1})}};
    case Shape::Matrix: {
      std::vector<size_t> extents = base.extents;
      // The added extent is 2 because a trailing extent of 1 would be dropped and leave a valid
      // matrix: 3x2 becomes 3x2x2.
      extents.push_back(2);
      return {{"3-D", filled(extents)},
              {"2^31x0", filled({beyond, 0})},
              {"65536x65536", filled({65536, 65536}), "EMLRT:runTime:SizeOverflow"}};
    }
    case Shape::Array3: {
      std::vector<size_t> extents = base.extents;
      // Pads with ones first, so a base of two extents also ends up 4-D: 3x2 becomes 3x2x1x2.
      extents.resize(4, 1);
      extents[3] = 2;
      // In the last variant each extent fits, but 2 * 32768 * 32768 is 2^31, one past the limit.
      return {{"4-D", filled(extents)},
              {"2^31x0", filled({beyond, 0})},
              {"1x1x2^31", filled({1, 1, beyond})},
              {"2x32768x32768", filled({2, 32768, 32768}), "EMLRT:runTime:SizeOverflow"}};
    }
  }
  return {};
}

// Matrices and 3-D arrays take all four empty shapes, a column only 0x1, and a scalar none.
bool emptyIsValid(Shape shape, const std::string& variant) {
  return shape == Shape::Matrix || shape == Shape::Array3 ||
         (shape == Shape::Column && variant == "0x1");
}

}  // namespace

// The entry needs at least one case, and that case a value for every argument position.
std::vector<BadInput> badInputs(const ModuleEntry& entry) {
  const CallCase& base = entry.cases.front();
  std::vector<BadInput> inputs;
  for (int position = 0; position < int(entry.arguments.size()); ++position) {
    const Shape shape = entry.arguments[size_t(position)].shape;
    const ArgumentValue& own = base.arguments[size_t(position)];
    std::vector<Variant> variants = wrongClasses(own);
    for (Variant& variant : wrongShapes(shape, own)) variants.push_back(std::move(variant));
    for (Variant& variant : variants) {
      inputs.push_back(
          {position, variant.name, std::move(variant.value), false, variant.identifier});
    }
    const std::pair<const char*, std::vector<size_t>> empties[] = {
        {"0x0", {0, 0}}, {"0x1", {0, 1}}, {"1x0", {1, 0}}, {"0x5", {0, 5}}};
    for (const auto& empty : empties) {
      // The identifier counts only where the empty shape is invalid; otherwise the module entry's
      // outcome replaces it.
      inputs.push_back({position, empty.first, filled(empty.second),
                        emptyIsValid(shape, empty.first), kInvalidArgument});
    }
    if (shape == Shape::Scalar) {
      for (const SpecialScalar& special : specialScalars()) {
        inputs.push_back({position, special.variant, scalar(special.value), true, ""});
      }
    }
  }
  return inputs;
}

}  // namespace reliability
