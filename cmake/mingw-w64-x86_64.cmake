# Cross-compiling for Windows x64 with Debian's MinGW-w64 (POSIX thread model).
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake ...
# QUINTARA_WINDOWS_PREFIX (a cache or environment variable) names the folder holding
# the Windows builds of Qt and QCoro; scripts/windows/deps.sh prints it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${_triple}-windres)
set(CMAKE_AR ${_triple}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${_triple}-gcc-ranlib-posix CACHE FILEPATH "")

if(NOT QUINTARA_WINDOWS_PREFIX AND DEFINED ENV{QUINTARA_WINDOWS_PREFIX})
    set(QUINTARA_WINDOWS_PREFIX "$ENV{QUINTARA_WINDOWS_PREFIX}")
endif()
# try_compile projects see the toolchain file again: hand the prefix on.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUINTARA_WINDOWS_PREFIX)

set(CMAKE_FIND_ROOT_PATH /usr/${_triple})
if(QUINTARA_WINDOWS_PREFIX)
    list(APPEND CMAKE_FIND_ROOT_PATH "${QUINTARA_WINDOWS_PREFIX}")
    list(APPEND CMAKE_PREFIX_PATH "${QUINTARA_WINDOWS_PREFIX}")
endif()
# Programs run on this machine; libraries, headers and packages come from the target's folders.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Qt's own tools (moc, rcc, uic) are the Debian ones of the same version.
set(QT_HOST_PATH /usr CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")

# Tests and other target programs run through Wine when there is one.
find_program(_wine64 NAMES wine64 wine)
if(_wine64)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${_wine64})
endif()
