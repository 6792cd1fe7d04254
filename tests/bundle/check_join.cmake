# Joins joins/main.js with BUNDLE into OUTPUT and holds the script against
# joins/expected.js, and its depfile against the three modules read.
#   cmake -DBUNDLE=bundle.cmake -DOUTPUT=FILE -P check_join.cmake
set(joins ${CMAKE_CURRENT_LIST_DIR}/joins)
execute_process(
  COMMAND ${CMAKE_COMMAND} -DOUTPUT=${OUTPUT} -DDEPFILE=${OUTPUT}.d -P ${BUNDLE} ${joins}/main.js
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "the bundler refused joins/main.js")
endif()
file(READ ${OUTPUT} joined)
file(READ ${joins}/expected.js expected)
if(NOT joined STREQUAL expected)
  message(FATAL_ERROR "${OUTPUT} differs from joins/expected.js")
endif()
file(READ ${OUTPUT}.d depended)
set(modules "${joins}/units.js \\\n  ${joins}/shapes/square.js \\\n  ${joins}/main.js")
if(NOT depended STREQUAL "${OUTPUT}: \\\n  ${modules}\n")
  message(FATAL_ERROR "${OUTPUT}.d names other modules than the three joined:\n${depended}")
endif()
