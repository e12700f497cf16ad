#include "key_code.h"

#include "character_code.h"

#include <QKeyEvent>

namespace zolvani {

std::optional<KeyCode> characterCode(const QKeyEvent& event) {
    // Platforms differ in the text they give the keypad's Enter; both Enter keys mean 13.
    const bool isEnterKey = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    const QString text = event.text();
    return form::characterCode(isEnterKey, std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                                               static_cast<std::size_t>(text.size())));
}

}  // namespace zolvani
