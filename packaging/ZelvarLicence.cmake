# The licence as the packages carry it: the project's LICENSE (MIT) with the
# maker of this build (ZELVAR_MAKER_YEAR, ZELVAR_MAKER_NAME) as the copyright
# holder in its "Copyright (c) ..." line.
#
#   zelvar_licence_text(OUT)               the text, with LF line ends
#   zelvar_write_if_changed(PATH CONTENT)  writes a file made when configuring
#   ZELVAR_LICENCE_NAME                    its SPDX name, for the AppStream metainfo
set(ZELVAR_LICENCE_NAME "MIT")
set(ZELVAR_LICENCE_SOURCE "${PROJECT_SOURCE_DIR}/LICENSE")
# Read at configure time: a changed LICENSE configures again.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${ZELVAR_LICENCE_SOURCE}")

function(zelvar_licence_text out)
    file(READ "${ZELVAR_LICENCE_SOURCE}" text)
    string(REPLACE "\r\n" "\n" text "${text}")
    string(REGEX MATCH "\nCopyright \\(c\\) [^\n]*" line "${text}")
    if(NOT line)
        message(FATAL_ERROR "${ZELVAR_LICENCE_SOURCE} has no line \"Copyright (c) ...\"")
    endif()
    string(REPLACE "${line}" "\nCopyright (c) ${ZELVAR_MAKER_YEAR} ${ZELVAR_MAKER_NAME}"
           text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Only a changed file is written again: what is made from it is then not
# made again at each configure.
function(zelvar_write_if_changed path content)
    file(WRITE "${path}.new" "${content}")
    file(COPY_FILE "${path}.new" "${path}" ONLY_IF_DIFFERENT)
    file(REMOVE "${path}.new")
endfunction()
