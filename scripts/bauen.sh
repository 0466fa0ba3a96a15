#!/usr/bin/env bash
# Configures and builds into the given folder; further arguments go to cmake.
set -euo pipefail
ordner=$1
shift
cmake -S "$(dirname "$0")/.." -B "$ordner" -G Ninja "$@" >/dev/null
# New headers with Qt signals are not always noticed by an incremental automoc run.
rm -f "$ordner"/*_autogen/timestamp
cmake --build "$ordner" -j2
