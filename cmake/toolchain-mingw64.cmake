# Cross build for 64-bit Windows with Debian's MinGW-w64 (posix threads, for std::thread and
# std::mutex). Programs link the C++ runtime statically, so they run under Wine without DLLs
# beside them; a build against Qt (KORVAN_QT_WIN_PREFIX) shares the runtime DLLs with Qt.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(KORVAN_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KORVAN_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KORVAN_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${KORVAN_MINGW_PREFIX}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${KORVAN_MINGW_PREFIX} ${KORVAN_QT_WIN_PREFIX} ${KORVAN_MINGW_DEPS})
# Libraries Debian has no MinGW build of, static, built from Debian's source by
# scripts/build-windows-libs into KORVAN_MINGW_DEPS.
if(KORVAN_MINGW_DEPS)
    set(LibArchive_INCLUDE_DIR ${KORVAN_MINGW_DEPS}/include CACHE PATH "")
    set(LibArchive_LIBRARY ${KORVAN_MINGW_DEPS}/lib/libarchive.a CACHE FILEPATH "" FORCE)
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
if(NOT KORVAN_QT_WIN_PREFIX)
    set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
endif()
# The static zlib, so no zlib1.dll has to travel with the programs.
set(ZLIB_USE_STATIC_LIBS ON)
find_program(KORVAN_WINE NAMES wine wine64)
if(KORVAN_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${KORVAN_WINE})
endif()
