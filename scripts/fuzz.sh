#!/bin/sh
# Builds the libFuzzer targets with ASan and UBSan into build-fuzz/ (scripts/build-fuzz.sh) and
# runs each for SECONDS (default 60) on a copy of its seed corpus, so the committed seeds stay as
# they are. Fails when a target does not build or finds a crash; the input that crashed is kept
# in build-fuzz/fuzz-run/<target>/findings/.
# Usage: scripts/fuzz.sh [SECONDS]
set -eu
cd "$(dirname "$0")/.."
SECONDS_EACH="${1:-60}"

./scripts/build-fuzz.sh

failed=""
while read -r target; do
  run="build-fuzz/fuzz-run/$target"
  rm -rf "$run"
  mkdir -p "$run/corpus" "$run/findings"
  cp fuzz/corpus/"$target"/* "$run/corpus/"
  echo "== $target: ${SECONDS_EACH} s"
  # -timeout: an input that runs for seconds is a finding too.
  if build-fuzz/bin/"$target" -max_total_time="$SECONDS_EACH" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$run/findings/" "$run/corpus" </dev/null >"$run/log.txt" 2>&1; then
    grep -E "^Done [0-9]+ runs" "$run/log.txt" || true
  else
    failed="$failed $target"
    tail -n 60 "$run/log.txt"
    echo "$target FAILED; input kept in $run/findings/, log in $run/log.txt"
  fi
done <build-fuzz/fuzzers.txt

if [ -n "$failed" ]; then
  echo "Fuzz targets with findings:$failed"
  exit 1
fi
echo "Every fuzz target ran ${SECONDS_EACH} s without a finding."
