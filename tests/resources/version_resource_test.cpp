// zolva101.rc compiled by windres into a .res file, as a Windows build
// compiles it, and read back field by field.
#include "bytes.h"
#include "ico_reader.h"
#include "version_reader.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace zolvani {
namespace {

using test::alignedTo4;
using test::Bytes;
using test::keysOf;
using test::readUtf16;
using test::u16;
using test::u32;
using test::VersionNode;

// A resource's type or name: "#n" for a number, as resource scripts write it, else its text.
std::string readNameOrId(const Bytes& bytes, std::size_t offset, std::size_t& end) {
    // 0xFFFF marks a number, held in the next 16 bits, so the whole takes four bytes: 0xFFFF
    // 0x0010 gives "#16". The offset is a copy, which lets readResFile pass pos as both offset and
    // end.
    if (u16(bytes, offset) == 0xFFFF) {
        end = offset + 4;
        return "#" + std::to_string(u16(bytes, offset + 2));
    }
    return readUtf16(bytes, offset, end);
}

struct Resource {
    std::string type;
    std::string name;
    Bytes data;
};

// Walks the file entry by entry: two 32-bit sizes, the type, the name, further header fields, then
// the data. Entries keep the order they have in the file.
std::vector<Resource> readResFile(const Bytes& file) {
    std::vector<Resource> resources;
    for (std::size_t at = 0; at < file.size();) {
        const std::uint32_t dataSize = u32(file, at);
        const std::uint32_t headerSize = u32(file, at + 4);
        std::size_t pos = at + 8;
        Resource resource;
        resource.type = readNameOrId(file, pos, pos);
        resource.name = readNameOrId(file, pos, pos);
        // The data is found by the header's stated size and not by pos, which stands just after
        // the name, so the header fields between them need not be read.
        resource.data = test::slice(file, at + headerSize, dataSize);
        // A .res file opens with an empty entry that marks its format.
        if (dataSize != 0) {
            resources.push_back(std::move(resource));
        }
        // The data size leaves out the padding between entries. An entry at 32 with a header of 32
        // and 5 bytes of data ends at 69, so the next starts at 72.
        at = alignedTo4(at + headerSize + dataSize);
    }
    return resources;
}

// The file is read once, at the first call, and later calls share the same bytes.
const Bytes& resourceFile() {
    static const Bytes bytes = test::readBinaryFile(ZOLVANI_RES_FILE);
    return bytes;
}

// The file is parsed once and the list never changes afterwards, so the returned reference stays
// valid until the program ends. A resource that is not there throws with its type and name, which
// says more in a test report than empty bytes would.
const Bytes& resourceData(const std::string& type, const std::string& name) {
    static const std::vector<Resource> resources = readResFile(resourceFile());
    for (const Resource& resource : resources) {
        if (resource.type == type && resource.name == name) {
            return resource.data;
        }
    }
    throw std::runtime_error("no resource of type " + type + " named " + name);
}

VersionNode versionRecord() {
    return test::readVersionNode(resourceData("#16", "#1"), 0);
}

TEST(CompiledResources, AreIconGroupOneWithItsImagesManifestOneAndVersionRecordOne) {
    std::vector<std::pair<std::string, std::string>> found;
    for (const Resource& resource : readResFile(resourceFile())) {
        found.emplace_back(resource.type, resource.name);
    }
    // Types: 3 icon image, 14 icon group, 16 version record, 24 manifest.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"#3", "#1"}, {"#3", "#2"}, {"#3", "#3"}, {"#14", "#1"}, {"#16", "#1"}, {"#24", "#1"},
    };
    // The whole ordered list is compared, so an extra resource fails as well as a missing one. The
    // empty entry that opens the file is not in it, because readResFile leaves it out.
    EXPECT_EQ(found, expected);
}

TEST(VersionRecord, FixedFileInfo) {
    const VersionNode root = versionRecord();
    EXPECT_EQ(root.key, "VS_VERSION_INFO");
    EXPECT_EQ(root.type, 0u);
    // The value is 13 fields of four bytes, the ones listed below. A shorter one stops the test
    // here, before the fields are read.
    ASSERT_EQ(root.value.size(), 52u);
    struct Field {
        const char* name;
        std::size_t offset;
        std::uint32_t value;
    };
    // A version takes two fields, each with one part in its high half and one in its low half:
    // 0x00010000 is 1.0 and 0x00000001 is 0.1, together 1.0.0.1.
    const Field fields[] = {
        {"signature", 0, 0xFEEF04BD},
        {"structure version", 4, 0x00010000},
        {"file version 1.0", 8, 0x00010000},
        {"file version .0.1", 12, 0x00000001},
        {"product version 1.0", 16, 0x00010000},
        {"product version .0.1", 20, 0x00000001},
        {"file flags mask", 24, 0},
        {"file flags", 28, 0},
        {"operating system: 32-bit Windows", 32, 4},
        {"file type: application", 36, 1},
        {"file subtype", 40, 0},
        {"file date, high", 44, 0},
        {"file date, low", 48, 0},
    };
    for (const Field& field : fields) {
        SCOPED_TRACE(field.name);
        EXPECT_EQ(u32(root.value, field.offset), field.value);
    }
}

TEST(VersionRecord, TranslationBlockStandsAheadOfStringBlock) {
    const VersionNode root = versionRecord();
    // The order is asserted because the children are then picked by position, here and in the
    // string table test.
    ASSERT_EQ(keysOf(root), (std::vector<std::string>{"VarFileInfo", "StringFileInfo"}));

    const VersionNode& varFileInfo = root.children[0];
    ASSERT_EQ(keysOf(varFileInfo), std::vector<std::string>{"Translation"});
    const VersionNode& translation = varFileInfo.children[0];
    EXPECT_EQ(translation.type, 0u);
    // The value is two 16-bit numbers, language and code page. 1200 is 0x04B0, so the pair agrees
    // with the key 040904B0 of the string block.
    ASSERT_EQ(translation.value.size(), 4u);
    EXPECT_EQ(u16(translation.value, 0), 0x0409u) << "language: English (United States)";
    EXPECT_EQ(u16(translation.value, 2), 1200u) << "code page: Unicode";
}

TEST(VersionRecord, StringTableHoldsItsKeysAndValuesInOrder) {
    const VersionNode root = versionRecord();
    ASSERT_EQ(root.children.size(), 2u);
    const VersionNode& stringFileInfo = root.children[1];
    // The key is the language and the code page, four hexadecimal digits each. Asserting that it
    // is the one key also makes children[0] below valid.
    ASSERT_EQ(keysOf(stringFileInfo), std::vector<std::string>{"040904B0"});

    std::vector<std::pair<std::string, std::string>> strings;
    for (const VersionNode& entry : stringFileInfo.children[0].children) {
        SCOPED_TRACE(entry.key);
        EXPECT_EQ(entry.type, 1u);
        std::size_t end = 0;
        strings.emplace_back(entry.key, readUtf16(entry.value, 0, end));
        // readUtf16 stops at the first NUL, so bytes left after it would go unnoticed without this
        // check. The value "None" has to be exactly 10 bytes, four units and the NUL.
        EXPECT_EQ(end, entry.value.size()) << "the value is its text and one terminating NUL";
    }
    // A vector of pairs, unlike a map, also shows the order and any key that occurs twice.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"CompanyName", "None"},
        {"FileDescription",
         "Zolvani allows users to easily convert a variety of Measurement and Temperature figures."},
        {"ProductName", "Zolvani"},
        {"FileVersion", "1.00.0001"},
        {"ProductVersion", "1.00.0001"},
        {"InternalName", "zolva101"},
        {"OriginalFilename", "zolva101.Exe"},
    };
    EXPECT_EQ(strings, expected);
}

TEST(IconGroup, ListsTheIconFilesImagesInOrder) {
    const test::IcoFile ico = test::readIco(test::readBinaryFile(ZOLVANI_ICON_FILE));
    const Bytes& group = resourceData("#14", "#1");
    EXPECT_EQ(u16(group, 0), 0u);
    EXPECT_EQ(u16(group, 2), 1u);
    // The counts must agree before the loop, which takes its number of rounds from the icon file
    // and reads the group at the same index.
    ASSERT_EQ(u16(group, 4), ico.entries.size());
    for (std::size_t i = 0; i < ico.entries.size(); ++i) {
        SCOPED_TRACE("image " + std::to_string(i));
        // An entry here is 14 bytes against 16 in the .ico file, because it ends in a 16-bit
        // resource number where the file has a 32-bit offset. The second entry therefore starts at
        // 20.
        const std::size_t at = 6 + 14 * i;
        const test::IcoEntry& entry = ico.entries[i];
        EXPECT_EQ(test::u8(group, at), entry.width);
        EXPECT_EQ(test::u8(group, at + 1), entry.height);
        EXPECT_EQ(test::u8(group, at + 2), entry.colourCount);
        EXPECT_EQ(u16(group, at + 4), entry.planes);
        EXPECT_EQ(u16(group, at + 6), entry.bitCount);
        EXPECT_EQ(u32(group, at + 8), entry.bytesInRes);
        // Follows that number to the icon image resource and compares its data with the bytes of
        // the same image in the .ico file, so a group that lists its images in the wrong order
        // fails.
        EXPECT_EQ(resourceData("#3", "#" + std::to_string(u16(group, at + 12))), ico.images[i]);
    }
}

}  // namespace
}  // namespace zolvani
