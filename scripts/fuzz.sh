#!/bin/sh
# Builds the libFuzzer targets with ASan and UBSan into build-fuzz/ and runs each for SECONDS
# (default 60) on a copy of its seed corpus, so the committed seeds stay as they are. Fails when
# a target does not build or finds a crash; the input that crashed is kept in
# build-fuzz/fuzz-run/<target>/findings/.
# Usage: scripts/fuzz.sh [SECONDS]
set -eu
cd "$(dirname "$0")/.."
SECONDS_EACH="${1:-60}"

# The project's own packages, plus clang and its sanitizer and fuzzer runtimes.
./scripts/install-deps.sh clang libclang-rt-14-dev

TARGETS="link_reply_fuzzer config_record_fuzzer status_record_fuzzer firmware_image_fuzzer
device_text_fuzzer log_follower_fuzzer"

cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DVELMORA_FUZZ=ON -DVELMORA_BUILD_UI=OFF -DVELMORA_BUILD_TESTS=OFF -DVELMORA_WERROR=ON
# shellcheck disable=SC2086 # one word per target
cmake --build build-fuzz -j"$(nproc)" --target $TARGETS

failed=""
for target in $TARGETS; do
  run="build-fuzz/fuzz-run/$target"
  rm -rf "$run"
  mkdir -p "$run/corpus" "$run/findings"
  cp fuzz/corpus/"$target"/* "$run/corpus/"
  echo "== $target: ${SECONDS_EACH} s"
  # -timeout: an input that runs for seconds is a finding too.
  if build-fuzz/bin/"$target" -max_total_time="$SECONDS_EACH" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$run/findings/" "$run/corpus" >"$run/log.txt" 2>&1; then
    grep -E "^Done [0-9]+ runs" "$run/log.txt" || true
  else
    failed="$failed $target"
    tail -n 60 "$run/log.txt"
    echo "$target FAILED; input kept in $run/findings/, log in $run/log.txt"
  fi
done

if [ -n "$failed" ]; then
  echo "Fuzz targets with findings:$failed"
  exit 1
fi
echo "Every fuzz target ran ${SECONDS_EACH} s without a finding."
