// A module file loaded into the standalone host: its gateway and exports,
// callable from tests and native tools.
#pragma once

#include <string>
#include <vector>

#include "mexhost.h"

namespace mexhost {

struct CallResult {
  bool ok = false;
  std::string identifier;  // on failure
  std::string message;
  std::vector<mxArray*> outputs;  // owned by the caller; see destroyOutputs
};

void destroyOutputs(CallResult& result);

class ModuleFile {
 public:
  explicit ModuleFile(const std::string& path);
  ~ModuleFile();
  ModuleFile(const ModuleFile&) = delete;
  ModuleFile& operator=(const ModuleFile&) = delete;

  // Calls mexFunction with `nlhs` requested outputs. The host keeps room
  // for at least one output, as MATLAB does.
  CallResult call(int nlhs, const std::vector<const mxArray*>& inputs) const;

  // Address of an exported symbol, or null.
  void* symbol(const std::string& name) const;

  template <typename Function>
  Function function(const std::string& name) const {
    return reinterpret_cast<Function>(symbol(name));
  }

  mexhostGateway gateway() const { return gateway_; }

 private:
  void* handle_ = nullptr;
  mexhostGateway gateway_ = nullptr;
};

}  // namespace mexhost
