#!/usr/bin/env bash
# Installs the Debian packages Melvora needs to build, run and test — only those missing.
set -euo pipefail

PAKETE=(
  build-essential cmake ninja-build ccache pkg-config python3 # python3: the layer check
  qt6-base-dev qt6-translations-l10n fonts-dejavu-core fonts-oflb-euterpe
  libfreetype-dev # the symbol files' generator looks the music font's glyphs up by name
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils imagemagick
  texlive-music texlive-latex-base texlive-latex-recommended texlive-fonts-recommended
  texlive-binaries dvipng dvisvgm lmodern
  poppler-utils # pdftotext and pdftoppm: the tests read the typeset pages back
  libxml2-utils # xmllint: exported MusicXML is checked against its schema
  chuck-data # real MIDI files for the import tests
  libzip-dev desktop-file-utils shared-mime-info xdg-utils xdotool # installer
  mma # real MIDI files of two pages and more for the end-to-end benchmark
  python3-mido midicsv fluidsynth timgm6mb-soundfont sox
  libfluidsynth-dev libasound2-dev # playback: the internal synthesizer and ALSA ports
)

fehlend=()
for p in "${PAKETE[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
done
[ ${#fehlend[@]} -eq 0 ] && exit 0

echo "Installiere: ${fehlend[*]}"
als_root=()
[ "$(id -u)" -eq 0 ] || als_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${als_root[@]}" apt-get update -qq
"${als_root[@]}" apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
