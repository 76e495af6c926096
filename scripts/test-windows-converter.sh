#!/bin/sh
# The converter's Windows job end to end under wine: test_windows_converter BUILD_WIN_FOLDER.
# The batch form of norvane.exe converts a real video with
# the job's batch file, run by wine's cmd through "start /MIN /HIGH /WAIT", in a folder whose
# name holds a space, &, ^, %, !, ( and ). Its ffmpeg.exe is the test's own
# (norvane-wine-ffmpeg.exe), which runs the system's ffmpeg on the Unix paths of its arguments.
# The result is checked with ffprobe: container, codecs, duration, bit rate. Then the failures:
# ffmpeg failing, ffmpeg.exe missing, a name the script cannot carry.
# Sourced by scripts/test-windows.sh, which sets up WINEPREFIX; run alone, it makes a
# throwaway prefix. Takes about half a minute (each conversion about six seconds under wine).
test_windows_converter() (
  set -eu
  bin=$(cd "$1/bin" && pwd)
  fail() {
    printf 'test-windows-converter: %s\n' "$*" >&2
    exit 1
  }
  work=$(mktemp -d)
  own_prefix=""
  if [ -z "${WINEPREFIX:-}" ]; then
    own_prefix="$work/wineprefix"
    export WINEPREFIX="$own_prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    export LC_ALL=C.UTF-8
    unset DISPLAY
    wineboot --init </dev/null >"$work/wineboot.log" 2>&1 || { cat "$work/wineboot.log"; exit 1; }
  fi
  trap 'if [ -n "$own_prefix" ]; then wineserver -k 2>/dev/null || true; fi; rm -rf "$work"' EXIT

  start="$work/start"
  folder="$work/in & out (1) 100% ^!"
  mkdir "$start" "$folder"
  cp "$bin/norvane.exe" "$start/"
  cp "$bin/norvane-wine-ffmpeg.exe" "$start/ffmpeg.exe"
  ffmpeg -v error -f lavfi -i testsrc=duration=3:size=320x240:rate=25 -f lavfi -i sine=duration=3 \
    -c:v mpeg4 -c:a mp2 -shortest "$folder/clip one.avi"
  windows() { winepath -w "$1"; }

  # Runs the batch form from the start folder; sets code and out (standard output and error).
  norvane() {
    set +e
    (cd "$start" && wine norvane.exe "$@") >"$work/out" 2>&1
    code=$?
    set -e
    out=$(tr -d '\r' <"$work/out")
  }
  # ffprobe's value of one entry of the converted file.
  probe() {
    ffprobe -v error -show_entries "$1" -of default=noprint_wrappers=1:nokey=1 "$2"
  }

  echo "== conversion"
  norvane --source "$(windows "$folder/clip one.avi")" \
    --destination "$(windows "$folder/clip one.ts")" --bitrate 4000
  [ "$code" = 0 ] || fail "conversion ended with $code: $out"
  [ "$(printf "%s\\n" "$out" | tail -n 1)" = "Conversion OK" ] || fail "no Conversion OK: $out"
  printf "%s\\n" "$out" | grep -q "/ 00:00:03.00$" || fail "no progress against the duration: $out"
  converted="$folder/clip one.ts"
  [ "$(probe format=format_name "$converted")" = mpegts ] || fail "not a transport stream"
  [ "$(probe stream=codec_name "$converted" | sort -u | tr '\n' ' ')" = "h264 mp2 " ] ||
    fail "codecs: $(probe stream=codec_name "$converted")"
  duration=$(probe format=duration "$converted")
  awk -v d="$duration" 'BEGIN { exit !(d > 2.9 && d < 3.2) }' || fail "duration $duration"
  # The multiplex rate is the chosen 4000 kb/s.
  rate=$(probe format=bit_rate "$converted")
  awk -v r="$rate" 'BEGIN { exit !(r > 3800000 && r < 4300000) }' || fail "bit rate $rate"
  [ "$(ls "$folder" | tr '\n' '/')" = "clip one.avi/clip one.ts/" ] ||
    fail "job files left: $(ls "$folder")"
  echo "ok: mpegts, h264 + mp2, $duration s, $rate b/s"

  echo "== ffmpeg fails"
  echo "not a video" >"$folder/text.avi"
  norvane --source "$(windows "$folder/text.avi")" --destination "$(windows "$folder/text.ts")"
  [ "$code" = 1 ] || fail "a failed ffmpeg ended with $code: $out"
  printf "%s\\n" "$out" |
    grep -q "^Conversion failed (ffmpeg exit status [1-9][0-9]*); the log is kept in " ||
    fail "no failure reported: $out"
  log=$(ls "$folder"/norvane-*.log)
  grep -q "Invalid data found" "$log" || fail "the kept log lacks ffmpeg's error"
  rm "$log" "$folder/text.avi"
  rm -f "$folder/text.ts"
  printf 'ok: %s\n' "$(printf "%s\\n" "$out" | tail -n 1)"

  echo "== ffmpeg.exe missing"
  rm "$start/ffmpeg.exe"
  norvane --source "$(windows "$folder/clip one.avi")" --destination "$(windows "$folder/again.ts")"
  [ "$code" = 1 ] || fail "a missing ffmpeg.exe ended with $code: $out"
  [ "$out" = "Conversion failed: ffmpeg.exe was not found in $(windows "$start")." ] ||
    fail "missing ffmpeg.exe: $out"
  [ "$(ls "$folder" | tr '\n' '/')" = "clip one.avi/clip one.ts/" ] || fail "files written"
  cp "$bin/norvane-wine-ffmpeg.exe" "$start/ffmpeg.exe"
  printf 'ok: %s\n' "$out"

  echo "== a name the script cannot carry"
  norvane --source "$(windows "$folder/clip one.avi")" \
    --destination "$(windows "$folder")\\say \"hi\".ts"
  [ "$code" = 1 ] || fail "an unwritable name ended with $code: $out"
  printf "%s\\n" "$out" | grep -q '^Conversion refused: the destination .*say "hi".ts holds a double quote' ||
    fail "no refusal: $out"
  [ "$(ls "$folder" | tr '\n' '/')" = "clip one.avi/clip one.ts/" ] || fail "files written"
  printf 'ok: %s\n' "$out"
)

# Run alone: scripts/test-windows-converter.sh build-win
case "$0" in
  *test-windows-converter.sh) test_windows_converter "${1:-build-win}" ;;
esac
