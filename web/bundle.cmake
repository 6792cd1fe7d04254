# Writes OUTPUT, one classic script made of ES modules: the entry modules
# named after the script's own path on the command line and every module
# they import, directly or not, each once and after the modules it imports.
# Their `import {a, b} from './x.js';` statements are dropped (their lines
# left empty, so that messages and the script keep the modules' lines),
# `export` is taken off their declarations, and the whole is put in a strict
# function of its own: the page then needs no module loader and works from
# disk.
#
# The modules then share one scope, so what cannot be joined that way stops
# the build with the module and line: an import that renames
# (`{a as b}`), a name declared at the top level of two modules, a name
# imported from a module that does not export it, an import cycle, and any
# other form of import or export. A top-level declaration starts its line
# (`function f`, `class C`, `const x`, each with or without `export`); an
# indented one belongs to a block.
#
# DEPFILE, if given, is written with every module read, so that the build
# joins the script again when any of them changes. Run at build time:
#   cmake -DOUTPUT=FILE [-DDEPFILE=FILE] -P bundle.cmake ENTRY...
cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/ascii.cmake)
set(identifier "[A-Za-z_$][A-Za-z0-9_$]*")
set(import_statement "\nimport {[^}]*} from '[^'\n]*'")
set(declaration "async function|function|class|const|let|var")

# Stops the build: WHY, at OFFSET of TEXT, the content of MODULE after a
# leading line end (so the line of OFFSET is one more than the line ends
# before it).
function(bundle_refuse module text offset why)
  string(SUBSTRING "${text}" 0 ${offset} before)
  string(REGEX MATCHALL "\n" lines "${before}")
  list(LENGTH lines line)
  message(FATAL_ERROR "${module}:${line}: ${why}")
endfunction()

# Stops the build at the first match of PATTERN in TEXT, if any.
function(bundle_refuse_match module text pattern why)
  string(REGEX MATCH "${pattern}" found "${text}")
  if(found)
    string(FIND "${text}" "${found}" at)
    math(EXPR at "${at} + 1")
    bundle_refuse(${module} "${text}" ${at} "${why}")
  endif()
endfunction()

# Reads MODULE and, first, the modules it imports (CHAIN: the modules whose
# imports lead here), then appends it to the global property bundle_order
# and keeps its text, ready to join, in bundle_text:MODULE.
function(bundle_visit module chain)
  get_property(order GLOBAL PROPERTY bundle_order)
  if(module IN_LIST order)
    return()
  endif()
  list(APPEND chain ${module})
  list(FIND chain ${module} first)
  list(LENGTH chain length)
  math(EXPR last "${length} - 1")
  if(first LESS last)
    list(SUBLIST chain ${first} -1 cycle)
    list(JOIN cycle " -> " cycle)
    message(FATAL_ERROR "an import cycle, which one scope cannot order: ${cycle}")
  endif()

  file(READ ${module} text)
  rbtree_require_ascii(${module} "${text}")
  set(text "\n${text}")
  get_filename_component(dir ${module} DIRECTORY)

  # What it imports, and from where.
  set(dependencies)
  set(wanted)
  string(REGEX MATCHALL "${import_statement}" imports "${text}")
  foreach(statement IN LISTS imports)
    string(FIND "${text}" "${statement}" at)
    math(EXPR at "${at} + 1")
    string(REGEX MATCH "{([^}]*)} from '([^']*)'" parts "${statement}")
    set(from "${CMAKE_MATCH_2}")
    string(REPLACE "," ";" names "${CMAKE_MATCH_1}")
    if(NOT from MATCHES "^\\.\\.?/.*\\.js$")
      bundle_refuse(${module} "${text}" ${at}
        "imports from '${from}': only a path relative to the module, ending in .js, can be joined")
    endif()
    get_filename_component(dependency "${from}" ABSOLUTE BASE_DIR "${dir}")
    if(NOT EXISTS "${dependency}")
      bundle_refuse(${module} "${text}" ${at} "imports from '${from}', which is not there")
    endif()
    list(APPEND dependencies "${dependency}")
    string(REGEX REPLACE "[^\n]" "" line_ends "${statement}")
    string(REPLACE "${statement};" "${line_ends}" text "${text}")
    foreach(name IN LISTS names)
      string(STRIP "${name}" name)
      if(name MATCHES "^${identifier}$")
        list(APPEND wanted "${name}" ${at} "${from}" "${dependency}")
      elseif(name MATCHES "[ \t\n]as[ \t\n]")
        string(REGEX REPLACE "[ \t\n]+" " " name "${name}")
        bundle_refuse(${module} "${text}" ${at} "`${name}` renames an import, which one scope \
cannot do: import the name as its module exports it")
      elseif(NOT name STREQUAL "")
        bundle_refuse(${module} "${text}" ${at} "`${name}` in an import is not a name")
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES dependencies)
  foreach(dependency IN LISTS dependencies)
    bundle_visit("${dependency}" "${chain}")
  endforeach()
  while(NOT "${wanted}" STREQUAL "")
    list(POP_FRONT wanted name at from dependency)
    get_property(exports GLOBAL PROPERTY "bundle_exports:${dependency}")
    if(NOT name IN_LIST exports)
      bundle_refuse(${module} "${text}" ${at} "imports ${name} from '${from}', which does not export it")
    endif()
  endwhile()

  # Its exports, then the text without `export`.
  string(REGEX MATCHALL "\nexport (${declaration}) ${identifier}" exports "${text}")
  list(TRANSFORM exports REPLACE ".* " "")
  set_property(GLOBAL PROPERTY "bundle_exports:${module}" ${exports})
  string(REGEX REPLACE "\nexport (${declaration}) (${identifier})" "\n\\1 \\2" text "${text}")
  bundle_refuse_match(${module} "${text}" "\n(import|export)([^A-Za-z0-9_$]|$)"
    "an import or export that one scope cannot join: only `import {a, b} from './x.js';` \
and `export` before a function, class, const, let or var declaration")

  # Its top-level names, each the only one of its name in the script.
  bundle_refuse_match(${module} "${text}" "\n(const|let|var) [[{]"
    "names declared by destructuring at the top level, where a clash with another \
module's names cannot be seen: declare them one by one")
  string(REGEX MATCHALL "\n(${declaration}) ${identifier}" declared "${text}")
  foreach(found IN LISTS declared)
    string(FIND "${text}" "${found}" at)
    math(EXPR at "${at} + 1")
    string(REGEX REPLACE ".* " "" name "${found}")
    get_property(owner GLOBAL PROPERTY "bundle_owner:${name}")
    if(owner)
      bundle_refuse(${module} "${text}" ${at} "${name} is declared at the top level of ${owner} \
too, and the modules share one scope: rename one of them")
    endif()
    set_property(GLOBAL PROPERTY "bundle_owner:${name}" ${module})
  endforeach()

  set_property(GLOBAL PROPERTY "bundle_text:${module}" "${text}")
  set_property(GLOBAL APPEND PROPERTY bundle_order ${module})
endfunction()

set(entries)
math(EXPR last "${CMAKE_ARGC} - 1")
set(first_entry ${CMAKE_ARGC})
foreach(i RANGE ${last})
  if(i GREATER_EQUAL first_entry)
    get_filename_component(entry "${CMAKE_ARGV${i}}" ABSOLUTE)
    list(APPEND entries "${entry}")
  elseif(CMAKE_ARGV${i} STREQUAL "-P")
    math(EXPR first_entry "${i} + 2")
  endif()
endforeach()
foreach(entry IN LISTS entries)
  bundle_visit("${entry}" "")
endforeach()

get_property(order GLOBAL PROPERTY bundle_order)
set(script "// Made at build time from the page's modules; do not edit.\n(function () {\n'use strict';\n")
foreach(module IN LISTS order)
  get_property(text GLOBAL PROPERTY "bundle_text:${module}")
  string(APPEND script "${text}")
endforeach()
string(APPEND script "}());\n")
file(WRITE ${OUTPUT}.new "${script}")
configure_file(${OUTPUT}.new ${OUTPUT} COPYONLY)

if(DEFINED DEPFILE)
  list(TRANSFORM order REPLACE " " "\\\\ ")
  list(JOIN order " \\\n  " modules)
  file(WRITE ${DEPFILE} "${OUTPUT}: \\\n  ${modules}\n")
endif()
