# Writes OUTPUT, a C++ header that holds the regions of SOURCE between the
# lines "// code panel: begin..." and "// code panel: end", each with the
# number of its first line, so that the learner tools show the library's own
# insertion code; and the marks inside them, each naming the source line
# after it:
#   // code panel: function NAME   the next line opens function NAME, which
#                                  runs to the next such mark or the region's end
#   // code panel: line NAME       the next line is the one the tools call NAME
# LINES lists the line names the tools need, separated by commas. Fails when SOURCE has no region,
# a region is not closed, a region holds a character outside ASCII, a mark
# is not one of these, or a line name of LINES is marked other than once.
# Nothing but the marks tells where a line or a function is. Run at build
# time by steps/CMakeLists.txt.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" LINES "${LINES}")
set(begin_mark "// code panel: begin")
set(end_mark "// code panel: end")
set(mark "// code panel: ")
file(READ ${SOURCE} content)
set(text "// Made at build time from ${SOURCE_NAME}; do not edit.\n")
string(APPEND text "#ifndef RBTREE_STEPS_CODE_REGIONS_HPP\n#define RBTREE_STEPS_CODE_REGIONS_HPP\n")
string(APPEND text "namespace steps {\nstruct CodeRegion {\n    int firstLine;\n    const char* text;\n};\n")
string(APPEND text "struct CodeMark {\n    const char* name;\n    int line;  // the marked line\n};\n")
string(APPEND text "inline constexpr char kCodeFile[] = \"${SOURCE_NAME}\";\n")
string(APPEND text "inline constexpr CodeRegion kCodeRegions[] = {\n")

# The number of line breaks in `string`, into `out`.
function(count_breaks string out)
  string(REGEX MATCHALL "\n" breaks "${string}")
  list(LENGTH breaks count)
  set(${out} ${count} PARENT_SCOPE)
endfunction()

# Cuts `text` at `offset`: the rest into `rest_out`, the number of line
# breaks before the cut into `breaks_out`.
function(cut text offset rest_out breaks_out)
  string(SUBSTRING "${text}" 0 ${offset} passed)
  count_breaks("${passed}" count)
  string(SUBSTRING "${text}" ${offset} -1 rest)
  set(${rest_out} "${rest}" PARENT_SCOPE)
  set(${breaks_out} ${count} PARENT_SCOPE)
endfunction()

# Gathers the marks of a region that starts at line `first` into the lists
# line_marks and function_marks ("NAME=LINE" each) of the caller.
function(read_marks region first)
  set(rest "${region}")
  set(at_line ${first})
  while(TRUE)
    string(FIND "${rest}" "${mark}" at)
    if(at EQUAL -1)
      break()
    endif()
    cut("${rest}" ${at} rest count)
    math(EXPR at_line "${at_line} + ${count}")
    string(FIND "${rest}" "\n" eol)
    if(eol EQUAL -1)
      message(FATAL_ERROR "${SOURCE_NAME}:${at_line}: a code panel mark marks no line")
    endif()
    string(SUBSTRING "${rest}" 0 ${eol} words)
    string(LENGTH "${mark}" skip)
    string(SUBSTRING "${words}" ${skip} -1 words)
    math(EXPR marked "${at_line} + 1")
    if(words MATCHES "^line ([a-z-]+)$")
      list(APPEND line_marks "${CMAKE_MATCH_1}=${marked}")
    elseif(words MATCHES "^function ([A-Za-z_:]+)$")
      list(APPEND function_marks "${CMAKE_MATCH_1}=${marked}")
    else()
      message(FATAL_ERROR "${SOURCE_NAME}:${at_line}: '${mark}${words}' is no code panel mark "
        "(known: 'line NAME', 'function NAME')")
    endif()
    math(EXPR eol "${eol} + 1")
    cut("${rest}" ${eol} rest count)
    math(EXPR at_line "${at_line} + ${count}")
  endwhile()
  set(line_marks "${line_marks}" PARENT_SCOPE)
  set(function_marks "${function_marks}" PARENT_SCOPE)
endfunction()

set(rest "${content}")
set(line 1)
set(regions 0)
set(line_marks "")
set(function_marks "")
while(TRUE)
  string(FIND "${rest}" "${begin_mark}" at)
  if(at EQUAL -1)
    break()
  endif()
  # Skip to the line after the begin mark, counting the lines passed.
  string(SUBSTRING "${rest}" ${at} -1 rest_from_mark)
  string(FIND "${rest_from_mark}" "\n" eol)
  math(EXPR skip "${at} + ${eol} + 1")
  cut("${rest}" ${skip} rest count)
  math(EXPR line "${line} + ${count}")
  string(FIND "${rest}" "${end_mark}" stop)
  if(stop EQUAL -1)
    message(FATAL_ERROR "${SOURCE_NAME}: a '${begin_mark}' near line ${line} has no '${end_mark}'")
  endif()
  string(SUBSTRING "${rest}" 0 ${stop} region)
  string(FIND "${region}" "${begin_mark}" nested)
  if(NOT nested EQUAL -1)
    message(FATAL_ERROR "${SOURCE_NAME}: a '${begin_mark}' near line ${line} is not closed before the next")
  endif()
  # The pages show this text, and they are ASCII throughout (web/ascii.cmake).
  if(region MATCHES "[^\t\n\r -~]")
    message(FATAL_ERROR "${SOURCE_NAME}: the code panel's region from line ${line} holds a character outside ASCII")
  endif()
  read_marks("${region}" ${line})
  string(APPEND text "    {${line}, R\"rbtree_code(${region})rbtree_code\"},\n")
  math(EXPR regions "${regions} + 1")
  count_breaks("${region}" count)
  math(EXPR line "${line} + ${count}")
  string(SUBSTRING "${rest}" ${stop} -1 rest)
endwhile()
if(regions EQUAL 0)
  message(FATAL_ERROR "${SOURCE_NAME} marks no code for the code panel ('${begin_mark}' ... '${end_mark}')")
endif()
string(APPEND text "};\n")

# Each line the tools need, marked exactly once; no mark names another.
foreach(entry IN LISTS line_marks)
  string(REGEX REPLACE "=.*" "" name "${entry}")
  if(NOT name IN_LIST LINES)
    message(FATAL_ERROR "${SOURCE_NAME}: '${mark}line ${name}' names no line the code panel "
      "needs (these are: ${LINES})")
  endif()
endforeach()
string(APPEND text "inline constexpr CodeMark kCodeLines[] = {\n")
foreach(name IN LISTS LINES)
  set(found "")
  foreach(entry IN LISTS line_marks)
    if(entry MATCHES "^${name}=([0-9]+)$")
      list(APPEND found ${CMAKE_MATCH_1})
    endif()
  endforeach()
  list(LENGTH found times)
  if(times EQUAL 0)
    message(FATAL_ERROR "${SOURCE_NAME}: no '${mark}line ${name}' mark: the code panel "
      "needs it on the line above the one it lights")
  elseif(times GREATER 1)
    string(REPLACE ";" ", " at "${found}")
    message(FATAL_ERROR "${SOURCE_NAME}: '${mark}line ${name}' marks ${times} lines "
      "(${at}): the code panel lights one")
  endif()
  string(APPEND text "    {\"${name}\", ${found}},\n")
endforeach()
if(NOT function_marks)
  message(FATAL_ERROR "${SOURCE_NAME}: no '${mark}function NAME' mark: the code panel "
    "names the function of each line by them")
endif()
string(APPEND text "};\ninline constexpr CodeMark kCodeFunctions[] = {\n")
foreach(entry IN LISTS function_marks)
  string(REGEX MATCH "^(.*)=([0-9]+)$" matched "${entry}")
  string(APPEND text "    {\"${CMAKE_MATCH_1}\", ${CMAKE_MATCH_2}},\n")
endforeach()
string(APPEND text "};\n}  // namespace steps\n#endif\n")
file(WRITE ${OUTPUT}.new "${text}")
configure_file(${OUTPUT}.new ${OUTPUT} COPYONLY)
