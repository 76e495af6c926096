#!/bin/sh
# Installs the Debian packages the build and the tests need, skipping those already present.
# Further package names given as arguments are installed too (the packaging scripts' tools).
set -eu
PACKAGES="cmake g++ make libgtest-dev libgmock-dev libbenchmark-dev libwxgtk3.2-dev libx11-dev xvfb xauth openbox ffmpeg libcli11-dev nlohmann-json3-dev $*"
missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
if [ -n "$missing" ]; then
  echo "Installing:$missing"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
fi
