#!/usr/bin/env bash
# Under a control group's memory limit just below and just above what a
# call writes (Octave's copy of its outputs; zero weights leave the
# module's own pages untouched), the call ends with the module's
# out-of-memory error or its results, never with the process killed.
# Needs the unified hierarchy with the memory controller delegated to the
# process's own group, which must be writable; skips (77) otherwise,
# saying why.
# Usage: memory_cgroup.sh <octave-cli> <module dir>
set -uo pipefail
octave=$1 modules=$2
skip() { echo "SKIPPED: $1"; exit 77; }
if grep -qv '^0::' /proc/self/cgroup; then
  skip "the process's memory controller is in the older (v1) hierarchy, which belongs to whatever started this process; the reader's v1 and v2 paths are held by the staged reports of memory_limit_posix.cpp"
fi
group=/sys/fs/cgroup$(sed -n 's/^0:://p' /proc/self/cgroup)
grep -qw memory "$group/cgroup.subtree_control" 2>/dev/null ||
  skip "the memory controller is not delegated to $group's children"
child=$group/memory_cgroup_test.$$
mkdir "$child" 2>/dev/null || skip "$group is not writable"
trap 'rmdir "$child"' EXIT
failed=0
T=4097 # Octave's copy of two outputs of 4097^2 doubles: 256 MB
copy=$((2 * T * T * 8))
for side in below above; do
  if [ "$side" = below ]; then room=$((copy - 48 * 1048576)); else room=$((copy + 96 * 1048576)); fi
  out=$(bash -c "echo \$\$ > '$child/cgroup.procs' &&
    base=\$(( \$(cat '$child/memory.current') + 160 * 1048576 )) &&
    echo \$((base + $room)) > '$child/memory.max' &&
    exec '$octave' --no-gui --norc --no-history --quiet --eval \"addpath('$modules');
      try, [X, B] = tilmar_mex(zeros($T, 1), 1); printf('results\n');
      catch err, printf('[%s]\n', err.identifier); end\"" 2>&1)
  echo "$side: $out"
  want=$([ "$side" = below ] && echo '^\[EMLRT:runTime:OutOfMemory\]$' || echo '^results$')
  grep -q "$want" <<<"$out" || { echo "FAILED: $side the limit"; failed=1; }
done
exit "$failed"
