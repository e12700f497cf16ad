# The Debian package: `cpack -G DEB` in the build folder packs what `cmake --install` installs.
set(ZOLVANI_PACKAGE_MAINTAINER "Zolvani developers <maintainers@zolvani.invalid>" CACHE STRING
    "The Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zolvani)
set(CPACK_PACKAGE_VERSION ${ZOLVANI_PRODUCT_VERSION_TEXT})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${ZOLVANI_SUMMARY}")
# Debian shows the long description as it stands, and its checker allows lines of 80 characters at
# most: the text is wrapped at 72.
set(description_words "${ZOLVANI_FILE_DESCRIPTION}")
separate_arguments(description_words)
set(description "")
set(description_line "")
foreach(word IN LISTS description_words)
    string(LENGTH "${description_line} ${word}" length)
    if(description_line STREQUAL "")
        set(description_line "${word}")
    elseif(length GREATER 72)
        string(APPEND description "${description_line}\n")
        set(description_line "${word}")
    else()
        string(APPEND description_line " ${word}")
    endif()
endforeach()
set(CPACK_PACKAGE_DESCRIPTION "${description}${description_line}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZOLVANI_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# dpkg-shlibdeps finds the packages of the libraries that zolva101 links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its platform plugins at run time, out of the linker's sight: without one there is no
# window. Wayland sessions want the wayland plugin, and the window's stand-in faces fit its layout.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, fonts-liberation2, fonts-comic-neue")
# The same bytes from every build of a commit. Every file states its own mode; the folders that
# installing creates get 755 here. CMake 3.25 creates them with mkdir(2), under the umask, so a
# umask of 002 still gives 755 while a stricter one takes bits away; the ar members of the package
# follow the umask too: scripts/release packs under 022. CPack dates each entry, and leaves the
# date out of the gzip headers, by SOURCE_DATE_EPOCH, which it reads when it packs: the release's
# date unless the environment gives one.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/cpack_release_date.cmake)
file(CONFIGURE OUTPUT ${CPACK_PROJECT_CONFIG_FILE} CONTENT [[
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} @ZOLVANI_SOURCE_DATE_EPOCH@)
endif()
]] @ONLY)
include(CPack)

# Linked as Debian hardens its programs: the dynamic linker resolves every symbol at start, so the
# relocations it has written can all be made read-only (full RELRO).
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    target_link_options(zolva101 PRIVATE LINKER:-z,now)
endif()
