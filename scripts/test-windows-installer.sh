#!/bin/sh
# The Windows setup program under wine, in a throwaway prefix of its own:
#   scripts/test-windows-installer.sh [BUILD_WIN_DIR]
# with the programs cross-built into BUILD_WIN_DIR/bin (default build-win, as scripts/
# test-windows.sh leaves it).
# - scripts/package-windows.sh refuses a build with a program, ffmpeg.exe or the icon missing,
#   naming it, and makes no setup program;
# - the setup program and its uninstaller carry the project's icon;
# - the setup program opens on the Apache License 2.0 of LICENSE, under a title naming the
#   version (its page is kept as build-win/velmora-setup-license.png);
# - a silent install puts the programs and ffmpeg.exe under Program Files, where they run and
#   print their version, with the licence texts in licenses\; the Start-menu entries of all
#   users point at them; the uninstall key describes the install; "Open with" offers Norvane
#   for the video file types;
# - a silent upgrade by a higher version replaces the programs and keeps the user's files in
#   %LOCALAPPDATA%\Velmora;
# - the silent uninstall that Windows would run has removed, once it returns, the programs, the
#   licences, the entries, Norvane's "Open with" and the key, and nothing else: the user's
#   files, a file of the user's in the program folder and another program's "Open with" stay;
#   the uninstaller itself goes right after;
# - with /CurrentUser the same install goes to the user's own programs folder, registered for
#   the user alone, and its uninstall removes it as well.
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

echo "== a build with a part missing"
parts="bin/velmora.exe bin/velmora-cli.exe bin/norvane.exe ffmpeg/ffmpeg.exe ffmpeg/licenses
resources/velmora/velmora.ico"
for missing in $parts; do
  mkdir -p "$work/partial/bin" "$work/partial/ffmpeg" "$work/partial/resources/velmora" \
    "$work/partial-out"
  for part in $parts; do
    [ "$part" = "$missing" ] || ln -s "$build_win/$part" "$work/partial/$part"
  done
  set +e
  ./scripts/package-windows.sh "$work/partial" "$work/partial-out" >/dev/null 2>"$work/err"
  code=$?
  set -e
  [ "$code" -ne 0 ] || fail "without $missing the package script ended with 0"
  grep -q "package-windows: $work/partial/$missing is missing" "$work/err" ||
    fail "without $missing the package script said: $(cat "$work/err")"
  [ -z "$(ls "$work/partial-out")" ] || fail "without $missing a setup program was made"
  echo "without $missing: exit $code: $(grep package-windows: "$work/err")"
  rm -rf "$work/partial" "$work/partial-out"
done

echo "== the setup program"
setup=$(./scripts/package-windows.sh "$build_win" "$work/setup")
version=$(basename "$setup" .exe)
version=${version#velmora-setup-}
programs="velmora.exe velmora-cli.exe norvane.exe ffmpeg.exe"
[ -f "$build_win/bin/velmora-boxsim.exe" ] && programs="$programs velmora-boxsim.exe"
# The licence texts in licenses\ of the install folder.
licenses="LICENSE.txt ffmpeg-LICENSE.txt ffmpeg-COPYING.GPLv2.txt ffmpeg-copyright.txt
ffmpeg-SOURCES.txt x264-COPYING.txt x264-copyright.txt wxWidgets-copyright.txt"
# The video file types "Open with" offers Norvane for, as the Linux desktop entry's.
video_types=".mp4 .m4v .mov .3gp .mkv .webm .avi .mpg .mpeg .ts .mts .m2ts .flv .ogv"
progid=Velmora.Norvane.Video

# Fails unless each image of the project's icon file lies in the program FILE as it is, as
# Windows' icon resources hold them.
carries_icon() {
  python3 - "$build_win/resources/velmora/velmora.ico" "$1" <<'PY' ||
import struct, sys
icon = open(sys.argv[1], "rb").read()
program = open(sys.argv[2], "rb").read()
count = struct.unpack_from("<H", icon, 4)[0]
for n in range(count):
    size, offset = struct.unpack_from("<II", icon, 6 + 16 * n + 8)
    if icon[offset:offset + size] not in program:
        sys.exit(1)
PY
    fail "$1 does not carry the project's icon"
}
carries_icon "$setup"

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
  grep -q 'Apache License' "$work/texts"; do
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
for line in "Version 2.0, January 2004" "TERMS AND CONDITIONS FOR USE, REPRODUCTION, AND DISTRIBUTION" \
  "END OF TERMS AND CONDITIONS"; do
  grep -Fq "$line" "$work/texts" || fail "the license page lacks the licence's line '$line'"
done
! grep -Fq "Upstream-Name" "$work/texts" || fail "the license page shows the Debian copyright file"
grep -Fq "Please review the license terms before installing Velmora $version." "$work/texts" ||
  fail "the license page does not name the version"
ffmpeg -loglevel error -y -f x11grab -video_size 1024x768 -i "$DISPLAY" -frames:v 1 \
  "$build_win/velmora-setup-license.png"
kill "$setup_pid"
wait "$setup_pid" 2>/dev/null || true

uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Velmora'
key="HKLM\\$uninstall_key"
# Prints the value NAME of the registry key KEY, as a 64-bit program sees it: registry_value
# KEY NAME ("" for the key's default value).
# wine's reg now and then answers a query of a value that is there with nothing and a failure
# (seen once in a whole run), so a failed query is asked twice more before it counts.
registry_value() {
  for attempt in 1 2 3; do
    if [ -z "$2" ]; then
      answer=$(wine reg query "$1" /ve /reg:64 </dev/null 2>/dev/null) &&
        printf '%s\n' "$answer" | tr -d '\r' | sed -n 's/^ *(Default) *REG_[A-Z_]* *//p' &&
        return 0
    else
      answer=$(wine reg query "$1" /v "$2" /reg:64 </dev/null 2>/dev/null) &&
        printf '%s\n' "$answer" | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p" &&
        return 0
    fi
    [ "$attempt" -eq 3 ] || sleep 0.5
  done
}
# Whether a registry key or one of its values exists: registry_has KEY [NAME].
registry_has() {
  if [ -n "${2:-}" ]; then
    wine reg query "$1" /v "$2" /reg:64 </dev/null >/dev/null 2>&1
  else
    wine reg query "$1" /reg:64 </dev/null >/dev/null 2>&1
  fi
}
# Prints the value NAME of the uninstall key.
uninstall_value() {
  registry_value "$key" "$1"
}
# Prints the Unix path of a Windows path.
unix_path() {
  winepath -u "$1" 2>/dev/null
}
# Prints a variable of the Windows environment.
windows_variable() {
  wine cmd /c echo "%$1%" </dev/null | tr -d '\r'
}

# Sets install, install_unix, root (HKLM or HKCU), key, classes and menu for an install for all users
# or for the current user: use_install all|current.
use_install() {
  case $1 in
    all)
      install='C:\Program Files\Velmora'
      root=HKLM
      menu=$(unix_path "$(windows_variable ProgramData)\\Microsoft\\Windows\\Start Menu\\Programs")
      ;;
    current)
      install="$(windows_variable LOCALAPPDATA)\\Programs\\Velmora"
      root=HKCU
      menu=$(unix_path "$(windows_variable APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs")
      ;;
  esac
  key="$root\\$uninstall_key"
  classes="$root\\Software\\Classes"
  install_unix=$(unix_path "$install")
}
links="Velmora|velmora.exe|
Velmora (demo with a simulated box)|velmora.exe|--demo
Norvane|norvane.exe|"

# Everything a silent install of version VERSION leaves: check_install VERSION.
check_install() {
  while IFS='|' read -r name expected; do
    value=$(uninstall_value "$name")
    [ "$value" = "$expected" ] || fail "the uninstall key's $name is '$value', not '$expected'"
  done <<EOT
DisplayName|Velmora
DisplayVersion|$1
Publisher|Velmora team
DisplayIcon|$install\\velmora.exe,0
UninstallString|"$install\\uninstall.exe" _?=$install
QuietUninstallString|"$install\\uninstall.exe" /S _?=$install
InstallLocation|$install
NoModify|0x1
NoRepair|0x1
EOT
  # EstimatedSize counts KiB: about the size of what was installed.
  installed_kib=$(($(cat "$install_unix"/*.exe "$install_unix"/licenses/* | wc -c) / 1024))
  estimated_kib=$(($(uninstall_value EstimatedSize)))
  if [ "$estimated_kib" -lt $((installed_kib * 9 / 10)) ] ||
    [ "$estimated_kib" -gt $((installed_kib * 11 / 10)) ]; then
    fail "EstimatedSize says $estimated_kib KiB for $installed_kib KiB installed"
  fi
  carries_icon "$install_unix/uninstall.exe"

  echo "-- the installed programs"
  while IFS='|' read -r program option pattern; do
    printed=$(installed_version "$program" "$option" | head -n 1)
    printf '%s\n' "$printed" | grep -Eqx "$pattern" ||
      fail "$program $option printed '$printed'"
    printf '%s: %s\n' "$program" "$printed"
  done <<EOT
velmora-cli.exe|--version|velmora-cli $1
velmora.exe|--version|velmora $1
norvane.exe|--version|norvane [0-9]+\.[0-9]+
ffmpeg.exe|-version|ffmpeg version [0-9].* Copyright .*
EOT
  local_data=$(windows_variable LOCALAPPDATA)
  # Started in its own folder, as the Start menu starts it, a program works in the user's folder.
  first=$(cd "$install_unix" && wine "$install\\velmora-cli.exe" firmware list </dev/null |
    head -n 1 | tr -d '\r')
  case "$first" in
    *"$local_data\\Velmora"[\\/]firmware) ;;
    *) fail "started in the program folder, velmora-cli said '$first'" ;;
  esac

  echo "-- the licences"
  for file in $licenses; do
    [ -s "$install_unix/licenses/$file" ] || fail "licenses\\$file is missing or empty"
  done
  tr -d '\r' <"$install_unix/licenses/LICENSE.txt" | cmp -s - LICENSE ||
    fail "licenses\\LICENSE.txt is not the programs' licence"
  grep -q "GNU GENERAL PUBLIC LICENSE" "$install_unix/licenses/ffmpeg-COPYING.GPLv2.txt" ||
    fail "ffmpeg's licence is not the GPL's text"
  grep -q "WXWINDOWS LIBRARY LICENCE" "$install_unix/licenses/wxWidgets-copyright.txt" ||
    fail "the toolkit's licence lacks its text"
  echo "licenses: $licenses" | tr '\n' ' '
  echo

  echo "-- the Start menu"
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

  echo "-- Open with"
  command="\"$install\\norvane.exe\" \"%1\""
  for type in $video_types; do
    registry_has "$classes\\$type\\OpenWithProgids" "$progid" ||
      fail "'Open with' of $type does not offer Norvane"
  done
  for command_key in "$progid\\shell\\open\\command" "Applications\\norvane.exe\\shell\\open\\command"; do
    value=$(registry_value "$classes\\$command_key" "")
    [ "$value" = "$command" ] || fail "$command_key is '$value', not '$command'"
  done
  [ "$(registry_value "$classes\\Applications\\norvane.exe" FriendlyAppName)" = Norvane ] ||
    fail "Norvane is not named in 'Open with'"
  printf '%s: %s\n' "$video_types" "$command"
}
# Prints what an installed program prints for OPTION, started from the program folder:
# installed_version PROGRAM OPTION.
installed_version() {
  (cd "$install_unix" && wine "$install\\$1" "$2" </dev/null 2>&1 | tr -d '\r')
}

# Runs the quiet uninstall command of the key, as Windows and deployment tools run it, and
# checks, once it has returned, that everything it installed has gone and nothing else.
uninstall_quietly() {
  quiet=$(uninstall_value QuietUninstallString)
  # "PROGRAM" ARGUMENTS, the arguments as they are: wine joins its arguments with spaces.
  program=$(printf '%s\n' "$quiet" | sed -n 's/^"\([^"]*\)" .*/\1/p')
  arguments=${quiet#\"$program\" }
  [ -n "$program" ] || fail "the quiet uninstall command is '$quiet'"
  set -f
  # shellcheck disable=SC2086
  wine "$program" $arguments </dev/null || fail "the silent uninstall ended with $?"
  set +f
  ! registry_has "$key" || fail "the uninstall key is still there once the uninstall returned"
  for program in $programs; do
    [ ! -e "$install_unix/$program" ] || fail "the uninstall left $program"
  done
  [ ! -e "$install_unix/licenses" ] || fail "the uninstall left licenses\\: $(ls "$install_unix/licenses")"
  while IFS='|' read -r name _; do
    [ ! -e "$menu/$name.lnk" ] || fail "the uninstall left the Start-menu entry '$name'"
  done <<EOT
$links
EOT
  for type in $video_types; do
    ! registry_has "$classes\\$type\\OpenWithProgids" "$progid" ||
      fail "the uninstall left Norvane in 'Open with' of $type"
  done
  for gone in "$progid" "Applications\\norvane.exe"; do
    ! registry_has "$classes\\$gone" || fail "the uninstall left $gone"
  done
  registry_has "$classes\\.mp4\\OpenWithProgids" Other.Player ||
    fail "the uninstall took another program's 'Open with'"
  # The uninstaller's own file, which it could not remove while it ran, goes right after.
  tries=0
  while [ -e "$install_unix/uninstall.exe" ]; do
    tries=$((tries + 1))
    [ "$tries" -lt 200 ] || fail "uninstall.exe is still there ten seconds after the uninstall"
    sleep 0.05
  done
}

echo "== silent install for all users"
use_install all
# Another program's "Open with" of a type Norvane's is offered for too.
wine reg add "HKLM\\Software\\Classes\\.mp4\\OpenWithProgids" /v Other.Player /t REG_NONE /f \
  /reg:64 </dev/null >/dev/null 2>&1 || fail "cannot register another program"
wine "$setup" /S </dev/null || fail "the silent install ended with $?"
check_install "$version"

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
[ "$(installed_version velmora-cli.exe --version)" = "velmora-cli $version" ] ||
  fail "the upgrade did not replace velmora-cli.exe"
(cd "$data" && sha256sum --quiet -c "$work/data.sums") || fail "the upgrade changed the user's files"

echo "== silent uninstall"
echo "my notes" >"$install_unix/notes.txt"
uninstall_quietly
[ "$(cat "$install_unix/notes.txt")" = "my notes" ] ||
  fail "the uninstall removed a file it had not installed"
(cd "$data" && sha256sum --quiet -c "$work/data.sums") || fail "the uninstall changed the user's files"
echo "uninstalled; the user's files stay"

echo "== silent install for the current user"
use_install current
# Setting no level, the setup program would ask every user for administrator rights.
strings -a "$setup" | grep -q 'requestedExecutionLevel level="highestAvailable"' ||
  fail "the setup program does not run with the rights the user has"
wine reg add "HKCU\\Software\\Classes\\.mp4\\OpenWithProgids" /v Other.Player /t REG_NONE /f \
  /reg:64 </dev/null >/dev/null 2>&1 || fail "cannot register another program"
wine "$setup" /S /CurrentUser </dev/null || fail "the silent install for the user ended with $?"
check_install "$version"
! registry_has "HKLM\\$uninstall_key" || fail "an install for the user registered for all users"
uninstall_quietly
[ ! -e "$install_unix" ] || fail "the uninstall left $install_unix: $(ls "$install_unix")"
echo "uninstalled, folder and all"
echo "test-windows-installer: all passed"
