# The release's date, kept in one place: the trailer line of the newest entry of
# desktop/changelog.in. It gives
#   ZOLVANI_RELEASE_DATE        the day in UTC, as 2026-12-13, for the manual page and the AppStream
#                               release;
#   ZOLVANI_SOURCE_DATE_EPOCH   the moment, in seconds since 1970 UTC, that every file time, archive
#                               entry and executable header of the build records; SOURCE_DATE_EPOCH
#                               in the environment, where it is set, takes its place.
set(zolvani_changelog ${PROJECT_SOURCE_DIR}/desktop/changelog.in)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${zolvani_changelog})
# Debian's trailer: " -- Name <address>  Sun, 13 Dec 2026 12:00:00 +0000"; the first is the newest.
file(STRINGS ${zolvani_changelog} zolvani_trailers
     REGEX "^ -- .*  [A-Z][a-z][a-z], [0-9]+ [A-Z][a-z][a-z] [0-9]+ [0-9][0-9]:[0-9][0-9]:[0-9][0-9] [+-][0-9]+$")
if(NOT zolvani_trailers)
    message(FATAL_ERROR "${zolvani_changelog} has no entry with a trailer line carrying its date")
endif()
list(GET zolvani_trailers 0 zolvani_trailer)
string(REGEX REPLACE "^.*  " "" zolvani_changelog_date "${zolvani_trailer}")
# GNU date reads the changelog's date (RFC 2822) in any locale and time zone.
execute_process(COMMAND date -u -d "${zolvani_changelog_date}" "+%s %F"
                OUTPUT_VARIABLE zolvani_changelog_moment OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
separate_arguments(zolvani_changelog_moment)
list(GET zolvani_changelog_moment 0 zolvani_changelog_epoch)
list(GET zolvani_changelog_moment 1 ZOLVANI_RELEASE_DATE)

if(DEFINED ENV{SOURCE_DATE_EPOCH} AND NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
        message(FATAL_ERROR "SOURCE_DATE_EPOCH is '$ENV{SOURCE_DATE_EPOCH}', not a number of seconds")
    endif()
    set(ZOLVANI_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
    set(ZOLVANI_SOURCE_DATE_EPOCH ${zolvani_changelog_epoch})
endif()
# scripts/release reads it from the cache, to say which date the release carries.
set(ZOLVANI_RELEASE_EPOCH ${ZOLVANI_SOURCE_DATE_EPOCH} CACHE INTERNAL "The moment the build's files record")
