// The site records of a forecast kernel. vendrik and vendrikn make the same
// checks in the same order from sources whose lines differ by one, so one
// table, built at compile time from the kernel's name, source path and line
// offset, serves both. Lines below are vendrik's.
#pragma once

#include <array>

#include "runtime/errors/call_frame.h"
#include "runtime/errors/site_records.h"
#include "runtime/errors/site_words.h"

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

// What each site of `sites` tells the caller when its check fails; the
// sentences quote the call's values {na}, {nf}, {R1}, {R2} (columns and
// rows of postphi and postfhi), {ne}, {T} (lengths of eplus and ystar) and
// {horizon}. `weightsToYstar` is vendrikn's bound: weights up to the
// length of ystar, one shock per observed value.
constexpr std::array<SiteWords, 26> forecastWords(const ForecastSites& sites, bool weightsToYstar) {
  const char* guard = "A forecast step's arrays disagree (internal guard).";
  return {{
      {&sites.growth, kAllocatesOnly},
      {&sites.pathLengthRange,
       "size(postfhi, 2) + horizon = {nf} + {horizon} path values, more than the largest extent "
       "2147483647."},
      {&sites.loopRange, "The steps 1:horizon must number horizon = {horizon} (internal guard)."},
      {&sites.betaCreation,
       "numel(ystar) + size(postphi, 2) = {T} + {na} weights, more than the largest extent "
       "2147483647."},
      {&sites.weightTrimRange,
       "numel(eplus) + size(postphi, 2) = {ne} + {na} weights, more than the largest extent "
       "2147483647."},
      {&sites.pathLengthValue,
       "horizon = {horizon} must be a whole number: the path would hold size(postfhi, 2) + "
       "horizon = {value|value}."},
      {&sites.pathLengthSign,
       "horizon = {horizon} must be a whole number of 0 or more: the path would hold "
       "size(postfhi, 2) + horizon = {value|value}."},
      {&sites.historySource,
       "postfhi has {nf|column}, more than the {T|value} of ystar: each column weights one of "
       "the last observed values, so size(postfhi, 2) may be at most numel(ystar)."},
      {&sites.historyTarget, "horizon = {horizon} must be a whole number of 0 or more."},
      {&sites.phiRowIndex,
       "postphi is too short: size(postphi, 1) = {R1} is less than horizon = {horizon} (step "
       "{index} needs row {index})."},
      {&sites.fhiRowIndex,
       "postfhi is too short: size(postfhi, 1) = {R2} is less than horizon = {horizon} (step "
       "{index} needs row {index})."},
      {&sites.unitWeight,
       "postphi has no columns: every step needs at least one lag coefficient (horizon = "
       "{horizon})."},
      {&sites.recursionTarget,
       weightsToYstar
           ? "ystar is empty: the weights of a step are kept up to numel(ystar) + size(postphi, "
             "2) = {high}, which leaves no room after the unit weight; ystar needs at least one "
             "value."
           : "eplus has {ne|element} and ystar {T}: a step's weights did not die out within "
             "numel(ystar) + size(postphi, 2) = {high|position}, so eplus may not be longer "
             "than ystar, nor empty unless the weights die out in time."},
      {&sites.weightTrim,
       weightsToYstar
           ? "The weights kept end at beta({index}) of {high} (internal guard)."
           : "eplus has {ne|element}, more than the {T|value} of ystar: eplus may not be "
             "longer than ystar (the weights reach only numel(ystar) + size(postphi, 2) = "
             "{high|position})."},
      {&sites.shockOrientation,
       "eplus has a single element but horizon = {horizon}: from step 2 on no shock remains, "
       "which a one-element eplus cannot give; eplus needs 2 or more elements when horizon is "
       "2 or more."},
      {&sites.shockOperands,
       weightsToYstar
           ? "eplus has {ne|element} but ystar has {T}: vendrikn_mex needs one shock per "
             "observed value, numel(eplus) = numel(ystar)."
           : guard},
      {&sites.historyLengths, guard},
      {&sites.recursionOperands, guard},
      {&sites.laggedOperands, guard},
      {&sites.recursionWindow,
       "A step's weight recursion reads beta({index}) of {high} "
       "(internal guard)."},
      {&sites.tailWindow,
       "A step's 16-weight tail reads beta({index}) of {high} "
       "(internal guard)."},
      {&sites.laggedWindow, "A step reads path value {index} of {high} (internal guard)."},
      {&sites.shockWeights,
       "A step's shock weights read beta({index}) of {high} "
       "(internal guard)."},
      {&sites.shockRange, "A step reads eplus({index}) of {high} (internal guard)."},
      {&sites.pathPosition, "Step value {index} of the path's {high} (internal guard)."},
      {&sites.pathTrim, "The path's trim reads position {index} of {high} (internal guard)."},
  }};
}
