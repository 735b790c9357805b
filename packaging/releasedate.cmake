# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# bitrava_release_date(<changelog> <version> <variable>): the date of the latest entry of a
# Debian changelog as YYYY-MM-DD, after checking that the entry is for <version>. Stops
# the configuration where it is not, or where the entry has no date as dch writes it
# ("Tue, 22 Dec 2026"). With -P it prints the date of -DCHANGELOG for -DVERSION.
function(bitrava_release_date changelog version variable)
    file(READ ${changelog} text)
    if(NOT text MATCHES "^bitrava \\(([^)]+)\\) " OR NOT CMAKE_MATCH_1 STREQUAL version)
        message(FATAL_ERROR "${changelog}: the latest entry is not for ${version}")
    endif()
    if(NOT text MATCHES
       "\n -- [^\n]*>  [A-Z][a-z][a-z], ([0-9][0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
        message(FATAL_ERROR "${changelog}: the latest entry has no date")
    endif()
    set(day ${CMAKE_MATCH_1})
    set(year ${CMAKE_MATCH_3})
    if(NOT "Jan01 Feb02 Mar03 Apr04 May05 Jun06 Jul07 Aug08 Sep09 Oct10 Nov11 Dec12"
       MATCHES "${CMAKE_MATCH_2}([0-9][0-9])")
        message(FATAL_ERROR "${changelog}: the latest entry has no date")
    endif()
    set(${variable} ${year}-${CMAKE_MATCH_1}-${day} PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    bitrava_release_date(${CHANGELOG} ${VERSION} date)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo ${date})
endif()
