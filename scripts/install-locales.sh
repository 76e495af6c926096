#!/bin/sh
# Makes the given UTF-8 locales (for example fr_FR.UTF-8) available, generating those the
# machine lacks from its own locale sources. wine takes its ANSI and OEM code pages from the
# locale, so the Windows tests of non-English names need these.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh locales >&2
for wanted in "$@"; do
  name=${wanted%%.*}
  # locale -a spells the codeset in lower case without the hyphen.
  if ! locale -a | grep -qx "$name.utf8"; then
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    $SUDO localedef -i "$name" -f UTF-8 "$name.UTF-8"
  fi
done
