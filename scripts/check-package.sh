#!/bin/sh
# Builds the Debian package with scripts/package.sh and checks it without installing it: its
# exact file list and dependencies, both desktop entries, the unpacked programs' --version,
# the field table of velmora-cli's manual page, and lintian with no errors.
#   scripts/check-package.sh [BUILD_DIR]   (default build, as for scripts/package.sh)
set -eu
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build}
./scripts/install-deps.sh lintian desktop-file-utils >&2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() {
  echo "check-package: $*" >&2
  exit 1
}

DEB=$(./scripts/package.sh "$BUILD_DIR" "$WORK")
echo "check-package: $(basename "$DEB")"
VERSION=$(dpkg-deb -f "$DEB" Version)
[ "$(basename "$DEB")" = "velmora_${VERSION}_$(dpkg --print-architecture).deb" ] ||
  fail "package file name $(basename "$DEB")"

# Every file of the package and nothing else (directories aside).
dpkg-deb -c "$DEB" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' | sort >"$WORK/files"
sort >"$WORK/expected" <<'LIST'
/usr/bin/norvane
/usr/bin/velmora
/usr/bin/velmora-boxsim
/usr/bin/velmora-cli
/usr/share/applications/norvane.desktop
/usr/share/applications/velmora.desktop
/usr/share/doc/velmora/changelog.gz
/usr/share/doc/velmora/copyright
/usr/share/icons/hicolor/scalable/apps/norvane.svg
/usr/share/icons/hicolor/scalable/apps/velmora.svg
/usr/share/man/man1/norvane.1.gz
/usr/share/man/man1/velmora-boxsim.1.gz
/usr/share/man/man1/velmora-cli.1.gz
/usr/share/man/man1/velmora.1.gz
LIST
diff -u "$WORK/expected" "$WORK/files" >&2 || fail "file list differs from the expected one"

DEPENDS=$(dpkg-deb -f "$DEB" Depends)
for needed in ffmpeg libwxgtk3 libc6 libstdc++6; do
  case "$DEPENDS" in
    *"$needed"*) ;;
    *) fail "Depends lacks $needed: $DEPENDS" ;;
  esac
done

dpkg-deb -x "$DEB" "$WORK/root"
for entry in velmora norvane; do
  desktop-file-validate "$WORK/root/usr/share/applications/$entry.desktop" ||
    fail "$entry.desktop does not validate"
done

# Each program's version is set once in CMake; the programs, their manual pages and the
# changelog's latest entry must all say it.
NORVANE_VERSION=$(sed -n 's/^NORVANE_VERSION:INTERNAL=//p' "$BUILD_DIR/CMakeCache.txt")
[ -n "$NORVANE_VERSION" ] || fail "the build $BUILD_DIR names no converter version"
for answer in "velmora $VERSION" "velmora-cli $VERSION" "velmora-boxsim $VERSION" \
  "norvane $NORVANE_VERSION"; do
  program=${answer% *}
  got=$("$WORK/root/usr/bin/$program" --version) || fail "$program --version failed"
  [ "$got" = "$answer" ] || fail "$program --version said '$got', not '$answer'"
  case $program in
    norvane) page_version="norvane $NORVANE_VERSION" ;;
    *) page_version="velmora $VERSION" ;;
  esac
  heading=$(gzip -dc "$WORK/root/usr/share/man/man1/$program.1.gz" | sed -n '/^\.TH /{p;q}')
  case "$heading" in
    *"\"$page_version\""*) ;;
    *) fail "$program.1 names another version: $heading" ;;
  esac
done
latest=$(gzip -dc "$WORK/root/usr/share/doc/velmora/changelog.gz" | sed -n '1s/^velmora (\([^)]*\)).*/\1/p')
[ "$latest" = "$VERSION" ] || fail "the changelog's latest entry is $latest, the package $VERSION"

# velmora-cli's page lists, under FIELDS, exactly the fields the packaged tool knows: the table
# is made from the tool's own catalogue when the package is built.
gzip -dc "$WORK/root/usr/share/man/man1/velmora-cli.1.gz" >"$WORK/velmora-cli.1"
grep -q '^\.\\" field table$' "$WORK/velmora-cli.1" && fail "velmora-cli.1 still holds the field table's marker"
sed -n '/^\.SH FIELDS/,/^\.SH /{/^\.TP$/{n;s/^\.B //p;};}' "$WORK/velmora-cli.1" | sort -u >"$WORK/page-fields"
"$WORK/root/usr/bin/velmora-cli" config fields | awk '{ print $1 }' | sort -u >"$WORK/tool-fields"
[ -s "$WORK/tool-fields" ] || fail "velmora-cli config fields listed nothing"
diff -u "$WORK/tool-fields" "$WORK/page-fields" >&2 || fail "velmora-cli.1 lists other fields than velmora-cli config fields"

# The programs' licence, by its name and the full text every Debian system holds.
copyright="$WORK/root/usr/share/doc/velmora/copyright"
grep -qx 'License: Apache-2.0' "$copyright" || fail "the copyright file names no Apache-2.0 licence"
grep -Fq '/usr/share/common-licenses/Apache-2.0' "$copyright" ||
  fail "the copyright file does not point at the licence's text"

lintian --fail-on error "$DEB" || fail "lintian reports errors"
echo "check-package: all checks passed"
