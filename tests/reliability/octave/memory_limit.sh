#!/usr/bin/env bash
# Under a process memory limit, a call whose outputs cannot fit ends with
# the out-of-memory error at once, and the session goes on.
# Usage: memory_limit.sh <octave-cli> <module dir>
set -uo pipefail
octave=$1 modules=$2
# Octave's own address space is about 2 GB; the outputs would need 8 GB.
ulimit -v 4000000
"$octave" --no-gui --norc --no-history --quiet --eval "
addpath('$modules');
tic;
try
  [X, B] = tilmar_mex(zeros(16384, 1), 1);
  printf('no error\n');
catch err
  printf('%s after %.1f s\n%s\n', err.identifier, toc, err.message);
end
[X, B] = tilmar_mex(zeros(1000, 1), 1);
printf('the session goes on: %d\n', trace(B));
" 2>&1 | tee /dev/stderr | {
  out=$(cat)
  grep -q '^EMLRT:runTime:OutOfMemory after' <<<"$out" &&
    grep -q '^the session goes on: 1000$' <<<"$out"
}
