# Sourced by scripts/test-windows.sh, which provides the wine prefix on a laptop-sized virtual
# display framed by a window manager, $work, start_box, link_com and fail: the configurator's
# window, velmora.exe, under wine.
# - The demo (its simulated box inside the program) shows a connected page that fits the
#   1366x768 screen; a screenshot of it is kept as build-win/velmora-demo-1366x768.png.
# - On a COM port of the prefix linked to the Linux simulated box, the page fills; a frequency
#   typed into it reaches the box as one configuration write about two seconds later, and the
#   box keeps it; unplugging the box brings the window back to "Waiting connection...", followed
#   by the warning that the last write did not reach the box, and the help names the demo's
#   Start-menu entry.
# The window's texts are read with velmora-window-texts.exe (WM_GETTEXT from inside wine).

win_bin="$root/build-win/bin"

# Prints the window texts of the program's window, or nothing while it is not shown.
window_texts() {
  wine "$win_bin/velmora-window-texts.exe" "Velmora " 2>/dev/null | tr -d '\r' || true
}

# Waits up to a minute for the window to show a line matching the pattern (grep -E); else
# fails with what the window showed and what the program printed ($velmora_log).
wait_for_window_text() {
  tries=0
  until window_texts >"$work/texts" && grep -Eq "$1" "$work/texts"; do
    tries=$((tries + 1))
    [ "$tries" -lt 120 ] || {
      cat "$work/texts" "$velmora_log" >&2
      fail "the window never showed '$1'"
    }
    sleep 0.5
  done
}

# Closes the window as a user would (Alt+F4) and waits up to half a minute for the program
# to end, with 0.
close_window() {
  xdotool search --limit 1 --name '^Velmora [0-9]' windowactivate --sync key alt+F4
  tries=0
  while kill -0 "$1" 2>/dev/null; do
    tries=$((tries + 1))
    [ "$tries" -lt 60 ] || fail "velmora.exe did not end when its window was closed"
    sleep 0.5
  done
  wait "$1" || fail "velmora.exe ended with $?"
}

# The outer frame lies within the screen: LEFT TOP RIGHT BOTTOM of the "window" line.
check_window_fits() {
  read -r _ left top right bottom _ <<EOT
$(grep '^window ' "$work/texts")
EOT
  [ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ "$right" -le 1366 ] && [ "$bottom" -le 768 ] ||
    fail "the window ($left,$top)-($right,$bottom) does not fit a 1366x768 screen"
}

echo "== velmora.exe --demo under wine"
folder="$work/velmora-folder"
mkdir -p "$folder"
velmora_log="$work/velmora-demo.log"
wine "$win_bin/velmora.exe" --demo --folder "$folder" >"$velmora_log" 2>&1 &
velmora_pid=$!
wait_for_window_text '^[0-9-]+ [A-Za-z]+ .* Hardware connected$'
grep -Eq '^window .* Velmora [0-9]+\.[0-9]+ .* \([0-9]+\.[0-9]+\) \(demo\)$' "$work/texts" ||
  fail "the demo's title is not that of a connected demo: $(grep '^window' "$work/texts")"
check_window_fits
# Drawn: the page as the user sees it, kept with the build; the pointer out of the way.
xdotool mousemove 1365 767
sleep 1
ffmpeg -loglevel error -y -f x11grab -video_size 1366x768 -i "$DISPLAY" -frames:v 1 \
  "$root/build-win/velmora-demo-1366x768.png"
close_window "$velmora_pid"

echo "== velmora.exe on a COM port under wine"
start_box --transcript "$work/window.transcript"
window_box=$box_pid
window_pty=$box_pty
link_com 5 "$box_pty"
velmora_log="$work/velmora-com.log"
wine "$win_bin/velmora.exe" --port COM5 --folder "$folder" >"$velmora_log" 2>&1 &
velmora_pid=$!
wait_for_window_text ' Hardware connected$'
check_window_fits
# The frequency edit (id 1007): click into it, replace its text, and leave it to the page.
read -r _ _ left top right bottom _ <<EOT
$(grep '^1007 ' "$work/texts")
EOT
[ -n "${bottom:-}" ] || fail "no frequency edit on the page"
writes_before=$(grep -c '^50' "$work/window.transcript" || true)
xdotool mousemove $(((left + right) / 2)) $(((top + bottom) / 2)) click 1
xdotool key End shift+Home
xdotool type --delay 50 482000
wait_for_window_text '^1007 .* 482000$'
tries=0
until [ "$(grep -c '^50' "$work/window.transcript" || true)" -gt "$writes_before" ]; do
  tries=$((tries + 1))
  [ "$tries" -lt 40 ] || fail "the edit never reached the box"
  sleep 0.25
done
# One write for one edit, not one a keystroke.
sleep 3
writes=$(grep -c '^50' "$work/window.transcript")
[ "$writes" -eq $((writes_before + 1)) ] ||
  fail "$((writes - writes_before)) configuration writes for one edit"

kill -USR1 "$window_box"
# The last write went to a box that no longer answered, and the waiting window says so.
wait_for_window_text ' Waiting connection\.\.\. Write failed \(the last write before the link closed\): the box did not get it\.$'
# The help under the strip points a Windows user to the demo's Start-menu entry.
wait_for_window_text 'No box at hand\? Start "Velmora \(demo with a simulated box\)" from the Start menu'
grep -Eq '^window .*\([0-9]+\.[0-9]+\)' "$work/texts" &&
  fail "the title still names the box's version: $(grep '^window' "$work/texts")"
close_window "$velmora_pid"
kill -USR2 "$window_box"
"$root/build/bin/velmora-cli" --port "$window_pty" config get --json --raw >"$work/after.json"
grep -q '"FrequencyKHz": 482000' "$work/after.json" || fail "the box did not keep 482000"
kill "$window_box"
