// What a call through the standalone host ended with, kept after its
// outputs are destroyed: each result's class, extents and bits, or the
// error's identifier and message. Two outcomes compare equal only when
// they agree bit for bit (NaN payloads included).
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "module_file.h"

namespace testing_support {

struct ResultCopy {
  std::string className;
  bool complex = false;
  std::vector<size_t> extents;
  std::vector<unsigned char> realBytes;

  bool operator==(const ResultCopy& other) const {
    return className == other.className && complex == other.complex &&
           extents == other.extents && realBytes == other.realBytes;
  }
};

struct CallOutcome {
  bool ok = false;
  std::string identifier;
  std::string message;
  std::vector<ResultCopy> results;

  bool operator==(const CallOutcome& other) const {
    return ok == other.ok && identifier == other.identifier && message == other.message &&
           results == other.results;
  }
  bool operator!=(const CallOutcome& other) const { return !(*this == other); }

  // "returned 2 results: 3x3, 3x3" or "failed with <identifier>: <message>".
  std::string describe() const {
    std::ostringstream text;
    if (!ok) {
      text << "failed with " << identifier << ": " << message;
      return text.str();
    }
    text << "returned " << results.size() << " results:";
    for (const ResultCopy& result : results) {
      text << ' ';
      for (size_t k = 0; k < result.extents.size(); ++k) {
        text << (k ? "x" : "") << result.extents[k];
      }
    }
    return text.str();
  }
};

inline ResultCopy copyOf(const mxArray* array) {
  ResultCopy copy;
  copy.className = mxGetClassName(array);
  copy.complex = mxIsComplex(array);
  const mwSize* extents = mxGetDimensions(array);
  copy.extents.assign(extents, extents + mxGetNumberOfDimensions(array));
  const size_t bytes = mxGetNumberOfElements(array) * sizeof(double);
  const auto* data = static_cast<const unsigned char*>(mxGetData(array));
  if (mxIsDouble(array) && data != nullptr) copy.realBytes.assign(data, data + bytes);
  return copy;
}

// Copies what the call ended with and destroys its outputs.
inline CallOutcome settle(mexhost::CallResult result) {
  CallOutcome outcome;
  outcome.ok = result.ok;
  outcome.identifier = result.identifier;
  outcome.message = result.message;
  for (const mxArray* output : result.outputs) outcome.results.push_back(copyOf(output));
  mexhost::destroyOutputs(result);
  return outcome;
}

}  // namespace testing_support
