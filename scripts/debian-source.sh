# shellcheck shell=sh
# Sourced by the scripts that build from Debian's source packages.
# debian_source WORK PACKAGE=VERSION...: unpacks each source package into WORK/source/, fetched
# through a private apt configuration in WORK/apt that holds only deb-src lines derived from
# the machine's own package sources, so neither the machine's sources nor the project name any
# address, and the machine's package lists stay as they are.
debian_source() {
  debian_work=$1
  shift
  mkdir -p "$debian_work/apt/sources.list.d" "$debian_work/apt/lists/partial" "$debian_work/source"
  # deb-src twins of the enabled package sources, in both of apt's formats.
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] &&
      sed 's/^Types:.*/Types: deb-src/' "$f" >"$debian_work/apt/sources.list.d/$(basename "$f")"
  done
  {
    cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null || true
  } | sed -n 's/^deb \(.*\)/deb-src \1/p' >"$debian_work/apt/sources.list.d/from-lists.list"
  debian_apt="-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts=$debian_work/apt/sources.list.d
-o Dir::State::Lists=$debian_work/apt/lists -o APT::Sandbox::User=root"
  # shellcheck disable=SC2086
  apt-get $debian_apt -qq update >&2
  # shellcheck disable=SC2086
  (cd "$debian_work/source" && apt-get $debian_apt -qq source "$@" >&2)
}

# debian_version PACKAGE: the version of a binary package apt knows, which its source package
# has too; fails naming the package when apt knows none.
debian_version() {
  debian_found=$(apt-cache show --no-all-versions "$1" 2>/dev/null | sed -n 's/^Version: //p')
  [ -n "$debian_found" ] || { echo "$(basename "$0"): no version of $1 known" >&2; return 1; }
  echo "$debian_found"
}

# cached_build LOCK PREFIX: one build into the cache at a time. Waits for the lock LOCK.lock
# beside PREFIX, held until the calling script ends, so a second caller waits for the first;
# when PREFIX is complete already, prints it and ends the calling script.
cached_build() {
  cached_folder=$(dirname "$2")
  mkdir -p "$cached_folder"
  exec 8>"$cached_folder/$1.lock"
  flock 8
  if [ -f "$2/complete" ]; then
    echo "$2"
    exit 0
  fi
}
