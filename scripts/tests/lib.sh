# Shared by the whole-script tests: a scratch directory, checks that count
# failures, and a byte-for-byte picture of a directory tree.
set -uo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$(readlink -f "${1:?the build directory}")"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0
check() {  # description, command...
  local what="$1"; shift
  if "$@"; then echo "ok   $what"; else echo "FAIL $what"; failures=$((failures + 1)); fi
}
# Every entry with its mode and size, every file's bytes and every link's target.
picture() {
  (cd "$1" && find . -printf '%p %M %s %l\n' | LC_ALL=C sort && find . -type f -print0 | LC_ALL=C sort -z | xargs -0r sha256sum)
}
same_picture() { [ "$(picture "$1")" = "$2" ]; }
# The list line (from 1) of a navaid in OMNI.V, whose first text line is the
# list's head; winds record k belongs to list line k.
list_line() { awk -v id="$2" 'NR > 1 { sub(/\r$/, ""); split($0, f, ","); if (f[1] == id) { print NR - 1; exit } }' "$1/OMNI/OMNI.V"; }
record() { dd if="$1/WINDSALO" bs=108 skip=$(($2 - 1)) count=1 status=none; }
finish() {
  [ "$failures" -eq 0 ] && { echo "all passed"; exit 0; }
  echo "$failures failed"; exit 1
}
