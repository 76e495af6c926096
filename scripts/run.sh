#!/bin/sh
# Installs what is missing, builds, and starts the configurator against the simulated box.
set -eu
cd "$(dirname "$0")/.."
./scripts/build.sh
sim_out=$(mktemp)
build/bin/velmora-boxsim --model 142 --fw 12 --hw 3 >"$sim_out" &
sim_pid=$!
trap 'kill $sim_pid 2>/dev/null; rm -f "$sim_out"' EXIT
while [ ! -s "$sim_out" ]; do sleep 0.1; done
build/bin/velmora-cli --port "$(head -n 1 "$sim_out")" identify
