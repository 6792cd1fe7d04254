# Writes OUTPUT, one classic script made of the ES modules named after the
# script's own path on the command line, in that order (each after the
# modules it imports): their single-line `import {...} from '...';` lines
# dropped, `export` dropped from their declarations, the whole in a strict
# function of its own. The page then needs no module loader and works from
# disk. Run at build time:
#   cmake -DOUTPUT=FILE -P bundle.cmake MODULE...
include(${CMAKE_CURRENT_LIST_DIR}/ascii.cmake)
set(modules)
math(EXPR last "${CMAKE_ARGC} - 1")
set(first_module ${CMAKE_ARGC})
foreach(i RANGE ${last})
  if(i GREATER_EQUAL first_module)
    list(APPEND modules "${CMAKE_ARGV${i}}")
  elseif(CMAKE_ARGV${i} STREQUAL "-P")
    math(EXPR first_module "${i} + 2")
  endif()
endforeach()

set(text "// Made at build time from the page's modules; do not edit.\n(function () {\n'use strict';\n")
foreach(module ${modules})
  file(READ ${module} content)
  rbtree_require_ascii(${module} "${content}")
  set(content "\n${content}")
  string(REGEX REPLACE "\nimport {[^}\n]*} from '[^'\n]*';" "" content "${content}")
  string(REGEX REPLACE "\nexport (class|function|const|let) " "\n\\1 " content "${content}")
  if(content MATCHES "\n(import|export)[ {*]")
    message(FATAL_ERROR "${module}: an import or export that bundle.cmake cannot join")
  endif()
  string(APPEND text "${content}")
endforeach()
string(APPEND text "}());\n")
file(WRITE ${OUTPUT}.new "${text}")
configure_file(${OUTPUT}.new ${OUTPUT} COPYONLY)
