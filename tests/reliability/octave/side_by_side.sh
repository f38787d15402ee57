#!/usr/bin/env bash
# Two Octave processes calling the same modules side by side: both must
# finish without a difference, and the spans of their calls must overlap.
# Usage: side_by_side.sh <octave-cli> <module dir> <work dir> <calls> <script dirs...>
set -euo pipefail
octave=$1 modules=$2 work=$3 calls=$4
shift 4
path="addpath('$modules');"
for dir in "$@"; do path="$path addpath('$dir');"; done

rm -rf "$work"
mkdir -p "$work"
worker() {
  "$octave" --no-gui --norc --no-history --quiet \
    --eval "$path side_by_side_worker($1, $2, '$work', $calls)" >"$work/worker$1.log" 2>&1
}
worker 1 2 & first=$!
worker 2 1 & second=$!
status=0
wait "$first" || status=1
wait "$second" || status=1
cat "$work/worker1.log" "$work/worker2.log"
if [ "$status" != 0 ]; then
  echo "a worker failed"
  exit 1
fi
read -r start1 end1 <"$work/span1"
read -r start2 end2 <"$work/span2"
if ! awk -v a="$start1" -v b="$end1" -v c="$start2" -v d="$end2" 'BEGIN { exit !(a < d && c < b) }'; then
  echo "the workers did not call the modules at the same time"
  exit 1
fi
echo "side by side: both workers agree and overlapped"
