#!/usr/bin/env bash
# Sets up what is missing, builds and starts melv: ./run.sh [PARTITUR.MVF]
set -euo pipefail
cd "$(dirname "$0")"
scripts/abhaengigkeiten.sh
scripts/bauen.sh build
exec build/melv "$@"
