// The version record that a Linux build carries, read back from the built
// executable by readelf, as anyone inspecting the file would.
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

namespace {

// The status stays -1 when the command could not be started, so a check for 0 covers that case
// too.
struct ToolRun {
    int status = -1;
    std::string output;
};

ToolRun run(const std::string& command) {
    ToolRun result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        // fread adds no terminating NUL and the last block is usually short, so the count has to
        // go along with the buffer.
        result.output.append(buffer, n);
    }
    // pclose waits for the command to end and returns its wait status, which is 0 only after a
    // normal exit with code 0.
    result.status = pclose(pipe);
    return result;
}

TEST(VersionSection, ReadelfPrintsTheVersionRecordFieldByField) {
    // The quotes keep a path with spaces in one piece for the shell. Sending the error stream to
    // the output puts readelf's own complaint into the message of the assertion below.
    const ToolRun readelf = run(std::string("'") + ZOLVANI_READELF + "' -p .zolvani_version '" +
                                ZOLVANI_VERSION_BINARY + "' 2>&1");
    ASSERT_EQ(readelf.status, 0) << readelf.output;

    // readelf prints each NUL-terminated text as "  [offset]  text".
    static const std::regex dumpLine(R"(^ *\[ *[0-9a-f]+\]  (.*)$)");
    std::vector<std::string> fields;
    std::smatch match;
    for (std::size_t pos = 0, end; pos < readelf.output.size(); pos = end + 1) {
        end = readelf.output.find('\n', pos);
        // On a last line without a newline, end is npos, and the length npos - pos makes substr
        // take all that is left.
        const std::string line = readelf.output.substr(pos, end - pos);
        if (std::regex_match(line, match, dumpLine)) {
            // Lines that are not text entries, such as the dump's heading, do not match and are
            // dropped. The match points into line, so its text is copied out while line still
            // exists.
            fields.push_back(match[1]);
        }
        // Without this stop, end + 1 would wrap round to 0 and the loop would start over at the
        // first line.
        if (end == std::string::npos) {
            break;
        }
    }

    const std::vector<std::string> expected = {
        "FILEVERSION=1,0,0,1",
        "PRODUCTVERSION=1,0,0,1",
        "FILEFLAGSMASK=0",
        "FILEFLAGS=0",
        "FILEOS=4",
        "FILETYPE=1",
        "FILESUBTYPE=0",
        "FILEDATE=0",
        "Translation=0x0409,1200",
        "StringFileInfo=040904B0",
        "CompanyName=None",
        "FileDescription=Zolvani allows users to easily convert a variety of Measurement and Temperature figures.",
        "ProductName=Zolvani",
        "FileVersion=1.00.0001",
        "ProductVersion=1.00.0001",
        "InternalName=zolva101",
        "OriginalFilename=zolva101.Exe",
    };
    EXPECT_EQ(fields, expected) << readelf.output;
}

}  // namespace
