# The tests of the Windows build: cross-built with GoogleTest from Debian's
# sources and run under Wine.
#
# zelvar_add_test(NAME <target> SOURCES <files...> LIBRARIES <targets...>)
#
# Builds one GoogleTest program and registers it with CTest as one test, run
# in the test run's Wine session (tests/win32/wine_session.py): the fixture
# wine_session_setup makes it with a fresh WINEPREFIX inside the build tree,
# wine_session_cleanup ends it and removes the prefix. Every test program
# thus shares one Wine session and one registry, and its tests run one after
# another inside the program, on a Wine desktop that is the program's alone.
#
# zelvar_add_wine_test(NAME <test> COMMAND <target> [args...]) registers any
# other command that runs a program of this build in that session.

# Without our warnings: GoogleTest is not ours to keep warning-clean. Its
# headers are system headers to the tests (SYSTEM).
get_directory_property(zelvar_compile_options COMPILE_OPTIONS)
set_directory_properties(PROPERTIES COMPILE_OPTIONS "")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
set_directory_properties(PROPERTIES COMPILE_OPTIONS "${zelvar_compile_options}")

set(ZELVAR_WINE_SESSION_SCRIPT "${PROJECT_SOURCE_DIR}/tests/win32/wine_session.py")
set(ZELVAR_WINE_SESSION "${CMAKE_BINARY_DIR}/wine-session")
# Each test program runs in a Wine desktop of its own, where no other program
# and no window manager moves the activation (tests/win32/support/own_desktop.cpp).
add_executable(own_desktop ${PROJECT_SOURCE_DIR}/tests/win32/support/own_desktop.cpp)
target_link_libraries(own_desktop PRIVATE zelvar_win32_platform)
target_link_options(own_desktop PRIVATE -municode)
set_target_properties(own_desktop PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/harness)
set(ZELVAR_OWN_DESKTOP "${CMAKE_BINARY_DIR}/harness/own_desktop.exe")
# Every test program made from here on runs in the session, on a desktop of
# its own.
set(CMAKE_CROSSCOMPILING_EMULATOR
    /usr/bin/python3 ${ZELVAR_WINE_SESSION_SCRIPT} run ${ZELVAR_WINE_SESSION}
    --own-desktop ${ZELVAR_OWN_DESKTOP})

add_test(NAME wine_session_setup
    COMMAND /usr/bin/python3 ${ZELVAR_WINE_SESSION_SCRIPT} setup ${ZELVAR_WINE_SESSION})
add_test(NAME wine_session_cleanup
    COMMAND /usr/bin/python3 ${ZELVAR_WINE_SESSION_SCRIPT} cleanup ${ZELVAR_WINE_SESSION})
set_tests_properties(wine_session_setup PROPERTIES FIXTURES_SETUP wine_session TIMEOUT 300)
set_tests_properties(wine_session_cleanup PROPERTIES FIXTURES_CLEANUP wine_session TIMEOUT 120)

function(zelvar_add_wine_test)
    cmake_parse_arguments(ARG "" "NAME" "COMMAND" ${ARGN})
    add_test(NAME ${ARG_NAME} COMMAND ${ARG_COMMAND})
    set_tests_properties(${ARG_NAME} PROPERTIES
        FIXTURES_REQUIRED wine_session
        LABELS wine
        TIMEOUT 300)
endfunction()

function(zelvar_add_test)
    cmake_parse_arguments(ARG "QT" "NAME" "SOURCES;LIBRARIES" ${ARGN})
    if(ARG_QT)
        message(FATAL_ERROR "${ARG_NAME}: the Windows build has no Qt")
    endif()
    add_executable(${ARG_NAME} ${ARG_SOURCES})
    target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBRARIES}
        GTest::gtest GTest::gmock GTest::gtest_main)
    zelvar_add_wine_test(NAME ${ARG_NAME} COMMAND ${ARG_NAME})
endfunction()
