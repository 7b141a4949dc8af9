# shellcheck shell=bash
# Makes the Windows installer of a folder of the programs, as released: wixl
# (msitools) from packaging/windows/znakomer.wxs, then the tables wixl cannot
# write added with msibuild. Used by package-windows.sh and, for an older
# version to upgrade from, by package-windows-test.sh.

# msi_make VERSION FOLDER OUTPUT: FOLDER holds what the install rules put
# there; OUTPUT is an absolute path.
msi_make() {
    local version=$1 folder=$2 out=$3 root
    root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
    # wixl looks sources up relative to the folder it runs in, and takes no
    # absolute paths.
    (cd "$(dirname "$folder")" && wixl --arch x64 -D Version="$version" -D SourceDir="$(basename "$folder")" \
        -D Icon="$(realpath --relative-to=. "$root/app/znakomer.ico")" \
        -o "$out" "$root/packaging/windows/znakomer.wxs") || return 1
    # wixl 0.101 stops at an <Environment> element ("unhandled child"), so
    # the folder's place on the PATH is the Environment table's row, in the
    # text form Windows Installer's own tools export.
    msibuild "$out" -i "$root/packaging/windows/Environment.idt"
}
