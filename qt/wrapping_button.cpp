/*
 * Draws a push button whose caption wraps over several lines, in one of two ways. Normally the
 * style draws the button without its caption, and the caption is then painted over it. With edges
 * in the text colour, paintFlat draws everything itself. The setters store a flag and schedule a
 * repaint only when it changes.
 */
#include "wrapping_button.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace zolvani {

namespace {

constexpr int CaptionFlags = Qt::AlignCenter | Qt::TextWordWrap;

}  // namespace

WrappingButton::WrappingButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

void WrappingButton::setEdgesInTextColour(bool inTextColour) {
    if (inTextColour != edgesInTextColour_) {
        edgesInTextColour_ = inTextColour;
        update();
    }
}

void WrappingButton::setFocusAlwaysShown(bool alwaysShown) {
    if (alwaysShown != focusAlwaysShown_) {
        focusAlwaysShown_ = alwaysShown;
        update();
    }
}

void WrappingButton::paintEvent(QPaintEvent*) {
    if (edgesInTextColour_) {
        paintFlat();
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // Emptied once the caption is copied, or the style would draw it too, beneath the wrapped one.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.drawItemText(contents, CaptionFlags, palette(), isEnabled(), caption, QPalette::ButtonText);
}

// In the two colours of the button's pair alone, which a contrast theme chose to read well
// together; the style's own shades of them need not.
void WrappingButton::paintFlat() {
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QColor face = palette().color(QPalette::Button);
    const QColor text = palette().color(QPalette::ButtonText);
    painter.fillRect(rect(), face);
    painter.setPen(text);
    // A one-pixel outline covers one pixel more than its rectangle's width and height: for a
    // button 100 wide, width 99 draws columns 0 to 99.
    const QRect edge = rect().adjusted(0, 0, -1, -1);
    painter.drawRect(edge);
    // Pressed, the edge doubles and the caption moves a pixel down and right.
    const int shift = isDown() ? 1 : 0;
    if (isDown()) {
        painter.drawRect(edge.adjusted(1, 1, -1, -1));
    }
    // Qt sets this on the window when the focus moves by keyboard, so focus gained by a click
    // shows no dotted line unless focusAlwaysShown_ is set.
    const bool keyboardFocus = window()->testAttribute(Qt::WA_KeyboardFocusChange);
    if (hasFocus() && (focusAlwaysShown_ || keyboardFocus)) {
        painter.setPen(QPen(text, 0, Qt::DotLine));
        // Three pixels in, clear of the pressed edge's second line at one pixel.
        painter.drawRect(edge.adjusted(3, 3, -3, -3));
    }
    painter.setPen(text);
    painter.setFont(font());
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.drawText(contents.translated(shift, shift), CaptionFlags, option.text);
}

}  // namespace zolvani
