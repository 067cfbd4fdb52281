# Writes the web edition's fonts afresh from Debian's fonts and the program's texts, and fails when
# they differ from the committed ones: a text that shows a character the fonts were cut without
# would fall back to another face. Arguments: -DMAKE=<make_web_fonts.py> -DFONTS=<web/fonts>
# -DOUT=<a folder for the fresh files>
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND /usr/bin/python3 ${MAKE} ${OUT} RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "make_web_fonts.py failed (${status}): ${errors}")
endif()
file(GLOB fresh RELATIVE ${OUT} ${OUT}/*)
file(GLOB committed RELATIVE ${FONTS} ${FONTS}/*)
if(NOT fresh STREQUAL committed)
  message(FATAL_ERROR "make_web_fonts.py now writes ${fresh}, where ${FONTS} holds ${committed}")
endif()
foreach(name IN LISTS fresh)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${FONTS}/${name} ${OUT}/${name} RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${FONTS}/${name} is not what make_web_fonts.py now writes (${OUT}/${name}): the texts "
      "or Debian's fonts changed. If the change is meant, write them again: /usr/bin/python3 tools/make/make_web_fonts.py")
  endif()
endforeach()
