# cmake -DPYTHON=... -DSCRIPT=... -DOUT=... -DCOMMITTED=... -DFILES="a;b" -P ZelvarCompareDrawnFiles.cmake
# Draws the pictures with SCRIPT into OUT and compares each of FILES with the
# committed one in COMMITTED.
execute_process(COMMAND ${PYTHON} ${SCRIPT} ${OUT} RESULT_VARIABLE drawn)
if(NOT drawn EQUAL 0)
    message(FATAL_ERROR "the drawing script failed")
endif()
foreach(name ${FILES})
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${name} ${COMMITTED}/${name}
                    RESULT_VARIABLE different)
    if(NOT different EQUAL 0)
        get_filename_component(script_name ${SCRIPT} NAME)
        message(FATAL_ERROR "${name} differs from what scripts/${script_name} draws")
    endif()
endforeach()
