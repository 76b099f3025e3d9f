# The release as the project keeps it: the version in CMakeLists.txt, and the
# release date and description in the AppStream metainfo, which the package's
# changelog must agree with. Included by the build and run by the package
# check (cmake -DTOLVANA_SOURCE_DIR=... -DPROJECT_VERSION=... -P release.cmake).
file(READ ${TOLVANA_SOURCE_DIR}/app/desktop/nl.brenlo.Tolvana.metainfo.xml metainfo)
string(REGEX MATCH "<release version=\"([^\"]+)\" date=\"([0-9-]+)\"" release "${metainfo}")
set(TOLVANA_METAINFO_VERSION ${CMAKE_MATCH_1})
set(TOLVANA_RELEASE_DATE ${CMAKE_MATCH_2})

# The description's paragraphs, with the metainfo's line breaks (short enough
# for a package's extended description), a blank line between them.
string(REGEX MATCH "<description>(.*)</description>" description "${metainfo}")
string(REGEX MATCHALL "<p>[^<]*</p>" paragraphs "${CMAKE_MATCH_1}")
set(TOLVANA_DESCRIPTION "")
foreach(paragraph IN LISTS paragraphs)
  string(REGEX REPLACE "</?p>" "" paragraph "${paragraph}")
  string(STRIP "${paragraph}" paragraph)
  string(REGEX REPLACE "\n[ \t]+" "\n" paragraph "${paragraph}")
  if(TOLVANA_DESCRIPTION)
    string(APPEND TOLVANA_DESCRIPTION "\n\n")
  endif()
  string(APPEND TOLVANA_DESCRIPTION "${paragraph}")
endforeach()

file(STRINGS ${TOLVANA_SOURCE_DIR}/packaging/changelog changelog)
list(GET changelog 0 top)
string(REGEX MATCH "^tolvana \\(([^)]+)\\)" ignored "${top}")
set(changelog_version ${CMAKE_MATCH_1})
list(FILTER changelog INCLUDE REGEX "^ -- ")
list(GET changelog 0 signature)
string(REGEX MATCH "([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9])" ignored "${signature}")
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${CMAKE_MATCH_2} month)
math(EXPR month "${month} + 1")
if(month LESS 10)
  set(month 0${month})
endif()
set(day ${CMAKE_MATCH_1})
if(day LESS 10)
  set(day 0${day})
endif()
set(changelog_date "${CMAKE_MATCH_3}-${month}-${day}")

if(NOT PROJECT_VERSION STREQUAL TOLVANA_METAINFO_VERSION OR NOT PROJECT_VERSION STREQUAL changelog_version
   OR NOT TOLVANA_RELEASE_DATE STREQUAL changelog_date)
  message(FATAL_ERROR "The release disagrees: version ${PROJECT_VERSION} in CMakeLists.txt, "
    "${TOLVANA_METAINFO_VERSION} of ${TOLVANA_RELEASE_DATE} in the metainfo, "
    "${changelog_version} of ${changelog_date} in packaging/changelog")
endif()
