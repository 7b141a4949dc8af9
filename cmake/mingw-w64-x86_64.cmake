# Cross build for 64-bit Windows with Debian's mingw-w64 (the posix threads
# variant, whose libstdc++ has std::thread and std::mutex), run under Wine.
# Use: cmake -S . -B build-windows --toolchain cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZNAKOMER_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZNAKOMER_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZNAKOMER_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${ZNAKOMER_MINGW_TRIPLET}-windres)

# Headers and libraries come from the mingw sysroot only; programs such as
# windres from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${ZNAKOMER_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One file each, with no DLL beside it: libstdc++, libgcc and winpthreads are
# linked in, so only Windows' own DLLs remain.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Tests and CTest start Windows programs through Wine, in a prefix of this
# build folder's own, with the environment that keeps Wine quiet and free of
# dialogs (wine-env.sh says which).
set(CMAKE_CROSSCOMPILING_EMULATOR
    ${CMAKE_CURRENT_LIST_DIR}/wine-env.sh ${CMAKE_BINARY_DIR}/wine-prefix wine)
