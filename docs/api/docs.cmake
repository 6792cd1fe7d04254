# The docs target: the API reference, built by Doxygen (Debian: doxygen)
# from the public headers' comments into docs/api/html/ of the build tree.
# With RBTREE_DOCS_WARNINGS_AS_ERRORS, as CI builds it, a public name
# without a comment, or a comment Doxygen cannot read, fails the target.
option(RBTREE_DOCS_WARNINGS_AS_ERRORS
  "Fail the docs target on any Doxygen warning, an undocumented public name among them" OFF)
find_program(RBTREE_DOXYGEN doxygen)
find_package(Python3 COMPONENTS Interpreter)
if(RBTREE_DOXYGEN AND Python3_Interpreter_FOUND)
  set(rbtree_doc_inputs ${rbtree_generated_dir}/rbtree/version.hpp)
  foreach(header ${rbtree_headers})
    list(APPEND rbtree_doc_inputs ${PROJECT_SOURCE_DIR}/${header})
  endforeach()
  string(REPLACE ";" " " rbtree_doc_inputs "${rbtree_doc_inputs}")
  if(RBTREE_DOCS_WARNINGS_AS_ERRORS)
    set(rbtree_doc_warn_as_error FAIL_ON_WARNINGS)
  else()
    set(rbtree_doc_warn_as_error NO)
  endif()
  configure_file(${PROJECT_SOURCE_DIR}/docs/api/Doxyfile.in ${PROJECT_BINARY_DIR}/docs/Doxyfile @ONLY)
  add_custom_target(docs
    COMMAND ${RBTREE_DOXYGEN} ${PROJECT_BINARY_DIR}/docs/Doxyfile
    COMMAND ${CMAKE_COMMAND} -E echo "API reference: ${PROJECT_BINARY_DIR}/docs/api/html/index.html"
    DEPENDS ${PROJECT_BINARY_DIR}/docs/Doxyfile ${PROJECT_SOURCE_DIR}/docs/api/doxygen_filter.py
    VERBATIM)
elseif(RBTREE_DOCS_WARNINGS_AS_ERRORS)
  message(FATAL_ERROR "RBTREE_DOCS_WARNINGS_AS_ERRORS: the docs target needs doxygen and Python 3")
endif()
