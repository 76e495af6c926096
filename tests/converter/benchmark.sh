#!/bin/sh
# Compares the wall time of the converter's command-line form with plain ffmpeg running the
# same command, for a 5-second and a 60-second clip, several runs each. The difference is
# mostly the log follower's fixed cost: eleven silent ticks of 250 ms before a job ends.
# Usage: benchmark.sh [RUNS]   (BUILD_DIR names the build folder holding bin/norvane)
set -eu
runs=${1:-3}
norvane="$(cd "${BUILD_DIR:-build-converter}" && pwd)/bin/norvane"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

now() { date +%s.%N; }

# Mean wall time in seconds of running "$@" $runs times.
mean_time() {
  total=0
  i=0
  while [ "$i" -lt "$runs" ]; do
    start=$(now)
    "$@" > /dev/null 2>&1
    total=$(awk "BEGIN { print $total + $(now) - $start }")
    i=$((i + 1))
  done
  awk "BEGIN { print $total / $runs }"
}

plain_ffmpeg() {
  ffmpeg -i "$1" -x264opts bitrate=4000:vbv-maxrate=4000:vbv-bufsize=166 -vcodec libx264 \
    -acodec mp2 -f mpegts -muxrate 4000K -y out.ts 2> log.txt
}

printf '%-8s %12s %12s %12s %8s\n' clip "ffmpeg (s)" "norvane (s)" "overhead (s)" ratio
for seconds in 5 60; do
  ffmpeg -v error -f lavfi -i "testsrc=duration=$seconds:size=640x480:rate=25" \
    -f lavfi -i "sine=duration=$seconds" -t "$seconds" -y "clip$seconds.mp4"
  plain=$(mean_time plain_ffmpeg "clip$seconds.mp4")
  through=$(mean_time "$norvane" --source "clip$seconds.mp4" --destination out.ts --bitrate 4000)
  printf '%-8s %12.2f %12.2f %12.2f %8.2f\n' "${seconds}s" "$plain" "$through" \
    "$(awk "BEGIN { print $through - $plain }")" "$(awk "BEGIN { print $through / $plain }")"
done
