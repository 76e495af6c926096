#!/bin/sh
# Installs what is missing, builds, and runs every test; window tests get a virtual display.
# Then the same suite again built with ASan and UBSan, then each fuzz target for a short run,
# so a target that no longer builds or crashes at once fails too.
# -noreset: otherwise the display resets whenever its last client leaves, and a window test
# starting in parallel at that moment cannot connect.
set -eu
cd "$(dirname "$0")/.."
./scripts/build.sh
(cd build && xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)")
./scripts/test-sanitizers.sh
./scripts/fuzz.sh 15
