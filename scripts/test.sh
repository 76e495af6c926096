#!/bin/sh
# Installs what is missing, builds, and runs every test; window tests get virtual displays,
# the layout tests once more of a laptop's size.
# Then the Debian package is made from that build and checked without installing it, the same
# suite runs again built with ASan and UBSan, the cases of the programs that run threads of
# their own once more with TSan, and each fuzz target runs for a short while, so a target that
# no longer builds or crashes at once fails too. Last, the programs are built for
# Windows and tested under wine (scripts/test-windows.sh).
# -noreset: otherwise the display resets whenever its last client leaves, and a window test
# starting in parallel at that moment cannot connect.
set -eu
cd "$(dirname "$0")/.."
# Every package of every step first, so no step installs while another runs.
./scripts/install-deps.sh g++-mingw-w64-x86-64-posix libz-mingw-w64-dev dpkg-dev nasm pkgconf \
  wine wine64 xdotool nsis clang libclang-rt-14-dev lintian desktop-file-utils

# The suites spend much of their time waiting on ports, timers and windows, so each later
# step's build runs beside the suite before it, at the lowest priority so the suite's
# time-outs keep the processors they need. The Windows build's toolkit and the ffmpeg.exe its
# setup program ships start first: they take long and need nothing of the Linux build.
background=""
stop_builds() {
  for build in $background; do kill -- "-$build" 2>/dev/null || true; done
}
trap stop_builds EXIT
# start_build NAME COMMAND...: runs a build in the background into a log of its own, in a
# session of its own, so that tests ending early stop the whole build. Where the kernel groups
# each session's processes for scheduling, a process's niceness counts only within its group,
# so the group itself is made nice as well.
start_build() {
  name=$1
  shift
  setsid sh -c 'echo 19 >/proc/self/autogroup 2>/dev/null || true; exec nice -n 19 "$@"' \
    "$name" "$@" >"build-logs/$name.log" 2>&1 &
  background="$background $!"
  echo "$!" >"build-logs/$name.pid"
}
# finish_build NAME: waits for the build and shows its log; a failed build ends the tests.
finish_build() {
  status=0
  wait "$(cat "build-logs/$1.pid")" || status=$?
  echo "== the $1 build (run in the background)"
  cat "build-logs/$1.log"
  [ "$status" -eq 0 ] || { echo "test: the $1 build failed ($status)" >&2; exit 1; }
}
mkdir -p build-logs

# Tests write only into folders of their own: a suite that leaves a file in the work tree (or
# changes one) fails, before the file can be committed by mistake. Only a clean start can be
# checked; what a developer changed before the run is theirs.
start_state=$(git status --porcelain --untracked-files=all 2>/dev/null) || start_state="no git"
check_work_tree() {
  [ -z "$start_state" ] || return 0
  changed=$(git status --porcelain --untracked-files=all)
  [ -z "$changed" ] || { printf 'test: %s left the work tree changed:\n%s\n' "$1" "$changed" >&2; exit 1; }
}

start_build toolkit ./scripts/build-wx-windows.sh
start_build ffmpeg ./scripts/build-ffmpeg-windows.sh
./scripts/build.sh
start_build sanitizers ./scripts/build-sanitizers.sh
(cd build && xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)")
# The window-layout tests once more on a laptop's 1366x768 display, as a layout must not
# depend on the display; the framed-window tests already bring displays of both sizes.
(cd build && VELMORA_TEST_SCREEN=1366x768 \
  ctest --output-on-failure -j"$(nproc)" -R 'Layout' -E 'on_desktop')
check_work_tree "the suite"
./scripts/check-package.sh build
finish_build sanitizers

# The Windows build waits for the toolkit's and ffmpeg's, or builds them again and says why
# should one have failed.
start_build windows ./scripts/build-windows.sh
start_build fuzz ./scripts/build-fuzz.sh
start_build threads ./scripts/build-threads.sh
./scripts/test-sanitizers.sh
finish_build threads
./scripts/test-threads.sh
finish_build windows
finish_build fuzz
./scripts/fuzz.sh 15
./scripts/test-windows.sh
check_work_tree "the sanitizer, fuzz and Windows runs"
