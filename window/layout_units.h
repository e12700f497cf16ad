#pragma once

#include <QColor>
#include <QRect>

#include <cstdint>

namespace zolvani {

// The window's layout is drawn up in twips; at the standard 96 dots per inch 15 twips make one
// logical pixel, and Qt scales logical pixels on denser screens.
constexpr int pixelsFromTwips(int twips) { return twips / 15; }

inline QRect rectFromTwips(int left, int top, int width, int height) {
    return {pixelsFromTwips(left), pixelsFromTwips(top), pixelsFromTwips(width), pixelsFromTwips(height)};
}

// Colours are written 0x00BBGGRR: red in the low byte, then green, then blue.
inline QColor colourFromBgr(std::uint32_t bgr) {
    return {static_cast<int>(bgr & 0xFFu), static_cast<int>((bgr >> 8) & 0xFFu),
            static_cast<int>((bgr >> 16) & 0xFFu)};
}

}  // namespace zolvani
