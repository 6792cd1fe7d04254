# cpack -G DEB: one package per install component (install.cmake), built
# by the package preset (RBTREE_DEBIAN_PACKAGES, a shared library, /usr).
# Depends come from dpkg-shlibdeps, and between the packages from the
# components' dependencies, at this exact version.
set(RBTREE_REPOSITORY_URL "" CACHE STRING
  "Where rbtree's repository is published (the packages' Homepage); empty: none")
set(CPACK_PACKAGE_NAME rbtree)
# Equal to CPack's default summary, so that CPack does not put it before
# the descriptions below: each one's first line is its package's synopsis.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_PROJECT_NAME} built using CMake")
set(CPACK_PACKAGE_VENDOR "rbtree developers")
set(CPACK_PACKAGE_CONTACT "${rbtree_maintainer}")
if(RBTREE_REPOSITORY_URL)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${RBTREE_REPOSITORY_URL}")
endif()
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL runtime development tools)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# dpkg-shlibdeps finds librbtree.so.1 here, for the tools.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR})
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")

set(CPACK_COMPONENT_DEVELOPMENT_DEPENDS runtime)
set(CPACK_COMPONENT_TOOLS_DEPENDS runtime)
foreach(component runtime development tools)
  string(TOUPPER ${component} upper)
  set(CPACK_DEBIAN_${upper}_PACKAGE_NAME ${rbtree_package_${component}})
endforeach()
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_TOOLS_PACKAGE_SECTION education)

# The shared library's symbols file (dpkg-gensymbols checks it in
# .ci/package-check) and ldconfig as a trigger. Naming postinst and postrm
# here keeps CPack from writing its own, which would call ldconfig.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA
  ${PROJECT_SOURCE_DIR}/packaging/librbtree1/symbols
  ${PROJECT_SOURCE_DIR}/packaging/librbtree1/triggers
  ${PROJECT_BINARY_DIR}/no-maintainer-scripts/postinst
  ${PROJECT_BINARY_DIR}/no-maintainer-scripts/postrm)

# Stripped as dh_strip strips: no .comment or .note sections, and no
# debugging symbols in the static library.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/strip-for-debian.cmake)

# Each description: the synopsis, then the extended description.
set(rbtree_about [=[rbtree is a small C++17 library: TreeNode, the node record; SearchTree, a
binary search tree with pre-, in- and post-order listings and read-only
queries; RedBlackTree, whose insertion recolors and rotates on one pass
down from the root and writes short trace lines; and OwningTree, a sorted
container of int keys built on it.]=])
set(CPACK_DEBIAN_RUNTIME_DESCRIPTION "top-down red-black tree of int keys (shared library)
${rbtree_about}
.
This package holds the shared library.")
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION "top-down red-black tree of int keys (development files)
${rbtree_about}
.
This package holds the headers, the static library, a CMake package and a
pkg-config file.")
set(CPACK_DEBIAN_TOOLS_DESCRIPTION "top-down red-black tree of int keys (demonstration and learner tools)
${rbtree_about}
.
This package holds the demonstration rbtree-demo, and rbtree-show, which
draws the tree and explains every step of an insertion.")
include(CPack)
