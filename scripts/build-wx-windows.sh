#!/bin/sh
# Builds wxWidgets for 64-bit Windows (mingw-w64, MSW port, static, Unicode) from the source
# of the very version Debian packages for Linux, and installs it into a cache folder outside
# the clone. Prints that folder; a folder holding the stamp is complete and reused as it is.
#
# The source comes through a private apt configuration (scripts/debian-source.sh).
#
# Debian's source leaves out the bundled png, jpeg, tiff and expat libraries, and there are no
# mingw packages of them; the programs draw their pictures in code and read no XML, so the
# toolkit is built without image formats beyond BMP and ICO and without the XML parts.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh g++-mingw-w64-x86-64-posix libz-mingw-w64-dev dpkg-dev >&2

host=x86_64-w64-mingw32
. ./scripts/debian-source.sh
version=$(debian_version libwxgtk3.2-dev)
options="--host=$host --build=$(dpkg-architecture -qDEB_BUILD_GNU_TYPE) --with-msw
--disable-shared --enable-unicode --disable-debug_info --with-zlib=sys --without-libpng
--without-libjpeg --without-libtiff --without-expat --without-libcurl --without-liblzma
--without-opengl --disable-xrc --disable-richtext --disable-stc
--disable-webview --disable-mediactrl --disable-propgrid --disable-ribbon --disable-aui
--disable-html --disable-webrequest --disable-sound --disable-svg --disable-precomp-headers"
key=$(printf '%s\n%s\n%s\n' "$version" "$options" "$($host-g++-posix -dumpfullversion)" |
  sha256sum | cut -c1-12)
cache="${XDG_CACHE_HOME:-$HOME/.cache}/velmora"
prefix="$cache/wx-${version%%+*}-mingw-$key"
# One build at a time: a second caller (the tests, while scripts/test.sh builds the toolkit in
# the background) waits for the first and then finds the toolkit complete.
cached_build wx-build "$prefix"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
debian_source "$work" "wxwidgets3.2=$version"
tree=$(find "$work/source" -mindepth 1 -maxdepth 1 -type d | head -n 1)
[ -x "$tree/configure" ] || { echo "build-wx-windows: no source tree unpacked" >&2; exit 1; }

rm -rf "$prefix"
mkdir -p "$work/build"
# shellcheck disable=SC2086
(cd "$work/build" &&
  CC=$host-gcc-posix CXX=$host-g++-posix "$tree/configure" --prefix="$prefix" $options >&2 &&
  make -j"$(nproc)" >&2 && make install >&2)
date -u +%FT%TZ >"$prefix/complete"
echo "$prefix"
