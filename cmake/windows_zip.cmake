# The zip a Windows user downloads: zolva101.exe, README.txt (plain text with Windows line ends,
# which Notepad shows) and LICENSE side by side, nothing to install. Its name carries the version
# text of the version record and the kind of Windows. The exe goes in without its symbols and
# debugging information, three quarters of its size; the tests of the exe check this copy, the
# one users get. The exe's header carries the time that strip writes there: the release's
# (SOURCE_DATE_EPOCH), not the time of the build.
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(zolvani_windows win64)
else()
    set(zolvani_windows win32)
endif()
set(zolvani_zip_folder ${CMAKE_BINARY_DIR}/zip)
set(ZOLVANI_SHIPPED_EXE ${zolvani_zip_folder}/zolva101.exe)
set(ZOLVANI_ZIP_FILE ${CMAKE_BINARY_DIR}/zolvani_${ZOLVANI_FILE_VERSION_TEXT}_${zolvani_windows}.zip)
# The installer carries the same documents; the tests read them too.
set(ZOLVANI_WINDOWS_README ${PROJECT_SOURCE_DIR}/installer/README.txt)
set(ZOLVANI_LICENSE_FILE ${PROJECT_SOURCE_DIR}/LICENSE)
set(zolvani_zip_documents ${ZOLVANI_WINDOWS_README} ${ZOLVANI_LICENSE_FILE})

add_custom_command(
    OUTPUT ${ZOLVANI_SHIPPED_EXE}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${zolvani_zip_folder}
    COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${ZOLVANI_SOURCE_DATE_EPOCH}
            ${CMAKE_STRIP} -o ${ZOLVANI_SHIPPED_EXE} $<TARGET_FILE:zolva101>
    DEPENDS zolva101
    COMMENT "Copying zolva101.exe without its symbols"
    VERBATIM)
add_custom_command(
    OUTPUT ${ZOLVANI_ZIP_FILE}
    COMMAND ${CMAKE_COMMAND} -E copy ${zolvani_zip_documents} ${zolvani_zip_folder}
    COMMAND ${CMAKE_COMMAND} -DZIP=${ZOLVANI_ZIP_FILE} -DFOLDER=${zolvani_zip_folder}
            "-DFILES=zolva101.exe;README.txt;LICENSE" -DEPOCH=${ZOLVANI_SOURCE_DATE_EPOCH}
            -P ${PROJECT_SOURCE_DIR}/cmake/reproducible_zip.cmake
    DEPENDS ${ZOLVANI_SHIPPED_EXE} ${zolvani_zip_documents} ${PROJECT_SOURCE_DIR}/cmake/reproducible_zip.cmake
    COMMENT "Packing ${ZOLVANI_ZIP_FILE}"
    VERBATIM)
add_custom_target(zolvani_zip ALL DEPENDS ${ZOLVANI_ZIP_FILE})
