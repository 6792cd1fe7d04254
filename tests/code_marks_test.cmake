# The code panel finds its lines by marks alone: the source as it is passes,
# and a copy with a needed mark removed, doubled or misspelt stops the
# build with a message that names the mark. Run by ctest with SOURCE (the
# library's source), EXTRACT (steps/extract_code.cmake), LINES (the marks
# the tools need, comma-separated) and WORK (a scratch directory).
cmake_minimum_required(VERSION 3.25)
file(READ ${SOURCE} source)
set(mark "// code panel: line first-rotation\n")
string(FIND "${source}" "${mark}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${SOURCE} has no '${mark}': this test's premise is gone")
endif()

# Runs the extraction on `text`; `expected` is the start of its error
# message, or "" when it must succeed.
function(extract case text expected)
  set(copy ${WORK}/${case}.cpp)
  file(WRITE ${copy} "${text}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DOUTPUT=${WORK}/${case}.hpp -DSOURCE=${copy}
      -DSOURCE_NAME=${case}.cpp -DLINES=${LINES} -P ${EXTRACT}
    RESULT_VARIABLE failed ERROR_VARIABLE error)
  # CMake wraps its messages: compare them as one line.
  string(REGEX REPLACE "[ \n]+" " " error "${error}")
  if(expected STREQUAL "")
    if(failed)
      message(FATAL_ERROR "${case}: the extraction failed: ${error}")
    endif()
    file(READ ${WORK}/${case}.hpp header)
    if(NOT header MATCHES "{\"first-rotation\", [0-9]+}")
      message(FATAL_ERROR "${case}: the header names no first-rotation line")
    endif()
  elseif(NOT failed)
    message(FATAL_ERROR "${case}: the extraction passed, but should have said: ${expected}")
  elseif(NOT error MATCHES "${expected}")
    message(FATAL_ERROR "${case}: the extraction failed, but said '${error}' and not '${expected}'")
  endif()
  message(STATUS "${case}: as expected")
endfunction()

extract(as_is "${source}" "")
string(REPLACE "${mark}" "" missing "${source}")
extract(missing "${missing}" "missing.cpp: no '// code panel: line first-rotation' mark")
string(REPLACE "${mark}" "${mark}${mark}" doubled "${source}")
extract(doubled "${doubled}" "doubled.cpp: '// code panel: line first-rotation' marks 2 lines")
string(REPLACE "${mark}" "// code panel: line first-rotaton\n" misspelt "${source}")
extract(misspelt "${misspelt}" "misspelt.cpp: '// code panel: line first-rotaton' names no line")
string(REPLACE "${mark}" "// code panel: lines first-rotation\n" unknown "${source}")
extract(unknown "${unknown}" "unknown.cpp:[0-9]+: '// code panel: lines first-rotation' is no code panel mark")
# The statements that change the tree are needed as much as the trace lines.
foreach(name IN ITEMS flip second-rotation rotation-at-root root-black link-root link-left link-right)
  set(changing "// code panel: line ${name}\n")
  string(FIND "${source}" "${changing}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${SOURCE} has no '${changing}': this test's premise is gone")
  endif()
  string(REPLACE "${changing}" "" missing "${source}")
  extract(missing_${name} "${missing}" "missing_${name}.cpp: no '// code panel: line ${name}' mark")
  string(REPLACE "${changing}" "${changing}${changing}" doubled "${source}")
  extract(doubled_${name} "${doubled}"
    "doubled_${name}.cpp: '// code panel: line ${name}' marks 2 lines")
endforeach()
string(REGEX REPLACE "// code panel: function [^\n]*\n" "" no_functions "${source}")
extract(no_functions "${no_functions}" "no_functions.cpp: no '// code panel: function NAME' mark")
