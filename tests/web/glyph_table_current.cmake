# Regenerates the web edition's glyph table with the desktop's renderer and fails when it differs
# from the committed one. Arguments: -DBAKE=<bake_glyphs> -DTABLE=<committed file> -DOUT=<fresh file>
execute_process(COMMAND ${BAKE} OUTPUT_FILE ${OUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "bake_glyphs failed: ${status}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${TABLE} ${OUT} RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "The desktop now renders the texts differently from ${TABLE}; the web edition's "
    "text would not match. Compare it with ${OUT}, and if the change is meant, regenerate it: "
    "QT_QPA_PLATFORM=offscreen build/default/tools/bake_glyphs > platform/web/glyph_table.cpp")
endif()
