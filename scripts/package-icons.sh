#!/usr/bin/env bash
# Renders the icon's PNG sizes from app/znakomer.svg into app/icons/hicolor,
# where they are checked in and installed from. With --check, renders into a
# temporary folder instead and fails unless the checked-in files show the same
# pixels at every size, and no other sizes are there.
# Usage: scripts/package-icons.sh [--check]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Every fixed size of the hicolor theme (its index.theme, Debian 12); the
# scalable SVG serves the rest.
sizes=(16 22 24 32 36 48 64 72 96 128 192 256 512)
svg="$root/app/znakomer.svg"
icons="$root/app/icons/hicolor"

render() { # size, output file
    mkdir -p "$(dirname "$2")"
    rsvg-convert --width "$1" --height "$1" --output "$2" "$svg"
}

if [[ ${1:-} != --check ]]; then
    for size in "${sizes[@]}"; do
        render "$size" "$icons/${size}x$size/apps/znakomer.png"
    done
    exit 0
fi

fresh=$(mktemp -d)
trap 'rm -rf "$fresh"' EXIT
bad=0
expected=()
for size in "${sizes[@]}"; do
    png="$icons/${size}x$size/apps/znakomer.png"
    expected+=("$png")
    render "$size" "$fresh/$size.png"
    if [[ ! -f $png ]]; then
        echo "missing: ${png#"$root"/}" >&2
        bad=1
    elif ! differing=$(compare -metric AE "$png" "$fresh/$size.png" null: 2>&1) || [[ $differing != 0 ]]; then
        echo "differs from the SVG rendered at $size pixels ($differing pixels): ${png#"$root"/}" >&2
        bad=1
    fi
done
while read -r file; do
    echo "not rendered from the SVG: ${file#"$root"/}" >&2
    bad=1
done < <(comm -13 <(printf '%s\n' "${expected[@]}" | sort) <(find "$icons" -type f | sort))
((bad == 0)) && echo "icons: the checked-in PNGs match app/znakomer.svg at ${#sizes[@]} sizes"
exit "$bad"
