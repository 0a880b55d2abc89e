# The manual page as plain text: no bold, underline or other terminal escapes, 78
# columns, so any browser shows it as it is.
#   cmake -DGROFF=<groff> -DIN=<tarvone.1> -DOUT=<manual.txt> -P manual_text.cmake
execute_process(
  COMMAND ${GROFF} -man -Tutf8 -P-cbou -rLL=78n ${IN}
  OUTPUT_FILE ${OUT}
  RESULT_VARIABLE rc
  ERROR_VARIABLE errors)
if(NOT rc EQUAL 0)
  file(REMOVE ${OUT})
  message(FATAL_ERROR "groff could not set ${IN} as text (status ${rc}): ${errors}")
endif()
if(errors)
  message(WARNING "groff on ${IN}: ${errors}")
endif()
