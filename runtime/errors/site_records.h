// The static site records of one function of one source file, built at
// compile time: `constexpr SiteSource kTilmar{"tilmar", TILMAR_FILE};`
// then `kTilmar.error(8, 1)`, `kTilmar.bounds(13, 5, "beta")` and so on.
// `lineOffset` is added to every line, for sources that differ from a
// shared table by whole lines.
#pragma once

#include "runtime/errors/call_frame.h"

struct SiteSource {
  const char* word;
  const char* path;
  int32_T lineOffset = 0;

  constexpr CallSiteInfo call(int32_T line) const {
    return CallSiteInfo{line + lineOffset, word, path};
  }
  constexpr ErrorSiteInfo error(int32_T line, int32_T column) const {
    return ErrorSiteInfo{line + lineOffset, column, word, path};
  }
  constexpr ValueSiteInfo integer(int32_T line, int32_T column) const {
    return ValueSiteInfo{line + lineOffset, column, word, path, kIntegerCheckKind};
  }
  constexpr ValueSiteInfo nonNegative(int32_T line, int32_T column) const {
    return ValueSiteInfo{line + lineOffset, column, word, path, kNonNegativeCheckKind};
  }
  constexpr BoundsSiteInfo bounds(int32_T line, int32_T column, const char* array) const {
    return BoundsSiteInfo{-1, -1, line + lineOffset, column, array, word, path, kBoundsCheckKind};
  }
  // `dimensions` is -1 where the check compares whole shapes.
  constexpr SizeSiteInfo size(int32_T dimensions, int32_T line, int32_T column) const {
    return SizeSiteInfo{dimensions, line + lineOffset, column, word, path};
  }
};
