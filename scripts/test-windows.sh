#!/bin/sh
# The Windows build: installs what is missing and cross-builds the programs and tests into
# build-win/ (scripts/build-windows.sh), runs every test program under wine, then runs
# velmora-cli.exe end to end against the Linux simulated box through a COM port of a throwaway
# wine prefix. The box's transcript of that run must equal the one of the same run by the
# Linux velmora-cli, byte for byte, and bad ports must end the same way on both. Last, the configurator's window
# runs under wine on a virtual display (scripts/test-windows-velmora.sh) and on displays scaled
# to 150 % and 200 % (scripts/test-windows-dpi.sh).
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
./scripts/build-windows.sh

# A prefix of its own, without the .NET and HTML engines wine would offer to download; wine
# reads the command line's bytes in the locale's character set.
export WINEPREFIX="$root/build-win/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export LC_ALL=C.UTF-8
work=$(mktemp -d)
boxes=""
cleanup() {
  exec 9>&- 2>/dev/null || true
  for pid in $boxes; do kill "$pid" 2>/dev/null || true; done
  wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
# wine opens COM devices inside its server. Windows keeps a port that another program holds
# out; wine does not, but the Linux side does (TIOCEXCL) for anyone without administrator
# rights on the machine, so the server runs as root of a user namespace of its own, without
# them. Kept running, it also saves each program the server's start.
wineserver -k 2>/dev/null || true
# A laptop-sized virtual display framed by a window manager, from the start: wine's desktop,
# made by wineboot, draws on the display it was made with, or on nothing, for as long as it
# lives; a window program started later on another display fails to make its first window.
Xvfb -displayfd 5 -screen 0 1366x768x24 -nolisten tcp 5>"$work/display" 2>"$work/xvfb.log" &
boxes="$boxes $!"
until [ -s "$work/display" ]; do sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"
openbox >"$work/openbox.log" 2>&1 &
boxes="$boxes $!"
mkdir -p "$WINEPREFIX"
unshare --user --map-root-user wineserver --persistent </dev/null >/dev/null 2>&1 ||
  { echo "test-windows: cannot start wineserver in a user namespace" >&2; exit 1; }
# wineboot also starts wine's own services, which outlive it: without a terminal of their own
# they would hold the output of the first test program open, and ctest would wait for ever.
wineboot --init </dev/null >"$work/wineboot.log" 2>&1 || { cat "$work/wineboot.log"; exit 1; }

# Starts a simulated box with the given options; sets box_pty and box_pid.
start_box() {
  first_line="$work/box-$(date +%s%N)"
  build/bin/velmora-boxsim "$@" >"$first_line" &
  box_pid=$!
  boxes="$boxes $box_pid"
  tries=0
  until [ -s "$first_line" ]; do
    tries=$((tries + 1))
    [ "$tries" -lt 100 ] || fail "the simulated box did not start"
    sleep 0.05
  done
  read -r box_pty <"$first_line"
}

# COMn of the prefix is the simulated box's pseudo-terminal: link_com n path.
link_com() {
  ln -sfn "$2" "$WINEPREFIX/dosdevices/com$1"
}

# Holds a port for exclusive use, as another program would, until release.
hold() {
  mkfifo "$work/hold-in" "$work/hold-out"
  build/bin/velmora-hold-port "$1" <"$work/hold-in" >"$work/hold-out" &
  exec 9>"$work/hold-in"
  read -r held <"$work/hold-out"
  [ "$held" = held ] || fail "could not hold $1"
  rm -f "$work/hold-in" "$work/hold-out"
}
release() {
  exec 9>&-
  wait "$!" 2>/dev/null || true
}

fail() {
  echo "test-windows: $*" >&2
  exit 1
}

echo "== versions"
# Each window program's version information says what the same build's program says with
# --version: both come from the one version CMake holds.
for program in velmora norvane; do
  said=$(build/bin/$program --version)
  carried=$(strings -el -n 2 "build-win/bin/$program.exe" | sed -n '/^FileVersion$/{n;p;q}')
  [ "$said" = "$program $carried" ] ||
    fail "$program.exe carries version '$carried', the program says '$said'"
done

echo "== test programs under wine"
start_box
link_com 9 "$box_pty"
free_box=$box_pid
start_box
link_com 8 "$box_pty"
hold "$box_pty"
(cd build-win &&
  VELMORA_TEST_COM_PORT=COM9 VELMORA_TEST_HELD_PORT=COM8 ctest --output-on-failure -j"$(nproc)")
release
kill "$box_pid" "$free_box"

echo "== velmora-cli.exe end to end"
# The same session on each side, each with a box of its own that records every request.
session() {
  port=$1
  shift
  "$@" --port "$port" identify
  "$@" --port "$port" config get --json
  "$@" --port "$port" config set 'Programs[0].Lcn=77'
  "$@" --port "$port" config get --json --raw >"$work/readback.json"
  grep -q '"Lcn": 77' "$work/readback.json" || fail "Lcn 77 was not read back"
  cat "$work/readback.json"
  "$@" --port "$port" status
  # A file name with letters from several scripts, given on the command line.
  (cd "$work/$side" && "$@" --port "$port" config get -o "$config_name" >/dev/null)
}
config_name="Réglages-Łódź-日本.itc"
mkdir "$work/linux" "$work/wine"
side=linux
start_box --transcript "$work/linux.transcript"
session "$box_pty" "$root/build/bin/velmora-cli" >"$work/linux.out"
kill "$box_pid"
start_box --transcript "$work/wine.transcript"
side=wine
link_com 9 "$box_pty"
session COM9 wine "$root/build-win/bin/velmora-cli.exe" >"$work/wine.out"
kill "$box_pid"
cmp "$work/linux.transcript" "$work/wine.transcript" || fail "the box saw other bytes under wine"
[ -s "$work/linux.transcript" ] || fail "the box saw nothing"
[ "$(ls "$work/wine")" = "$config_name" ] || fail "saved as '$(ls "$work/wine")', not '$config_name'"
cmp "$work/linux/$config_name" "$work/wine/$config_name" || fail "the saved records differ"
# Windows ends lines with CR LF; the texts must match otherwise, except the port's name and
# the box's clock, which moved on between the runs.
tr -d '\r' <"$work/wine.out" | sed "s|COM9|PORT|g; /^clock /d" >"$work/wine.txt"
sed "s|/dev/pts/[0-9]*|PORT|g; /^clock /d" "$work/linux.out" >"$work/linux.txt"
diff "$work/linux.txt" "$work/wine.txt" || fail "velmora-cli.exe printed other texts"

echo "== the start folder on Windows"
# Started in a folder without firmware\ and with no HOME, the program makes and uses
# %LOCALAPPDATA%\Velmora with its three folders.
mkdir "$work/plain"
first=$(cd "$work/plain" && env -u HOME wine "$root/build-win/bin/velmora-cli.exe" firmware list |
  head -n 1 | tr -d '\r')
case "$first" in
  'firmware folder: C:\users\'*'\AppData\Local\Velmora\firmware') printf '%s\n' "$first" ;;
  *) fail "the firmware folder of a plain start is '$first'" ;;
esac
for sub in firmware logos config; do
  ls -d "$WINEPREFIX"/drive_c/users/*/AppData/Local/Velmora/"$sub" >/dev/null ||
    fail "no $sub folder made in the local application data folder"
done

echo "== a port found in the registry"
# The USB serial port the search finds is named as the user knows it and would give it.
start_box
link_com 9 "$box_pty"
serialcomm='HKLM\HARDWARE\DEVICEMAP\SERIALCOMM'
wine reg add "$serialcomm" /v '\Device\USBSER000' /t REG_SZ /d COM9 /f >/dev/null 2>&1
listed=$(wine build-win/bin/velmora-cli.exe ports | tr -d '\r')
found=$(wine build-win/bin/velmora-cli.exe identify | tr -d '\r' | sed -n 's/^port  *//p')
wine reg delete "$serialcomm" /v '\Device\USBSER000' /f >/dev/null 2>&1
kill "$box_pid"
[ "$listed" = "COM9  available" ] || fail "the port list says '$listed'"
[ "$found" = COM9 ] || fail "the port found is named '$found'"
echo "found: $found"

echo "== bad ports"
# Runs identify on a port; prints the exit code and the message with the port's name replaced.
bad_port() {
  port=$1
  shift
  set +e
  "$@" --port "$port" identify 2>"$work/err" >/dev/null
  code=$?
  set -e
  echo "exit $code: $(tr -d '\r' <"$work/err" | sed "s|$port|PORT|g")"
}
linux_missing=$(bad_port /dev/velmora-no-such-port build/bin/velmora-cli)
wine_missing=$(bad_port COM199 wine build-win/bin/velmora-cli.exe)
[ "$linux_missing" = "$wine_missing" ] || fail "missing port: '$linux_missing' vs '$wine_missing'"
echo "missing: $wine_missing"

start_box
hold "$box_pty"
linux_busy=$(bad_port "$box_pty" build/bin/velmora-cli)
link_com 9 "$box_pty"
wine_busy=$(bad_port COM9 wine build-win/bin/velmora-cli.exe)
release
kill "$box_pid"
[ "$linux_busy" = "$wine_busy" ] || fail "busy port: '$linux_busy' vs '$wine_busy'"
echo "busy: $wine_busy"

. ./scripts/test-windows-velmora.sh
. ./scripts/test-windows-converter.sh
test_windows_converter build-win
. ./scripts/test-windows-names.sh
test_windows_names build-win
./scripts/test-windows-dpi.sh
./scripts/test-windows-installer.sh
echo "test-windows: all passed"
