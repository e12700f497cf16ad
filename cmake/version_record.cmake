# The text fields of the executable's version record, read from resources/version_record.h into
# CMake variables of the same names (ZOLVANI_FILE_DESCRIPTION, ...), so that files generated for
# the desktop and the package repeat the record's texts instead of keeping copies of them.
set(zolvani_version_record ${PROJECT_SOURCE_DIR}/resources/version_record.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${zolvani_version_record})
file(STRINGS ${zolvani_version_record} zolvani_text_fields REGEX "^#define ZOLVANI_[A-Z_]+ \".*\"$")
foreach(line IN LISTS zolvani_text_fields)
    string(REGEX MATCH "^#define (ZOLVANI_[A-Z_]+) \"(.*)\"$" matched "${line}")
    set(${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
endforeach()
