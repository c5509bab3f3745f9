# zelvar_add_test(NAME <target> SOURCES <files...> LIBRARIES <targets...> [QT]
#                 [ENVIRONMENT VAR=value...] [LAUNCHER command...])
#
# Builds one GoogleTest executable and registers each of its tests with CTest.
# Every test runs with its own configuration folder and runtime folder inside
# the build tree, and with the system bus pointed at nothing, so that no test
# can ever read the user's settings or reach the real login manager.
# QT tests get a QApplication on the offscreen platform. ENVIRONMENT adds
# variables of the test's own (QT_SCALE_FACTOR=2, for instance). LAUNCHER is
# a command that the test program runs under (unshare, for instance).
include(GoogleTest)

set(ZELVAR_TEST_HOME "${CMAKE_BINARY_DIR}/test-home")
file(MAKE_DIRECTORY "${ZELVAR_TEST_HOME}/config" "${ZELVAR_TEST_HOME}/runtime")
file(CHMOD "${ZELVAR_TEST_HOME}/runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

set(ZELVAR_TEST_ENVIRONMENT
    "XDG_CONFIG_HOME=${ZELVAR_TEST_HOME}/config"
    "XDG_RUNTIME_DIR=${ZELVAR_TEST_HOME}/runtime"
    "DBUS_SYSTEM_BUS_ADDRESS=unix:path=${ZELVAR_TEST_HOME}/no-system-bus"
    "DBUS_SESSION_BUS_ADDRESS=disabled:"
    "ASAN_OPTIONS=detect_leaks=1"
    "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/support/lsan.supp"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")

function(zelvar_add_test)
    cmake_parse_arguments(ARG "QT" "NAME" "SOURCES;LIBRARIES;ENVIRONMENT;LAUNCHER" ${ARGN})
    add_executable(${ARG_NAME} ${ARG_SOURCES})
    target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBRARIES} GTest::gtest GTest::gmock)
    set(environment ${ZELVAR_TEST_ENVIRONMENT} ${ARG_ENVIRONMENT})
    if(ARG_QT)
        set_target_properties(${ARG_NAME} PROPERTIES AUTOMOC ON)
        target_link_libraries(${ARG_NAME} PRIVATE zelvar_qt_test_main Qt6::Test)
        list(APPEND environment "QT_QPA_PLATFORM=offscreen")
    else()
        target_link_libraries(${ARG_NAME} PRIVATE GTest::gtest_main)
    endif()
    # The environment goes in through a launcher rather than the ENVIRONMENT
    # property: gtest_discover_tests (CMake 3.25) hands a list-valued property
    # on as separate arguments, so only its first entry would arrive and the
    # system bus would not be redirected. The launcher also covers the run
    # that lists the tests.
    set_target_properties(${ARG_NAME} PROPERTIES
        CROSSCOMPILING_EMULATOR "${CMAKE_COMMAND};-E;env;${environment};${ARG_LAUNCHER}")
    gtest_discover_tests(${ARG_NAME} DISCOVERY_MODE PRE_TEST)
endfunction()

# zelvar_add_desktop_test(NAME <test> SCRIPT <file.py> [PROGRAMS VAR=target...])
#
# Registers a Python test script that builds its own desktop with
# tests/integration/zelvar_desktop.py. Each VAR=target hands the script the
# path of a built program in the environment variable VAR. The script runs
# with the same environment as every other test, so that even a mistake in it
# cannot reach the user's settings or the real system bus.
set(ZELVAR_DESKTOP_HARNESS_DIR "${CMAKE_SOURCE_DIR}/tests/integration")

function(zelvar_add_desktop_test)
    cmake_parse_arguments(ARG "" "NAME;SCRIPT" "PROGRAMS" ${ARGN})
    set(environment ${ZELVAR_TEST_ENVIRONMENT}
        "PYTHONPATH=${ZELVAR_DESKTOP_HARNESS_DIR}"
        # No __pycache__ folders in the source tree.
        "PYTHONDONTWRITEBYTECODE=1")
    foreach(program IN LISTS ARG_PROGRAMS)
        string(REPLACE "=" ";" parts "${program}")
        list(GET parts 0 variable)
        list(GET parts 1 target)
        list(APPEND environment "${variable}=$<TARGET_FILE:${target}>")
    endforeach()
    add_test(NAME ${ARG_NAME} COMMAND /usr/bin/python3 ${ARG_SCRIPT})
    set_tests_properties(${ARG_NAME} PROPERTIES
        ENVIRONMENT "${environment}"
        LABELS desktop
        TIMEOUT 300)
endfunction()
