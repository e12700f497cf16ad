#pragma once

#include "key_press.h"

#include <optional>

class QKeyEvent;

namespace zolvani {

// The character code of a key event, by the window's one rule (form/character_code.h).
std::optional<KeyCode> characterCode(const QKeyEvent& event);

}  // namespace zolvani
