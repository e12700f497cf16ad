#include "colour_scheme.h"

namespace zolvani::form {

PaintColours paintColours(const ControlDescription& control, ColourScheme scheme) {
    if (scheme == ColourScheme::Listed) {
        return {paintedColour(control.background), paintedColour(control.textColour)};
    }
    if (control.kind == ControlKind::Button) {
        return {ButtonFaceSystemColour, ButtonTextSystemColour};
    }
    return {WindowSystemColour, WindowTextSystemColour};
}

Colour windowBackground(ColourScheme scheme) {
    return scheme == ColourScheme::Listed ? paintedColour(Form1Description().background) : WindowSystemColour;
}

}  // namespace zolvani::form
