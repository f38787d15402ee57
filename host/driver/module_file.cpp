#include "module_file.h"

#include <dlfcn.h>

#include <stdexcept>

namespace mexhost {

void destroyOutputs(CallResult& result) {
  for (mxArray* output : result.outputs) mxDestroyArray(output);
  result.outputs.clear();
}

ModuleFile::ModuleFile(const std::string& path) {
  handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) throw std::runtime_error("cannot load " + path + ": " + dlerror());
  gateway_ = reinterpret_cast<mexhostGateway>(dlsym(handle_, "mexFunction"));
  if (gateway_ == nullptr) {
    dlclose(handle_);
    throw std::runtime_error(path + " has no mexFunction");
  }
}

ModuleFile::~ModuleFile() {
  mexhostRunExitFunctions(gateway_);  // the module unloads
  dlclose(handle_);
}

CallResult ModuleFile::call(int nlhs, const std::vector<const mxArray*>& inputs) const {
  std::vector<mxArray*> slots(size_t(nlhs > 1 ? nlhs : 1), nullptr);
  CallResult result;
  result.ok = mexhostCall(gateway_, nlhs, slots.data(), int(inputs.size()),
                          const_cast<const mxArray**>(inputs.data())) == 0;
  if (result.ok) {
    for (mxArray* output : slots) {
      if (output != nullptr) result.outputs.push_back(output);
    }
  } else {
    result.identifier = mexhostLastErrorId();
    result.message = mexhostLastErrorMessage();
  }
  return result;
}

void* ModuleFile::symbol(const std::string& name) const { return dlsym(handle_, name.c_str()); }

}  // namespace mexhost
