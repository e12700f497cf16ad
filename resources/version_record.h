/*
 * The executable's version record, in one place for both carriers: the
 * Windows version resource (zolva101.rc) and the ELF section that other
 * builds carry (version_section.cpp). Resource compilers read this file
 * too, so it holds nothing but #define lines.
 */
#ifndef ZOLVANI_VERSION_RECORD_H
#define ZOLVANI_VERSION_RECORD_H

/* Fixed part: version numbers as four 16-bit parts, then flags, OS and type. */
#define ZOLVANI_FILEVERSION 1,0,0,1
#define ZOLVANI_PRODUCTVERSION 1,0,0,1
#define ZOLVANI_FILEFLAGSMASK 0
#define ZOLVANI_FILEFLAGS 0
#define ZOLVANI_FILEOS 4
#define ZOLVANI_FILETYPE 1
#define ZOLVANI_FILESUBTYPE 0
/* Resource compilers always write a zero date; no statement sets it. */
#define ZOLVANI_FILEDATE 0

/* English (United States), Unicode; the string table's name spells the same pair. */
#define ZOLVANI_TRANSLATION 0x0409,1200
#define ZOLVANI_STRING_TABLE "040904B0"

#define ZOLVANI_COMPANY_NAME "None"
#define ZOLVANI_FILE_DESCRIPTION "Zolvani allows users to easily convert a variety of Measurement and Temperature figures."
#define ZOLVANI_PRODUCT_NAME "Zolvani"
#define ZOLVANI_FILE_VERSION_TEXT "1.00.0001"
#define ZOLVANI_PRODUCT_VERSION_TEXT "1.00.0001"
#define ZOLVANI_INTERNAL_NAME "zolva101"
#define ZOLVANI_ORIGINAL_FILENAME "zolva101.Exe"

#endif
