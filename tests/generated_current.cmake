# Runs a tool that writes a committed source file and fails when what it writes now differs from
# that file. Arguments: -DBAKE=<tool> -DTABLE=<committed file> -DOUT=<fresh file>
#   -DWHY=<what a difference means> -DREGENERATE=<the command that writes the file again>
execute_process(COMMAND ${BAKE} OUTPUT_FILE ${OUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${BAKE} failed: ${status}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${TABLE} ${OUT} RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "${WHY} Compare ${TABLE} with ${OUT}; if the change is meant, write it again: ${REGENERATE}")
endif()
