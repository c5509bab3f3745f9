# Cross-builds the Windows edition with Debian's mingw-w64 (x86_64, posix
# threads):
#   cmake -S . -B build/windows -G Ninja \
#         -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-w64-x86_64.cmake
# The C and C++ runtimes are linked statically, so that a program needs only
# the DLLs every Windows has.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZELVAR_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZELVAR_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZELVAR_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${ZELVAR_MINGW_TRIPLET}-windres)
set(CMAKE_OBJDUMP ${ZELVAR_MINGW_TRIPLET}-objdump)

# Libraries and headers come from the mingw-w64 tree only; programs (the
# build's own tools) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${ZELVAR_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Programs built here run under Wine on this machine; the tests replace this
# with a Wine session of their own (cmake/ZelvarWineTesting.cmake).
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
