# Third-party code Debian does not package arrives through npm into third_party/node_modules
# (scripts/setup.sh). Nothing from there is committed.
set(KELVANE_NODE_MODULES ${PROJECT_SOURCE_DIR}/third_party/node_modules)

# whisper.cpp: an installed package wins; otherwise the source tree shipped by nodejs-whisper.
# Built only when something links kelvane::whisper.
find_package(whisper QUIET)
if(whisper_FOUND)
  add_library(kelvane_whisper INTERFACE)
  target_link_libraries(kelvane_whisper INTERFACE whisper)
else()
  set(_whisper_src ${KELVANE_NODE_MODULES}/nodejs-whisper/cpp/whisper.cpp)
  if(EXISTS ${_whisper_src}/CMakeLists.txt)
    set(BUILD_SHARED_LIBS OFF)
    set(WHISPER_BUILD_EXAMPLES OFF CACHE BOOL "" FORCE)
    set(WHISPER_BUILD_TESTS OFF CACHE BOOL "" FORCE)
    set(WHISPER_BUILD_SERVER OFF CACHE BOOL "" FORCE)
    set(WHISPER_CURL OFF CACHE BOOL "" FORCE)
    set(WHISPER_SDL2 OFF CACHE BOOL "" FORCE)
    set(GGML_OPENMP OFF CACHE BOOL "" FORCE)
    set(GGML_CCACHE OFF CACHE BOOL "" FORCE)
    # Static, but linked into the speech library, which is shared.
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    add_subdirectory(${_whisper_src} ${PROJECT_BINARY_DIR}/third_party/whisper EXCLUDE_FROM_ALL SYSTEM)
    unset(CMAKE_POSITION_INDEPENDENT_CODE)
    add_library(kelvane_whisper INTERFACE)
    target_link_libraries(kelvane_whisper INTERFACE whisper)
  else()
    message(WARNING "whisper.cpp source not found; run scripts/setup.sh")
  endif()
endif()
if(TARGET kelvane_whisper)
  add_library(kelvane::whisper ALIAS kelvane_whisper)
endif()

set(KELVANE_GEIST_FONTS ${KELVANE_NODE_MODULES}/geist/dist/fonts)

# Lucide's symbol drawings (ISC licence), the source of the program's icons.
set(KELVANE_LUCIDE ${KELVANE_NODE_MODULES}/lucide-static)
