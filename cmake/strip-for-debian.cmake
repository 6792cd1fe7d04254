# Run by cpack on the staged files before packing (CPACK_PRE_BUILD_SCRIPTS):
# strips them as Debian's dh_strip does, which CPack's own stripping does
# not: the compiler's .comment and .note sections out of the programs and
# the shared library, and the debugging symbols out of the static library.
find_program(strip NAMES strip REQUIRED)
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(file IN LISTS staged)
  if(IS_SYMLINK "${file}")
    continue()
  elseif(file MATCHES "/usr/bin/[^/]+$")
    set(options --remove-section=.comment --remove-section=.note)
  elseif(file MATCHES "/lib[^/]*\\.so[.0-9]*$")
    set(options --remove-section=.comment --remove-section=.note --strip-unneeded)
  elseif(file MATCHES "/lib[^/]*\\.a$")
    set(options --strip-debug --remove-section=.comment --remove-section=.note
      --enable-deterministic-archives)
  else()
    continue()
  endif()
  execute_process(COMMAND ${strip} ${options} "${file}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
