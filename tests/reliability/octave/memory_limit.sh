#!/usr/bin/env bash
# Under an address-space limit just below and just above what a call
# really maps, the call ends with the module's out-of-memory error or with
# its results, never with Octave's own error, and the session goes on.
# What a call maps: its outputs' storage as growth sizes it (16 elements,
# doubled until they fit) and Octave's copy of each output asked for,
# which Octave makes while the module's storage is still alive; an output
# nobody asked for is computed all the same and released before the copy.
# A check that ignores the copy, or charges elements instead of the
# doubled storage, lets the "below" calls through to Octave's own error.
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
    printf '%s\n' "$out" | sed 's/^/  /'
    failed=1
  fi
}
try='try
  %s printf("results\\n");
catch err
  printf("[%%s]\\n%%s\\n", err.identifier, err.message);
end
[X, B] = tilmar_mex(zeros(100, 1), 1); printf("the session goes on: %%d\\n", trace(B));'

vm=$(run "s = fileread('/proc/self/status'); printf('%s\n', regexp(s, 'VmSize:\s*(\d+)', 'tokens'){1}{1});" | tail -1)

# kB of storage growth gives n doubles.
capacity() {
  local c=16
  while ((c < $1)); do c=$((c * 2)); done
  echo $((c * 8 / 1024))
}
T=2049 # just past 2^11: storage for 2^23 elements, twice what T^2 needs
cap=$(capacity $((T * T)))
elements=$(((T * T * 8 + 1023) / 1024))
# call | outputs' storage while computing | copies at return
cases=(
  "X = tilmar_mex(zeros($T, 1), 1);|$((2 * cap))|$((cap + elements))"
  "[X, B] = tilmar_mex(zeros($T, 1), 1);|$((2 * cap))|$((2 * cap + 2 * elements))"
  "X = tilmarn_mex(zeros($T, 1), zeros(0, 1), 0, 0);|$((2 * cap))|$((cap + elements))"
  "[X, B, b] = tilmarn_mex(zeros($T, 1), zeros(0, 1), 0, 0);|$((2 * cap))|$((2 * cap + 2 * elements))"
)
slack=12000 # kB: the call's own small blocks and Octave's
for c in "${cases[@]}"; do
  IFS='|' read -r call computing returning <<<"$c"
  need=$((computing > returning ? computing : returning))
  for side in below above; do
    if [ "$side" = below ]; then limit=$((vm + need - slack)); else limit=$((vm + need + slack)); fi
    out=$( (ulimit -v "$limit"; run "$(printf "$try" "$call")") )
    what="$call with $((need / 1024)) MB needed, limit $side"
    if [ "$side" = below ]; then
      expect "$what" '^\[EMLRT:runTime:OutOfMemory\]$' "$out"
      expect "$what: the message" "address space, but the process's address-space limit leaves" "$out"
    else
      expect "$what" '^results$' "$out"
    fi
    expect "$what: the session after it" '^the session goes on: 100$' "$out"
  done
done

# Far beyond the limit: 8 GB of outputs, refused at once.
out=$( (ulimit -v 4000000; run "$(printf "$try" "[X, B] = tilmar_mex(zeros(16384, 1), 1);")") )
expect "outputs beyond the limit" '^\[EMLRT:runTime:OutOfMemory\]$' "$out"
expect "outputs beyond the limit: in the caller's terms" \
  '^phivec has 16384 elements in periods of s = 1, so T = 16384 periods: the T-by-T outputs Xbeta and B do not fit' "$out"
expect "the session after them" '^the session goes on: 100$' "$out"
[ "$failed" = 0 ] && echo "memory_limit: every call ended with its results or the module's error"
exit "$failed"
