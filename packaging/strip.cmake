# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by CPack on the staged files before it builds the package: strips the
# programs as dh_strip does, removing the symbols and the compiler's .comment
# and .note sections, which nothing needs at run time. Source packages have
# no programs to strip.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()
file(GLOB programs
     "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/bin/*")
if(NOT programs)
    message(FATAL_ERROR "strip: no programs staged")
endif()
foreach(program IN LISTS programs)
    execute_process(
        COMMAND ${CPACK_BITRAVA_STRIP} --remove-section=.comment --remove-section=.note
                ${program}
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
