#!/bin/sh
# Runs a command on a virtual display of the given size (e.g. 1366x768) with a real window
# manager, so windows get the title bar and border a desktop gives them.
# usage: on-desktop.sh SIZE COMMAND [ARG]...
set -eu
VELMORA_TEST_SCREEN=$1
export VELMORA_TEST_SCREEN
shift
exec "$(dirname "$0")/../support/own-display.sh" sh -c '
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
status=0
"$@" || status=$?
kill "$wm" 2>/dev/null || true
exit "$status"' on-desktop "$@"
