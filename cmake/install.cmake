# Installation: the library and its headers, a CMake package
# (find_package(rbtree CONFIG)), a pkg-config file, the manual pages and the
# licence; the programs install themselves (rbtree_program). At top level,
# cpack -G DEB packs the same files.
include(CMakePackageConfigHelpers)
install(TARGETS rbtree EXPORT rbtreeTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/rbtree
  FILE_SET version DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

set(rbtree_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/rbtree)
install(EXPORT rbtreeTargets NAMESPACE rbtree:: DESTINATION ${rbtree_cmake_dir})
configure_package_config_file(cmake/rbtreeConfig.cmake.in
  ${PROJECT_BINARY_DIR}/rbtreeConfig.cmake INSTALL_DESTINATION ${rbtree_cmake_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/rbtreeConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/rbtreeConfig.cmake ${PROJECT_BINARY_DIR}/rbtreeConfigVersion.cmake
  DESTINATION ${rbtree_cmake_dir})

# The .pc file finds its prefix from its own place (../.. from lib/pkgconfig),
# so the same file serves any install prefix and the .deb.
file(RELATIVE_PATH RBTREE_PC_PREFIX_FROM_PCDIR
  /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
string(REGEX REPLACE "/$" "" RBTREE_PC_PREFIX_FROM_PCDIR "${RBTREE_PC_PREFIX_FROM_PCDIR}")
configure_file(cmake/rbtree.pc.in ${PROJECT_BINARY_DIR}/rbtree.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/rbtree.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# Manual pages and the changelog, compressed as Debian wants them
# (gzip -9n: no name or time stamp, so the files are reproducible).
set(rbtree_manuals)
if(RBTREE_BUILD_DEMO)
  list(APPEND rbtree_manuals rbtree-demo.1)
endif()
if(RBTREE_BUILD_TOOLS)
  list(APPEND rbtree_manuals rbtree-show.1)
endif()
set(rbtree_compressed)
foreach(file ${rbtree_manuals} changelog)
  set(gz ${PROJECT_BINARY_DIR}/packaging/${file}.gz)
  add_custom_command(OUTPUT ${gz}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/packaging
    COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/packaging/${file} > ${gz}
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/${file}
    COMMENT "Compressing ${file}")
  list(APPEND rbtree_compressed ${gz})
endforeach()
add_custom_target(rbtree-packaging-files ALL DEPENDS ${rbtree_compressed})
foreach(manual ${rbtree_manuals})
  install(FILES ${PROJECT_BINARY_DIR}/packaging/${manual}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.gz packaging/copyright
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

if(PROJECT_IS_TOP_LEVEL)
  set(RBTREE_PACKAGE_MAINTAINER "rbtree developers <rbtree@example.org>" CACHE STRING
    "Maintainer of the .deb, name and address (a distributor sets their own)")
  set(CPACK_PACKAGE_NAME rbtree)
  set(CPACK_PACKAGE_VENDOR "rbtree developers")
  set(CPACK_PACKAGE_CONTACT "${RBTREE_PACKAGE_MAINTAINER}")
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
  # The synopsis is the summary; these lines are the extended description.
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[A small C++17 library of three classes: TreeNode, the node record;
SearchTree, a binary search tree with pre-, in- and post-order listings
and read-only queries; and RedBlackTree, whose insertion recolors and
rotates on one pass down from the root and writes short trace lines.
.
The package holds the static library, its headers, a CMake package and a
pkg-config file, the demonstration rbtree-demo, and rbtree-show, which
draws the tree and explains every step of an insertion.]=])
  set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_STRIP_FILES ON)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION libdevel)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libstdc++6")
  include(CPack)
endif()
