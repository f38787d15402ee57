#!/bin/sh
# Ctrl-C (SIGINT) during a long orvane call: the driver must report the
# module's interrupt error and exit with status 1, not die of the signal.
#   driver_interrupt.sh MEXHOST_RUN ORVANE_MODULE
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$1" "$2" "ones(12000000,1)" 12 >"$out" 2>&1 &
pid=$!
sleep 1
kill -INT "$pid"
(sleep 60 && kill -KILL "$pid" 2>/dev/null) &  # a call the signal did not end
watchdog=$!
wait "$pid"
status=$?
kill "$watchdog" 2>/dev/null
cat "$out"
[ "$status" = 1 ] && grep -q "^error EMLRT:runTime:UserInterrupt" "$out"
