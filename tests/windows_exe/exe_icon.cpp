// The icon tests' icon: icon group 1 of the built zolva101.exe with its images, loaded through
// the Windows API and laid out as an .ico file, the way Windows finds the icon it shows.
#include "exe_file.h"
#include "program_icon.h"

#include <windows.h>

#include <stdexcept>
#include <string>

namespace zolvani::test {

namespace {

Bytes resource(HMODULE module, WORD type, WORD name) {
    const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(name), MAKEINTRESOURCEW(type));
    const HGLOBAL loaded = found != nullptr ? LoadResource(module, found) : nullptr;
    const auto* data = static_cast<const std::uint8_t*>(loaded != nullptr ? LockResource(loaded) : nullptr);
    if (data == nullptr) {
        throw std::runtime_error("no resource of type " + std::to_string(type) + " named " + std::to_string(name));
    }
    return {data, data + SizeofResource(module, found)};
}

void appendLittleEndian(Bytes& out, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// A group entry is an .ico directory entry whose last field, the image's place in the file, is
// a 16-bit resource name instead: 14 bytes, not 16.
Bytes iconFromExe() {
    const HMODULE exe = LoadLibraryExW(exeFile().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (exe == nullptr) {
        throw std::runtime_error("cannot load the exe as data: error " + std::to_string(GetLastError()));
    }
    const Bytes group = resource(exe, 14, 1);  // RT_GROUP_ICON
    const std::uint32_t count = u16(group, 4);
    Bytes file(group.begin(), group.begin() + 6);
    Bytes images;
    std::uint32_t offset = 6 + 16 * count;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t entry = 6 + 14 * i;
        const Bytes image = resource(exe, 3, static_cast<WORD>(u16(group, entry + 12)));  // RT_ICON
        const Bytes fields = slice(group, entry, 12);
        file.insert(file.end(), fields.begin(), fields.end());
        appendLittleEndian(file, offset, 4);
        offset += static_cast<std::uint32_t>(image.size());
        images.insert(images.end(), image.begin(), image.end());
    }
    FreeLibrary(exe);
    file.insert(file.end(), images.begin(), images.end());
    return file;
}

}  // namespace

const Bytes& programIcon() {
    static const Bytes bytes = iconFromExe();
    return bytes;
}

}  // namespace zolvani::test
