# cmake -DSOURCE=file -DOUTPUT=copy -DEPOCH=seconds -P dated_copy.cmake
# or include() it for zelvar_dated_copy().
#
# A copy of a file dated EPOCH (seconds since 1970, UTC) and readable by
# all: the packages store their files' dates and modes, and the same files
# with the same dates make the same packages.
function(zelvar_dated_copy source output epoch)
    file(COPY_FILE "${source}" "${output}")
    file(CHMOD "${output}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    execute_process(COMMAND touch --no-create "--date=@${epoch}" "${output}"
                    COMMAND_ERROR_IS_FATAL ANY)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    zelvar_dated_copy("${SOURCE}" "${OUTPUT}" "${EPOCH}")
endif()
