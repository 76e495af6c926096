#!/bin/sh
# Pictures of the settings page for a look by eye (they are not kept in the repository):
# models 121 and 142 in manufacturer mode, model 134 in normal mode, the page in German and
# in Polish, and the whole window on a 1366 x 768 laptop screen.
# Usage: tests/ui/page-screenshots.sh [OUT_DIR] [BUILD_DIR]
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$(mkdir -p "${1:-page-screenshots}" && cd "${1:-page-screenshots}" && pwd)
build=$(cd "$root/${2:-build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# picture NAME MODEL MODE LANGUAGE SCREEN: the program starts in a folder of its own whose
# pref.txt names the language and whose firmware folder holds the mode's marker file.
picture() {
  folder="$work/$1"
  mkdir -p "$folder/firmware"
  [ "$3" = normal ] || : >"$folder/firmware/$3.txt"
  printf '%s\n' "$4" >"$folder/pref.txt"
  (cd "$folder" && xvfb-run -a -s "-screen 0 ${5}x24" \
    timeout 60 "$build/bin/velmora" --demo --model "$2" --screenshot "$out/$1.png")
  echo "$out/$1.png"
}

picture model121-manufacturer 121 manufacturer EN 1280x1024
picture model142-manufacturer 142 manufacturer EN 1280x1024
picture model134-normal 134 normal EN 1280x1024
picture german 142 advanced DE 1280x1024
picture polish 142 advanced PO 1280x1024
picture laptop-normal 142 normal EN 1366x768
picture laptop-manufacturer 121 manufacturer EN 1366x768
