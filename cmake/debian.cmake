# The build of the Debian packages (RBTREE_DEBIAN_PACKAGES): the
# distribution's build flags for this project's own targets, hardening
# included. dpkg-buildflags with hardening=+all gives the stack protector,
# _FORTIFY_SOURCE, format checks, and -Wl,-z,relro -Wl,-z,now, so that the
# relocations are bound at start and then made read-only.
find_program(RBTREE_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
      ${RBTREE_DPKG_BUILDFLAGS} --get ${kind}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(rbtree_deb_${kind} UNIX_COMMAND "${flags}")
endforeach()
target_compile_options(rbtree_options INTERFACE ${rbtree_deb_CPPFLAGS} ${rbtree_deb_CXXFLAGS})
target_link_options(rbtree_options INTERFACE ${rbtree_deb_LDFLAGS})
