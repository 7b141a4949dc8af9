#!/usr/bin/env bash
# Builds the Windows zip and installer (scripts/package-windows.sh) and checks
# them: what msiinfo and msiextract read from the installer and unzip from the
# zip; then, under Wine on a private X server, in a prefix of its own, an
# older version installed, this one installed over it, a downgrade refused,
# the installed programs started (the window from the Start-menu shortcut,
# the CLI by its name from a new console, through the system PATH), and an
# uninstall that leaves nothing behind and the PATH as it was.
# Prints PASS/FAIL per check and "N passed, M failed"; exits 1 on any failure.
# Usage: scripts/package-windows-test.sh [--no-build]
#   --no-build  test the packages of what build-windows/ holds, unbuilt
# The checks are functions that check (lib/tally.sh) calls by their names.
# shellcheck disable=SC2317
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

packaged=$("$root/scripts/package-windows.sh" "$@") || { echo "$packaged"; echo "FAIL: scripts/package-windows.sh"; exit 1; }
zip=$(sed -n '/\.zip$/p' <<<"$packaged" | tail -n1)
msi=$(sed -n '/\.msi$/p' <<<"$packaged" | tail -n1)
[[ -f $zip && -f $msi ]] || { echo "FAIL: package-windows.sh printed no zip and msi: $packaged"; exit 1; }
build="$root/build-windows"

# shellcheck source-path=SCRIPTDIR source=lib/tally.sh
source "$root/scripts/lib/tally.sh"

# The version as CMakeLists.txt declares it, read here rather than from the
# build, so that a package stamped with anything else is caught.
version=$(sed -n 's/^project(znakomer VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
name=znakomer-$version-win64
files=(LICENSE.txt README.txt THIRD-PARTY-NOTICES.txt znakomer-cli.exe znakomer.exe)

tmp=$(mktemp -d)
cleanup() { rm -rf "$tmp"; }
trap cleanup EXIT
unzip -q "$zip" -d "$tmp/zip"
msiextract -C "$tmp/msi" "$msi" >/dev/null

# --- the packages as files ---------------------------------------------------

check "the files are named for the project's version $version" \
    test "$(basename "$zip")" = "$name.zip" -a "$(basename "$msi")" = "$name.msi"

listing_is() { # what the listing printed, what it should be
    [[ $1 == "$2" ]] || { diff <(echo "$2") <(echo "$1") | sed -n 's/^>/unexpected:/p; s/^</missing:/p'; return 1; }
}
zip_holds_one_folder() {
    unzip -tq "$zip" || return 1
    listing_is "$(unzip -Z1 "$zip" | sort)" "$(printf '%s\n' "$name/" "${files[@]/#/$name/}" | sort)"
}
check "the zip is intact and unpacks to one folder $name/ with the programs, README.txt and LICENSE.txt" zip_holds_one_folder
msi_lists_program_files() {
    # msiextract names Program Files by the folder's "." and the rest by name.
    listing_is "$(msiextract -l "$msi" | sort)" "$(printf '%s\n' "${files[@]/#/Znakomer/}" | sort)"
}
check "msiextract lists the same five files in one folder Znakomer" msi_lists_program_files
# Whether two folders hold byte for byte the same of the five files.
same_files() {
    local file bad=0
    for file in "${files[@]}"; do
        cmp "$1/$file" "$2/$file" || bad=1
    done
    return "$bad"
}
check "the zip and the installer hold byte for byte the same files" same_files "$tmp/zip/$name" "$tmp/msi/Znakomer"

# Nothing left for `strip` to take away (it rewrites the header's time
# stamp, so the size is what shows it), and no debug sections.
programs_stripped() {
    local exe bad=0
    for exe in znakomer.exe znakomer-cli.exe; do
        x86_64-w64-mingw32-strip -o "$tmp/stripped.exe" "$tmp/zip/$name/$exe"
        (($(stat -c %s "$tmp/stripped.exe") == $(stat -c %s "$tmp/zip/$name/$exe"))) || { echo "$exe is not stripped"; bad=1; }
        ! x86_64-w64-mingw32-objdump -h "$tmp/zip/$name/$exe" | grep -q '\.debug' || { echo "$exe has debug sections"; bad=1; }
    done
    return "$bad"
}
check "both programs are stripped" programs_stripped
programs_for_x64_windows() {
    local exe bad=0 kind
    for exe in znakomer.exe znakomer-cli.exe; do
        kind=$(file -b "$tmp/zip/$name/$exe")
        [[ $kind == "PE32+ executable ("*") x86-64"* ]] || { echo "$exe: $kind"; bad=1; }
    done
    [[ $(file -b "$tmp/zip/$name/znakomer.exe") == *"(GUI)"* ]] || { echo "znakomer.exe is no GUI program"; bad=1; }
    [[ $(file -b "$tmp/zip/$name/znakomer-cli.exe") == *"(console)"* ]] || { echo "znakomer-cli.exe is no console program"; bad=1; }
    return "$bad"
}
check "znakomer.exe is a 64-bit Windows GUI program, znakomer-cli.exe a console one" programs_for_x64_windows

# Notepad reads it right on every Windows: CRLF line ends and a UTF-8 BOM.
text_for_notepad() { # file, whether it starts with a BOM
    local file=$1 bom=$2
    if [[ $bom == bom ]]; then
        [[ $(head -c3 "$file" | od -An -tx1 | tr -d ' ') == efbbbf ]] || { echo "$file: no UTF-8 BOM"; return 1; }
    fi
    iconv -f UTF-8 -t UTF-8 "$file" >/dev/null || { echo "$file: not UTF-8"; return 1; }
    # Every line ends in CR LF, including the last.
    local bare
    bare=$(tr -d '\r' <"$file" | wc -l)
    [[ $(grep -c $'\r$' "$file") -eq $bare && $(tail -c2 "$file" | od -An -tx1 | tr -d ' ') == 0d0a ]] ||
        { echo "$file: not every line ends in CR LF"; return 1; }
}
readme="$tmp/zip/$name/README.txt"
check "README.txt is UTF-8 with a BOM and CRLF line ends" text_for_notepad "$readme" bom
license_is_the_licence() {
    text_for_notepad "$tmp/zip/$name/LICENSE.txt" no-bom || return 1
    tr -d '\r' <"$tmp/zip/$name/LICENSE.txt" | cmp - "$root/LICENSE"
}
check "LICENSE.txt is the project's LICENSE with CRLF line ends" license_is_the_licence
readme_in_both_languages() {
    local text
    text=$(sed '1s/^\xef\xbb\xbf//' "$readme" | tr -d '\r')
    [[ $text == "Знакомер (Znakomer) $version для Windows"* ]] || { echo "first line: $(head -n1 <<<"$text")"; return 1; }
    grep -qx "Znakomer $version for Windows" <<<"$text" || { echo "no English part headed 'Znakomer $version for Windows'"; return 1; }
}
check "README.txt names the version, in Russian and in English" readme_in_both_languages

# Property table: the columns are tab-separated, a row a line.
msi_property() { msiinfo export "$msi" Property | tr -d '\r' | awk -F'\t' -v p="$1" '$1 == p { print $2 }'; }
product_properties() {
    local bad=0 got
    for pair in "ProductVersion=$version" "ProductName=Znakomer" "Manufacturer=The Znakomer developers" "ALLUSERS=1"; do
        got=$(msi_property "${pair%%=*}")
        [[ $got == "${pair#*=}" ]] || { echo "${pair%%=*} is '$got', expected '${pair#*=}'"; bad=1; }
    done
    [[ $(msiinfo suminfo "$msi") == *"Template: x64;"* ]] || { echo "the summary's template is not x64"; bad=1; }
    return "$bad"
}
check "the installer's version is $version, its publisher The Znakomer developers, per machine, for x64" product_properties
product_codes() {
    local bad=0 guid='^\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\}$' upgrade
    [[ $(msi_property ProductCode) =~ $guid ]] || { echo "product code '$(msi_property ProductCode)'"; bad=1; }
    upgrade=$(msi_property UpgradeCode)
    [[ $upgrade =~ $guid ]] || { echo "upgrade code '$upgrade'"; bad=1; }
    # The upgrade code is what ties the versions together: it is the one
    # written in the WiX source, not one made up by the build.
    grep -qi "UpgradeCode=\"${upgrade:1:36}\"" "$root/packaging/windows/znakomer.wxs" ||
        { echo "upgrade code $upgrade is not the WiX source's"; bad=1; }
    return "$bad"
}
check "the installer has a product code and the WiX source's upgrade code" product_codes

# --- installed under Wine ----------------------------------------------------

# shellcheck source=lib/xsession.sh
source "$root/scripts/lib/xsession.sh"
# shellcheck source=lib/wine.sh
source "$root/scripts/lib/wine.sh"
# A prefix of its own, so that the build's prefix, which the other tests
# run in, never sees an installed Znakomer; and a home of its own, where
# Wine links the prefix's Desktop and Documents at its creation.
install_root="$build/wine-install"
WINE_PREFIX="$install_root/prefix"
export HOME="$install_root/home"
unset XDG_CONFIG_HOME XDG_DATA_HOME
mkdir -p "$HOME"
drive_c="$WINE_PREFIX/drive_c"
installed="$drive_c/Program Files/Znakomer"
product=$(msi_property ProductCode)
upgrade=$(msi_property UpgradeCode)
# GUIDs as Windows Installer writes them into its own keys: each of the first
# three groups reversed, then each byte's two digits swapped.
packed_guid() {
    local hex=${1//[\{\}-]/} out="" i
    out=$(rev <<<"${hex:0:8}")$(rev <<<"${hex:8:4}")$(rev <<<"${hex:12:4}")
    for ((i = 16; i < 32; i += 2)); do out+=${hex:i+1:1}${hex:i:1}; done
    echo "$out"
}
# The prefix's registry, as the Wine server last saved it (it saves when it
# stops): what in it names Znakomer, capitalised as the product is (a clone's
# folder, lower case, may appear in paths Wine records), or one of the given
# GUIDs, as written or packed (Windows Installer writes them in upper case).
registry_names() {
    local code patterns=(-e Znakomer)
    for code in "$@"; do patterns+=(-e "${code:1:36}" -e "$(packed_guid "$code")"); done
    grep -hF "${patterns[@]}" "$WINE_PREFIX"/*.reg 2>/dev/null
}

# An earlier run that stopped half-way may have left Znakomer installed: start
# from a clean prefix then.
if [[ -e $installed ]] || [[ -n $(registry_names "$upgrade") ]]; then
    rm -rf "$WINE_PREFIX"
fi
stop() {
    wine_stop
    xs_stop
    cleanup
}
xs_start_display
trap stop EXIT
wine_start
# Wine mirrors each shortcut as a Linux menu entry (winemenubuilder): that
# is Wine's, not the installer's, and off here.
if ! grep -qF '"winemenubuilder.exe"=""' "$WINE_PREFIX/user.reg"; then
    wine_in_prefix wine reg add 'HKCU\Software\Wine\DllOverrides' /v winemenubuilder.exe /d '' /f >/dev/null 2>&1
fi

winpath() { echo "Z:${1//\//\\}"; }
msiexec() { wine_in_prefix wine msiexec "$@" /qn; }
uninstall_key() { echo "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$1"; }
# The values of an Apps & features entry, "name value" a line.
arp_values() {
    wine_in_prefix wine reg query "$(uninstall_key "$1")" 2>/dev/null | tr -d '\r' |
        awk '$2 ~ /^REG_/ { name = $1; $1 = ""; $2 = ""; sub(/^  /, ""); print name, $0 }'
}
# The files of drive C: (but its temporary folder), to compare before and after.
drive_c_files() { (cd "$drive_c" && find . -path ./windows/temp -prune -o -print | sort); }
drive_c_files >"$tmp/before.files"
# The system PATH, which a program started afresh reads from the registry:
# its folders one a line, an empty one as an empty line.
system_path() {
    wine_in_prefix wine reg query 'HKLM\System\CurrentControlSet\Control\Session Manager\Environment' /v PATH 2>/dev/null |
        tr -d '\r' | sed -n 's/^ *PATH *REG_[A-Z_]*SZ *//p' | tr ';' '\n'
}
system_path >"$tmp/path.before"

# An older version, as a user may have it: the same files from the same WiX
# source, stamped 0.1.0 and so with a product code of its own.
older_version=0.1.0
older="$tmp/znakomer-$older_version-win64.msi"
# shellcheck source=lib/msi.sh
source "$root/scripts/lib/msi.sh"
msi_make "$older_version" "$tmp/zip/$name" "$older"
older_product=$(msiinfo export "$older" Property | tr -d '\r' | awk -F'\t' '$1 == "ProductCode" { print $2 }')
older_installs() {
    [[ $(printf '%s\n' "$older_version" "$version" | sort -V | head -n1) == "$older_version" && $older_version != "$version" ]] ||
        { echo "$older_version is not older than $version"; return 1; }
    msiexec /i "$(winpath "$older")" || { echo "msiexec /i exited with status $?"; return 1; }
    [[ $(arp_values "$older_product") == *"DisplayVersion $older_version"* ]] || { echo "no entry for $older_version"; return 1; }
}
check "msiexec /i installs version $older_version" older_installs

installs() { msiexec /i "$(winpath "$msi")" || { echo "msiexec /i exited with status $?"; return 1; }; }
check "msiexec /i $(basename "$msi") /qn installs it" installs

installed_files() {
    local bad=0
    listing_is "$(cd "$installed" && find . -mindepth 1 -printf '%P\n' | sort)" "$(printf '%s\n' "${files[@]}")" || bad=1
    same_files "$tmp/msi/Znakomer" "$installed" || bad=1
    return "$bad"
}
check "Program Files\\Znakomer holds the five files, as packed" installed_files

replaced_older() {
    local entries
    [[ -z $(arp_values "$older_product") ]] || { echo "the $older_version entry is still there"; return 1; }
    # One entry named Znakomer among all of Apps & features.
    entries=$(wine_in_prefix wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s /v DisplayName 2>/dev/null |
        tr -d '\r' | grep -c 'REG_SZ *Znakomer$')
    ((entries == 1)) || { echo "$entries entries named Znakomer"; return 1; }
}
check "the new version replaced $older_version: one Znakomer in Apps & features" replaced_older

# In front of what was there, and once, though the older version had put it
# there too.
folder_on_path() {
    [[ -s $tmp/path.before ]] || { echo "no system PATH read before the install"; return 1; }
    listing_is "$(system_path)" "C:\\Program Files\\Znakomer\\"$'\n'"$(cat "$tmp/path.before")"
}
check "the system PATH starts with C:\\Program Files\\Znakomer\\, once, then what it held before" folder_on_path

# As README.txt tells a user to run it: by its name in a new console, from
# a folder of no program (wine's cmd starts in the Unix working directory).
cli_from_new_console() {
    local got status
    got=$(cd "$tmp" && wine_in_prefix wine cmd /c znakomer-cli --version 2>&1 | tr -d '\r')
    status=$?
    [[ $status -eq 0 && $got == "znakomer-cli $version" ]] ||
        { echo "cmd /c znakomer-cli --version: status $status, printed '$got'"; return 1; }
}
check "in a new console, cmd /c znakomer-cli --version finds it by the PATH and prints znakomer-cli $version" cli_from_new_console

apps_and_features_entry() {
    local values bad=0 want
    values=$(arp_values "$product")
    for want in "DisplayName Znakomer" "DisplayVersion $version" "Publisher The Znakomer developers" \
        "UninstallString MsiExec.exe /X$product" "NoModify 0x1"; do
        grep -qxF "$want" <<<"$values" || { echo "no '$want' in $(uninstall_key "$product")"; bad=1; }
    done
    return "$bad"
}
check "Apps & features lists Znakomer $version by The Znakomer developers, with an uninstall command" apps_and_features_entry

# Windows Installer keeps the icon of Apps & features (ARPPRODUCTICON) in its
# own folder and names it in the product's key.
product_icon() {
    local icon
    icon=$(wine_in_prefix wine reg query "HKLM\\Software\\Classes\\Installer\\Products\\$(packed_guid "$product")" /v ProductIcon 2>/dev/null |
        tr -d '\r' | sed -n 's/.*REG_SZ *//p')
    [[ -n $icon ]] || { echo "no ProductIcon"; return 1; }
    icon=$drive_c/${icon#C:\\}
    icon=${icon//\\//}
    cmp "$root/app/znakomer.ico" "$icon"
}
check "the product's icon is app/znakomer.ico" product_icon

# Per machine, Windows puts the shortcut in the Start menu of all users; Wine
# 8 puts it in the installing user's (it resolves ProgramMenuFolder
# without looking at ALLUSERS). Either is the Start menu. The checks run in
# subshells: what a later one needs goes through a file.
find_shortcut() {
    local found
    found=$(find "$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs" \
        "$drive_c"/users/*/AppData/Roaming/Microsoft/Windows/"Start Menu"/Programs -name '*.lnk' 2>/dev/null)
    [[ $(wc -l <<<"$found") -eq 1 && $found == */Znakomer.lnk ]] || { echo "shortcuts found: ${found:-none}"; return 1; }
    shortcut=$found
    echo "$shortcut" >"$tmp/shortcut"
    # A shell link holds its target's path; this one in UTF-16 or ANSI.
    local target='C:\Program Files\Znakomer\znakomer.exe'
    grep -qaF "$target" "$shortcut" || iconv -f UTF-16LE -t UTF-8 "$shortcut" 2>/dev/null | grep -qaF "$target" ||
        strings -el "$shortcut" | grep -qiF 'Znakomer\znakomer.exe' || { echo "$shortcut does not point at $target"; return 1; }
    echo "${shortcut#"$drive_c"/}"
}
check "the Start menu has one shortcut, Znakomer, to the installed znakomer.exe" find_shortcut

cli_version() {
    local got
    got=$(wine_in_prefix wine "C:\\Program Files\\Znakomer\\znakomer-cli.exe" --version | tr -d '\r')
    [[ $got == "znakomer-cli $version" ]] || { echo "printed '$got', expected 'znakomer-cli $version'"; return 1; }
}
check "the installed znakomer-cli.exe --version prints znakomer-cli $version" cli_version

# The commands README.txt explains are those the program has: the command
# lines of `--help`'s Commands section.
readme_names_every_command() {
    local commands command bad=0
    commands=$(wine_in_prefix wine "C:\\Program Files\\Znakomer\\znakomer-cli.exe" --help | tr -d '\r' |
        awk '/^Commands:/ { on = 1; next } /^[^ ]/ { on = 0 } on && /^  [a-z]/ { print $1 }' | sort -u)
    [[ -n $commands ]] || { echo "no commands in --help"; return 1; }
    for command in $commands; do
        (($(grep -c "^  znakomer-cli $command\b" "$installed/README.txt") == 2)) ||
            { echo "README.txt does not explain '$command' in both languages"; bad=1; }
    done
    return "$bad"
}
check "README.txt explains every command of znakomer-cli --help, in both languages" readme_names_every_command

# The window, started from the shortcut as a user starts it, shows itself and
# keeps running until it is stopped.
window_from_shortcut() {
    local shortcut window_pid
    shortcut=$(cat "$tmp/shortcut" 2>/dev/null) || { echo "no shortcut to start"; return 1; }
    # start /unix: the same link by its Z: path is "not found" to Wine 8.
    wine_in_prefix wine start /unix "$shortcut" >/dev/null 2>&1 &
    xs_poll -n 150 xs_find_window || { echo "no window titled $XS_TITLE within 15 s"; return 1; }
    window_pid=$(xdotool getwindowpid "$XS_WIN")
    echo "$window_pid" >"$tmp/window.pid"
    tr '\0' ' ' <"/proc/$window_pid/cmdline" | grep -qF 'C:\Program Files\Znakomer\znakomer.exe' ||
        { echo "the window belongs to: $(tr '\0' ' ' <"/proc/$window_pid/cmdline")"; return 1; }
    sleep 1
    kill -0 "$window_pid" || { echo "znakomer.exe exited within a second"; return 1; }
}
check "the shortcut starts the installed znakomer.exe, whose window stays up" window_from_shortcut
window_pid=$(cat "$tmp/window.pid" 2>/dev/null)
if [[ -n $window_pid ]]; then
    xs_end "$window_pid" 50
fi

downgrade_refused() {
    if msiexec /i "$(winpath "$older")"; then
        echo "msiexec installed $older_version over $version"
        return 1
    fi
    [[ -z $(arp_values "$older_product") && $(arp_values "$product") == *"DisplayVersion $version"* ]] ||
        { echo "Apps & features changed"; return 1; }
}
check "installing $older_version over $version fails and changes nothing" downgrade_refused

uninstalls() { msiexec /x "$(winpath "$msi")" || { echo "msiexec /x exited with status $?"; return 1; }; }
check "msiexec /x $(basename "$msi") /qn uninstalls it" uninstalls

path_as_before() { listing_is "$(system_path)" "$(cat "$tmp/path.before")"; }
check "after the uninstall the system PATH holds what it held before the first install" path_as_before

# Windows Installer's own folder and keys appear with the first package
# installed, and stay, empty of it.
wine_stop
wine_in_prefix wineserver -w
nothing_left() {
    local bad=0 left
    left=$(comm -13 "$tmp/before.files" <(drive_c_files) | grep -vx './windows/Installer')
    [[ -z $left ]] || { echo "files left:"; sed 's/^/  /' <<<"$left"; bad=1; }
    left=$(registry_names "$product" "$older_product" "$upgrade")
    [[ -z $left ]] || { echo "the registry still names Znakomer or its codes:"; sed 's/^/  /' <<<"$left"; bad=1; }
    return "$bad"
}
check "after the uninstall no file, shortcut or registry key of either version is left" nothing_left

tally_exit
