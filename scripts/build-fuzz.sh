#!/bin/sh
# Installs what is missing (the project's packages, clang and its sanitizer and fuzzer
# runtimes) and builds the libFuzzer targets with ASan and UBSan into build-fuzz/; their names
# are listed in build-fuzz/fuzzers.txt.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh clang libclang-rt-14-dev
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DVELMORA_FUZZ=ON -DVELMORA_BUILD_UI=OFF -DVELMORA_BUILD_TESTS=OFF -DVELMORA_WERROR=ON
cmake --build build-fuzz -j"$(nproc)" --target fuzzers
