/*
 * Loads a whole file into a byte vector and takes little-endian numbers and blocks out of it. The
 * fixed-width readers go through readLittleEndian, which like slice checks its range first, so a
 * read past the end throws std::out_of_range instead of touching memory outside the vector.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace zolvani::test {

using Bytes = std::vector<std::uint8_t>;

inline Bytes readBinaryFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open " + path);
    }
    // Stream buffer iterators copy the raw characters, whitespace included. An empty file gives an
    // empty vector.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Little-endian unsigned field of `size` bytes; throws past the end.
inline std::uint32_t readLittleEndian(const Bytes& bytes, std::size_t offset, std::size_t size) {
    // The size is compared with what is left after the offset, since offset + size could wrap
    // around and pass.
    if (offset > bytes.size() || size > bytes.size() - offset) {
        throw std::out_of_range("field at byte " + std::to_string(offset) + " runs past the end");
    }
    std::uint32_t value = 0;
    // Goes from the highest byte down: the bytes 0x34 0x12 give 0x12 first, then 0x1234.
    for (std::size_t i = size; i-- > 0;) {
        value = value << 8 | bytes[offset + i];
    }
    return value;
}

inline std::uint32_t u8(const Bytes& bytes, std::size_t offset) {
    return readLittleEndian(bytes, offset, 1);
}
inline std::uint32_t u16(const Bytes& bytes, std::size_t offset) {
    return readLittleEndian(bytes, offset, 2);
}
inline std::uint32_t u32(const Bytes& bytes, std::size_t offset) {
    return readLittleEndian(bytes, offset, 4);
}

inline Bytes slice(const Bytes& bytes, std::size_t offset, std::size_t size) {
    if (offset > bytes.size() || size > bytes.size() - offset) {
        throw std::out_of_range("block at byte " + std::to_string(offset) + " runs past the end");
    }
    const auto begin = bytes.begin() + static_cast<std::ptrdiff_t>(offset);
    return {begin, begin + static_cast<std::ptrdiff_t>(size)};
}

}  // namespace zolvani::test
