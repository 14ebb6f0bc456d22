# Run by CPack on the staged files before it makes the packages: the programs lose their symbols
# and the sections nothing reads at run time (the compiler's ident, .note), as Debian's dh_strip
# leaves them. Each package's files are staged in a folder of their own.
file(GLOB programs ${CPACK_TEMPORARY_DIRECTORY}/*${CPACK_PACKAGING_INSTALL_PREFIX}/bin/*)
foreach(program ${programs})
    execute_process(
        COMMAND ${CPACK_KORVALD_STRIP} --remove-section=.comment --remove-section=.note ${program}
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
