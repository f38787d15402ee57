#!/usr/bin/env bash
# Runs CTest on the Windows build under one Wine session:
#   tests/wine_ctest.sh BUILD_DIR [CTEST_ARGUMENTS...]
# A throwaway Wine prefix, a persistent wine server and the prefix's boot
# come first, so that each test program starts in a fraction of a second
# instead of waiting for Wine's services; the server is stopped and the
# prefix removed afterwards, whatever CTest's result.
set -euo pipefail
build=$1
shift

WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/tvp-wine.XXXXXX")
export WINEPREFIX
export WINEDEBUG=-all
export WINEARCH=win64
export WINEDLLOVERRIDES="mscoree,mshtml="  # no Mono or Gecko installers
stop() {
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  rm -rf "$WINEPREFIX"
}
trap stop EXIT

wineserver -p
timeout 600 wineboot -i </dev/null >/dev/null 2>&1
# On a loaded machine a test program now and then ends under Wine at once,
# before running any test and without a word (seen twice in some thousand
# runs, never on a second try): such a test is run again, up to three
# times in all. A test that fails in its own code fails every time.
ctest --test-dir "$build" --timeout 300 --repeat until-pass:3 "$@"
