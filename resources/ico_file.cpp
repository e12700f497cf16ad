/*
 * Serialises icon images into one byte vector, a byte at a time and lowest byte first, so the
 * result does not depend on the host's byte order or on struct padding. Each picture is first
 * turned into a complete bitmap block, and that step also does the checking of palettes, sides and
 * pixels. The directory is written only afterwards, because its entries need the size of each
 * block and the offset that the earlier blocks add up to. Inside a block the picture becomes two
 * lists of small values, palette indices and transparency flags, which share one bit packer.
 */
#include "ico_file.h"

#include <algorithm>
#include <stdexcept>

namespace zolvani {

namespace {

// Both sizes must match what packIcon writes: 3 x 2 bytes of header, then 4 single bytes, 2 x 2
// and 2 x 4 bytes per entry. A mismatch would shift every image offset.
constexpr std::size_t iconDirSize = 6;
constexpr std::size_t iconDirEntrySize = 16;
constexpr std::uint32_t bitmapInfoHeaderSize = 40;

// Bits above the low 16 are dropped, which put32 relies on for its lower half: 0x12345678 comes
// out as 78 56 34 12.
void put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    put16(out, value);
    put16(out, value >> 16);
}

// Bitmap rows are padded to whole 32-bit words.
std::size_t rowBytes(int width, int bitsPerPixel) {
    // Adding 31 before the division rounds up: 16 pixels of 1 bit give 47 / 32 = 1 word, so 4
    // bytes although 2 would hold them.
    return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bitsPerPixel) + 31) / 32 * 4;
}

int bitsPerPixelOf(const IconImage& image) {
    switch (image.palette.size()) {
    case 2:
        return 1;
    case 16:
        return 4;
    default:
        throw std::invalid_argument("an icon palette holds 2 or 16 colours");
    }
}

// Palette index of each pixel; transparent pixels take index 0 (black), so
// that the colour bits leave the screen unchanged where the mask lets it show.
std::vector<std::uint8_t> paletteIndices(const IconImage& image) {
    std::vector<std::uint8_t> indices;
    indices.reserve(image.picture.pixels.size());
    for (const auto& pixel : image.picture.pixels) {
        if (!pixel) {
            indices.push_back(0);
            continue;
        }
        // Only an exact match counts, and a colour listed twice gets its lower index.
        const auto found = std::find(image.palette.begin(), image.palette.end(), *pixel);
        if (found == image.palette.end()) {
            throw std::invalid_argument("an icon pixel has a colour outside its palette");
        }
        indices.push_back(static_cast<std::uint8_t>(found - image.palette.begin()));
    }
    return indices;
}

// Packs values of `bits` bits each into rows, leftmost pixel in the highest
// bits, bottom row first.
std::vector<std::uint8_t> bottomUpRows(const std::vector<std::uint8_t>& values, int width, int height,
                                       int bits) {
    const auto columns = static_cast<std::size_t>(width);
    const auto rows = static_cast<std::size_t>(height);
    const auto bitsPerValue = static_cast<std::size_t>(bits);
    const std::size_t stride = rowBytes(width, bits);
    // The zero fill is needed because pixels are OR-ed in below, and it also leaves the padding
    // bytes at 0.
    std::vector<std::uint8_t> out(stride * rows, 0);
    for (std::size_t y = 0; y < rows; ++y) {
        std::uint8_t* row = out.data() + stride * (rows - 1 - y);
        for (std::size_t x = 0; x < columns; ++x) {
            const std::size_t bit = x * bitsPerValue;
            // With 4 bits, pixel 0 shifts by 4 and pixel 1 by 0. With 1 bit, pixel 9 lands in byte
            // 1 with shift 8 - 1 - 1 = 6. The width in bits must divide 8, or a value would
            // straddle two bytes.
            const std::size_t shift = 8 - bitsPerValue - bit % 8;
            row[bit / 8] |= static_cast<std::uint8_t>(values[y * columns + x] << shift);
        }
    }
    return out;
}

std::vector<std::uint8_t> imageData(const IconImage& image) {
    const int bits = bitsPerPixelOf(image);
    const XpmImage& picture = image.picture;
    if (picture.width < 1 || picture.width > 256 || picture.height < 1 || picture.height > 256) {
        throw std::invalid_argument("an icon image's sides are 1 to 256 pixels");
    }
    // bottomUpRows indexes its values by row and column without a bounds check, so the count has
    // to be right before it runs.
    if (picture.pixels.size() !=
        static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height)) {
        throw std::invalid_argument("an icon image holds width x height pixels");
    }
    const std::vector<std::uint8_t> colourRows =
        bottomUpRows(paletteIndices(image), picture.width, picture.height, bits);
    std::vector<std::uint8_t> transparent;
    transparent.reserve(picture.pixels.size());
    for (const auto& pixel : picture.pixels) {
        transparent.push_back(pixel ? 0 : 1);
    }
    const std::vector<std::uint8_t> maskRows = bottomUpRows(transparent, picture.width, picture.height, 1);

    std::vector<std::uint8_t> out;
    put32(out, bitmapInfoHeaderSize);
    put32(out, static_cast<std::uint32_t>(picture.width));
    // The height counts the colour rows and the mask rows together.
    put32(out, static_cast<std::uint32_t>(picture.height) * 2);
    put16(out, 1);  // planes
    put16(out, static_cast<std::uint32_t>(bits));
    put32(out, 0);  // no compression
    // Header and palette are not counted: a 32x32 picture in 16 colours has 512 colour bytes and
    // 128 mask bytes, so 640.
    put32(out, static_cast<std::uint32_t>(colourRows.size() + maskRows.size()));
    put32(out, 0);  // pixels per metre, horizontal
    put32(out, 0);  // pixels per metre, vertical
    put32(out, 0);  // colours used: the whole palette
    put32(out, 0);  // colours important: all
    for (const Rgb colour : image.palette) {
        out.push_back(static_cast<std::uint8_t>(colour));        // blue
        out.push_back(static_cast<std::uint8_t>(colour >> 8));   // green
        out.push_back(static_cast<std::uint8_t>(colour >> 16));  // red
        out.push_back(0);
    }
    out.insert(out.end(), colourRows.begin(), colourRows.end());
    out.insert(out.end(), maskRows.begin(), maskRows.end());
    return out;
}

}  // namespace

std::vector<std::uint8_t> packIcon(const std::vector<IconImage>& images) {
    if (images.empty()) {
        throw std::invalid_argument("an icon holds at least one image");
    }
    std::vector<std::vector<std::uint8_t>> data;
    data.reserve(images.size());
    for (const IconImage& image : images) {
        data.push_back(imageData(image));
    }

    std::vector<std::uint8_t> out;
    put16(out, 0);  // reserved
    put16(out, 1);  // resource type: icon
    put16(out, static_cast<std::uint32_t>(images.size()));
    // The first block starts right after the directory, at 6 + 3 x 16 = 54 for three images. If
    // that block is 744 bytes long, the next entry gets 798.
    std::size_t offset = iconDirSize + iconDirEntrySize * images.size();
    for (std::size_t i = 0; i < images.size(); ++i) {
        const XpmImage& picture = images[i].picture;
        // A side of 256 is written as 0.
        out.push_back(static_cast<std::uint8_t>(picture.width));
        out.push_back(static_cast<std::uint8_t>(picture.height));
        out.push_back(static_cast<std::uint8_t>(images[i].palette.size()));
        out.push_back(0);  // reserved
        put16(out, 1);     // planes
        put16(out, static_cast<std::uint32_t>(bitsPerPixelOf(images[i])));
        put32(out, static_cast<std::uint32_t>(data[i].size()));
        put32(out, static_cast<std::uint32_t>(offset));
        offset += data[i].size();
    }
    // The blocks must follow in the order of the entries, since the offsets were summed in that
    // order.
    for (const auto& bytes : data) {
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
    return out;
}

}  // namespace zolvani
