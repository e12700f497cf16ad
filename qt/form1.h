#pragma once

#include "entry_field.h"
#include "key_press.h"

#include <QWidget>

#include <array>
#include <string>

namespace zolvani {

class EntryBox;

namespace form {
struct ControlDescription;
}

// The converter's one window, built from its description (form/form1_description.h): a banner,
// four coloured frames holding a box and a unit label per unit, and the Exit button. Enter in a
// box converts its value into the other units of its group; Exit ends the program.
class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);

private:
    void entryKeyPressed(EntryField field, KeyCode keyCode);
    void exitClicked();

    QWidget* addControl(const form::ControlDescription& control, QWidget* container);
    EntryBox* box(EntryField field) const;

    std::array<EntryBox*, EntryFieldCount> boxes_{};
    // The user's decimal separator, read once at start-up from Qt's own locale data, which follows
    // LC_ALL, LC_NUMERIC and LANG whether or not the C library has that locale installed.
    std::string decimalSeparator_;
};

}  // namespace zolvani
