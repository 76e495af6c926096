#!/bin/sh
# The configurator's window under wine on displays scaled as Windows scales them (LogPixels),
# in a throwaway prefix of its own: scripts/test-windows-dpi.sh [BUILD_WIN_DIR]
# At 100 % (96 dots per inch) on a 1366x768 screen, at 150 % (144) on a 1920x1080 one and at
# 200 % (192) on a 2560x1440 one, each with a window manager that keeps 40 pixels at the
# screen's foot for a panel, velmora.exe --demo shows its connected page in a window whose
# frame lies inside the display's work area. At 150 % and 200 % the window is larger than at
# 100 %, and the same controls of the page and of the strip are wholly in sight as at 100 %:
# the page fits wherever it fits at 100 %. The pictures are kept as
# build-win/velmora-demo-<100|150|200>-percent.png.
set -eu
cd "$(dirname "$0")/.."
build_win=$(realpath "${1:-build-win}")
export WINEPREFIX="$build_win/wineprefix-dpi" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export LC_ALL=C.UTF-8
work=$(mktemp -d)
servers=""
cleanup() {
  wineserver -k 2>/dev/null || true
  for pid in $servers; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

fail() {
  printf 'test-windows-dpi: %s\n' "$*" >&2
  exit 1
}

win_bin="$build_win/bin"
window_texts() {
  wine "$win_bin/velmora-window-texts.exe" "Velmora " 2>/dev/null | tr -d '\r' || true
}
# The four numbers after the first word of a line of the window texts.
rect_of() {
  grep "^$1 " "$work/texts" | head -n 1 | awk '{ print $2, $3, $4, $5 }'
}

# run_case PERCENT DPI SCREEN
run_case() {
  percent=$1
  dpi=$2
  screen=$3
  echo "== velmora.exe at $percent % ($dpi dpi) on $screen"
  width=${screen%x*}
  height=${screen#*x}
  # The display and its window manager first: wine's desktop draws on the display the server
  # was started with.
  Xvfb -displayfd 5 -screen 0 "${screen}x24" -nolisten tcp 5>"$work/display" \
    2>"$work/xvfb.log" &
  servers="$servers $!"
  until [ -s "$work/display" ]; do sleep 0.05; done
  DISPLAY=":$(cat "$work/display")"
  export DISPLAY
  rm -f "$work/display"
  # The window manager's margin stands in for a task bar: wine takes the work area from it.
  mkdir -p "$work/openbox"
  cat >"$work/openbox/rc.xml" <<EOT
<?xml version="1.0"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>0</top><bottom>40</bottom><left>0</left><right>0</right></margins>
</openbox_config>
EOT
  openbox --sm-disable --config-file "$work/openbox/rc.xml" >"$work/openbox.log" 2>&1 &
  servers="$servers $!"
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  if [ ! -d "$WINEPREFIX" ]; then
    wineboot --init </dev/null >"$work/wineboot.log" 2>&1 || { cat "$work/wineboot.log"; exit 1; }
  fi
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
    >/dev/null 2>&1 || fail "cannot set LogPixels"
  # A new server, so that every program of the prefix starts at the new scale.
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true

  folder="$work/folder-$dpi"
  mkdir -p "$folder"
  wine "$win_bin/velmora.exe" --demo --folder "$folder" >"$work/velmora.log" 2>&1 &
  velmora_pid=$!
  tries=0
  until window_texts >"$work/texts" && grep -Eq ' Hardware connected$' "$work/texts"; do
    tries=$((tries + 1))
    [ "$tries" -lt 120 ] || { cat "$work/texts" "$work/velmora.log" >&2; fail "no connected demo"; }
    sleep 0.5
  done
  # The window manager may still be placing the frame; the third read in a row that agrees
  # is the settled one.
  same=0
  last=""
  while [ "$same" -lt 3 ]; do
    sleep 0.5
    window_texts >"$work/texts"
    now=$(rect_of window)
    if [ "$now" = "$last" ]; then same=$((same + 1)); else same=0; fi
    last=$now
  done

  # Drawn first, so that a window that fails is seen too; the pointer out of the way.
  xdotool mousemove "$((width - 1))" "$((height - 1))"
  sleep 1
  ffmpeg -loglevel error -y -f x11grab -video_size "$screen" -i "$DISPLAY" -frames:v 1 \
    "$build_win/velmora-demo-$percent-percent.png"
  [ "$(sed -n 's/^dpi //p' "$work/texts")" = "$dpi" ] ||
    fail "the display has $(sed -n 's/^dpi //p' "$work/texts") dpi, not $dpi"
  read -r wl wt wr wb <<EOT
$(rect_of work)
EOT
  read -r left top right bottom <<EOT
$(rect_of window)
EOT
  echo "work area ($wl,$wt)-($wr,$wb), window ($left,$top)-($right,$bottom)"
  [ "$wr" = "$width" ] && [ "$wb" -lt "$height" ] ||
    fail "the work area ($wl,$wt)-($wr,$wb) is not the $screen screen less its panel"
  [ "$left" -ge "$wl" ] && [ "$top" -ge "$wt" ] && [ "$right" -le "$wr" ] &&
    [ "$bottom" -le "$wb" ] || fail "the window does not lie inside the work area"
  # What of the page and the strip is in sight: the same controls as at 100 %.
  wine "$win_bin/velmora-window-texts.exe" --in-sight "Velmora " 2>/dev/null | tr -d '\r' |
    grep -E '^-?[0-9]+ ' >"$work/in-sight"
  grep -q ' Hardware connected$' "$work/in-sight" || fail "the strip is not in sight"
  awk '$1 > 0 { print $1 }' "$work/in-sight" | sort -un >"$work/in-sight-$percent"
  if [ "$percent" != 100 ]; then
    [ $((right - left)) -gt "$width_at_100" ] && [ $((bottom - top)) -gt "$height_at_100" ] ||
      fail "the window is no larger than the ${width_at_100}x$height_at_100 at 100 %"
    cmp -s "$work/in-sight-100" "$work/in-sight-$percent" ||
      fail "in sight at 100 % but not at $percent %: $(comm -23 "$work/in-sight-100" \
        "$work/in-sight-$percent" | tr '\n' ' ')"
  else
    width_at_100=$((right - left))
    height_at_100=$((bottom - top))
  fi
  echo "ok: $(wc -l <"$work/in-sight-$percent") controls in sight"
  kill "$velmora_pid" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  for pid in $servers; do kill "$pid" 2>/dev/null || true; done
  servers=""
}

rm -rf "$WINEPREFIX"
run_case 100 96 1366x768
run_case 150 144 1920x1080
run_case 200 192 2560x1440
echo "test-windows-dpi: all passed"
