#!/bin/sh
# The converter's Windows job end to end under wine: test_windows_converter BUILD_WIN_FOLDER.
# The batch form of norvane.exe converts a real video with
# the job's batch file, run by wine's cmd through "start /MIN /HIGH /WAIT", in a folder whose
# name holds a space, &, ^, %, !, ( and ). Its ffmpeg.exe is the test's own
# (norvane-wine-ffmpeg.exe), which runs the system's ffmpeg on the Unix paths of its arguments.
# The result is checked with ffprobe: container, codecs, duration, bit rate. Then the failures:
# ffmpeg failing, ffmpeg.exe missing, a name the script cannot carry. Last, files convert for
# real with the ffmpeg.exe the setup program ships (test_shipped_ffmpeg).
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
  local_data=$(wine cmd /c echo "%LOCALAPPDATA%" </dev/null | tr -d '\r')
  missing="Conversion failed: ffmpeg.exe was not found in $(windows "$start"), $local_data\\Norvane,"
  missing="$missing nor on the PATH. Put one in one of these folders or in a folder on the PATH."
  [ "$out" = "$missing" ] || fail "missing ffmpeg.exe: $out"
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

  test_shipped_ffmpeg "$1/ffmpeg/ffmpeg.exe"
)

# The ffmpeg.exe the setup program ships, found where a user may put it: beside norvane.exe
# (where the setup program puts it; norvane started from another folder, as "Open with" starts
# it), in the user's %LOCALAPPDATA%\Norvane, on the PATH. Each converts a file of a common
# kind for real, checked with ffprobe; with none left anywhere, the message names every folder.
# Uses start, folder, bin, norvane, probe, windows and fail of test_windows_converter.
test_shipped_ffmpeg() {
  shipped=$1
  [ -f "$shipped" ] || fail "$shipped is missing"
  program="$work/program"
  elsewhere="$work/elsewhere"
  tools="$work/tools"
  data=$(winepath -u "$(wine cmd /c echo "%LOCALAPPDATA%" </dev/null | tr -d '\r')\\Norvane")
  mkdir -p "$program" "$elsewhere" "$tools"
  rm -f "$start/ffmpeg.exe"
  cp "$bin/norvane.exe" "$program/"

  echo "== the shipped ffmpeg.exe"
  # place|source|codecs of the source (made by the system's ffmpeg)
  # The table comes on descriptor 3, as wine's programs read their standard input.
  while IFS='|' read -r place source codecs <&3; do
    case $place in
      program) cp "$shipped" "$program/ffmpeg.exe" ;;
      data) mkdir -p "$data" && cp "$shipped" "$data/ffmpeg.exe" ;;
      path) cp "$shipped" "$tools/ffmpeg.exe" ;;
    esac
    # shellcheck disable=SC2086
    ffmpeg -v error -f lavfi -i testsrc=duration=2:size=320x240:rate=25 \
      -f lavfi -i sine=duration=2 -shortest $codecs "$folder/$source" </dev/null
    converted="$folder/${source%.*}.ts"
    set +e
    (cd "$elsewhere" && WINEPATH="$(windows "$tools")" wine "$program/norvane.exe" \
      --source "$(windows "$folder/$source")" --destination "$(windows "$converted")") \
      </dev/null >"$work/out" 2>&1
    code=$?
    set -e
    out=$(tr -d '\r' <"$work/out")
    [ "$code" = 0 ] || fail "$source with ffmpeg.exe in the $place folder ended with $code: $out"
    [ "$(probe format=format_name "$converted")" = mpegts ] || fail "$source: not a transport stream"
    [ "$(probe stream=codec_name "$converted" | sort -u | tr '\n' ' ')" = "h264 mp2 " ] ||
      fail "$source: codecs $(probe stream=codec_name "$converted")"
    duration=$(probe format=duration "$converted")
    awk -v d="$duration" 'BEGIN { exit !(d > 1.9 && d < 2.2) }' || fail "$source: duration $duration"
    printf 'ok: %s with ffmpeg.exe in the %s folder: h264 + mp2, %s s\n' "$source" "$place" "$duration"
    rm -f "$program/ffmpeg.exe" "$data/ffmpeg.exe" "$tools/ffmpeg.exe" "$converted" "$folder/$source"
  done 3<<EOT
program|phone clip.mp4|-c:v libx264 -pix_fmt yuv420p -c:a aac
data|web clip.webm|-c:v libvpx -deadline realtime -c:a libvorbis
path|camera clip.mkv|-c:v libx264 -pix_fmt yuv422p10le -c:a ac3
EOT

  echo "== no ffmpeg.exe anywhere"
  set +e
  (cd "$elsewhere" && wine "$program/norvane.exe" --source "$(windows "$folder/clip one.avi")" \
    --destination "$(windows "$folder/none.ts")") >"$work/out" 2>&1
  code=$?
  set -e
  out=$(tr -d '\r' <"$work/out")
  expected="Conversion failed: ffmpeg.exe was not found in $(windows "$elsewhere"), $(windows "$program"),"
  expected="$expected $(winepath -w "$data"), nor on the PATH. Put one in one of these folders or in a folder on the PATH."
  [ "$code" = 1 ] && [ "$out" = "$expected" ] || fail "no ffmpeg.exe: exit $code: $out"
  printf 'ok: %s\n' "$out"
}

# Run alone: scripts/test-windows-converter.sh build-win
case "$0" in
  *test-windows-converter.sh) test_windows_converter "${1:-build-win}" ;;
esac
