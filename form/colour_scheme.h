#pragma once

#include "form1_description.h"

namespace zolvani::form {

// Which colours the window paints with. Listed: its own colours, whatever the desktop's scheme.
// Contrast: the user has chosen a contrast theme, so every surface and text takes the theme's
// system colours and no listed colour is shown, since several listed pairs are hard to read.
enum class ColourScheme { Listed, Contrast };

struct PaintColours {
    Colour background;
    Colour text;
};

// The colours to paint a control in. Under Listed they are plain colours (system colours
// resolved as paintedColour does); under Contrast they are system colours, for the toolkit to
// look up: the button takes the button pair, everything else the window pair.
PaintColours paintColours(const ControlDescription& control, ColourScheme scheme);

// The colour to fill the window's own background with.
Colour windowBackground(ColourScheme scheme);

// Whether frames draw their edges as a flat line in their text colour rather than the toolkit's
// shaded edge, whose shades a contrast theme need not make readable.
constexpr bool edgesInTextColour(ColourScheme scheme) { return scheme == ColourScheme::Contrast; }

// Whether the button shows its focus rectangle even while the system hides keyboard cues (until
// the keyboard is first used): under a contrast theme the user must always see where the focus is.
constexpr bool focusAlwaysShown(ColourScheme scheme) { return scheme == ColourScheme::Contrast; }

}  // namespace zolvani::form
