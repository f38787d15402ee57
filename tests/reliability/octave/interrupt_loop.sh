#!/usr/bin/env bash
# Ctrl-C during a try/catch loop of long module calls stops the loop, as it
# stops the same loop of Octave's own code, and Octave then runs the next
# command; the interrupted call's error is Octave's last error.
# Usage: interrupt_loop.sh <octave-cli> <module dir> <work dir>
set -uo pipefail
octave=$1 modules=$2 work=$3
rm -rf "$work"
mkdir -p "$work"
cat >"$work/loop_of_calls.m" <<OCTAVE
parvec = 0.1 * ones(12 * 80000, 1);  % about 1.5 s a call
for k = 1:8
  try
    printf('call %d\n', k); fflush(stdout);
    orvane_mex(parvec, 12);
  catch err
    printf('caught %s\n', err.identifier); fflush(stdout);
  end
end
printf('the loop reached its end\n');
OCTAVE
cat >"$work/commands.m" <<OCTAVE
addpath('$modules'); addpath('$work');
loop_of_calls
[~, id] = lasterr(); printf('next command: last error %s\n', id);
OCTAVE
"$octave" --no-gui --norc --no-history --quiet <"$work/commands.m" >"$work/log" 2>&1 &
pid=$!
for _ in $(seq 600); do
  grep -q '^call 2$' "$work/log" && break
  sleep 0.1
done
sleep 0.3
kill -INT "$pid"
status=0
wait "$pid" || status=$?
cat "$work/log"
failed=0
[ "$status" = 0 ] || { echo "Octave ended with status $status"; failed=1; }
if grep -q 'reached its end' "$work/log"; then echo "the loop ran on"; failed=1; fi
if ! grep -q '^next command: last error EMLRT:runTime:UserInterrupt$' "$work/log"; then
  echo "the next command did not run, or the last error is not the interrupt"
  failed=1
fi
[ "$failed" = 0 ] && echo "the interrupt stopped the loop"
exit "$failed"
