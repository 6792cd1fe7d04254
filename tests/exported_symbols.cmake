# Holds the library against SYMBOLS, the Debian symbols file, which is the
# one list of what librbtree.so exports:
# - STATIC, the library built static: the symbols its objects define for
#   export (default visibility: RBTREE_EXPORT, a class's vtable and
#   typeinfo) must be the list, so that nothing marked for export is left
#   out of the shared library, and nothing listed is gone;
# - SHARED, the library built shared with the version script made from the
#   list: it must export exactly the list.
#   cmake -DSYMBOLS=FILE -DSTATIC=LIB.a -DSHARED=LIB.so -DREADELF=readelf -P exported_symbols.cmake
file(STRINGS ${SYMBOLS} listed REGEX "^ [^ ]+@Base ")
list(TRANSFORM listed REPLACE "^ ([^@]+)@Base .*" "\\1")
list(SORT listed)

# Sets VAR to the sorted names of the symbols that readelf, given the
# options after VAR, lists as defined with default visibility.
function(defined_for_export var)
  execute_process(COMMAND ${READELF} -W ${ARGN} OUTPUT_VARIABLE table COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "\n *[0-9]+: [0-9a-f]+ +[0-9]+ [A-Z]+ +(GLOBAL|WEAK|UNIQUE) +DEFAULT +[0-9]+ [^ \n]+"
    rows "${table}")
  list(TRANSFORM rows REPLACE ".* " "")
  list(REMOVE_DUPLICATES rows)
  list(SORT rows)
  set(${var} ${rows} PARENT_SCOPE)
endfunction()

# Stops with what differs between the list and FOUND, the symbols of FILE.
function(require_listed found file)
  set(unlisted ${found})
  list(REMOVE_ITEM unlisted ${listed})
  set(missing ${listed})
  list(REMOVE_ITEM missing ${found})
  set(why "")
  if(unlisted)
    list(JOIN unlisted "\n  " unlisted)
    string(APPEND why "\nExported, not listed (add each as \" NAME@Base VERSION\"):\n  ${unlisted}")
  endif()
  if(missing)
    list(JOIN missing "\n  " missing)
    string(APPEND why "\nListed, not exported:\n  ${missing}")
  endif()
  if(why)
    message(FATAL_ERROR "${file} does not match ${SYMBOLS}.${why}\n")
  endif()
endfunction()

defined_for_export(static --syms ${STATIC})
# Not the library's: the standard library's names (std:: and __gnu_cxx::
# entities, and the statics and guards inside their functions), and names
# the implementation reserves, such as AddressSanitizer's __odr_asan.*.
list(FILTER static EXCLUDE REGEX "^(_Z(GV)?Z?N?K?(St|9__gnu_cxx)|__)")
require_listed("${static}" ${STATIC})
defined_for_export(shared --dyn-syms ${SHARED})
require_listed("${shared}" ${SHARED})
