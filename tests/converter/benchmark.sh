#!/bin/sh
# How much longer a conversion through the converter's command-line form takes than ffmpeg
# itself running the same command, for clips of several lengths, several runs each. ffmpeg is
# timed inside each run: a wrapper in the start-up folder (where the converter looks for
# ffmpeg first) runs the real one and notes when it started and ended, so the overhead is the
# run's wall time less ffmpeg's own, unblurred by load that varies between runs. The overhead
# is the converter's start, the first look for the log 200 ms after the script starts, and
# the wait for the first read tick after ffmpeg ended (at most 250 ms).
# Usage: benchmark.sh [RUNS]   (BUILD_DIR names the build folder holding bin/norvane)
set -eu
runs=${1:-5}
norvane="$(cd "${BUILD_DIR:-build-converter}" && pwd)/bin/norvane"
real_ffmpeg=$(command -v ffmpeg)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

now() { date +%s.%N; }

cat > ffmpeg <<WRAPPER
#!/bin/sh
date +%s.%N > ffmpeg.start
"$real_ffmpeg" "\$@"
status=\$?
date +%s.%N > ffmpeg.end
exit \$status
WRAPPER
chmod +x ffmpeg

printf '%-6s %12s %14s %14s %14s\n' clip "ffmpeg (s)" "norvane (s)" "overhead (s)" "worst (s)"
for seconds in 1 5 30; do
  "$real_ffmpeg" -v error -f lavfi -i "testsrc=duration=$seconds:size=640x480:rate=25" \
    -f lavfi -i "sine=duration=$seconds" -t "$seconds" -y "clip$seconds.mp4"
  results=""
  i=0
  while [ "$i" -lt "$runs" ]; do
    start=$(now)
    "$norvane" --source "clip$seconds.mp4" --destination out.ts --bitrate 4000 > /dev/null
    end=$(now)
    results="$results $start $end $(cat ffmpeg.start) $(cat ffmpeg.end)"
    i=$((i + 1))
  done
  echo "$results" | awk -v clip="${seconds}s" '{
    for (i = 1; i <= NF; i += 4) {
      wall = $(i + 1) - $i; own = $(i + 3) - $(i + 2); over = wall - own
      walls += wall; owns += own; overs += over
      if (over > worst) worst = over
    }
    n = NF / 4
    printf "%-6s %12.3f %14.3f %14.3f %14.3f\n", clip, owns / n, walls / n, overs / n, worst
  }'
done
