# kelvane_add_test(<subsystem>.<topic> [TSAN] [PULSE] [KEYRING unlocked|absent] SOURCES ... LIBS ... [TIMEOUT s])
# TIMEOUT only guards against a hang, so it is generous: about ten times what the test takes
# on a CI machine whose cores are all busy. The default of 900 s covers tests of up to 90 s;
# a longer one names its own.
# Each test runs offscreen in a fresh home of its own (settings, application data and
# documents), so no test touches the real user's library.
# TSAN marks a test of threaded code: scripts/test.sh also runs it in a ThreadSanitizer
# build (KELVANE_TSAN=ON). There every test target is still defined, so a test's own
# CMake lines keep working, but only the marked ones are built (target tsan_tests) and run.
# PULSE gives the test real audio devices: cmake/run-test.sh starts a private PulseAudio
# server in the test's own runtime folder before the binary runs (Qt Multimedia connects
# once, when it is first used) and stops it afterwards, and sets QT_MEDIA_BACKEND=ffmpeg.
# Its sink "default_out" is the default output; a test adds and removes devices with
# `pactl load-module module-null-sink sink_name=<id>` / `pactl unload-module <n>` (the
# sink name is the QAudioDevice id) and sees where streams play in `pactl list sink-inputs`;
# tests/common/PulseSinks.h wraps these.
# KEYRING runs the test on a private session bus (dbus-run-session): "unlocked" with
# gnome-keyring-daemon serving an unlocked login keyring in the test's home, "absent" with
# no secret service at all. Other tests see no session bus.
set(KELVANE_TEST_LAUNCHER ${PROJECT_SOURCE_DIR}/cmake/run-test.sh)
if(NOT TARGET tsan_tests)
  add_custom_target(tsan_tests)
endif()

function(kelvane_add_test name)
  cmake_parse_arguments(ARG "TSAN;PULSE" "TIMEOUT;KEYRING" "SOURCES;LIBS" ${ARGN})
  string(REPLACE "." "_" target "tst_${name}")
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE Qt6::Test ${ARG_LIBS})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  kelvane_apply_flags(${target})
  if(KELVANE_TSAN AND NOT ARG_TSAN)
    set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL ON)
    return()
  endif()
  add_test(NAME ${name} COMMAND ${KELVANE_TEST_LAUNCHER} $<TARGET_FILE:${target}>)
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 900)
  endif()
  # QtTest's own watchdog (300 s a test function by default) would end a slow function on a
  # busy machine before the hang guard above: it gets the same bound.
  # A fresh clone has no record of how long each test took, so ctest would start them in
  # the order they are listed; the bound orders them instead, the longest first, so the
  # slowest test does not start last and decide when the run ends.
  math(EXPR cost "${ARG_TIMEOUT} / 10")
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT} COST ${cost}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KELVANE_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}/data;QTEST_FUNCTION_TIMEOUT=${ARG_TIMEOUT}000")
  if(ARG_PULSE)
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT KELVANE_TEST_PULSE=1)
  endif()
  if(ARG_KEYRING)
    if(NOT ARG_KEYRING MATCHES "^(unlocked|absent)$")
      message(FATAL_ERROR "kelvane_add_test(${name}): KEYRING is unlocked or absent")
    endif()
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT KELVANE_TEST_KEYRING=${ARG_KEYRING})
  endif()
  if(ARG_TSAN)
    set_tests_properties(${name} PROPERTIES LABELS tsan)
    add_dependencies(tsan_tests ${target})
  endif()
  if(KELVANE_TSAN)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/common/TsanForks.cpp)
  endif()
endfunction()

# kelvane_use_test_data(<test> <folder under tests/>): the test reads another folder's data,
# such as the import tests' zip writer. A no-op where the test is not defined (ThreadSanitizer).
function(kelvane_use_test_data name folder)
  if(TEST ${name})
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "KELVANE_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/${folder}/data")
  endif()
endfunction()

# A test that reads the program's texts through its catalogues: English for the counted texts
# ("1 song", "2 songs"), as the program installs at start, or another language
# (tests/common/ProgramCatalogue.h).
function(kelvane_test_catalogues target)
  target_compile_definitions(${target} PRIVATE
    KELVANE_TRANSLATIONS_DIR="$<TARGET_FILE_DIR:kelvane>/translations")
  add_dependencies(${target} kelvane_translations)
endfunction()
