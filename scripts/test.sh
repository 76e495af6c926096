#!/bin/sh
# Installs what is missing, builds, and runs every test; window tests get a virtual display.
# -noreset: otherwise the display resets whenever its last client leaves, and a window test
# starting in parallel at that moment cannot connect.
set -eu
cd "$(dirname "$0")/.."
./scripts/build.sh
cd build
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
