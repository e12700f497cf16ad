#pragma once

#include "form1_description.h"

namespace zolvani::form {

// Which colours the window paints with. Listed: its own colours, whatever the desktop's scheme.
// Contrast: the user has asked for higher contrast, so every surface and text takes the
// platform's own colours and no listed colour is shown, since several listed pairs are hard to
// read.
enum class ColourScheme { Listed, Contrast };

struct PaintColours {
    Colour background;
    Colour text;
};

// The platform's colours in the pairs that a contrast theme sets to read well together: the
// window's ground with its text, text boxes with the text typed into them, push buttons with
// their captions. A shell gives them as the platform names them (system colours, for the shell
// to look up) or as plain colours.
struct PlatformPairs {
    PaintColours window;
    PaintColours box;
    PaintColours button;
};

// The colours to paint a control in. Under Listed they are plain colours (system colours
// resolved as paintedColour does); under Contrast they are the platform's pair for the control:
// the box pair for entry boxes, the button pair for the button, the window pair for the frames,
// their captions and the labels.
PaintColours paintColours(const ControlDescription& control, ColourScheme scheme, const PlatformPairs& platform);

// The colour to fill the window's own background with.
Colour windowBackground(ColourScheme scheme, const PlatformPairs& platform);

// Whether frames, and boxes and the button where a shell draws their edges itself, edge them with
// a flat line in their text colour rather than the toolkit's shaded edges, whose shades a
// contrast theme need not make readable.
constexpr bool edgesInTextColour(ColourScheme scheme) { return scheme == ColourScheme::Contrast; }

// Whether the button shows its focus rectangle even while the system hides keyboard cues (until
// the keyboard is first used): under a contrast theme the user must always see where the focus is.
constexpr bool focusAlwaysShown(ColourScheme scheme) { return scheme == ColourScheme::Contrast; }

}  // namespace zolvani::form
