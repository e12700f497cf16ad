/*
 * Picks what to paint with: listed colours pass through paintedColour, contrast ones come from the
 * platform's pair for the control's kind.
 */
#include "colour_scheme.h"

namespace zolvani::form {

PaintColours paintColours(const ControlDescription& control, ColourScheme scheme, const PlatformPairs& platform) {
    if (scheme == ColourScheme::Listed) {
        return {paintedColour(control.background), paintedColour(control.textColour)};
    }
    switch (control.kind) {
    case ControlKind::Button: return platform.button;
    case ControlKind::EntryBox: return platform.box;
    case ControlKind::Frame:
    case ControlKind::Label: return platform.window;
    }
    // Only a value outside the enumerators gets here; with no default case, compilers can warn
    // about a kind left out.
    return platform.window;
}

Colour windowBackground(ColourScheme scheme, const PlatformPairs& platform) {
    return scheme == ColourScheme::Listed ? paintedColour(Form1Description().background) : platform.window.background;
}

}  // namespace zolvani::form
