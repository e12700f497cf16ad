#pragma once

#include "entry_field.h"
#include "key_press.h"

#include <QLineEdit>

class QKeyEvent;
class QPaintEvent;

namespace zolvani {

// A single-line box that is one of the converter's entry fields. Each character key typed into it
// is announced with its code before the box applies the key, which then goes on unchanged. Its
// edge is the style's, or a flat line in its text colour, doubled while it has the focus.
class EntryBox : public QLineEdit {
    Q_OBJECT

public:
    EntryBox(EntryField field, QWidget* parent);

    EntryField field() const { return field_; }

    // Tells the user, with a beep and a tip at the box, why the box's Enter did not convert.
    void showFailure(const QString& message);

    // Boxes start with the style's edges.
    void setEdgesInTextColour(bool inTextColour);

signals:
    void keyPressed(zolvani::EntryField field, zolvani::KeyCode keyCode);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    EntryField field_;
    bool edgesInTextColour_ = false;
};

}  // namespace zolvani
