#!/bin/sh
# Saves pictures of the converter window, drawn on a virtual display, into the given folder
# (default: the current one): after a failed and after a successful conversion.
# BUILD_DIR names the build folder holding bin/norvane_screenshot.
set -eu
build=${BUILD_DIR:-build}
out=${1:-.}
for state in failed done; do
  xvfb-run -a -s "-screen 0 1024x768x24" "$build/bin/norvane_screenshot" "$state" \
    "$out/norvane-$state.png"
done
