#pragma once

#include "form1_description.h"

#include <QColor>
#include <QRect>

namespace zolvani {

// The description's twips as logical pixels at 96 dots per inch; Qt scales logical pixels on
// denser screens.
inline QRect rectFromTwips(const form::Twips& place) {
    return {form::pixelsFromTwips(place.left), form::pixelsFromTwips(place.top), form::pixelsFromTwips(place.width),
            form::pixelsFromTwips(place.height)};
}

// A colour of the description as it is painted (system colours resolved).
inline QColor colourFromBgr(form::Colour colour) {
    const form::Colour bgr = form::paintedColour(colour);
    return {static_cast<int>(bgr & 0xFFu), static_cast<int>((bgr >> 8) & 0xFFu),
            static_cast<int>((bgr >> 16) & 0xFFu)};
}

}  // namespace zolvani
