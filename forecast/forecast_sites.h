// The site records of a forecast kernel. vendrik and vendrikn make the same
// checks in the same order from sources whose lines differ by one, so one
// table, built at compile time from the kernel's name, source path and line
// offset, serves both. Lines below are vendrik's.
#pragma once

#include "runtime/call_frame.h"

struct ForecastSites {
  CallSiteInfo recursionSum;  // the sum of one weight-recursion step
  CallSiteInfo stepSum;       // both sums of one forecast step

  ErrorSiteInfo growth;          // creation of the other work rows, every growth
  ErrorSiteInfo pathLengthRange;  // nf + h beyond the largest extent
  ErrorSiteInfo loopRange;
  ErrorSiteInfo betaCreation;       // also T + na beyond the largest extent
  ErrorSiteInfo weightTrimRange;    // the trim's end beyond the largest extent

  ValueSiteInfo pathLengthValue;  // integer check of nf + h
  ValueSiteInfo pathLengthSign;   // non-negativity check of nf + h

  BoundsSiteInfo historySource;    // "ystar"
  BoundsSiteInfo historyTarget;    // "forecasts"
  BoundsSiteInfo phiRowIndex;      // "postphi"
  BoundsSiteInfo fhiRowIndex;      // "postfhi"
  BoundsSiteInfo unitWeight;       // "beta", position na
  BoundsSiteInfo recursionWindow;  // "beta"
  BoundsSiteInfo recursionTarget;  // "beta", position j
  BoundsSiteInfo tailWindow;       // "beta"
  BoundsSiteInfo weightTrim;       // "beta"
  BoundsSiteInfo laggedWindow;     // "forecasts"
  BoundsSiteInfo shockWeights;     // "beta"
  BoundsSiteInfo shockRange;       // "eplus"
  BoundsSiteInfo pathPosition;     // "forecasts", position t
  BoundsSiteInfo pathTrim;         // "forecasts"

  SizeSiteInfo historyLengths;
  SizeSiteInfo recursionOperands;
  SizeSiteInfo laggedOperands;
  SizeSiteInfo shockOrientation;
  SizeSiteInfo shockOperands;
};

// `lineOffset` is added to every line except that of the growth site,
// which both kernels share.
constexpr ForecastSites forecastSites(const char* word, const char* path, int32_T lineOffset) {
  auto call = [&](int32_T line) { return CallSiteInfo{line + lineOffset, word, path}; };
  auto error = [&](int32_T line, int32_T column) {
    return ErrorSiteInfo{line + lineOffset, column, word, path};
  };
  auto value = [&](int32_T line, int32_T column, int32_T kind) {
    return ValueSiteInfo{line + lineOffset, column, word, path, kind};
  };
  auto bounds = [&](int32_T line, int32_T column, const char* array) {
    return BoundsSiteInfo{-1, -1, line + lineOffset, column, array, word, path, kBoundsCheckKind};
  };
  auto size = [&](int32_T dimensions, int32_T line, int32_T column) {
    return SizeSiteInfo{dimensions, line + lineOffset, column, word, path};
  };

  ForecastSites sites{};
  sites.recursionSum = call(19);
  sites.stepSum = call(29);

  sites.growth = ErrorSiteInfo{1, 26, word, path};
  sites.pathLengthRange = error(8, 21);
  sites.loopRange = error(11, 1);
  sites.betaCreation = error(14, 5);
  sites.weightTrimRange = error(27, 12);

  sites.pathLengthValue = value(8, 21, kIntegerCheckKind);
  sites.pathLengthSign = value(8, 21, kNonNegativeCheckKind);

  sites.historySource = bounds(9, 18, "ystar");
  sites.historyTarget = bounds(9, 1, "forecasts");
  sites.phiRowIndex = bounds(12, 19, "postphi");
  sites.fhiRowIndex = bounds(13, 19, "postfhi");
  sites.unitWeight = bounds(15, 5, "beta");
  sites.recursionWindow = bounds(19, 28, "beta");
  sites.recursionTarget = bounds(19, 9, "beta");
  sites.tailWindow = bounds(21, 30, "beta");
  sites.weightTrim = bounds(27, 12, "beta");
  sites.laggedWindow = bounds(29, 29, "forecasts");
  sites.shockWeights = bounds(29, 62, "beta");
  sites.shockRange = bounds(29, 78, "eplus");
  sites.pathPosition = bounds(29, 5, "forecasts");
  sites.pathTrim = bounds(32, 13, "forecasts");

  sites.historyLengths = size(-1, 9, 1);
  sites.recursionOperands = size(2, 19, 23);
  sites.laggedOperands = size(2, 29, 24);
  sites.shockOrientation = size(-1, 29, 78);
  sites.shockOperands = size(2, 29, 62);
  return sites;
}
