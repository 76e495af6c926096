#!/bin/sh
# Builds the ffmpeg.exe the Windows setup program ships beside norvane.exe: 64-bit, static,
# with libx264, from the source of the very versions Debian packages of ffmpeg and x264
# (through the private apt configuration of scripts/debian-source.sh), cross-compiled with
# mingw-w64. Installs into a cache folder outside the clone and prints it: bin/ffmpeg.exe and
# licenses/ (the licence texts of both and the sources they came from). A folder holding the
# stamp is complete and reused as it is.
#
# Configured down to what the converter needs of ordinary phone, camera and web files: their
# containers and codecs in, H.264 (libx264) and MPEG audio layer II in an MPEG transport
# stream out, files only; no other programs, documents, network or devices. x264 keeps its 8- and
# 10-bit encoders, as ffmpeg hands it a 10-bit picture as it is.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh gcc-mingw-w64-x86-64-posix libz-mingw-w64-dev dpkg-dev nasm pkgconf >&2

host=x86_64-w64-mingw32
. ./scripts/debian-source.sh
ffmpeg_version=$(debian_version ffmpeg)
x264_version=$(debian_version libx264-dev)
x264_options="--host=$host --cross-prefix=$host- --enable-static --disable-cli --disable-opencl
--disable-avs --disable-swscale --disable-lavf --disable-ffms
--disable-gpac --disable-lsmash"
ffmpeg_options="--enable-cross-compile --target-os=mingw32 --arch=x86_64 --cross-prefix=$host-
--cc=$host-gcc-posix --pkg-config=pkg-config --pkg-config-flags=--static --extra-ldflags=-static
--disable-shared --enable-static --enable-gpl --disable-autodetect --enable-w32threads
--enable-zlib --enable-libx264 --disable-debug --disable-doc --disable-network
--disable-everything --disable-programs --enable-ffmpeg --disable-avdevice --disable-postproc
--enable-protocol=file,pipe
--enable-demuxer=mov,matroska,avi,mpegts,mpegps,mpegvideo,flv,h264,hevc,m4v,mp3,aac,ac3,wav,ogg,flac
--enable-decoder=h264,hevc,mpeg1video,mpeg2video,mpeg4,h263,flv,msmpeg4v3,vp8,vp9,mjpeg
--enable-decoder=aac,aac_latm,mp3float,mp2float,ac3,eac3,opus,vorbis,flac,amrnb,amrwb
--enable-decoder=pcm_s16le,pcm_s16be,pcm_s24le,pcm_s24be,pcm_s32le,pcm_f32le,pcm_u8,pcm_alaw,pcm_mulaw
--enable-parser=h264,hevc,mpeg4video,mpegvideo,h263,vp8,vp9,mjpeg,aac,aac_latm,ac3,mpegaudio,opus,vorbis,flac
--enable-encoder=libx264,mp2 --enable-muxer=mpegts
--enable-filter=scale,aresample,format,aformat,null,anull,trim,atrim,transpose,hflip,vflip"
compiler=$($host-gcc-posix -dumpfullversion)
key=$(printf '%s\n' "$ffmpeg_version" "$x264_version" "$ffmpeg_options" "$x264_options" \
  "$compiler" "$(nasm -v)" | sha256sum | cut -c1-12)
upstream() { echo "$1" | sed 's/^[0-9]*://; s/[-+~].*//'; }
cache="${XDG_CACHE_HOME:-$HOME/.cache}/velmora"
prefix="$cache/ffmpeg-$(upstream "$ffmpeg_version")-x264-$(upstream "$x264_version")-mingw-$key"
# One build at a time: the Windows packaging, waiting for it, finds it complete.
cached_build ffmpeg-build "$prefix"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
debian_source "$work" "ffmpeg=$ffmpeg_version" "x264=$x264_version"
source_tree() {
  tree=$(find "$work/source" -mindepth 1 -maxdepth 1 -type d -name "$1-*" | head -n 1)
  [ -x "$tree/configure" ] || { echo "build-ffmpeg-windows: no $1 source tree unpacked" >&2; exit 1; }
  echo "$tree"
}
ffmpeg_tree=$(source_tree ffmpeg)
x264_tree=$(source_tree x264)
jobs=$(nproc)

rm -rf "$prefix"
# x264 only as the library ffmpeg links, into the work folder.
# shellcheck disable=SC2086
(cd "$x264_tree" && CC=$host-gcc-posix ./configure --prefix="$work/x264" $x264_options >&2 &&
  make -j"$jobs" >&2 && make install-lib-static >&2)
mkdir -p "$work/ffmpeg"
# shellcheck disable=SC2086
(cd "$work/ffmpeg" && PKG_CONFIG_LIBDIR="$work/x264/lib/pkgconfig" \
  "$ffmpeg_tree/configure" --prefix="$prefix" $ffmpeg_options >&2 &&
  make -j"$jobs" >&2)
mkdir -p "$prefix/bin" "$prefix/licenses"
$host-strip -o "$prefix/bin/ffmpeg.exe" "$work/ffmpeg/ffmpeg.exe"
one_a_line() { echo "$1" | tr ' ' '\n' | sed '/^$/d; s/^/  /'; }
# The texts Windows users read: CR LF lines.
crlf() { sed 's/\r*$/\r/' "$1" >"$prefix/licenses/$2"; }
crlf "$ffmpeg_tree/LICENSE.md" ffmpeg-LICENSE.txt
crlf "$ffmpeg_tree/COPYING.GPLv2" ffmpeg-COPYING.GPLv2.txt
crlf "$ffmpeg_tree/debian/copyright" ffmpeg-copyright.txt
crlf "$x264_tree/COPYING" x264-COPYING.txt
crlf "$x264_tree/debian/copyright" x264-copyright.txt
{
  echo "ffmpeg.exe is FFmpeg with libx264, licensed under the GNU General Public License,"
  echo "version 2 or later (ffmpeg-COPYING.GPLv2.txt), built from these source packages of Debian:"
  echo "  ffmpeg $ffmpeg_version"
  echo "  x264 $x264_version"
  echo "(Debian's archive keeps their source under these names and versions),"
  echo "with mingw-w64 (gcc $compiler), configured with:"
  one_a_line "$ffmpeg_options"
  echo "and x264 with:"
  one_a_line "$x264_options"
} >"$work/sources.txt"
crlf "$work/sources.txt" ffmpeg-SOURCES.txt
date -u +%FT%TZ >"$prefix/complete"
echo "$prefix"
