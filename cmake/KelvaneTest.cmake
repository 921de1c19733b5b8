# kelvane_add_test(<subsystem>.<topic> SOURCES ... LIBS ...)
# Each test runs offscreen in a fresh home of its own (settings, application data and
# documents), so no test touches the real user's library.
set(KELVANE_TEST_LAUNCHER ${CMAKE_SOURCE_DIR}/cmake/run-test.sh)

function(kelvane_add_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  string(REPLACE "." "_" target "tst_${name}")
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE Qt6::Test ${ARG_LIBS})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  kelvane_apply_flags(${target})
  add_test(NAME ${name} COMMAND ${KELVANE_TEST_LAUNCHER} $<TARGET_FILE:${target}>)
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KELVANE_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}/data")
endfunction()
