#pragma once

#include "key_press.h"

#include <optional>
#include <string_view>

namespace zolvani::form {

// The code a key press hands the converter: 13 for either Enter key, else the first UTF-16 unit
// of the text the key types, as a signed 16-bit value (so units from 0x8000 up are negative). A key
// that types no character (an arrow, Shift, a function key) has no code and raises no key press.
std::optional<KeyCode> characterCode(bool isEnterKey, std::u16string_view typedText);

}  // namespace zolvani::form
