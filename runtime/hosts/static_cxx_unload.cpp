// Compiled into the modules that carry their own copy of the C++ library
// (the modules for MATLAB and the Windows modules): that copy reserves an
// emergency pool for exceptions when the module loads, 72,704 bytes with
// this compiler, and never frees it. Without this every unload of the
// module (`clear mex`, then the next call) would leave the pool behind.
// It runs as the module unloads, after which no code of the module, and
// so no exception of its library, runs again.
namespace __gnu_cxx {
void __freeres();  // the C++ library's own release of that pool
}

namespace {

__attribute__((destructor)) void releaseExceptionPool() { __gnu_cxx::__freeres(); }

}  // namespace
