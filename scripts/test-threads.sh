#!/bin/sh
# Builds the threaded programs and tests with ThreadSanitizer (scripts/build-threads.sh) and runs
# their cases. A race or a lock-order report ends the program with the sanitizer's exit code,
# so the test it came from fails, a child program's report included.
set -eu
cd "$(dirname "$0")/.."
./scripts/build-threads.sh
TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"
export TSAN_OPTIONS
cd build-tsan
ctest --output-on-failure -j"$(nproc)" -L '^(platform_tests|sim_tests|cli_tests)$'
