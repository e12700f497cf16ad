/*
 * Reduces a key press to one signed code, testing for Enter first so that its text is ignored.
 */
#include "character_code.h"

namespace zolvani::form {

std::optional<KeyCode> characterCode(bool isEnterKey, std::u16string_view typedText) {
    if (isEnterKey) {
        return EnterKey;
    }
    if (typedText.empty()) {
        return std::nullopt;
    }
    return static_cast<KeyCode>(typedText.front());
}

}  // namespace zolvani::form
