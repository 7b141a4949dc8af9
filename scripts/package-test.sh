#!/usr/bin/env bash
# Builds the Debian package (scripts/package.sh) and checks it the way its
# ecosystem does: lintian on the package, desktop-file-validate on the menu
# entry, appstreamcli on the software-centre metadata; then, unpacked into a
# temporary folder, that what those files name is there and runs.
# Prints PASS/FAIL per check and "N passed, M failed"; exits 1 on any failure.
# The checks are functions that check (lib/tally.sh) calls by their names.
# shellcheck disable=SC2317
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

"$root/scripts/package.sh" || exit 1
debs=("$root"/build-package/znakomer_*.deb)
((${#debs[@]} == 1)) || { echo "FAIL: expected one package, found: ${debs[*]}"; exit 1; }
deb=${debs[0]}

# shellcheck source-path=SCRIPTDIR source=lib/tally.sh
source "$root/scripts/lib/tally.sh"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
desktop=$unpacked/usr/share/applications/znakomer.desktop
metainfo=$unpacked/usr/share/metainfo/invalid.znakomer.znakomer.metainfo.xml
version=$(dpkg-deb --field "$deb" Version)

# The one tag left is meant for packages uploaded to Debian, where the first
# upload closes an "intent to package" bug; this package is not uploaded there.
lintian_clean() {
    lintian --fail-on error,warning --suppress-tags initial-upload-closes-no-bugs "$deb" 2>&1 |
        grep -v '^running with root privileges is not recommended!$'
    return "${PIPESTATUS[0]}"
}
check "lintian finds no error and no warning in $(basename "$deb")" lintian_clean
check "desktop-file-validate accepts the menu entry" desktop-file-validate "$desktop"
check "appstreamcli accepts the metainfo" appstreamcli validate --no-net "$metainfo"

# Keys of the [Desktop Entry] group, one "key value" a line.
entry() {
    awk -F= -v key="$1" '/^\[/ { group = $0 } group == "[Desktop Entry]" && $1 == key { print substr($0, length(key) + 2) }' "$desktop"
}
exec_names_packaged_program() {
    local program
    program=$(entry Exec | awk '{ print $1 }')
    [[ $program == /* ]] || program=/usr/bin/$program
    [[ -x $unpacked$program ]] || { echo "Exec=$(entry Exec): no executable $program in the package"; return 1; }
}
check "the menu entry's Exec names a program in the package" exec_names_packaged_program

# The theme's scalable icon, and every PNG the exact size its folder says.
icon_in_theme() {
    local icon apps=() png size bad=0
    icon=$(entry Icon)
    [[ -f $unpacked/usr/share/icons/hicolor/scalable/apps/$icon.svg ]] || { echo "no scalable $icon.svg"; bad=1; }
    mapfile -t apps < <(find "$unpacked/usr/share/icons/hicolor" -path "*/apps/$icon.png")
    ((${#apps[@]} > 0)) || { echo "no PNG named $icon"; bad=1; }
    for png in "${apps[@]}"; do
        size=$(basename "$(dirname "$(dirname "$png")")")
        [[ $(identify -format '%wx%h' "$png") == "$size" ]] || { echo "${png#"$unpacked"} is not $size"; bad=1; }
    done
    return "$bad"
}
check "the menu entry's Icon names the scalable icon and PNGs of the right sizes" icon_in_theme
check "the PNGs are the SVG rendered at each size" "$root/scripts/package-icons.sh" --check

metainfo_names_packaged_files() {
    local launchable binary bad=0
    launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
    [[ -f $unpacked/usr/share/applications/$launchable ]] || { echo "launchable $launchable not in the package"; bad=1; }
    for binary in $(sed -n 's|.*<binary>\(.*\)</binary>.*|\1|p' "$metainfo"); do
        [[ -x $unpacked/usr/bin/$binary ]] || { echo "provided binary $binary not in the package"; bad=1; }
    done
    return "$bad"
}
check "the metainfo's launchable and binaries are in the package" metainfo_names_packaged_files

cli_version_is_package_version() {
    local got want="znakomer-cli ${version%-*}"
    got=$("$unpacked/usr/bin/znakomer-cli" --version) || return 1
    [[ $got == "$want" ]] || { echo "printed '$got', expected '$want'"; return 1; }
}
check "the unpacked znakomer-cli --version prints the package's version" cli_version_is_package_version

changelog_names_package_version() {
    local changelog newest
    changelog=$(mktemp)
    zcat "$unpacked/usr/share/doc/znakomer/changelog.Debian.gz" >"$changelog"
    newest=$(dpkg-parsechangelog --file "$changelog" --show-field Version)
    rm -f "$changelog"
    [[ $newest == "$version" ]] || { echo "changelog.Debian starts with $newest, the package is $version"; return 1; }
}
check "the newest changelog entry is the package's version" changelog_names_package_version

depends_on_qt_and_libc() {
    local depends
    depends=$(dpkg-deb --field "$deb" Depends)
    [[ $depends == *libqt6widgets6* && $depends == *libc6* ]] || { echo "Depends: $depends"; return 1; }
}
check "dpkg-shlibdeps found the libraries both programs link (Depends names Qt Widgets and libc)" depends_on_qt_and_libc

# A package's names in a relationship field, one a line, without versions or alternatives.
field_names() { dpkg-deb --field "$deb" "$1" | tr ',|' '\n\n' | sed 's/(.*//; s/ //g' | grep .; }
depends_on_fonts_and_recommends_translations() {
    field_names Depends | grep -qx fonts-liberation || { echo "Depends: $(dpkg-deb --field "$deb" Depends)"; return 1; }
    field_names Recommends | grep -qx qt6-translations-l10n || { echo "Recommends: $(dpkg-deb --field "$deb" Recommends)"; return 1; }
}
check "the package depends on Liberation's fonts, which the layout needs, and recommends Qt's translations" depends_on_fonts_and_recommends_translations

# Options spelled out in the help and in the manual page; a new option must be
# documented in both.
options_in() { grep -o -- '--[a-z][a-z-]*' | sort -u; }
man_page_matches_help() {
    local help man
    help=$("$unpacked/usr/bin/znakomer-cli" --help | options_in)
    man=$(zcat "$unpacked/usr/share/man/man1/znakomer-cli.1.gz" | sed 's/\\-/-/g' | options_in)
    [[ $help == "$man" ]] || { diff <(echo "$help") <(echo "$man") | sed 's/^</only in --help:/; s/^>/only in the manual:/' | grep only; return 1; }
}
check "the manual page of znakomer-cli has every option of its --help, and no other" man_page_matches_help

# Offscreen, the unpacked window runs until it is stopped (timeout's 124).
window_keeps_running() {
    mkdir -m 700 "$unpacked/runtime"
    XDG_RUNTIME_DIR=$unpacked/runtime QT_QPA_PLATFORM=offscreen timeout 2 "$unpacked/usr/bin/znakomer"
    local status=$?
    ((status == 124)) || { echo "znakomer exited with status $status within 2 s"; return 1; }
}
check "the unpacked znakomer starts its window and keeps running" window_keeps_running

tally_exit
