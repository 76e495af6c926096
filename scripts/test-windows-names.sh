#!/bin/sh
# The converter's Windows job with the names of a user's own files, under wine:
# test_windows_names BUILD_WIN_FOLDER. wine takes its ANSI and OEM code pages from the locale:
# fr_FR gives 1252 and 850, pl_PL 1250 and 852. In each, norvane.exe, started from a folder
# whose name holds letters of both pages (as a user's own folder would), converts a clip in a
# folder and under a name with each of é, ü, ß, ñ, ç, Ł, ą, ő and a CJK name, and ffprobe
# checks what it wrote. Each page holds some of these letters, which the job script carries
# itself, and lacks others, which reach ffmpeg through the script's environment. The
# ffmpeg.exe is the test's own (norvane-wine-ffmpeg.exe), which runs the system's ffmpeg.
# Sourced by scripts/test-windows.sh, which sets up WINEPREFIX; run alone, it makes a
# throwaway prefix. The clips last half a second, so each conversion costs little more than
# wine's start.
test_windows_names() (
  set -eu
  bin=$(cd "$1/bin" && pwd)
  "$(dirname "$bin")/../scripts/install-locales.sh" fr_FR.UTF-8 pl_PL.UTF-8
  fail() {
    printf 'test-windows-names: %s\n' "$*" >&2
    exit 1
  }
  work=$(mktemp -d)
  own_prefix=""
  if [ -z "${WINEPREFIX:-}" ]; then
    own_prefix="$work/wineprefix"
    export WINEPREFIX="$own_prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    unset DISPLAY
    wineboot --init </dev/null >"$work/wineboot.log" 2>&1 || { cat "$work/wineboot.log"; exit 1; }
  fi
  trap 'if [ -n "$own_prefix" ]; then wineserver -k 2>/dev/null || true; fi; rm -rf "$work"' EXIT

  start="$work/Użytkownik Zoë"
  mkdir "$start"
  cp "$bin/norvane.exe" "$start/"
  cp "$bin/norvane-wine-ffmpeg.exe" "$start/ffmpeg.exe"
  clip="$work/clip.avi"
  ffmpeg -v error -f lavfi -i testsrc=duration=0.5:size=64x48:rate=10 -f lavfi \
    -i sine=duration=0.5 -c:v mpeg4 -c:a mp2 -shortest "$clip"

  # The locale's code pages, as every wine program of it sees them.
  code_pages() {
    LC_ALL=$1 wine reg query 'HKLM\System\CurrentControlSet\Control\Nls\CodePage' 2>/dev/null |
      tr -d '\r' | awk '$1 == "ACP" { a = $3 } $1 == "OEMCP" { o = $3 } END { print a "/" o }'
  }
  probe() {
    ffprobe -v error -show_entries "$1" -of default=noprint_wrappers=1:nokey=1 "$2"
  }

  for pair in fr_FR.UTF-8=1252/850 pl_PL.UTF-8=1250/852; do
    locale=${pair%%=*}
    pages=$(code_pages "$locale")
    [ "$pages" = "${pair#*=}" ] || fail "$locale gives code pages $pages, not ${pair#*=}"
    echo "== names in $locale, code pages $pages"
    for name in café Müller Straße año garçon Łódź Mąka Erdős 日本語; do
      folder="$work/$locale/$name vidéos"
      mkdir -p "$folder"
      cp "$clip" "$folder/$name.avi"
      set +e
      (cd "$start" && LC_ALL=$locale wine norvane.exe \
        --source "$(winepath -w "$folder/$name.avi")" \
        --destination "$(winepath -w "$folder/$name.ts")") >"$work/out" 2>&1
      code=$?
      set -e
      out=$(tr -d '\r' <"$work/out")
      [ "$code" = 0 ] || fail "$name in $locale ended with $code: $out"
      [ "$(printf '%s\n' "$out" | tail -n 1)" = "Conversion OK" ] ||
        fail "$name in $locale: no Conversion OK: $out"
      converted="$folder/$name.ts"
      [ "$(probe format=format_name "$converted")" = mpegts ] ||
        fail "$name in $locale: not a transport stream"
      [ "$(probe stream=codec_name "$converted" | sort -u | tr '\n' ' ')" = "h264 mp2 " ] ||
        fail "$name in $locale: codecs $(probe stream=codec_name "$converted" | tr '\n' ' ')"
      duration=$(probe format=duration "$converted")
      awk -v d="$duration" 'BEGIN { exit !(d > 0.4 && d < 0.7) }' ||
        fail "$name in $locale: duration $duration"
      # Nothing else was written, under this name or a garbled one.
      [ "$(ls "$folder" | tr '\n' '/')" = "$name.avi/$name.ts/" ] ||
        fail "$name in $locale: the folder holds $(ls "$folder" | tr '\n' '/')"
      printf 'ok: %s\n' "$name"
    done
  done
)

# Run alone: scripts/test-windows-names.sh build-win
case "$0" in
  *test-windows-names.sh) test_windows_names "${1:-build-win}" ;;
esac
