# Plays GAME on INPUT under the frozen CLOCK, FAKETIME_LIBRARY preloaded, and writes what it
# printed to OUTPUT as a C++ raw string literal, for the floor to include.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env TZ=UTC FAKETIME=${CLOCK} LD_PRELOAD=${FAKETIME_LIBRARY} ${GAME}
  INPUT_FILE ${INPUT}
  OUTPUT_VARIABLE transcript
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${GAME} ended with ${status} on ${INPUT}")
endif()
file(WRITE ${OUTPUT} "R\"transcript(${transcript})transcript\"\n")
