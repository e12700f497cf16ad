#pragma once

#include <QPushButton>

class QPaintEvent;

namespace zolvani {

// A push button whose caption wraps onto further lines at its blanks when one line is too
// narrow for it, so a long caption in a large font stays readable on a small button.
class WrappingButton : public QPushButton {
    Q_OBJECT

public:
    WrappingButton(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace zolvani
