#pragma once

#include "bytes.h"

#include <cstdint>
#include <vector>

namespace zolvani::test {

// A reading of a .ico file written from the format's description alone,
// independent of the packer, so that the two check each other.

struct IcoEntry {
    std::uint32_t width, height, colourCount, reserved, planes, bitCount, bytesInRes, offset;
};

struct IcoBitmap {
    std::uint32_t headerSize, width, height, planes, bitCount, compression, sizeImage, coloursUsed;
    std::vector<std::uint32_t> palette;  // 0xRRGGBB
    int rows = 0;                        // height / 2: the colour rows
    std::vector<int> indices;            // per pixel, top row first
    std::vector<bool> transparent;       // mask bit per pixel, top row first
};

struct IcoFile {
    std::uint32_t reserved, type;
    std::vector<IcoEntry> entries;
    std::vector<Bytes> images;  // each entry's bytes
    std::vector<IcoBitmap> bitmaps;
};

// Throws when a field, palette or bitmap runs past its image's bytes.
IcoFile readIco(const Bytes& file);

}  // namespace zolvani::test
