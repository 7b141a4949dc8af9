#!/usr/bin/env bash
# Installs the Debian packages that a purpose needs, and only those that are
# missing, so a second run costs a dpkg query and nothing more.
# Usage: scripts/deps.sh PURPOSE...   (default: test)
# Purposes, one for each script that needs packages:
#   run            build and start the program (scripts/run.sh)
#   test           build everything and run every test (scripts/test.sh)
#   user-test      drive the real window under Xvfb (scripts/user-test.sh)
#   screenshots    retake the README's pictures (scripts/screenshots.sh)
#   bench          time the core and the window (scripts/bench.sh)
#   startup-bench  start-up, memory and idle CPU under Xvfb, and its instructions (scripts/startup-bench.sh, startup-count.sh)
#   sanitize       every test under ASan and UBSan (scripts/sanitize.sh)
#   fuzz           the libFuzzer targets, with clang (scripts/fuzz.sh)
#   format         format the C++ sources, or check them (scripts/format.sh)
#   package        build and check the Debian package (scripts/package.sh)
#   windows        the Windows build and its tests under Wine (scripts/build-windows.sh, test-windows.sh)
#   user-test-windows  drive the window under Wine on Xvfb (scripts/user-test-windows.sh)
#   windows-bench  znakomer.exe against a bare window under Wine (scripts/bench-windows.sh)
#   windows-package  the Windows .msi and .zip, and their checks (scripts/package-windows.sh, package-windows-test.sh)
#   web            the site for the browser and its tests, under Node and in headless Chromium (scripts/build-web.sh, serve-web.sh, test-web.sh, user-test-web.sh)
set -euo pipefail

# The groups the purposes are made of.
build=(cmake g++ make pkg-config)
# Qt's own translations give its context menus the window's language.
window=(qt6-base-dev libgl-dev fonts-liberation fonts-dejavu-core qt6-translations-l10n)
gtest=(libgtest-dev libgmock-dev)
# The tests build display --format c for an ATmega, as a firmware would.
avr=(gcc-avr avr-libc)
xsession=(xvfb xauth xdotool xclip x11-xserver-utils x11-utils imagemagick)
benchmark=(libbenchmark-dev)
# The instructions to the first drawing, counted by callgrind.
count=(valgrind)
clang=(clang-14 libclang-rt-14-dev)
format=(clang-format-14)
# Building the Debian package, checking it and its icon.
package=(dpkg-dev file lintian desktop-file-utils appstream librsvg2-bin imagemagick)
# The Windows build: the mingw-w64 cross compiler, Debian's GoogleTest sources
# (built with that compiler), and Wine on a private Xvfb to run the tests,
# with the faces that stand in for the layout's Windows fonts.
windows=(cmake make googletest g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine64 xvfb fonts-liberation)
# The Windows installer and portable folder: wixl builds the .msi from a WiX
# source, msiinfo and msiextract (msitools) read it back; zip and unzip
# the portable folder; xdotool finds the installed window.
windows_package=(wixl msitools zip unzip file xdotool)
# The browser build: Debian's emscripten (with its clang, binaryen and Node),
# Debian's GoogleTest sources (built with it), the faces the site serves,
# Python's web server for a local try, and Debian's Chromium, headless, for
# the tests.
web=(cmake make emscripten googletest fonts-liberation python3 chromium)

wanted=()
for purpose in "${@:-test}"; do
  case $purpose in
    run) wanted+=("${build[@]}" "${window[@]}") ;;
    test) wanted+=("${build[@]}" "${window[@]}" "${gtest[@]}" "${avr[@]}" "${xsession[@]}" "${package[@]}" "${format[@]}") ;;
    user-test) wanted+=("${window[@]}" "${xsession[@]}") ;;
    screenshots) wanted+=("${build[@]}" "${window[@]}" "${xsession[@]}") ;;
    bench) wanted+=("${build[@]}" "${window[@]}" "${benchmark[@]}") ;;
    startup-bench) wanted+=("${build[@]}" "${window[@]}" "${benchmark[@]}" "${xsession[@]}" "${count[@]}") ;;
    sanitize) wanted+=("${build[@]}" "${window[@]}" "${gtest[@]}") ;;
    fuzz) wanted+=(cmake make "${clang[@]}") ;;
    format) wanted+=("${format[@]}") ;;
    package) wanted+=("${build[@]}" "${window[@]}" "${package[@]}") ;;
    windows) wanted+=("${windows[@]}") ;;
    # setxkbmap gives the keyboard the Russian layout that Wine types with.
    user-test-windows) wanted+=("${windows[@]}" "${xsession[@]}" x11-xkb-utils) ;;
    # The screen probe is a Linux program of the bench preset.
    windows-package) wanted+=("${windows[@]}" "${windows_package[@]}") ;;
    windows-bench) wanted+=("${windows[@]}" "${build[@]}" "${window[@]}" "${benchmark[@]}" "${xsession[@]}") ;;
    # Debian's npm, for the tests' puppeteer-core, unless the Node installed
    # brings its own (NodeSource's does, and conflicts with Debian's).
    web) wanted+=("${web[@]}") && { command -v npm >/dev/null || wanted+=(npm); } ;;
    *)
      echo "deps.sh: unknown purpose '$purpose' (the purposes are listed at the top of scripts/deps.sh)" >&2
      exit 2
      ;;
  esac
done

missing=()
declare -A seen=()
for pkg in "${wanted[@]}"; do
  [[ -n ${seen[$pkg]:-} ]] && continue
  seen[$pkg]=1
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [[ $status == "install ok installed" ]] || missing+=("$pkg")
done
((${#missing[@]})) || exit 0

echo "Installing missing packages: ${missing[*]}"
as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
# Through env, since sudo would drop the variable from the environment.
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
