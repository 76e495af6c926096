#!/bin/sh
# Runs a command on a virtual display of its own, so that window tests, which read their
# pixels back from the display, can run side by side without one window lying over another.
# The screen's size comes from VELMORA_TEST_SCREEN (default 1280x1024).
# usage: own-display.sh COMMAND [ARG]...
set -eu
screen=${VELMORA_TEST_SCREEN:-1280x1024}
dir=$(mktemp -d)
# -displayfd: the server takes a free display number itself and writes it once it accepts
# connections, so displays started at the same moment never collide.
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset \
  3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
xvfb=$!
# The server forgets a request to end that comes after it gave its number but before it serves
# (it clears the request as it starts serving), and a short test can end in that moment: the
# request is made again, then the server is killed, so the test never waits on it for ever.
stop_server() {
  kill "$xvfb" 2>/dev/null || true
  (sleep 1 && kill "$xvfb" && sleep 2 && kill -9 "$xvfb") >/dev/null 2>&1 &
  reminder=$!
  wait "$xvfb" 2>/dev/null || true
  kill "$reminder" 2>/dev/null || true
  rm -rf "$dir"
}
trap stop_server EXIT
trap 'exit 1' INT TERM
until [ -s "$dir/display" ]; do
  if ! kill -0 "$xvfb" 2>/dev/null; then
    echo "own-display: Xvfb did not start:" >&2
    cat "$dir/xvfb.log" >&2
    exit 1
  fi
  sleep 0.02
done
DISPLAY=":$(cat "$dir/display")" "$@"
