#!/bin/sh
# Installs what is missing, builds, and opens the configurator connected to a simulated box.
set -eu
cd "$(dirname "$0")/.."
./scripts/build.sh
exec build/bin/velmora --demo "$@"
