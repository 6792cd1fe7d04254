# Installation: the library and its headers, a CMake package
# (find_package(rbtree CONFIG)), a pkg-config file, the manual pages, the
# licence and the changelog; the programs install themselves (rbtree_program). Every file
# belongs to a component, one per Debian package that cpack -G DEB makes at
# top level:
#   runtime      librbtree1      the shared library (named for its SONAME)
#   development  librbtree-dev   headers, static library, the .so link,
#                                CMake package, pkg-config file
#   tools        rbtree-tools    rbtree-demo, rbtree-show, manual pages
include(CMakePackageConfigHelpers)
set(rbtree_libraries rbtree)
if(TARGET rbtree-static)
  list(APPEND rbtree_libraries rbtree-static)
endif()
install(TARGETS ${rbtree_libraries} EXPORT rbtreeTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT development
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime)
install(FILES ${rbtree_headers} ${rbtree_generated_dir}/rbtree/version.hpp
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/rbtree COMPONENT development)

set(rbtree_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/rbtree)
install(EXPORT rbtreeTargets NAMESPACE rbtree:: DESTINATION ${rbtree_cmake_dir}
  COMPONENT development)
configure_package_config_file(cmake/rbtreeConfig.cmake.in
  ${PROJECT_BINARY_DIR}/rbtreeConfig.cmake INSTALL_DESTINATION ${rbtree_cmake_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/rbtreeConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/rbtreeConfig.cmake ${PROJECT_BINARY_DIR}/rbtreeConfigVersion.cmake
  DESTINATION ${rbtree_cmake_dir} COMPONENT development)

# The .pc file finds its prefix from its own place (../.. from lib/pkgconfig),
# so the same file serves any install prefix and the .deb.
file(RELATIVE_PATH RBTREE_PC_PREFIX_FROM_PCDIR
  /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
string(REGEX REPLACE "/$" "" RBTREE_PC_PREFIX_FROM_PCDIR "${RBTREE_PC_PREFIX_FROM_PCDIR}")
configure_file(cmake/rbtree.pc.in ${PROJECT_BINARY_DIR}/rbtree.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/rbtree.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
  COMPONENT development)

# The Debian changelog, whose trailer names the maintainer found at
# configure time.
set(rbtree_compressed_docs)
if(RBTREE_DEBIAN_PACKAGES)
  include(cmake/maintainer.cmake)
  configure_file(packaging/changelog.in ${PROJECT_BINARY_DIR}/packaging/changelog @ONLY)
  set(rbtree_compressed_docs changelog)
endif()

# Manual pages and the Debian changelog, compressed as Debian wants them
# (gzip -9n: no name or time stamp, so the files are reproducible).
set(rbtree_manuals)
if(RBTREE_BUILD_DEMO)
  list(APPEND rbtree_manuals rbtree-demo.1)
endif()
if(RBTREE_BUILD_TOOLS)
  list(APPEND rbtree_manuals rbtree-show.1)
endif()
set(rbtree_compressed)
foreach(file ${rbtree_manuals} ${rbtree_compressed_docs})
  set(source ${PROJECT_SOURCE_DIR}/packaging/${file})
  if(file STREQUAL "changelog")
    set(source ${PROJECT_BINARY_DIR}/packaging/changelog)
  endif()
  set(gz ${PROJECT_BINARY_DIR}/packaging/${file}.gz)
  add_custom_command(OUTPUT ${gz}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/packaging
    COMMAND gzip -9n -c ${source} > ${gz}
    DEPENDS ${source}
    COMMENT "Compressing ${file}")
  list(APPEND rbtree_compressed ${gz})
endforeach()
add_custom_target(rbtree-packaging-files ALL DEPENDS ${rbtree_compressed})
foreach(manual ${rbtree_manuals})
  install(FILES ${PROJECT_BINARY_DIR}/packaging/${manual}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
    COMPONENT tools)
endforeach()

# The licence and changelog: LICENSE and CHANGELOG.md in share/doc/rbtree;
# for the Debian packages, Debian's forms of them (copyright and
# changelog.gz) in each package's own folder, as Debian wants.
set(rbtree_package_runtime librbtree${PROJECT_VERSION_MAJOR})
set(rbtree_package_development librbtree-dev)
set(rbtree_package_tools rbtree-tools)
if(RBTREE_DEBIAN_PACKAGES)
  foreach(component runtime development tools)
    install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.gz packaging/copyright
      DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${rbtree_package_${component}}
      COMPONENT ${component})
  endforeach()
else()
  install(FILES LICENSE CHANGELOG.md DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT development)
endif()

if(PROJECT_IS_TOP_LEVEL)
  include(cmake/cpack.cmake)
endif()
