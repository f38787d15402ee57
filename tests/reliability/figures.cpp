/*
 * Opens, appends and closes on each call, so figures from separate tests accumulate; a file that
 * cannot be opened drops the figure without an error.
 */
#include "reliability/figures.h"

#include <cstdio>
#include <cstdlib>

namespace reliability {

void recordFigure(const std::string& module, const std::string& figure, long count) {
  const char* path = std::getenv("TVP_FIGURES");
  if (path == nullptr || *path == '\0') return;
  std::FILE* file = std::fopen(path, "a");
  if (file == nullptr) return;
  std::fprintf(file, "%s %s %ld\n", module.c_str(), figure.c_str(), count);
  std::fclose(file);
}

}  // namespace reliability
