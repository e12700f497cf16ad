#pragma once

#include "entry_field.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace zolvani::form {

// A colour 0x00BBGGRR (red in the low byte), or SystemColour + n for the platform's system colour n.
using Colour = std::uint32_t;
inline constexpr Colour SystemColour = 0x80000000u;
// The system colours the window names; a contrast theme sets them in pairs that read well together
// (window with window text, button face with button text).
inline constexpr Colour WindowSystemColour = SystemColour + 5;
inline constexpr Colour WindowTextSystemColour = SystemColour + 8;
inline constexpr Colour ButtonFaceSystemColour = SystemColour + 15;
inline constexpr Colour ButtonTextSystemColour = SystemColour + 18;

// Places and sizes in twips, 1/1440 inch: 15 to a pixel at 96 dots per inch.
struct Twips {
    int left;
    int top;
    int width;
    int height;
};

enum class ControlKind { Button, Frame, EntryBox, Label };
enum class Alignment { Left, Right, Centre };

// A typeface asked for by name; an empty family means the toolkit's default font.
struct Font {
    std::string_view family;
    double points;
};

struct ControlDescription {
    std::string_view name;       // as the window declares it, mixed case and all
    ControlKind kind;
    std::string_view container;  // the frame that holds it; empty for the window itself
    std::string_view caption;
    Twips place;                 // from the top-left corner of its container
    Colour background;
    Font font;
    Alignment alignment;
    bool autoSize;
    bool border;                 // a flat line one pixel wide, in the text colour
    Colour textColour;
    int tabIndex;
    std::optional<EntryField> field;     // an entry box: the field it is
    std::optional<EntryField> unitOf;    // a unit label: the field whose unit it names
    std::string_view accessibleName;     // what screen readers say, where it is not the caption
};

struct WindowDescription {
    std::string_view name;
    std::string_view caption;
    Twips outer;  // the outer place on the screen; the client area takes the whole size
    Colour background;
    std::span<const ControlDescription> controls;  // in the order the window creates them
};

// The converter's one window and its 28 controls, in creation order: each frame comes before the
// controls inside it. Tab stops are the entry boxes and the button, in ascending tab index.
const WindowDescription& Form1Description();

// The control of that name, or nullptr.
const ControlDescription* findControl(std::string_view name);

// The entry box of a field (never null).
const ControlDescription& boxOf(EntryField field);

// Whether the control is a focus stop, met by Tab: the entry boxes and the button.
constexpr bool takesFocus(const ControlDescription& control) {
    return control.kind == ControlKind::EntryBox || control.kind == ControlKind::Button;
}

// The focus stop with the lowest tab index, where the focus starts (the first of equals); nullptr
// where no control takes the focus.
const ControlDescription* firstFocusStop(std::span<const ControlDescription> controls);

// The colour to paint: a plain colour as it is, and the system's window-text colour as the classic
// scheme has it, black, since the listed backgrounds were chosen for black text and a dark desktop
// scheme's light text would be unreadable on them.
constexpr Colour paintedColour(Colour colour) {
    return colour == WindowTextSystemColour ? 0x00000000u : colour;
}

// Twips to whole pixels at `dotsPerInch`, rounded down.
constexpr int pixelsFromTwips(int twips, int dotsPerInch = 96) { return twips * dotsPerInch / 1440; }

}  // namespace zolvani::form
