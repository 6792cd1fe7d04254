# Writes OUTPUT, a C++ header with the lessons of JSON (lessons.json): its
# whole text (kLessonsJson), which the page carries for the lessons' words,
# and each lesson's keys (kLessonKeys), which rbtree-show inserts to record
# the lesson's steps. One file holds both, so the words and the keys that
# the words speak of cannot come apart. Run at build time:
#   cmake -DJSON=lessons.json -DOUTPUT=FILE -P data.cmake
cmake_policy(VERSION 3.25)
# One raw string literal: compilers need support them only up to 65,536 bytes.
set(most_bytes 60000)
file(READ ${JSON} text)
string(LENGTH "${text}" bytes)
if(bytes GREATER most_bytes)
  message(FATAL_ERROR "${JSON}: ${bytes} bytes, past the ${most_bytes} that one literal may hold")
endif()
string(JSON count ERROR_VARIABLE error LENGTH "${text}" lessons)
if(error)
  message(FATAL_ERROR "${JSON}: ${error}")
endif()
set(keys "")
set(arrays "")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON length LENGTH "${text}" lessons ${i} keys)
  if(length EQUAL 0)
    message(FATAL_ERROR "${JSON}: lesson ${i} has no keys")
  endif()
  math(EXPR last_key "${length} - 1")
  set(lesson "")
  foreach(k RANGE ${last_key})
    string(JSON key GET "${text}" lessons ${i} keys ${k})
    if(NOT key MATCHES "^-?[0-9]+$")
      message(FATAL_ERROR "${JSON}: lesson ${i}: key ${k} is not a whole number: ${key}")
    endif()
    list(APPEND lesson ${key})
  endforeach()
  list(JOIN lesson ", " lesson)
  string(APPEND arrays "inline constexpr int kKeys${i}[] = {${lesson}};\n")
  string(APPEND keys "    {kKeys${i}, std::size(kKeys${i})},\n")
endforeach()
set(header "// Made at build time from web/lessons/lessons.json; do not edit.
#ifndef RBTREE_LESSONS_DATA_HPP
#define RBTREE_LESSONS_DATA_HPP
#include <cstddef>
#include <iterator>
#include <string_view>
namespace lessons {
inline constexpr std::string_view kLessonsJson = R\"rbtree_lessons(${text})rbtree_lessons\";
// Constants, not containers: nothing is allocated before main.
struct LessonKeys {
    const int* keys;
    std::size_t count;
};
${arrays}inline constexpr LessonKeys kLessonKeys[] = {
${keys}};
}  // namespace lessons
#endif
")
file(WRITE ${OUTPUT}.new "${header}")
configure_file(${OUTPUT}.new ${OUTPUT} COPYONLY)
