#include "key_code.h"

#include <QKeyEvent>

namespace zolvani {

std::optional<KeyCode> characterCode(const QKeyEvent& event) {
    // Platforms differ in the text they give the keypad's Enter; both Enter keys mean 13.
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
        return EnterKey;
    }
    const QString text = event.text();
    if (text.isEmpty()) {
        return std::nullopt;
    }
    return static_cast<KeyCode>(text.front().unicode());
}

}  // namespace zolvani
