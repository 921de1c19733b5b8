# Flags every target of the project's own code shares. Third-party code is built
# without them so a sanitizer run reports our faults only.
set(KELVANE_SOURCE_ROOT ${PROJECT_SOURCE_DIR}/src)

function(kelvane_apply_flags target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_URL_CAST_FROM_STRING)
  if(KELVANE_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  if(KELVANE_TSAN)
    target_compile_options(${target} PRIVATE -fsanitize=thread -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=thread)
  endif()
  if(KELVANE_FUZZ)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link,address,undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# kelvane_add_library(<name> SOURCES ... LIBS ...): one subsystem, target kelvane_<name>.
function(kelvane_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(kelvane_${name} SHARED ${ARG_SOURCES})
  add_library(kelvane::${name} ALIAS kelvane_${name})
  target_include_directories(kelvane_${name} PUBLIC ${KELVANE_SOURCE_ROOT})
  target_link_libraries(kelvane_${name} PUBLIC ${ARG_LIBS})
  kelvane_apply_flags(kelvane_${name})
endfunction()
