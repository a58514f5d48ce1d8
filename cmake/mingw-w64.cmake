# Cross-builds Tessarine for 64-bit Windows with Debian's MinGW-w64 (the
# posix thread model, which std::thread needs). scripts/build-windows.sh
# passes this file as CMAKE_TOOLCHAIN_FILE.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_prefix x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_prefix}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_prefix}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_prefix}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${mingw_prefix})
# wxWidgets for Windows, built by scripts/build-wxmsw.sh, is a second root:
# FindwxWidgets looks for the libraries wx-config names under the roots.
if(TESSARINE_WX_PREFIX)
  list(APPEND CMAKE_FIND_ROOT_PATH ${TESSARINE_WX_PREFIX})
  set(wxWidgets_CONFIG_EXECUTABLE ${TESSARINE_WX_PREFIX}/bin/wx-config)
endif()
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TESSARINE_WX_PREFIX)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Nothing to ship beside the programs: the C++ runtime and the threads
# library are linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
# Programs run under Wine on this machine.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)
