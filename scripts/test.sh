#!/bin/sh
# Installs what is missing, builds, and runs every test; window tests get a virtual display.
set -eu
cd "$(dirname "$0")/.."
./scripts/build.sh
cd build
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j"$(nproc)"
