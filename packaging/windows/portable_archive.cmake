# cmake -DZIP=zip -DOUTPUT=x.zip -DPROGRAM=Zelvar.exe -DREADME=README.txt -DEPOCH=seconds
#       -P portable_archive.cmake
#
# The portable archive: Zelvar.exe and README.txt, in that order, both dated
# EPOCH and readable by all, without the extra fields in which zip keeps
# owners and access times, the dates in UTC: the same files make the same
# archive on any machine and in any time zone.
get_filename_component(output_name "${OUTPUT}" NAME)
set(stage "${OUTPUT}.files")
file(REMOVE_RECURSE "${stage}")
file(MAKE_DIRECTORY "${stage}")
file(COPY_FILE "${PROGRAM}" "${stage}/Zelvar.exe")
file(COPY_FILE "${README}" "${stage}/README.txt")
set(names Zelvar.exe README.txt)
file(CHMOD "${stage}/Zelvar.exe" "${stage}/README.txt"
     PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
execute_process(COMMAND touch --no-create "--date=@${EPOCH}" ${names}
                WORKING_DIRECTORY "${stage}" COMMAND_ERROR_IS_FATAL ANY)
# zip adds to an archive that is there.
file(REMOVE "${OUTPUT}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC
                        "${ZIP}" -X -D -q -9 "${OUTPUT}" ${names}
                WORKING_DIRECTORY "${stage}" COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE "${stage}")
