# Draws the icon into OUT and compares every file with the committed one.
execute_process(COMMAND ${PYTHON} ${SCRIPT} ${OUT} RESULT_VARIABLE drawn)
if(NOT drawn EQUAL 0)
    message(FATAL_ERROR "the drawing script failed")
endif()
foreach(name zelvar-16.png zelvar-32.png zelvar.svg)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${name} ${COMMITTED}/${name}
                    RESULT_VARIABLE different)
    if(NOT different EQUAL 0)
        message(FATAL_ERROR "${name} differs from what scripts/draw-app-icon.py draws")
    endif()
endforeach()
