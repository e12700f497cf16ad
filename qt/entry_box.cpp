#include "entry_box.h"

#include "key_code.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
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

void EntryBox::setEdgesInTextColour(bool inTextColour) {
    if (inTextColour != edgesInTextColour_) {
        edgesInTextColour_ = inTextColour;
        update();
    }
}

void EntryBox::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (!edgesInTextColour_) {
        return;
    }
    // Over the style's edge, whose shades of the surrounding colour can all but vanish: the
    // outer line in the text colour, and the line inside it in the box's own colour, or in the
    // text colour too while the box has the focus.
    QPainter painter(this);
    const QRect outer = rect().adjusted(0, 0, -1, -1);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawRect(outer);
    painter.setPen(palette().color(hasFocus() ? QPalette::Text : QPalette::Base));
    painter.drawRect(outer.adjusted(1, 1, -1, -1));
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
