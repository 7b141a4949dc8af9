# The browser build with Debian's emscripten, whose own toolchain file knows
# where its compiler and system libraries are.
# Use: cmake --preset web (or emcmake cmake -S . -B build-web)
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# A program built for the web runs under Node where CMake starts one (tests,
# their listing). Node 20's fetch cannot load the .wasm from a file path, so
# the loader falls back to reading the file, as it does without fetch.
set(CMAKE_CROSSCOMPILING_EMULATOR node --no-experimental-fetch)
