# Cross-compiling for 64-bit Windows on Debian with the mingw-w64 compilers (POSIX threads,
# so std::thread and std::mutex work). The libraries come from the prefix that
# scripts/windows/build-deps.sh fills (VELDANE_WINDOWS_DEPS, /var/cache/veldane-windows by
# default); programs built here run on this machine through Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(VELDANE_MINGW_TRIPLE x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${VELDANE_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VELDANE_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${VELDANE_MINGW_TRIPLE}-windres)

if(NOT VELDANE_WINDOWS_DEPS)
  if(DEFINED ENV{VELDANE_WINDOWS_DEPS})
    set(VELDANE_WINDOWS_DEPS $ENV{VELDANE_WINDOWS_DEPS})
  else()
    set(VELDANE_WINDOWS_DEPS /var/cache/veldane-windows)
  endif()
endif()
# try_compile projects read this file again without the cache: pass the prefix on.
set(ENV{VELDANE_WINDOWS_DEPS} ${VELDANE_WINDOWS_DEPS})

set(CMAKE_FIND_ROOT_PATH /usr/${VELDANE_MINGW_TRIPLE} ${VELDANE_WINDOWS_DEPS}/prefix)
set(CMAKE_PREFIX_PATH ${VELDANE_WINDOWS_DEPS}/prefix)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_LIBDIR} ${VELDANE_WINDOWS_DEPS}/prefix/lib/pkgconfig)
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")

# The C and C++ runtimes linked in, so a program needs no compiler DLLs beside it but
# libwinpthread-1.dll.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")

find_program(VELDANE_WINE wine)
if(VELDANE_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${VELDANE_WINE})
endif()
