# Packs files of one folder into a zip that records nothing of the machine that packed it: every
# entry dated EPOCH, no owner, mode 644 (755 where the owner may execute the file), entries in
# the order of their names.
# Usage: cmake -DZIP=out.zip -DFOLDER=... -DFILES="a;b" -DEPOCH=seconds -P reproducible_zip.cmake
#
# CMake's zip writer (libarchive) takes each entry's times and mode from the file and adds the
# owner's uid and gid in an extra field; the DOS date of each entry is in local time. Debian's
# strip-nondeterminism, which Debian runs over every zip it packages, then sets every time to
# EPOCH, the uid and gid to 0 and the modes to 644 or 755, and sorts the entries; it keeps CMake's
# compressed data as it is, where a zip writer of our own would be one more thing to keep
# reproducible. Its DOS dates follow the zone of the process, so it runs with TZ=UTC.
foreach(variable ZIP FOLDER FILES EPOCH)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "reproducible_zip.cmake: ${variable} is not given")
    endif()
endforeach()

find_program(STRIP_NONDETERMINISM strip-nondeterminism)
if(NOT STRIP_NONDETERMINISM)
    message(FATAL_ERROR "strip-nondeterminism is missing (Debian package strip-nondeterminism)")
endif()

set(ENV{SOURCE_DATE_EPOCH} ${EPOCH})
set(ENV{TZ} UTC)
file(REMOVE ${ZIP})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip ${FILES}
                WORKING_DIRECTORY ${FOLDER} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${STRIP_NONDETERMINISM} --type zip --timestamp ${EPOCH} ${ZIP}
                COMMAND_ERROR_IS_FATAL ANY)
