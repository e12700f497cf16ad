#include "typefaces.h"

#include "display_scale.h"
#include "form1_description.h"
#include "text_encoding.h"

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace zolvani::win32 {

namespace {

struct StandIns {
    std::string_view family;
    std::array<std::wstring_view, 2> faces;  // in order of preference
};

// Faces of the same role for a family that is not installed: first the one every Windows has,
// then the one that Wine finds among the fonts of a Debian system.
constexpr std::array<StandIns, 2> StandInFaces = {{
    {"MS Sans Serif", {L"Microsoft Sans Serif", L"Liberation Sans"}},
    {"DomCasual", {L"Comic Sans MS", L"Comic Neue"}},
}};

int CALLBACK noteFamilyFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

bool isInstalled(std::wstring_view face) {
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    face.copy(wanted.lfFaceName, LF_FACESIZE - 1);
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, noteFamilyFound, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

std::wstring lookUpInstalledFace(std::string_view family) {
    std::wstring asked = utf16FromUtf8(family);
    if (isInstalled(asked)) {
        return asked;
    }
    for (const StandIns& standIns : StandInFaces) {
        if (standIns.family != family) {
            continue;
        }
        for (std::wstring_view face : standIns.faces) {
            if (isInstalled(face)) {
                return std::wstring(face);
            }
        }
    }
    // Nothing of the role is installed: the font mapper picks the nearest face to the name.
    return asked;
}

// Asking the font system is slow, and every control asks again when the window moves to another
// monitor: each family is looked up once.
const std::wstring& installedFace(std::string_view family) {
    static std::map<std::string, std::wstring, std::less<>> faces;
    auto found = faces.find(family);
    if (found == faces.end()) {
        found = faces.emplace(std::string(family), lookUpInstalledFace(family)).first;
    }
    return found->second;
}

}  // namespace

HFONT createRequestedFont(const form::Font& font, unsigned dpi) {
    LOGFONTW requested{};
    // A negative height asks for the character height, which is what a point size measures.
    requested.lfHeight = -static_cast<LONG>(std::lround(font.points * dpi / 72.0));
    requested.lfWeight = FW_NORMAL;
    requested.lfCharSet = ANSI_CHARSET;
    installedFace(font.family).copy(requested.lfFaceName, LF_FACESIZE - 1);
    return CreateFontIndirectW(&requested);
}

HFONT createEntryBoxFont(unsigned dpi) {
    LOGFONTW guiFont{};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof guiFont, &guiFont);
    // The stock font is made for the system's dots per inch; a monitor may have others.
    guiFont.lfHeight = MulDiv(guiFont.lfHeight, static_cast<int>(dpi), static_cast<int>(systemDpi()));
    return CreateFontIndirectW(&guiFont);
}

}  // namespace zolvani::win32
