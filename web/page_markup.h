#pragma once

#include "form1_description.h"

#include <string>

namespace zolvani::web {

// The window's 28 controls as HTML elements, each nested in its frame and written in reading order
// (form/reading_order.h), so that Tab follows the tab index without tabindex attributes and the
// banner, written first, lies beneath the frames that overlap it. Each unit label names its box;
// each frame is a group named by its caption; the window's own label is the page's heading; the
// first focus stop takes the focus when the page loads. Boxes carry their field's index in
// data-field, by which the page's script finds them.
std::string controlsMarkup(const form::WindowDescription& window);

// The CSS rules that place, size, colour and letter the window and each control, by its name:
// twips ÷ 15 as CSS pixels, scaled by --px, which shrinks the whole window on a viewport narrower
// than it. Fonts are asked for by name, then by stand-ins of the same role.
std::string windowStyles(const form::WindowDescription& window);

// Text with the characters that HTML gives a meaning (& < > ") written as references.
std::string htmlEscaped(std::string_view text);

// "#RRGGBB" of a colour as the window paints it (system colours resolved).
std::string cssColour(form::Colour colour);

}  // namespace zolvani::web
