// Build step: writes one size of the program icon as a PNG file for the desktop's icon theme.
// Size 16 is the 16x16 picture; 32 and its multiples are the 32x32 picture with every pixel
// repeated as a square of whole pixels, so the pixel art stays crisp at each size.
// Usage: zolvani_icon_png_writer SIZE OUTPUT.png
#include "icon_images.h"
#include "xpm_image.h"

#include <QImage>
#include <QString>

#include <charconv>
#include <cstddef>
#include <cstring>
#include <exception>
#include <iostream>

namespace {

QImage enlarged(const zolvani::XpmImage& picture, int factor) {
    QImage image(picture.width * factor, picture.height * factor, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const auto row = static_cast<std::size_t>(y / factor);
            const auto column = static_cast<std::size_t>(x / factor);
            const auto& pixel = picture.pixels[row * static_cast<std::size_t>(picture.width) + column];
            image.setPixel(x, y, pixel ? 0xFF000000u | *pixel : 0u);
        }
    }
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    int size = 0;
    const char* sizeEnd = argc == 3 ? argv[1] + std::strlen(argv[1]) : nullptr;
    if (argc != 3 || std::from_chars(argv[1], sizeEnd, size).ptr != sizeEnd || size <= 0 ||
        (size != 16 && size % 32 != 0)) {
        std::cerr << "usage: zolvani_icon_png_writer SIZE OUTPUT.png   (SIZE: 16, or a multiple of 32)\n";
        return 2;
    }
    using namespace zolvani;
    try {
        const bool small = size == 16;
        const QImage image = enlarged(parseXpm(small ? zolvaniIconXpm16x16 : zolvaniIconXpm32x32), small ? 1 : size / 32);
        if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
            std::cerr << "zolvani_icon_png_writer: cannot write " << argv[2] << '\n';
            return 1;
        }
    } catch (const std::exception& error) {
        std::cerr << "zolvani_icon_png_writer: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
