#pragma once

#include "form1_description.h"

#include <QFont>

namespace zolvani {

// The window asks for its typefaces by name. Where a named family is not installed, as on most
// Linux systems, a face of the same role stands in whose text widths are close enough that every
// caption fits the room laid out for it: Liberation Sans for "MS Sans Serif" (labels and frame
// captions), Comic Neue for "DomCasual" (the Exit button).
QFont requestedFont(const form::Font& font);

}  // namespace zolvani
