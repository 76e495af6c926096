#!/bin/sh
# Builds the Windows setup program velmora-setup-<version>.exe with NSIS and prints its path.
#   scripts/package-windows.sh [BUILD_WIN_DIR [OUT_DIR]]
# BUILD_WIN_DIR (default build-win) holds the cross-built programs in bin/, their icon in
# resources/, and the ffmpeg.exe they ship with its licence texts in ffmpeg/ (scripts/
# build-windows.sh puts them there); nothing is built here, and a missing program stops the
# script before any setup program is made. The setup program lands in OUT_DIR (default: the top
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
for part in ffmpeg/ffmpeg.exe ffmpeg/licenses resources/velmora/velmora.ico; do
  [ -e "$BUILD_WIN_DIR/$part" ] ||
    fail "$BUILD_WIN_DIR/$part is missing: build the Windows programs first"
done
# The toolkit's licence, of the very version it was built from.
toolkit_copyright=/usr/share/doc/libwxgtk3.2-1/copyright
[ -f "$toolkit_copyright" ] || fail "$toolkit_copyright is missing: install libwxgtk3.2-dev"

# The programs go without their debugging information, as in the Debian package, and the
# licence texts get Windows line ends.
stage="$BUILD_WIN_DIR/setup-stage"
rm -rf "$stage"
mkdir -p "$stage/licenses" "$OUT_DIR"
for program in $programs; do
  x86_64-w64-mingw32-strip -o "$stage/$program" "$BUILD_WIN_DIR/bin/$program"
done
cp "$BUILD_WIN_DIR/ffmpeg/ffmpeg.exe" "$BUILD_WIN_DIR/resources/velmora/velmora.ico" "$stage/"
cp "$BUILD_WIN_DIR"/ffmpeg/licenses/* "$stage/licenses/"
sed 's/\r*$/\r/' LICENSE >"$stage/LICENSE.txt"
cp "$stage/LICENSE.txt" "$stage/licenses/"
sed 's/\r*$/\r/' "$toolkit_copyright" >"$stage/licenses/wxWidgets-copyright.txt"

out="$OUT_DIR/velmora-setup-$version.exe"
makensis -V2 -NOCD -DVERSION="$version" -DFILE_VERSION="$file_version" \
  -DSTAGE="$(realpath "$stage")" -DOUT_FILE="$(realpath "$OUT_DIR")/$(basename "$out")" \
  $with_boxsim packaging/windows/velmora.nsi >&2 || fail "makensis failed"
echo "$out"
