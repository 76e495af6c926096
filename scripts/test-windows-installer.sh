#!/bin/sh
# The Windows setup program under wine, in a throwaway prefix of its own:
#   scripts/test-windows-installer.sh [BUILD_WIN_DIR]
# with the programs cross-built into BUILD_WIN_DIR/bin (default build-win, as scripts/
# test-windows.sh leaves it).
# - scripts/package-windows.sh refuses a build with a program missing, naming it, and makes
#   no setup program;
# - the setup program opens on the license text, under a title naming the version (its page is
#   kept as build-win/velmora-setup-license.png);
# - a silent install puts the programs under Program Files, where they run and print their
#   version; the Start-menu entries of all users point at them; the uninstall key describes
#   the install;
# - a silent upgrade by a higher version replaces the programs and keeps the user's files in
#   %LOCALAPPDATA%\Velmora;
# - the silent uninstall that Windows would run removes the programs, the entries and the key,
#   and nothing else: the user's files and a file of the user's in the program folder stay.
set -eu
cd "$(dirname "$0")/.."
build_win=$(realpath "${1:-build-win}")
export WINEPREFIX="$build_win/wineprefix-installer" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export LC_ALL=C.UTF-8
work=$(mktemp -d)
display_server=""
cleanup() {
  wineserver -k 2>/dev/null || true
  [ -z "$display_server" ] || kill "$display_server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

fail() {
  printf 'test-windows-installer: %s\n' "$*" >&2
  exit 1
}

echo "== a build with a program missing"
for missing in velmora.exe velmora-cli.exe norvane.exe; do
  mkdir -p "$work/partial/bin" "$work/partial-out"
  for program in velmora.exe velmora-cli.exe norvane.exe; do
    [ "$program" = "$missing" ] || ln -s "$build_win/bin/$program" "$work/partial/bin/"
  done
  set +e
  ./scripts/package-windows.sh "$work/partial" "$work/partial-out" >/dev/null 2>"$work/err"
  code=$?
  set -e
  [ "$code" -ne 0 ] || fail "without $missing the package script ended with 0"
  grep -q "package-windows: .*/bin/$missing is missing" "$work/err" ||
    fail "without $missing the package script said: $(cat "$work/err")"
  [ -z "$(ls "$work/partial-out")" ] || fail "without $missing a setup program was made"
  echo "without $missing: exit $code: $(grep package-windows: "$work/err")"
  rm -rf "$work/partial" "$work/partial-out"
done

echo "== the setup program"
setup=$(./scripts/package-windows.sh "$build_win" "$work/setup")
version=$(basename "$setup" .exe)
version=${version#velmora-setup-}
programs="velmora.exe velmora-cli.exe norvane.exe"
[ -f "$build_win/bin/velmora-boxsim.exe" ] && programs="$programs velmora-boxsim.exe"

texts_tool="$build_win/bin/velmora-window-texts.exe"
[ -f "$texts_tool" ] || fail "$texts_tool is missing"
# A display from the start: wine's desktop, made by wineboot, draws on it or on nothing.
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp 5>"$work/display" 2>"$work/xvfb.log" &
display_server=$!
until [ -s "$work/display" ]; do sleep 0.05; done
DISPLAY=":$(cat "$work/display")"
export DISPLAY
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
unshare --user --map-root-user wineserver --persistent </dev/null >/dev/null 2>&1 ||
  fail "cannot start wineserver in a user namespace"
wineboot --init </dev/null >"$work/wineboot.log" 2>&1 || { cat "$work/wineboot.log"; exit 1; }

echo "== the setup program's first page"
wine "$setup" </dev/null >"$work/setup.log" 2>&1 &
setup_pid=$!
tries=0
until wine "$texts_tool" "Velmora $version Setup" </dev/null 2>/dev/null | tr -d '\r' >"$work/texts" &&
  grep -q ' License: unspecified ' "$work/texts"; do
  tries=$((tries + 1))
  [ "$tries" -lt 120 ] || { cat "$work/texts"; fail "the setup program never showed its license"; }
  kill -0 "$setup_pid" 2>/dev/null || {
    code=0
    wait "$setup_pid" || code=$?
    cat "$work/setup.log"
    fail "the setup program ended with $code before showing its license"
  }
  sleep 0.5
done
grep -Fq "The Velmora team has not yet published license terms" "$work/texts" ||
  fail "the license page does not show the license's text"
grep -Fq "Please review the license terms before installing Velmora $version." "$work/texts" ||
  fail "the license page does not name the version"
ffmpeg -loglevel error -y -f x11grab -video_size 1024x768 -i "$DISPLAY" -frames:v 1 \
  "$build_win/velmora-setup-license.png"
kill "$setup_pid"
wait "$setup_pid" 2>/dev/null || true

echo "== silent install"
wine "$setup" /S </dev/null || fail "the silent install ended with $?"

key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Velmora'
# Prints the value NAME of the uninstall key, as a 64-bit program sees it.
uninstall_value() {
  wine reg query "$key" /v "$1" /reg:64 </dev/null 2>/dev/null | tr -d '\r' |
    sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}
# Prints the Unix path of a Windows path.
unix_path() {
  winepath -u "$1" 2>/dev/null
}
# Prints a variable of the Windows environment.
windows_variable() {
  wine cmd /c echo "%$1%" </dev/null | tr -d '\r'
}

install='C:\Program Files\Velmora'
while IFS='|' read -r name expected; do
  value=$(uninstall_value "$name")
  [ "$value" = "$expected" ] || fail "the uninstall key's $name is '$value', not '$expected'"
done <<EOT
DisplayName|Velmora
DisplayVersion|$version
Publisher|Velmora team
DisplayIcon|$install\\velmora.exe,0
UninstallString|"$install\\uninstall.exe"
QuietUninstallString|"$install\\uninstall.exe" /S
InstallLocation|$install
NoModify|0x1
NoRepair|0x1
EOT
install_unix=$(unix_path "$install")
# EstimatedSize counts KiB: about the size of the programs installed.
installed_kib=$(($(cat "$install_unix"/*.exe | wc -c) / 1024))
estimated_kib=$(($(uninstall_value EstimatedSize)))
if [ "$estimated_kib" -lt $((installed_kib * 9 / 10)) ] ||
  [ "$estimated_kib" -gt $((installed_kib * 11 / 10)) ]; then
  fail "EstimatedSize says $estimated_kib KiB for $installed_kib KiB of programs"
fi

echo "== the installed programs"
# Prints what an installed program prints for --version, started from the program folder.
installed_version() {
  (cd "$install_unix" && wine "$install\\$1" --version </dev/null 2>&1 | tr -d '\r')
}
while IFS='|' read -r program pattern; do
  printed=$(installed_version "$program")
  printf '%s\n' "$printed" | grep -Eqx "$pattern" ||
    fail "$program --version printed '$printed'"
  printf '%s: %s\n' "$program" "$printed"
done <<EOT
velmora-cli.exe|velmora-cli $version
velmora.exe|velmora $version
norvane.exe|norvane [0-9]+\.[0-9]+
EOT
local_data=$(windows_variable LOCALAPPDATA)
# Started in its own folder, as the Start menu starts it, a program works in the user's folder.
first=$(cd "$install_unix" && wine "$install\\velmora-cli.exe" firmware list </dev/null |
  head -n 1 | tr -d '\r')
case "$first" in
  *"$local_data\\Velmora"[\\/]firmware) ;;
  *) fail "started in the program folder, velmora-cli said '$first'" ;;
esac

echo "== the Start menu"
menu=$(unix_path "$(windows_variable ProgramData)\\Microsoft\\Windows\\Start Menu\\Programs")
links="Velmora|velmora.exe|
Velmora (demo with a simulated box)|velmora.exe|--demo
Norvane|norvane.exe|"
while IFS='|' read -r name program arguments; do
  link="$menu/$name.lnk"
  [ -f "$link" ] || fail "no Start-menu entry '$name'"
  strings -a "$link" | grep -Fqx "$install\\$program" || fail "'$name' does not start $program"
  strings -a -el "$link" | grep -Fx -- "--demo" >"$work/arguments" || true
  [ "$(cat "$work/arguments")" = "$arguments" ] ||
    fail "'$name' starts $program with '$(cat "$work/arguments")', not '$arguments'"
  printf '%s: %s\\%s %s\n' "$name" "$install" "$program" "$arguments"
done <<EOT
$links
EOT

echo "== upgrade"
data=$(unix_path "$local_data\\Velmora")
mkdir -p "$data/firmware" "$data/logos" "$data/config" "$data/backups"
while IFS='|' read -r file content; do
  printf '%s\n' "$content" >"$data/$file"
done <<EOT
firmware/x.bin|a firmware image
firmware/manufacturer.txt|marker
logos/station.dg1|a logo
config/site.itc|a configuration
backups/before-upgrade.bin|a backup
pref.txt|FR
EOT
(cd "$data" && find . -type f -exec sha256sum {} + | sort) >"$work/data.sums"
# The older programs are not the ones the upgrade brings.
echo "older" >"$install_unix/velmora-cli.exe"
newer=$(VELMORA_SETUP_VERSION="$version.1" ./scripts/package-windows.sh "$build_win" "$work/newer")
wine "$newer" /S </dev/null || fail "the silent upgrade ended with $?"
[ "$(uninstall_value DisplayVersion)" = "$version.1" ] ||
  fail "after the upgrade the uninstall key names version '$(uninstall_value DisplayVersion)'"
[ "$(installed_version velmora-cli.exe)" = "velmora-cli $version" ] ||
  fail "the upgrade did not replace velmora-cli.exe"
(cd "$data" && sha256sum --quiet -c "$work/data.sums") || fail "the upgrade changed the user's files"

echo "== silent uninstall"
echo "my notes" >"$install_unix/notes.txt"
quiet=$(uninstall_value QuietUninstallString)
eval "set -- $quiet"
wine "$@" </dev/null || fail "the silent uninstall ended with $?"
# The uninstaller goes on from a copy of itself; the key goes last.
tries=0
while wine reg query "$key" /reg:64 </dev/null >/dev/null 2>&1; do
  tries=$((tries + 1))
  [ "$tries" -lt 240 ] || fail "the uninstall key is still there after two minutes"
  sleep 0.5
done
for program in $programs uninstall.exe; do
  [ ! -e "$install_unix/$program" ] || fail "the uninstall left $program"
done
while IFS='|' read -r name _; do
  [ ! -e "$menu/$name.lnk" ] || fail "the uninstall left the Start-menu entry '$name'"
done <<EOT
$links
EOT
[ "$(cat "$install_unix/notes.txt")" = "my notes" ] ||
  fail "the uninstall removed a file it had not installed"
(cd "$data" && sha256sum --quiet -c "$work/data.sums") || fail "the uninstall changed the user's files"
echo "test-windows-installer: all passed"
