#pragma once

#include <QPushButton>

class QPaintEvent;

namespace zolvani {

// A push button whose caption wraps onto further lines at its blanks when one line is too
// narrow for it, so a long caption in a large font stays readable on a small button. It is drawn
// by the style, or flat: its face in its button colour, edged by a line in its caption's colour.
class WrappingButton : public QPushButton {
    Q_OBJECT

public:
    WrappingButton(const QString& caption, QWidget* parent);

    // Buttons start drawn by the style.
    void setEdgesInTextColour(bool inTextColour);
    // Whether a dotted focus rectangle shows whenever the button has the focus, and not only once
    // the keyboard has moved the focus. Only a flat button draws it itself.
    void setFocusAlwaysShown(bool alwaysShown);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintFlat();

    bool edgesInTextColour_ = false;
    bool focusAlwaysShown_ = false;
};

}  // namespace zolvani
