# The zip a Windows user downloads: zolva101.exe, README.md and LICENSE side by side, nothing to
# install. Its name carries the version text of the version record and the kind of Windows.
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(zolvani_windows win64)
else()
    set(zolvani_windows win32)
endif()
set(ZOLVANI_ZIP_FILE ${CMAKE_BINARY_DIR}/zolvani_${ZOLVANI_FILE_VERSION_TEXT}_${zolvani_windows}.zip)
set(zolvani_zip_files $<TARGET_FILE:zolva101> ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE)
set(zolvani_zip_folder ${CMAKE_BINARY_DIR}/zip)
add_custom_command(
    OUTPUT ${ZOLVANI_ZIP_FILE}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${zolvani_zip_folder}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${zolvani_zip_folder}
    COMMAND ${CMAKE_COMMAND} -E copy ${zolvani_zip_files} ${zolvani_zip_folder}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${ZOLVANI_ZIP_FILE}
    COMMAND ${CMAKE_COMMAND} -E chdir ${zolvani_zip_folder}
            ${CMAKE_COMMAND} -E tar cf ${ZOLVANI_ZIP_FILE} --format=zip $<TARGET_FILE_NAME:zolva101> README.md LICENSE
    DEPENDS ${zolvani_zip_files}
    COMMENT "Packing ${ZOLVANI_ZIP_FILE}"
    VERBATIM)
add_custom_target(zolvani_zip ALL DEPENDS ${ZOLVANI_ZIP_FILE})
