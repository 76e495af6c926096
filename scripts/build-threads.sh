#!/bin/sh
# Installs what is missing and builds, with ThreadSanitizer into build-tsan/, the programs and
# tests whose code runs threads of its own: the port watcher (platform), the simulated boxes
# served in the background (sim), and velmora-cli with its --all runs (cli). The windows are
# left out: they run on one thread. Warnings are errors.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=Debug -DVELMORA_TSAN=ON -DVELMORA_WERROR=ON \
  -DVELMORA_BUILD_UI=OFF
cmake --build build-tsan -j"$(nproc)" --target platform_tests sim_tests cli_tests
