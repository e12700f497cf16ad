// Builds without executable version resources carry the version record in
// a section of NUL-separated "Key=Value" texts, so that
// `readelf -p .zolvani_version zolva101` prints it one field a line. The
// fixed fields keep the resource script's statement names; the string
// table's keys follow in their order.
#include "version_record.h"

#define ZOLVANI_TEXT(...) #__VA_ARGS__
#define ZOLVANI_EXPANDED_TEXT(...) ZOLVANI_TEXT(__VA_ARGS__)

namespace {

// Nothing reads the record at run time; the attributes stop the compiler
// and the linker from discarding it.
[[gnu::section(".zolvani_version"), gnu::used, gnu::retain]]
const char versionRecord[] =
    "FILEVERSION=" ZOLVANI_EXPANDED_TEXT(ZOLVANI_FILEVERSION) "\0"
    "PRODUCTVERSION=" ZOLVANI_EXPANDED_TEXT(ZOLVANI_PRODUCTVERSION) "\0"
    "FILEFLAGSMASK=" ZOLVANI_EXPANDED_TEXT(ZOLVANI_FILEFLAGSMASK) "\0"
    "FILEFLAGS=" ZOLVANI_EXPANDED_TEXT(ZOLVANI_FILEFLAGS) "\0"
    "FILEOS=" ZOLVANI_EXPANDED_TEXT(ZOLVANI_FILEOS) "\0"
    "FILETYPE=" ZOLVANI_EXPANDED_TEXT(ZOLVANI_FILETYPE) "\0"
    "FILESUBTYPE=" ZOLVANI_EXPANDED_TEXT(ZOLVANI_FILESUBTYPE) "\0"
    "FILEDATE=" ZOLVANI_EXPANDED_TEXT(ZOLVANI_FILEDATE) "\0"
    "Translation=" ZOLVANI_EXPANDED_TEXT(ZOLVANI_TRANSLATION) "\0"
    "StringFileInfo=" ZOLVANI_STRING_TABLE "\0"
    "CompanyName=" ZOLVANI_COMPANY_NAME "\0"
    "FileDescription=" ZOLVANI_FILE_DESCRIPTION "\0"
    "ProductName=" ZOLVANI_PRODUCT_NAME "\0"
    "FileVersion=" ZOLVANI_FILE_VERSION_TEXT "\0"
    "ProductVersion=" ZOLVANI_PRODUCT_VERSION_TEXT "\0"
    "InternalName=" ZOLVANI_INTERNAL_NAME "\0"
    "OriginalFilename=" ZOLVANI_ORIGINAL_FILENAME;

}  // namespace
