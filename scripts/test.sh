#!/bin/sh
# Installs what is missing, builds, and runs every test; window tests get a virtual display,
# the layout tests a second one of a laptop's size.
# Then the Debian package is made from that build and checked without installing it, the same
# suite runs again built with ASan and UBSan, and each fuzz target runs for a short while, so a
# target that no longer builds or crashes at once fails too. Last, the programs are built for
# Windows and tested under wine (scripts/test-windows.sh).
# -noreset: otherwise the display resets whenever its last client leaves, and a window test
# starting in parallel at that moment cannot connect.
set -eu
cd "$(dirname "$0")/.."
# Every package of every step first, so no step installs while another runs.
./scripts/install-deps.sh g++-mingw-w64-x86-64-posix libz-mingw-w64-dev dpkg-dev wine wine64 \
  xdotool nsis clang libclang-rt-14-dev
# The Windows build's toolkit takes long and needs nothing of the Linux build: it builds at the
# lowest priority while the Linux suites run, which leave the processors idle much of the time.
# The Windows step waits for it (or builds it, should this one fail).
nice -n 19 ./scripts/build-wx-windows.sh >"$(mktemp)" 2>&1 &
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
