// Expectations on the RuntimeError a kernel or check ends with.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "runtime/errors/runtime_error.h"

namespace testing_support {

// What a test expects of an error: identifier, failing site and the call
// chain (function, line), innermost first.
struct ExpectedError {
  std::string identifier;
  std::string function;
  int line = 0;
  int column = 0;
  std::vector<std::pair<std::string, int>> chain;
};

// Runs `call`, which must end with a RuntimeError, and returns it.
template <typename Call>
RuntimeError captureError(Call&& call) {
  try {
    call();
  } catch (const RuntimeError& error) {
    return error;
  }
  ADD_FAILURE() << "expected a RuntimeError";
  return RuntimeError{};
}

inline void expectError(const RuntimeError& error, const ExpectedError& expected) {
  EXPECT_EQ(expected.identifier, error.identifier) << error.message;
  if (!expected.function.empty()) {
    EXPECT_EQ(expected.function, error.site.function) << error.message;
    EXPECT_EQ(expected.line, error.site.line) << error.message;
    EXPECT_EQ(expected.column, error.site.column) << error.message;
  }
  std::vector<std::pair<std::string, int>> chain;
  for (int k = 0; k < error.chainLength; ++k) {
    chain.emplace_back(error.chain[k].function, error.chain[k].line);
  }
  EXPECT_EQ(expected.chain, chain) << error.message;
}

}  // namespace testing_support
