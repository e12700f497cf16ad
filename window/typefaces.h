#pragma once

#include <QFont>

namespace zolvani {

// The window asks for its typefaces by name. Where a named family is not installed, as on most
// Linux systems, a face of the same role stands in whose text widths are close enough that every
// caption fits the room laid out for it.

// "MS Sans Serif", else Liberation Sans: labels and frame captions.
QFont sansSerifFont(qreal pointSize);

// "DomCasual", else Comic Neue: the Exit button.
QFont casualFont(qreal pointSize);

}  // namespace zolvani
