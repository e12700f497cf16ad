// Build step: packs the program icon's three images into the .ico file that
// the Windows resource script names. Usage: zolvani_icon_packer OUTPUT.ico
#include "ico_file.h"
#include "icon_images.h"
#include "xpm_image.h"

#include <exception>
#include <fstream>
#include <iostream>
#include <vector>

int main(int argc, char** argv) {
    // Exit status 2 means wrong usage; 1 means that decoding, packing or writing failed.
    if (argc != 2) {
        std::cerr << "usage: zolvani_icon_packer OUTPUT.ico\n";
        return 2;
    }
    using namespace zolvani;
    try {
        const std::vector<Rgb> colours(standardPalette16.begin(), standardPalette16.end());
        const std::vector<Rgb> blackAndWhite(blackAndWhitePalette.begin(), blackAndWhitePalette.end());
        // Decoding and packing finish before the output is opened, so a bad picture leaves an
        // existing file untouched. The order here is the order of the images in the icon.
        const std::vector<std::uint8_t> icon = packIcon({
            {parseXpm(zolvaniIconXpm32x32), colours},
            {parseXpm(zolvaniIconXpm32x32Mono), blackAndWhite},
            {parseXpm(zolvaniIconXpm16x16), colours},
        });
        std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(icon.data()), static_cast<std::streamsize>(icon.size()));
        // Closing flushes what is still buffered, so the single test below catches a failed open,
        // write or flush.
        out.close();
        if (!out) {
            std::cerr << "zolvani_icon_packer: cannot write " << argv[1] << '\n';
            return 1;
        }
    } catch (const std::exception& error) {
        std::cerr << "zolvani_icon_packer: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
