/*
 * Holds the expected place, kind and background of the window's 28 controls as compile-time data,
 * with a lookup by name. Rows refer to one another by number: a container is the order of the
 * frame's row. Moving or inserting a row therefore means renumbering the orders and containers
 * after it.
 */
#pragma once

#include <windows.h>

#include <array>
#include <string_view>

namespace zolvani::win32::test {

// The colour test treats rows by kind: it fills entry boxes with numbers, reads labels up to their
// edges, and looks for a frame's text in its caption strip.
enum class Kind { Button, Frame, EntryBox, Label };

// One row of the window's layout table, as the product's layout lists it: place in the creation
// order (1 to 28), container (0 for the window, else the frame's place), twips and colours.
struct ExpectedControl {
    // Must equal the row's index in Layout plus one, because the fixture derives the control's id
    // from it.
    int order;
    std::string_view name;
    Kind kind;
    int container;
    // Measured from the container, not the window: TxtCels has top 480 in Frame1, whose top is
    // 360, so it stands 840 twips, or 56 pixels at 96 dots per inch, below the window's top.
    int left, top, width, height;
    COLORREF background;
};

inline constexpr COLORREF Black = RGB(0, 0, 0);

// With the size fixed, a row too many does not compile, but a row too few leaves an empty one at
// the end.
inline constexpr std::array<ExpectedControl, 28> Layout = {{
    {1, "exit", Kind::Button, 0, 7320, 3000, 1215, 735, RGB(255, 255, 255)},
    {2, "Frame4", Kind::Frame, 0, 2880, 2760, 3495, 1935, RGB(128, 128, 0)},
    {3, "txtmillit", Kind::EntryBox, 2, 1200, 1200, 735, 285, RGB(255, 0, 0)},
    {4, "txtliter", Kind::EntryBox, 2, 1200, 600, 735, 285, RGB(192, 192, 192)},
    {5, "txtMilliter", Kind::Label, 2, 120, 1200, 765, 240, RGB(255, 0, 0)},
    {6, "txtLiters", Kind::Label, 2, 360, 600, 480, 240, RGB(192, 192, 192)},
    {7, "Frame3", Kind::Frame, 0, 6360, 360, 2895, 1815, RGB(192, 192, 255)},
    {8, "txtpounds", Kind::EntryBox, 7, 1800, 1200, 735, 285, RGB(0, 128, 128)},
    {9, "txtgram", Kind::EntryBox, 7, 1800, 840, 735, 285, RGB(128, 255, 255)},
    {10, "txtkilogr", Kind::EntryBox, 7, 1800, 480, 735, 285, RGB(128, 0, 128)},
    {11, "Pounds", Kind::Label, 7, 480, 1200, 690, 240, RGB(0, 128, 128)},
    {12, "gram", Kind::Label, 7, 480, 840, 600, 240, RGB(128, 255, 255)},
    {13, "kilogr", Kind::Label, 7, 240, 480, 900, 240, RGB(128, 0, 128)},
    {14, "Frame2", Kind::Frame, 0, 3000, 360, 3255, 1815, RGB(0, 255, 0)},
    {15, "txtMillim", Kind::EntryBox, 14, 1800, 1440, 855, 285, RGB(255, 255, 192)},
    {16, "txtCentim", Kind::EntryBox, 14, 1800, 960, 855, 285, RGB(0, 255, 255)},
    {17, "txtMeters", Kind::EntryBox, 14, 1800, 480, 855, 285, RGB(192, 255, 255)},
    {18, "Label8", Kind::Label, 14, 600, 480, 615, 240, RGB(192, 255, 255)},
    {19, "Label7", Kind::Label, 14, 240, 1440, 960, 240, RGB(255, 255, 192)},
    {20, "Label6", Kind::Label, 14, 120, 960, 1065, 240, RGB(0, 255, 255)},
    {21, "Frame1", Kind::Frame, 0, 0, 360, 2895, 1815, RGB(0, 0, 255)},
    {22, "TxtKel", Kind::EntryBox, 21, 1680, 1440, 735, 315, RGB(255, 0, 255)},
    {23, "TxtFahr", Kind::EntryBox, 21, 1680, 960, 735, 315, RGB(255, 255, 128)},
    {24, "TxtCels", Kind::EntryBox, 21, 1680, 480, 735, 315, RGB(255, 255, 0)},
    {25, "Label4", Kind::Label, 21, 480, 1440, 540, 240, RGB(255, 0, 255)},
    {26, "Label3", Kind::Label, 21, 120, 960, 945, 240, RGB(255, 255, 128)},
    {27, "Label2", Kind::Label, 21, 360, 480, 690, 270, RGB(255, 255, 0)},
    {28, "Label1", Kind::Label, 0, 1320, 0, 6495, 375, RGB(255, 0, 0)},
}};

// The window's client area takes the whole outer size, 9270 x 4845 twips; its background is black.
inline constexpr int ClientWidthTwips = 9270;
inline constexpr int ClientHeightTwips = 4845;

// Names must match exactly, case included: txtMilliter is a label and txtmillit an entry box. A
// name that is not in the table gives the first row, the exit button.
inline const ExpectedControl& expected(std::string_view name) {
    for (const ExpectedControl& control : Layout) {
        if (control.name == name) {
            return control;
        }
    }
    return Layout.front();
}

}  // namespace zolvani::win32::test
