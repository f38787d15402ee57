// The site records of a forecast kernel. vendrik and vendrikn make the same
// checks in the same order from sources whose lines differ by one, so one
// table, built at compile time from the kernel's name, source path and line
// offset, serves both. Lines below are vendrik's.
#pragma once

#include "runtime/call_frame.h"
#include "runtime/site_records.h"

struct ForecastSites {
  CallSiteInfo stepSum;  // both sums of one forecast step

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
  const SiteSource at{word, path, lineOffset};

  ForecastSites sites{};
  sites.stepSum = at.call(29);

  sites.growth = SiteSource{word, path}.error(1, 26);
  sites.pathLengthRange = at.error(8, 21);
  sites.loopRange = at.error(11, 1);
  sites.betaCreation = at.error(14, 5);
  sites.weightTrimRange = at.error(27, 12);

  sites.pathLengthValue = at.integer(8, 21);
  sites.pathLengthSign = at.nonNegative(8, 21);

  sites.historySource = at.bounds(9, 18, "ystar");
  sites.historyTarget = at.bounds(9, 1, "forecasts");
  sites.phiRowIndex = at.bounds(12, 19, "postphi");
  sites.fhiRowIndex = at.bounds(13, 19, "postfhi");
  sites.unitWeight = at.bounds(15, 5, "beta");
  sites.recursionWindow = at.bounds(19, 28, "beta");
  sites.recursionTarget = at.bounds(19, 9, "beta");
  sites.tailWindow = at.bounds(21, 30, "beta");
  sites.weightTrim = at.bounds(27, 12, "beta");
  sites.laggedWindow = at.bounds(29, 29, "forecasts");
  sites.shockWeights = at.bounds(29, 62, "beta");
  sites.shockRange = at.bounds(29, 78, "eplus");
  sites.pathPosition = at.bounds(29, 5, "forecasts");
  sites.pathTrim = at.bounds(32, 13, "forecasts");

  sites.historyLengths = at.size(-1, 9, 1);
  sites.recursionOperands = at.size(2, 19, 23);
  sites.laggedOperands = at.size(2, 29, 24);
  sites.shockOrientation = at.size(-1, 29, 78);
  sites.shockOperands = at.size(2, 29, 62);
  return sites;
}
