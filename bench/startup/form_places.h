#pragma once

#include "screen_watch.h"

namespace startup {

// Places in the client area of the converter's window (and of the floor's, which copies it), in
// pixels at 96 dots per inch.

// A strip of the red banner left and right of its centred caption: the window counts as painted
// once both ends of the strip are pure red.
constexpr Area BannerStrip{92, 4, 425, 1};
constexpr std::uint32_t BannerRed = 0xFF0000;

// The Fahrenheit and Kelvin boxes, read as one area from the top of the one to the bottom of the
// other; the rows between them belong to neither.
constexpr Area AnswerBoxes{112, 88, 49, 53};
constexpr int AnswerBoxHeight = 21;

}  // namespace startup
