# Builds one MSI of zolva101.exe, its README.txt and LICENSE from zolvani.wxs with wixl (Debian
# package wixl), the same bytes from the same inputs on every machine.
# Usage: cmake -DWIXL=... -DMSIBUILD=... -DFAKETIME=... -DEXE=... -DICON=... -DARCH=x64|x86
#              -DREADME=... -DLICENSE=... -DVERSION=1.00.0001 -DPRODUCT_NAME=... -DMANUFACTURER=...
#              -DDESCRIPTION=... -DEXE_NAME=zolva101.exe -DEPOCH=seconds -DOUTPUT=....msi -P build_msi.cmake
#
# Every code that Windows Installer asks for is derived, never drawn at random (name-based UUIDs
# under the upgrade code):
# - the upgrade code is the product's for good, so that a later version replaces an earlier one;
# - the product code is new with each version and architecture;
# - the package code is new with each package: it is derived from the package's own bytes, so two
#   builds of one version that differ in any file are two packages to Windows Installer, and the
#   same build gives the same code;
# - the components' codes stay with the architecture: the same file and folder at the same place.
#
# wixl 0.101 draws the package code at random and stamps the package with the time it runs; it
# follows neither the Package element's Id nor SOURCE_DATE_EPOCH. So it runs on a clock stopped at
# EPOCH (faketime -f, Debian package faketime) and msibuild (msitools) then writes the summary
# information again: first with a code of zeros, which leaves the package's bytes its own, then
# with the code derived from them. The cabinet records the exe's modification time, in the zone of
# the process: the files go in from copies dated EPOCH, with TZ=UTC.
foreach(variable WIXL MSIBUILD FAKETIME EXE ICON README LICENSE ARCH VERSION PRODUCT_NAME MANUFACTURER DESCRIPTION EXE_NAME EPOCH OUTPUT)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "build_msi.cmake: ${variable} is not given")
    endif()
endforeach()

set(upgrade_code 5E0D2A9B-7C41-4F3E-A8B6-1D92C4F07A35)
if(ARCH STREQUAL "x64")
    set(win64 yes)
    set(template "x64\\;1033")  # the ; escaped: one argument, not a list of two
elseif(ARCH STREQUAL "x86")
    set(win64 no)
    set(template "Intel\\;1033")
else()
    message(FATAL_ERROR "build_msi.cmake: ARCH is ${ARCH}, not x64 or x86")
endif()
string(UUID product_code NAMESPACE ${upgrade_code} NAME "product ${VERSION} ${ARCH}" TYPE SHA1 UPPER)
string(UUID component_guid NAMESPACE ${upgrade_code} NAME "component ${EXE_NAME} ${ARCH}" TYPE SHA1 UPPER)
string(UUID programs_guid NAMESPACE ${upgrade_code} NAME "component Programs ${ARCH}" TYPE SHA1 UPPER)
string(UUID documents_guid NAMESPACE ${upgrade_code} NAME "component Documents ${ARCH}" TYPE SHA1 UPPER)

get_filename_component(output_dir ${OUTPUT} DIRECTORY)
get_filename_component(output_name ${OUTPUT} NAME_WLE)
set(stage ${output_dir}/${output_name}.stage)
file(REMOVE_RECURSE ${stage})
file(MAKE_DIRECTORY ${stage})
file(COPY_FILE ${EXE} ${stage}/${EXE_NAME})
file(COPY_FILE ${ICON} ${stage}/zolva101.ico)
file(COPY_FILE ${README} ${stage}/README.txt)
file(COPY_FILE ${LICENSE} ${stage}/LICENSE)
execute_process(COMMAND touch -d @${EPOCH} ${stage}/${EXE_NAME} ${stage}/zolva101.ico ${stage}/README.txt ${stage}/LICENSE
                COMMAND_ERROR_IS_FATAL ANY)

set(ENV{SOURCE_DATE_EPOCH} ${EPOCH})  # which string(TIMESTAMP) gives instead of the time
string(TIMESTAMP stopped_clock "%Y-%m-%d %H:%M:%S" UTC)
set(ENV{TZ} UTC)
file(REMOVE ${OUTPUT})
execute_process(
    COMMAND ${FAKETIME} -f ${stopped_clock}
            ${WIXL} --arch ${ARCH} --output ${OUTPUT}
            -D ProductCode=${product_code} -D UpgradeCode=${upgrade_code} -D ComponentGuid=${component_guid}
            -D ProgramsGuid=${programs_guid} -D DocumentsGuid=${documents_guid}
            -D Version=${VERSION} -D Win64=${win64} -D ProductName=${PRODUCT_NAME} -D Manufacturer=${MANUFACTURER}
            -D Description=${DESCRIPTION} -D ExeName=${EXE_NAME} -D Exe=${EXE_NAME} -D Icon=zolva101.ico
            -D Readme=README.txt -D License=LICENSE
            ${CMAKE_CURRENT_LIST_DIR}/zolvani.wxs
    WORKING_DIRECTORY ${stage}  # wixl finds the files by paths relative to it
    RESULT_VARIABLE status
    ERROR_VARIABLE messages)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "wixl failed (${status}):\n${messages}")
endif()
# The summary information again, as wixl wrote it, with a package code of zeros, then with the code
# derived from the package so written.
execute_process(
    COMMAND ${MSIBUILD} ${OUTPUT} -s "${PRODUCT_NAME} ${VERSION}" ${MANUFACTURER} ${template}
            {00000000-0000-0000-0000-000000000000}
    COMMAND_ERROR_IS_FATAL ANY)
file(SHA256 ${OUTPUT} package_digest)
string(UUID package_code NAMESPACE ${upgrade_code} NAME "package ${package_digest}" TYPE SHA1 UPPER)
execute_process(
    COMMAND ${MSIBUILD} ${OUTPUT} -s "${PRODUCT_NAME} ${VERSION}" ${MANUFACTURER} ${template} {${package_code}}
    COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE ${stage})
