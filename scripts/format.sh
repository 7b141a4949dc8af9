#!/usr/bin/env bash
# Formats the C++ sources with the checked-in .clang-format, or with --check
# only reports the files it would change, and fails if there are any.
# Usage: scripts/format.sh [--check]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/deps.sh" format

check=false
case ${1:-} in
  "") ;;
  --check) check=true ;;
  *) echo "usage: scripts/format.sh [--check]" >&2; exit 2 ;;
esac

cd "$root"
# The tracked sources when this is a git clone, else every source in the tree.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t sources < <(git ls-files -- '*.cpp' '*.h')
else
  mapfile -t sources < <(find app bench cli core fuzz platform tests ui -name '*.cpp' -o -name '*.h' | sort)
fi

if $check; then
  # One run over all of them; each file it would change is named in its report.
  if ! report=$(clang-format-14 --dry-run --Werror "${sources[@]}" 2>&1); then
    echo "format.sh: not formatted as .clang-format says (run bash scripts/format.sh):" >&2
    sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: .*/  \1/p' <<<"$report" | sort -u >&2
    exit 1
  fi
  echo "format.sh: ${#sources[@]} sources formatted as .clang-format says"
else
  clang-format-14 -i "${sources[@]}"
fi
