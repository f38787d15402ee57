// How the reliability tests compare a call with the module table.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reliability/host_arrays.h"
#include "reliability/module_table.h"
#include "support/module_harness.h"

namespace reliability {

// The call ended as the table says: with its identifier and a message, or
// with at least one result whose first has the table's extents.
inline void expectOutcome(const testing_support::CallOutcome& outcome, const Outcome& expected,
                          const std::string& what) {
  if (!expected.returns()) {
    EXPECT_EQ(expected.identifier, outcome.identifier) << what << ": " << outcome.describe();
    EXPECT_FALSE(outcome.message.empty()) << what;
    return;
  }
  ASSERT_TRUE(outcome.ok) << what << ": " << outcome.describe();
  ASSERT_FALSE(outcome.results.empty()) << what;
  EXPECT_EQ(expected.resultExtents(), outcome.results[0].extents)
      << what;
}

// Host arrays for a call's arguments.
inline void addArguments(testing_support::Inputs& inputs,
                         const std::vector<ArgumentValue>& arguments) {
  for (const ArgumentValue& argument : arguments) inputs.add(buildArray(argument));
}

}  // namespace reliability
