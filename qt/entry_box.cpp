#include "entry_box.h"

#include "key_code.h"

#include <QApplication>
#include <QKeyEvent>
#include <QToolTip>

#include <limits>

namespace zolvani {

EntryBox::EntryBox(EntryField field, QWidget* parent) : QLineEdit(parent), field_(field) {
    const std::string_view name = fieldName(field);
    setObjectName(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    // QLineEdit would silently cut a longer paste at 32767 characters, and a cut number converts
    // as a different number; the whole text must reach the conversion.
    setMaxLength(std::numeric_limits<int>::max());
}

void EntryBox::showFailure(const QString& message) {
    QApplication::beep();
    QToolTip::showText(mapToGlobal(QPoint(0, height())), message, this);
}

void EntryBox::keyPressEvent(QKeyEvent* event) {
    // Whatever the user types next makes an earlier failure message stale.
    QToolTip::hideText();
    if (const std::optional<KeyCode> code = characterCode(*event)) {
        emit keyPressed(field_, *code);
    }
    QLineEdit::keyPressEvent(event);
}

}  // namespace zolvani
