/*
 * Loads a module, finds its mexFunction and calls it through the host, turning the host's status
 * into a CallResult. The library stays open for the object's life, so symbols taken from it should
 * not be used after that.
 */
#include "module_file.h"

#include <stdexcept>

#include "library_loading.h"

namespace mexhost {

void destroyOutputs(CallResult& result) {
  for (mxArray* output : result.outputs) mxDestroyArray(output);
  result.outputs.clear();
}

ModuleFile::ModuleFile(const std::string& path) {
  handle_ = openLibrary(path);
  gateway_ = reinterpret_cast<mexhostGateway>(librarySymbol(handle_, "mexFunction"));
  if (gateway_ == nullptr) {
    // The destructor does not run when a constructor throws, so the library is closed here.
    closeLibrary(handle_);
    throw std::runtime_error(path + " has no mexFunction");
  }
}

ModuleFile::~ModuleFile() {
  // Must come before closeLibrary, which may unmap the gateway's code.
  mexhostRunExitFunctions(gateway_);  // the module unloads
  closeLibrary(handle_);
}

CallResult ModuleFile::call(int nlhs, const std::vector<const mxArray*>& inputs) const {
  std::vector<mxArray*> slots(size_t(nlhs > 1 ? nlhs : 1), nullptr);
  CallResult result;
  result.ok = mexhostCall(gateway_, nlhs, slots.data(), int(inputs.size()),
                          const_cast<const mxArray**>(inputs.data())) == 0;
  if (result.ok) {
    for (mxArray* output : slots) {
      // Slots left null are skipped, so outputs may hold fewer than nlhs arrays.
      if (output != nullptr) result.outputs.push_back(output);
    }
  } else {
    result.identifier = mexhostLastErrorId();
    result.message = mexhostLastErrorMessage();
  }
  return result;
}

void* ModuleFile::symbol(const std::string& name) const {
  return librarySymbol(handle_, name.c_str());
}

}  // namespace mexhost
