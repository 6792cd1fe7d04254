# Writes OUTPUT, a C++ header that holds the stepper page's files from
# PAGE_DIR and its joined SCRIPT as string constants (kHtml, kCss, kJs), so
# that the programs carry the page with them. Run at build time by
# web/CMakeLists.txt. Another page gives FILES instead, a list of
# NAME=FILE, and the NAMESPACE of its constants.
#
# Each file is an array of raw string literals, cut at line ends into pieces
# under 60,000 bytes: compilers need support literals only up to 65,536
# (clang's -Woverlength-strings), and the joined script is longer.
include(${CMAKE_CURRENT_LIST_DIR}/../ascii.cmake)
set(piece_bytes 60000)
if(NOT DEFINED FILES)
  set(FILES "kHtml=${PAGE_DIR}/stepper.html;kCss=${PAGE_DIR}/stepper.css;kJs=${SCRIPT}")
  set(NAMESPACE page)
endif()
string(TOUPPER "RBTREE_${NAMESPACE}_ASSETS_HPP" guard)
set(text "// Made at build time from the page's files; do not edit.\n")
string(APPEND text "#ifndef ${guard}\n#define ${guard}\n")
string(APPEND text "#include <string_view>\nnamespace ${NAMESPACE} {\n")
foreach(pair IN LISTS FILES)
  string(REGEX REPLACE "=.*" "" name "${pair}")
  string(REGEX REPLACE "^[^=]*=" "" file "${pair}")
  file(READ ${file} rest)
  rbtree_require_ascii(${file} "${rest}")
  string(APPEND text "inline constexpr std::string_view ${name}[] = {\n")
  string(LENGTH "${rest}" left)
  while(left GREATER piece_bytes)
    string(SUBSTRING "${rest}" 0 ${piece_bytes} head)
    string(FIND "${head}" "\n" cut REVERSE)
    if(cut EQUAL -1)
      message(FATAL_ERROR "${file}: a line longer than ${piece_bytes} bytes")
    endif()
    math(EXPR cut "${cut} + 1")
    string(SUBSTRING "${rest}" 0 ${cut} piece)
    string(SUBSTRING "${rest}" ${cut} -1 rest)
    string(APPEND text "R\"rbtree_page(${piece})rbtree_page\",\n")
    string(LENGTH "${rest}" left)
  endwhile()
  string(APPEND text "R\"rbtree_page(${rest})rbtree_page\"};\n")
endforeach()
string(APPEND text "}  // namespace ${NAMESPACE}\n#endif\n")
file(WRITE ${OUTPUT}.new "${text}")
configure_file(${OUTPUT}.new ${OUTPUT} COPYONLY)
