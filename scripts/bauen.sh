#!/usr/bin/env bash
# Configures and builds into the given folder; further arguments go to cmake.
set -euo pipefail
ordner=$1
shift
cmake -S "$(dirname "$0")/.." -B "$ordner" -G Ninja "$@" >/dev/null
cmake --build "$ordner" -j2
