# Who maintains the Debian packages built from this tree, "Name <address>",
# into rbtree_maintainer: RBTREE_PACKAGE_MAINTAINER when set; else Debian's
# DEBFULLNAME and DEBEMAIL, which packagers set for dch and debuild; else
# the git identity configured for the source tree (whoever builds it); else
# the author of the commit being built. No address is made up: with none of
# these the configuration stops and asks for RBTREE_PACKAGE_MAINTAINER.
set(RBTREE_PACKAGE_MAINTAINER "" CACHE STRING
  "Maintainer of the .deb files, \"Name <address>\" (empty: DEBFULLNAME and DEBEMAIL, else the source tree's git identity, else its last commit's author)")

# Runs git in the source tree with `ARGN`; `out` is its output, or empty.
function(rbtree_git out)
  set(${out} "" PARENT_SCOPE)
  if(GIT_EXECUTABLE)
    execute_process(COMMAND ${GIT_EXECUTABLE} ${ARGN} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
    if(NOT failed)
      set(${out} "${value}" PARENT_SCOPE)
    endif()
  endif()
endfunction()

set(rbtree_maintainer "${RBTREE_PACKAGE_MAINTAINER}")
if(NOT rbtree_maintainer AND DEFINED ENV{DEBFULLNAME} AND DEFINED ENV{DEBEMAIL})
  set(rbtree_maintainer "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
endif()
if(NOT rbtree_maintainer)
  find_package(Git QUIET)
  rbtree_git(name config user.name)
  rbtree_git(address config user.email)
  if(name AND address)
    set(rbtree_maintainer "${name} <${address}>")
  else()
    rbtree_git(rbtree_maintainer log -1 "--format=%an <%ae>")
  endif()
endif()
if(NOT rbtree_maintainer MATCHES "^[^<>]+ <[^<>@]+@[^<>@]+>$")
  message(FATAL_ERROR "The Debian packages need a maintainer: set RBTREE_PACKAGE_MAINTAINER "
    "to \"Name <address>\" (found: '${rbtree_maintainer}')")
endif()
