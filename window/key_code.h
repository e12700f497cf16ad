#pragma once

#include "key_press.h"

#include <optional>

class QKeyEvent;

namespace zolvani {

// The character code that a key press hands the converter: 13 for either Enter key, else the
// first UTF-16 unit of the text the key types, as a signed 16-bit value. A key that types no
// character (an arrow, Shift, a function key) has none and raises no key press.
std::optional<KeyCode> characterCode(const QKeyEvent& event);

}  // namespace zolvani
