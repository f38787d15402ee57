#!/usr/bin/env bash
# Under a process memory limit, a call whose outputs cannot fit ends with
# the out-of-memory error at once, and the session goes on; so does a call
# whose outputs pass the module's own check but not Octave's allocator.
# Usage: memory_limit.sh <octave-cli> <module dir>
set -uo pipefail
octave=$1 modules=$2
run() {
  "$octave" --no-gui --norc --no-history --quiet --eval "
addpath('$modules');
[X, B] = tilmar_mex(zeros(10, 1), 1);
$1
" 2>&1
}
failed=0
expect() {
  local what=$1 pattern=$2 out=$3
  if ! grep -q "$pattern" <<<"$out"; then
    echo "FAILED: $what"
    failed=1
  fi
}
call='try
  tic; [X, B] = tilmar_mex(zeros(%d, 1), 1); printf(\"no error\\n\");
catch err
  printf(\"[%%s] after %%.1f s\\n%%s\\n\", err.identifier, toc, err.message);
end
[X, B] = tilmar_mex(zeros(100, 1), 1); printf(\"the session goes on: %%d\\n\", trace(B));'

# Octave's own address space is about 2 GB; the outputs would need 8 GB.
out=$( (ulimit -v 4000000; run "$(printf "$call" 16384)") )
printf '%s\n' "$out"
expect "outputs beyond the limit" '^\[EMLRT:runTime:OutOfMemory\] after' "$out"
expect "the session after them" '^the session goes on: 100$' "$out"

# 20 MB of room: two outputs of 26 MB each are below the size the module
# checks, so Octave's allocator fails, and the module reports it.
vm=$(run "s = fileread('/proc/self/status'); printf('%s\n', regexp(s, 'VmSize:\s*(\d+)', 'tokens'){1}{1});" | tail -1)
out=$( (ulimit -v $((vm + 20000)); run "$(printf "$call" 1800)") )
printf '%s\n' "$out"
expect "outputs beyond Octave's allocator" '^\[EMLRT:runTime:OutOfMemory\] after' "$out"
expect "the session after them" '^the session goes on: 100$' "$out"
exit "$failed"
