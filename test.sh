#!/usr/bin/env bash
# Sets up what is missing, builds and runs every test: ./test.sh [--asan]
set -euo pipefail
cd "$(dirname "$0")"
scripts/abhaengigkeiten.sh
if [ "${1:-}" = "--asan" ]; then
  ordner=build-asan
  scripts/bauen.sh "$ordner" -DMELV_ASAN=ON -DCMAKE_BUILD_TYPE=Debug
  export ASAN_OPTIONS=halt_on_error=1:detect_leaks=0
  export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
else
  ordner=build
  scripts/bauen.sh "$ordner"
fi
export QT_QPA_PLATFORM=offscreen
cd "$ordner"
# A test that waits on a dialog nobody answers fails instead of hanging the run.
ctest --output-on-failure -j2 --timeout 300
