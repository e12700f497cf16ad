#pragma once

#include "bytes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zolvani::test {

// A reading of a Windows version record (VS_VERSIONINFO) from the format's description alone,
// for the record compiled into a .res file and for the one loaded from an executable.

constexpr std::size_t alignedTo4(std::size_t offset) {
    return (offset + 3) & ~std::size_t{3};
}

// ASCII text from NUL-terminated UTF-16LE; `end` is set past the terminator. Throws on a unit
// beyond ASCII.
std::string readUtf16(const Bytes& bytes, std::size_t offset, std::size_t& end);

// One node of the version record: a length, a value length, a type (1 for text), a UTF-16 key,
// a value and child nodes, each part 32-bit aligned.
struct VersionNode {
    std::uint32_t type = 0;
    std::string key;
    Bytes value;
    std::vector<VersionNode> children;
};

// The node at `at` with all its children; throws when one overruns its length or the bytes.
VersionNode readVersionNode(const Bytes& data, std::size_t at);

std::vector<std::string> keysOf(const VersionNode& node);

}  // namespace zolvani::test
