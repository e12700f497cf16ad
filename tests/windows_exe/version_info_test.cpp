// The version record of the built zolva101.exe as Windows reads it: every field through
// GetFileVersionInfoW and VerQueryValueW, and the order of the blocks in the raw record.
#include "exe_file.h"
#include "version_reader.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace zolvani {
namespace {

// Gives the whole version record as one buffer. ADD_FAILURE marks the test as failed but lets it
// run on, so a caller may get an empty vector, which query() turns down.
std::vector<std::byte> versionInfo() {
    const std::wstring exe = test::exeFile();
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(exe.c_str(), &ignored);
    if (size == 0) {
        ADD_FAILURE() << "no version record: error " << GetLastError();
        return {};
    }
    std::vector<std::byte> info(size);
    if (!GetFileVersionInfoW(exe.c_str(), 0, size, info.data())) {
        ADD_FAILURE() << "GetFileVersionInfoW failed: error " << GetLastError();
        return {};
    }
    return info;
}

// The value at `path` in the record, or an empty view with a test failure.
std::pair<const void*, UINT> query(std::vector<std::byte>& info, const std::wstring& path) {
    void* value = nullptr;
    UINT length = 0;
    // The empty check comes first, so a record that could not be read never reaches
    // VerQueryValueW.
    if (info.empty() || !VerQueryValueW(info.data(), path.c_str(), &value, &length)) {
        ADD_FAILURE() << "VerQueryValueW finds nothing at " << testing::PrintToString(path);
        return {nullptr, 0};
    }
    // The pointer leads into `info` itself, so the caller's vector must stay alive and unchanged
    // while the value is in use.
    return {value, length};
}

TEST(ExeVersionInfo, FixedPartHoldsEveryField) {
    std::vector<std::byte> info = versionInfo();
    const auto [value, length] = query(info, L"\\");
    // A failed query gives length 0, so this assertion ends the test before memcpy can read from a
    // null pointer.
    ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
    VS_FIXEDFILEINFO fixed;
    std::memcpy(&fixed, value, sizeof fixed);
    struct Field {
        const char* name;
        DWORD actual;
        DWORD expected;
    };
    // Each version number is packed as two 16-bit halves: 0x00010000 is 1 and 0, 0x00000001 is 0
    // and 1, together 1.0.0.1.
    const Field fields[] = {
        {"signature", fixed.dwSignature, 0xFEEF04BD},
        {"structure version", fixed.dwStrucVersion, 0x00010000},
        {"file version 1.0", fixed.dwFileVersionMS, 0x00010000},
        {"file version .0.1", fixed.dwFileVersionLS, 0x00000001},
        {"product version 1.0", fixed.dwProductVersionMS, 0x00010000},
        {"product version .0.1", fixed.dwProductVersionLS, 0x00000001},
        {"file flags mask", fixed.dwFileFlagsMask, 0},
        {"file flags", fixed.dwFileFlags, 0},
        {"operating system: 32-bit Windows", fixed.dwFileOS, 4},
        {"file type: application", fixed.dwFileType, 1},
        {"file subtype", fixed.dwFileSubtype, 0},
        {"file date, high", fixed.dwFileDateMS, 0},
        {"file date, low", fixed.dwFileDateLS, 0},
    };
    for (const Field& field : fields) {
        // The trace puts the field's name into a failure message, and EXPECT_EQ lets the remaining
        // fields be checked after a mismatch.
        SCOPED_TRACE(field.name);
        EXPECT_EQ(field.actual, field.expected);
    }
}

TEST(ExeVersionInfo, TranslationIsUsEnglishUnicode) {
    std::vector<std::byte> info = versionInfo();
    const auto [value, length] = query(info, L"\\VarFileInfo\\Translation");
    // Four bytes are exactly one pair of language and code page; a second translation would make
    // the length 8.
    ASSERT_EQ(length, 4u);
    WORD pair[2];
    std::memcpy(pair, value, sizeof pair);
    EXPECT_EQ(pair[0], 0x0409) << "language: English (United States)";
    // 1200 is 0x04B0, so the pair 0x0409, 0x04B0 spells the string table's key 040904B0, used in
    // the paths of the next test.
    EXPECT_EQ(pair[1], 1200) << "code page: Unicode";
}

TEST(ExeVersionInfo, StringTableGivesEachValue) {
    std::vector<std::byte> info = versionInfo();
    const std::pair<const wchar_t*, const wchar_t*> strings[] = {
        {L"CompanyName", L"None"},
        {L"FileDescription",
         L"Zolvani allows users to easily convert a variety of Measurement and Temperature figures."},
        {L"ProductName", L"Zolvani"},
        {L"FileVersion", L"1.00.0001"},
        {L"ProductVersion", L"1.00.0001"},
        {L"InternalName", L"zolva101"},
        {L"OriginalFilename", L"zolva101.Exe"},
    };
    for (const auto& [key, expected] : strings) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(key)));
        const auto [value, length] = query(info, std::wstring(L"\\StringFileInfo\\040904B0\\") + key);
        // query() has already recorded the failure for a missing key; skipping it here keeps the
        // null pointer out of std::wstring and lets the loop go on to the other keys.
        if (value != nullptr) {
            // The length counts the text's UTF-16 units and its terminating NUL.
            EXPECT_EQ(std::wstring(static_cast<const wchar_t*>(value)), expected);
            // For "None" this is 4 + 1 = 5. The comparison above stops at the first NUL, so only
            // the length shows extra characters stored after it.
            EXPECT_EQ(length, std::wcslen(expected) + 1);
        }
    }
}

// The record as the exe carries it, loaded as data, for what VerQueryValueW does not tell:
// the order of the blocks and of the keys.
test::VersionNode rawVersionRecord() {
    // Loaded as a data file, the exe is mapped for its resources and none of its code runs.
    const HMODULE exe = LoadLibraryExW(test::exeFile().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (exe == nullptr) {
        // There is no node to return here, so the helper throws, and GoogleTest reports the
        // exception as a failure of the calling test.
        throw std::runtime_error("cannot load the exe as data: error " + std::to_string(GetLastError()));
    }
    const HRSRC found = FindResourceW(exe, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(16));  // RT_VERSION
    const HGLOBAL loaded = found != nullptr ? LoadResource(exe, found) : nullptr;
    // A null from either step before is passed along, so the one check below covers a failure to
    // find, load or lock the resource.
    const auto* data = static_cast<const std::uint8_t*>(loaded != nullptr ? LockResource(loaded) : nullptr);
    if (data == nullptr) {
        FreeLibrary(exe);
        throw std::runtime_error("no version resource 1");
    }
    // The bytes are copied while the module is still loaded, because `data` points into its
    // mapping and is invalid after FreeLibrary.
    const test::Bytes bytes(data, data + SizeofResource(exe, found));
    FreeLibrary(exe);
    return test::readVersionNode(bytes, 0);
}

TEST(ExeVersionRecord, TranslationBlockStandsAheadOfStringBlock) {
    const test::VersionNode root = rawVersionRecord();
    EXPECT_EQ(root.key, "VS_VERSION_INFO");
    // Comparing vectors checks the order as well as the names, and a further block would fail too.
    EXPECT_EQ(test::keysOf(root), (std::vector<std::string>{"VarFileInfo", "StringFileInfo"}));
}

TEST(ExeVersionRecord, StringTableKeysStandInOrder) {
    const test::VersionNode root = rawVersionRecord();
    // Guards the index 1 below, which relies on the string block being the second child.
    ASSERT_EQ(root.children.size(), 2u);
    const test::VersionNode& stringFileInfo = root.children[1];
    // Were the blocks the other way round, the key would differ here. The assertion also makes
    // sure that children[0] exists for the last check.
    ASSERT_EQ(test::keysOf(stringFileInfo), std::vector<std::string>{"040904B0"});
    const std::vector<std::string> expected = {
        "CompanyName", "FileDescription", "ProductName", "FileVersion",
        "ProductVersion", "InternalName", "OriginalFilename",
    };
    EXPECT_EQ(test::keysOf(stringFileInfo.children[0]), expected);
}

}  // namespace
}  // namespace zolvani
