// Which vector lanes a loop over many independent periods or dates runs
// in: W = 4 with AVX2, 8 with AVX-512, 1 on the scalar path. Every path
// performs each lane's scalar operations in the scalar order, so every
// path gives the same bits; the choice is made from the CPU at run time.
#pragma once

enum class LanePath {
  kScalar,
  kAvx2,         // 4 lanes, AVX2 code
  kAvx512,       // 8 lanes, AVX-512 code
  kEightOnAvx2,  // 8 lanes, AVX2 code: the 8-lane logic where AVX-512 is missing
};

// The path this process runs: the widest the CPU supports, unless
// TVLAG_SIMD (scalar, avx2 or avx512) forces one. A forced path the CPU
// lacks falls back to the widest it has (AVX-512's 8 lanes run as AVX2
// code where AVX2 is there) and *fallback is set, for the caller's warning.
// Read once per process.
LanePath selectedLanePath(bool* fallback);

// The path for a TVLAG_SIMD setting (null or empty: none) on a CPU with the
// given instruction sets; *fallback as above. An unknown setting counts as
// a path the CPU lacks.
LanePath lanePathFor(const char* setting, bool hasAvx2, bool hasAvx512, bool* fallback);

// Whether this CPU runs the path's code.
bool cpuRuns(LanePath path);
