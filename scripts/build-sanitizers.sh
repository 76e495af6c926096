#!/bin/sh
# Installs what is missing and builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ (warnings are errors).
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DVELMORA_ASAN=ON -DVELMORA_WERROR=ON
cmake --build build-asan -j"$(nproc)"
