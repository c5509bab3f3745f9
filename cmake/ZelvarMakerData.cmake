# The maker's data shown by the About box and the main window's web link.
# Set them when configuring, for example
#   cmake -S . -B build -DZELVAR_MAKER_NAME="Jana Nováková" -DZELVAR_EMAIL=jana@example.sk
# The defaults are placeholders that name nobody (but the year, which is
# one).
set(zelvar_maker_placeholders
    ZELVAR_MAKER_NAME "Zelvar"
    ZELVAR_WEB_NAME "example.org"
    ZELVAR_WEB_ADDRESS "https://example.org/"
    ZELVAR_EMAIL "info@example.org")
set(ZELVAR_MAKER_NAME "Zelvar" CACHE STRING "The maker's name in the About box")
set(ZELVAR_MAKER_YEAR "2025" CACHE STRING "The year after the maker's name in the About box")
set(ZELVAR_WEB_NAME "example.org" CACHE STRING "The web site name shown by the main window's link")
set(ZELVAR_WEB_ADDRESS "https://example.org/" CACHE STRING "The address the web link opens")
set(ZELVAR_EMAIL "info@example.org" CACHE STRING "The e-mail address of the About box's mail link")

# Packages to hand out must name their maker: the release command
# (scripts/release.sh) sets this unless told to make them with placeholders.
option(ZELVAR_REFUSE_PLACEHOLDER_MAKER "Stop while the maker's data hold a placeholder" OFF)
if(ZELVAR_REFUSE_PLACEHOLDER_MAKER)
    set(placeholders_left "")
    while(zelvar_maker_placeholders)
        list(POP_FRONT zelvar_maker_placeholders variable placeholder)
        if("${${variable}}" STREQUAL "${placeholder}")
            list(APPEND placeholders_left "${variable}=${placeholder}")
        endif()
    endwhile()
    if(placeholders_left)
        list(JOIN placeholders_left ", " placeholders_left)
        message(FATAL_ERROR "The maker's data still hold placeholders: ${placeholders_left}. "
                            "Give the maker's own.")
    endif()
endif()

# The values end up in C++ string literals: escape what would end or bend them.
function(zelvar_cxx_string_literal out value)
    string(REPLACE "\\" "\\\\" value "${value}")
    string(REPLACE "\"" "\\\"" value "${value}")
    string(REPLACE "\n" "\\n" value "${value}")
    set(${out} "\"${value}\"" PARENT_SCOPE)
endfunction()

zelvar_cxx_string_literal(ZELVAR_MAKER_NAME_LITERAL "${ZELVAR_MAKER_NAME}")
zelvar_cxx_string_literal(ZELVAR_MAKER_YEAR_LITERAL "${ZELVAR_MAKER_YEAR}")
zelvar_cxx_string_literal(ZELVAR_WEB_NAME_LITERAL "${ZELVAR_WEB_NAME}")
zelvar_cxx_string_literal(ZELVAR_WEB_ADDRESS_LITERAL "${ZELVAR_WEB_ADDRESS}")
zelvar_cxx_string_literal(ZELVAR_EMAIL_LITERAL "${ZELVAR_EMAIL}")

# Included as "generated/maker_data.h" with the build tree on the include path.
set(ZELVAR_GENERATED_DIR "${PROJECT_BINARY_DIR}/generated")
configure_file("${PROJECT_SOURCE_DIR}/qt/ui/maker_data.h.in"
               "${ZELVAR_GENERATED_DIR}/generated/maker_data.h" @ONLY)
