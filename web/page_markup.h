#pragma once

#include "form1_description.h"

#include <string>

namespace zolvani::web {

// The window's 28 controls as HTML elements, each nested in its frame and written in reading order
// (form/reading_order.h), so that Tab follows the tab index without tabindex attributes and the
// banner, written first, lies beneath the frames that overlap it. Each unit label comes with its box
// in an element of class "unit", and names it; each frame is a group named by its caption; the
// window's own label is the page's heading; the first focus stop takes the focus when the page
// loads. Boxes carry their field's index in data-field, by which the page's script finds them.
std::string controlsMarkup(const form::WindowDescription& window);

// The CSS rules that colour and letter the window, each control by its name, and the tip, on any
// screen; and the window's two layouts: the listed one, each control at its place and size (twips ÷
// 15 as CSS pixels), where the page has the window's width and the pointer is not a finger; and the
// reflowed one everywhere else, with touch-sized controls and the boxes wide enough for any number
// the core writes. Fonts are asked for by name, then by stand-ins of the same role; the boxes and
// the tip, which name none, take the labels' face.
std::string windowStyles(const form::WindowDescription& window);

// Text with the characters that HTML gives a meaning (& < > ") written as references.
std::string htmlEscaped(std::string_view text);

// "#RRGGBB" of a colour as the window paints it (system colours resolved).
std::string cssColour(form::Colour colour);

}  // namespace zolvani::web
