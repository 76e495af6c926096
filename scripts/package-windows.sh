#!/bin/sh
# Builds the Windows setup program velmora-setup-<version>.exe with NSIS and prints its path.
#   scripts/package-windows.sh [BUILD_WIN_DIR [OUT_DIR]]
# BUILD_WIN_DIR (default build-win) holds the cross-built programs in bin/ (scripts/
# test-windows.sh builds them); nothing is built here, and a missing program stops the script
# before any setup program is made. The setup program lands in OUT_DIR (default: the top
# folder). VELMORA_SETUP_VERSION replaces the version of the top CMakeLists.txt.
set -eu
cd "$(dirname "$0")/.."
BUILD_WIN_DIR=${1:-build-win}
OUT_DIR=${2:-.}
./scripts/install-deps.sh nsis binutils-mingw-w64-x86-64 >&2

fail() {
  echo "package-windows: $*" >&2
  exit 1
}

version=${VELMORA_SETUP_VERSION:-$(sed -n 's/^project(velmora VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)}
echo "$version" | grep -Eqx '[0-9]+(\.[0-9]+){0,3}' || fail "not a version: '$version'"
# The version resource wants four numbers.
file_version=$(echo "$version.0.0.0" | cut -d. -f1-4)

programs="velmora.exe velmora-cli.exe norvane.exe"
with_boxsim=""
if [ -f "$BUILD_WIN_DIR/bin/velmora-boxsim.exe" ]; then
  programs="$programs velmora-boxsim.exe"
  with_boxsim="-DWITH_BOXSIM"
fi
for program in $programs; do
  [ -f "$BUILD_WIN_DIR/bin/$program" ] ||
    fail "$BUILD_WIN_DIR/bin/$program is missing: build the Windows programs first"
done

# The programs go without their debugging information, as in the Debian package, and the
# license page wants Windows line ends.
stage="$BUILD_WIN_DIR/setup-stage"
rm -rf "$stage"
mkdir -p "$stage" "$OUT_DIR"
for program in $programs; do
  x86_64-w64-mingw32-strip -o "$stage/$program" "$BUILD_WIN_DIR/bin/$program"
done
sed 's/$/\r/' packaging/copyright >"$stage/license.txt"

out="$OUT_DIR/velmora-setup-$version.exe"
makensis -V2 -NOCD -DVERSION="$version" -DFILE_VERSION="$file_version" \
  -DSTAGE="$(realpath "$stage")" -DOUT_FILE="$(realpath "$OUT_DIR")/$(basename "$out")" \
  $with_boxsim packaging/windows/velmora.nsi >&2 || fail "makensis failed"
echo "$out"
