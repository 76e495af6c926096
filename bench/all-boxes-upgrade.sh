#!/bin/sh
# How long `velmora-cli --all upgrade` takes to write a 256 KiB firmware image to 1, 4 and 8
# simulated boxes at once, each on its own pseudo-terminal paced like a serial line at
# 115200 baud, and how many times as long as one box that is. Each port has its own thread
# and link, so the goal is 8 boxes in at most 1.1 times the time of one: the line is the
# limit, not the tool. Each count is run RUNS times; the median is compared.
# Usage: all-boxes-upgrade.sh [RUNS] [COUNTS]   (BUILD_DIR names the build folder, default build)
set -eu
runs=${1:-3}
counts=${2:-"1 4 8"}
bin="$(cd "${BUILD_DIR:-build}" && pwd)/bin"
work=$(mktemp -d)
pids=""
cleanup() {
  for pid in $pids; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/firmware"
head -c 262144 /dev/urandom > "$work/image"
digest=$(md5sum "$work/image" | cut -c1-32 | tr a-f A-F)
mv "$work/image" "$work/firmware/PX-47_13_${digest}.bin"

now() { date +%s.%N; }

# Starts n boxes (model 134, firmware 12) and sets ports to their --port options.
start_boxes() {
  ports=""
  pids=""
  k=0
  while [ "$k" -lt "$1" ]; do
    # A file of the run before must not be read as this box's.
    rm -f "$work/box$k"
    "$bin/velmora-boxsim" --model 134 --fw 12 --restart-ms 500 --baud 115200 \
      > "$work/box$k" 2>&1 &
    pids="$pids $!"
    while [ ! -s "$work/box$k" ]; do sleep 0.05; done
    ports="$ports --port $(head -n 1 "$work/box$k")"
    k=$((k + 1))
  done
}

stop_boxes() {
  for pid in $pids; do kill "$pid" 2>/dev/null || true; done
  for pid in $pids; do wait "$pid" 2>/dev/null || true; done
  pids=""
  rm -rf "$work/config"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

printf '%-6s %12s %12s %10s\n' boxes "median (s)" "worst (s)" "x 1 box"
one=""
for n in $counts; do
  : > "$work/times"
  run=0
  while [ "$run" -lt "$runs" ]; do
    start_boxes "$n"
    start=$(now)
    # shellcheck disable=SC2086
    if ! "$bin/velmora-cli" --all $ports --folder "$work" upgrade > "$work/report" 2>&1; then
      cat "$work/report" >&2
      exit 1
    fi
    end=$(now)
    stop_boxes
    echo "$end - $start" | bc -l >> "$work/times"
    run=$((run + 1))
  done
  med=$(median < "$work/times")
  worst=$(sort -n "$work/times" | tail -n 1)
  [ -n "$one" ] || one=$med
  printf '%-6s %12.2f %12.2f %10.3f\n' "$n" "$med" "$worst" "$(echo "$med / $one" | bc -l)"
done
