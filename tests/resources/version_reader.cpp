/*
 * Decodes a version record, a tree of nodes that each begin with their own length. readVersionNode
 * reads a node's fields, key and value, then calls itself for each child until that length is used
 * up. Offsets count from the start of data, and so does the alignment, so the record must start on
 * a four-byte boundary of it.
 */
#include "version_reader.h"

#include <stdexcept>

namespace zolvani::test {

// The offset is a copy, so a caller may pass the same variable for offset and end and have it
// moved past the text.
std::string readUtf16(const Bytes& bytes, std::size_t offset, std::size_t& end) {
    std::string text;
    for (std::uint32_t unit = u16(bytes, offset); unit != 0; unit = u16(bytes, offset)) {
        if (unit > 0x7F) {
            throw std::runtime_error("text beyond ASCII at byte " + std::to_string(offset));
        }
        text += static_cast<char>(unit);
        offset += 2;
    }
    end = offset + 2;
    return text;
}

VersionNode readVersionNode(const Bytes& data, std::size_t at) {
    const std::size_t end = at + u16(data, at);
    const std::uint32_t valueLength = u16(data, at + 2);
    VersionNode node;
    node.type = u16(data, at + 4);
    std::size_t pos = at + 6;
    node.key = readUtf16(data, pos, pos);
    pos = alignedTo4(pos);
    // A text value's length counts UTF-16 units, any other value's bytes.
    const std::size_t valueBytes = node.type == 1 ? 2 * valueLength : valueLength;
    node.value = slice(data, pos, valueBytes);
    for (pos = alignedTo4(pos + valueBytes); pos < end;) {
        // A child's length may leave out the padding after it: a child at 40 with length 30 ends
        // at 70, and the next starts at 72.
        const std::size_t childEnd = pos + u16(data, pos);
        node.children.push_back(readVersionNode(data, pos));
        pos = alignedTo4(childEnd);
    }
    // Padding can carry pos up to three bytes past end, hence the rounding. A length too short for
    // the node's own key and value also fails here, so a child of length 0 throws instead of being
    // read again and again.
    if (end > data.size() || pos > alignedTo4(end)) {
        throw std::runtime_error("version node \"" + node.key + "\" overruns its length");
    }
    return node;
}

std::vector<std::string> keysOf(const VersionNode& node) {
    std::vector<std::string> keys;
    for (const VersionNode& child : node.children) {
        keys.push_back(child.key);
    }
    return keys;
}

}  // namespace zolvani::test
