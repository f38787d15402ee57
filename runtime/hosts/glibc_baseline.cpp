// Linked into the Linux modules for MATLAB only (cmake/Mexa64.cmake): the
// statically linked libstdc++ reads this C library flag, which only 2.32
// and newer export; the module's own copy keeps it within 2.28.
extern "C" {
// Not known to be single-threaded: the inline reference counts of
// libstdc++ always use atomic operations.
__attribute__((visibility("hidden"))) char __libc_single_threaded = 0;
}
