/*
 * Decodes a .ico file into its directory entries, the raw bytes of each image and the bitmap
 * inside them. readIco walks the directory and slices out each image; readBitmap then takes
 * header, palette, colour rows and mask rows from that slice, so its offsets count from the start
 * of the image, not of the file.
 */
#include "ico_reader.h"

#include <stdexcept>

namespace zolvani::test {

namespace {

// Bytes in one stored row, rounded up to a multiple of four: 9 pixels at 1 bit give (9 + 31) / 32
// * 4 = 4, and 33 give 8.
std::size_t stride(std::size_t width, std::size_t bits) {
    return (width * bits + 31) / 32 * 4;
}

int pixelBits(const Bytes& row, std::uint32_t x, std::uint32_t bits) {
    const std::uint32_t bit = x * bits;
    // Pixels fill a byte from its high bits down. For x = 1 at 4 bits, bit is 4, the shift is 8 -
    // 4 - 4 = 0 and the mask 0xF keeps the low half. This relies on a depth that divides 8, so
    // that no pixel straddles two bytes.
    return row.at(bit / 8) >> (8 - bits - bit % 8) & ((1 << bits) - 1);
}

IcoBitmap readBitmap(const Bytes& image) {
    IcoBitmap bitmap{};
    bitmap.headerSize = u32(image, 0);
    bitmap.width = u32(image, 4);
    bitmap.height = u32(image, 8);
    bitmap.planes = u16(image, 12);
    bitmap.bitCount = u16(image, 14);
    bitmap.compression = u32(image, 16);
    bitmap.sizeImage = u32(image, 20);
    bitmap.coloursUsed = u32(image, 32);
    if (bitmap.bitCount != 1 && bitmap.bitCount != 4) {
        throw std::runtime_error("bitmap is neither 1 nor 4 bits a pixel");
    }
    // A count of 0 stands for the full palette of the depth, 16 colours at 4 bits. The depth check
    // above has to come first, as it also bounds this shift.
    const std::size_t paletteSize = bitmap.coloursUsed != 0 ? bitmap.coloursUsed : 1u << bitmap.bitCount;
    std::size_t pos = bitmap.headerSize;
    for (std::size_t i = 0; i < paletteSize; ++i, pos += 4) {
        bitmap.palette.push_back(u8(image, pos + 2) << 16 | u8(image, pos + 1) << 8 | u8(image, pos));
    }
    const std::uint32_t width = bitmap.width;
    const std::uint32_t rows = bitmap.height / 2;
    bitmap.rows = static_cast<int>(rows);
    const std::size_t colourStride = stride(width, bitmap.bitCount);
    const std::size_t maskStride = stride(width, 1);
    // The palette loop has left pos at the first colour row. For a 3 by 2 image at 4 bits, pos is
    // 40 + 64 = 104, the mask starts at 112 and the image must end at 120.
    const std::size_t maskStart = pos + colourStride * rows;
    if (maskStart + maskStride * rows != image.size()) {
        throw std::runtime_error("bitmap does not fill its image's bytes exactly");
    }
    for (std::uint32_t y = 0; y < rows; ++y) {
        // Rows are stored bottom up, so the picture's top row is the last one stored. Taking it
        // first puts indices and transparent in top-down order.
        const std::size_t fromBottom = rows - 1 - y;
        const Bytes colourRow = slice(image, pos + colourStride * fromBottom, colourStride);
        const Bytes maskRow = slice(image, maskStart + maskStride * fromBottom, maskStride);
        for (std::uint32_t x = 0; x < width; ++x) {
            bitmap.indices.push_back(pixelBits(colourRow, x, bitmap.bitCount));
            bitmap.transparent.push_back(pixelBits(maskRow, x, 1) == 1);
        }
    }
    return bitmap;
}

}  // namespace

IcoFile readIco(const Bytes& file) {
    IcoFile ico{};
    ico.reserved = u16(file, 0);
    ico.type = u16(file, 2);
    const std::uint32_t count = u16(file, 4);
    for (std::uint32_t i = 0; i < count; ++i) {
        // Entries of 16 bytes follow the 6-byte directory header, so the second one starts at 22.
        const std::size_t at = 6 + 16 * i;
        const IcoEntry entry{u8(file, at),      u8(file, at + 1),  u8(file, at + 2),  u8(file, at + 3),
                             u16(file, at + 4), u16(file, at + 6), u32(file, at + 8), u32(file, at + 12)};
        ico.entries.push_back(entry);
        ico.images.push_back(slice(file, entry.offset, entry.bytesInRes));
        ico.bitmaps.push_back(readBitmap(ico.images.back()));
    }
    return ico;
}

}  // namespace zolvani::test
