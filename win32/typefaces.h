#pragma once

#include <windows.h>

namespace zolvani::form {
struct Font;
}

namespace zolvani::win32 {

// The font a control asks for, at `dpi`: its family where installed, else a face of the same role
// (see typefaces.cpp), normal weight, ANSI character set. Fractional point sizes round to the
// nearest pixel. The caller owns the font.
HFONT createRequestedFont(const form::Font& font, unsigned dpi);

// The system's default GUI font at `dpi`, for the entry boxes, which set no font of their own.
HFONT createEntryBoxFont(unsigned dpi);

}  // namespace zolvani::win32
