#!/bin/sh
# Installs what is missing, builds, and runs every test; window tests get a virtual display,
# the layout tests a second one of a laptop's size.
# Then the Debian package is made from that build and checked without installing it, the same
# suite runs again built with ASan and UBSan, and each fuzz target runs for a short while, so a
# target that no longer builds or crashes at once fails too. Last, the window-free programs are
# built for Windows and tested under wine (scripts/test-windows.sh).
# -noreset: otherwise the display resets whenever its last client leaves, and a window test
# starting in parallel at that moment cannot connect.
set -eu
cd "$(dirname "$0")/.."
./scripts/build.sh
(cd build && xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)")
# The window-layout tests once more on a laptop's 1366x768 display, as a layout must not
# depend on the display; the framed-window tests already bring displays of both sizes.
(cd build && xvfb-run -a -s "-screen 0 1366x768x24 -noreset" \
  ctest --output-on-failure -j"$(nproc)" -R 'Layout' -E 'on_desktop')
./scripts/check-package.sh build
./scripts/test-sanitizers.sh
./scripts/fuzz.sh 15
./scripts/test-windows.sh
