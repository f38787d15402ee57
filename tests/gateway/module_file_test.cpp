// Loading module files through the driver: the failures a caller sees
// before any gateway runs.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "module_file.h"

namespace {

// Returns the text of the load error. A file that loads after all is recorded as a failure, and
// the empty string returned then does not match the caller's expected message either.
std::string loadFailure(const std::string& path) {
  try {
    mexhost::ModuleFile module(path);
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  ADD_FAILURE() << path << " loaded";
  return "";
}

TEST(ModuleFile, AMissingFileIsReportedWithTheSystemsReason) {
  const std::string path = std::string(TVP_NATIVE_DIR) + "/missing_mex" + TVP_MODULE_SUFFIX;
  const std::string message = loadFailure(path);
  const std::string prefix = "cannot load " + path + ": ";
  // The reason after the prefix is the system's own wording, so the test fixes the prefix and asks
  // only that something follows it.
  ASSERT_EQ(prefix, message.substr(0, prefix.size())) << message;
  EXPECT_GT(message.size(), prefix.size()) << "no reason given";
}

TEST(ModuleFile, ALibraryWithoutAGatewayIsRejected) {
  EXPECT_EQ(std::string(TVP_HOST_LIBRARY) + " has no mexFunction", loadFailure(TVP_HOST_LIBRARY));
}

}  // namespace
