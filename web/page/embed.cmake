# Writes OUTPUT, a C++ header that holds the stepper page's files from
# PAGE_DIR and its joined SCRIPT as string constants (kHtml, kCss, kJs), so
# that the programs carry the page with them. Run at build time by
# web/CMakeLists.txt.
set(text "// Made at build time from the files of web/page; do not edit.\n")
string(APPEND text "#ifndef RBTREE_PAGE_ASSETS_HPP\n#define RBTREE_PAGE_ASSETS_HPP\n")
string(APPEND text "namespace page {\n")
foreach(pair "kHtml;${PAGE_DIR}/stepper.html" "kCss;${PAGE_DIR}/stepper.css" "kJs;${SCRIPT}")
  list(GET pair 0 name)
  list(GET pair 1 file)
  file(READ ${file} content)
  string(APPEND text "inline constexpr char ${name}[] = R\"rbtree_page(${content})rbtree_page\";\n")
endforeach()
string(APPEND text "}  // namespace page\n#endif\n")
file(WRITE ${OUTPUT}.new "${text}")
configure_file(${OUTPUT}.new ${OUTPUT} COPYONLY)
