# rbtree_require_ascii(FILE CONTENT): fails the build when CONTENT, the text
# of FILE, holds a character outside ASCII. The pages are ASCII throughout:
# a browser decodes a stretch of a page that holds a single other character
# as two-byte text, which made a 10,000-key page (an 8.5 MB island in the
# same stretch) slower to open by about a tenth. Write such a character as
# an escape: \u2192 in JavaScript, &#x2192; in HTML, \2192 in CSS.
function(rbtree_require_ascii file content)
  string(REGEX MATCH "[^\t\n\r -~]+" found "${content}")
  if(found)
    string(FIND "${content}" "${found}" at)
    string(SUBSTRING "${content}" 0 ${at} before)
    string(REGEX MATCHALL "\n" lines "${before}")
    list(LENGTH lines line)
    math(EXPR line "${line} + 1")
    message(FATAL_ERROR "${file}:${line}: \"${found}\" is not ASCII, and the pages are ASCII throughout")
  endif()
endfunction()
