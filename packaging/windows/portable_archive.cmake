# cmake -DZIP=zip -DOUTPUT=x.zip -DPROGRAM=Zelvar.exe -DREADME=README.txt
#       -DLICENCE=LICENSE.txt -DEPOCH=seconds -P portable_archive.cmake
#
# The portable archive: Zelvar.exe, README.txt and LICENSE.txt, in that order, all dated
# EPOCH and readable by all, without the extra fields in which zip keeps
# owners and access times, the dates in UTC: the same files make the same
# archive on any machine and in any time zone.
include("${CMAKE_CURRENT_LIST_DIR}/dated_copy.cmake")
set(stage "${OUTPUT}.files")
file(REMOVE_RECURSE "${stage}")
file(MAKE_DIRECTORY "${stage}")
zelvar_dated_copy("${PROGRAM}" "${stage}/Zelvar.exe" "${EPOCH}")
zelvar_dated_copy("${README}" "${stage}/README.txt" "${EPOCH}")
zelvar_dated_copy("${LICENCE}" "${stage}/LICENSE.txt" "${EPOCH}")
# zip adds to an archive that is there.
file(REMOVE "${OUTPUT}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC
                        "${ZIP}" -X -D -q -9 "${OUTPUT}" Zelvar.exe README.txt LICENSE.txt
                WORKING_DIRECTORY "${stage}" COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE "${stage}")
