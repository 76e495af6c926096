#!/bin/sh
# Saves a picture of the configurator as a user first sees it: `velmora --demo` on a virtual
# display, connected to its simulated box. Usage: tests/ui/screenshot.sh [OUT.png] [BUILD_DIR]
set -eu
cd "$(dirname "$0")/../.."
out=${1:-velmora-window.png}
build=${2:-build}
xvfb-run -a -s "-screen 0 1280x1024x24" timeout 60 "$build/bin/velmora" --demo --screenshot "$out"
echo "$out"
