#!/bin/sh
# Builds the Debian package velmora_<version>_<arch>.deb with CPack and prints its path.
#   scripts/package.sh [BUILD_DIR [OUT_DIR]]
# BUILD_DIR (default build) is configured as scripts/build.sh does, so a folder already built
# for the tests is reused as it is; the package lands in OUT_DIR (default: the top folder).
set -eu
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build}
OUT_DIR=${2:-.}
# dpkg-shlibdeps finds the library dependencies; CPack picks the programs out with file.
./scripts/install-deps.sh dpkg-dev file >&2
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_WERROR=ON >&2
cmake --build "$BUILD_DIR" -j"$(nproc)" \
  --target velmora velmora-cli velmora-boxsim norvane velmora_compressed_docs >&2
rm -f "$BUILD_DIR"/velmora_*.deb
(cd "$BUILD_DIR" && cpack -G DEB) >&2
mkdir -p "$OUT_DIR"
for deb in "$BUILD_DIR"/velmora_*.deb; do
  mv "$deb" "$OUT_DIR/"
  echo "$OUT_DIR/$(basename "$deb")"
done
