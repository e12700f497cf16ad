#pragma once

#include "colour_scheme.h"
#include "entry_field.h"
#include "key_press.h"

#include <QWidget>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace zolvani {

class Announcer;
class EntryBox;

namespace form {
struct ControlDescription;
}

// The converter's one window, built from its description (form/form1_description.h): a banner,
// four coloured frames holding a box and a unit label per unit, and the Exit button. Enter in a
// box converts its value into the other units of its group and tells a screen reader the values
// written, or why it failed; Exit ends the program. It paints with
// its listed colours, or, where the user has asked for higher contrast, with the desktop palette's
// pairs alone, following that palette while it changes.
class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);

    form::ColourScheme colourScheme() const { return scheme_; }
    // What tells a screen reader the outcome of each Enter; it is no widget.
    Announcer* announcer() const { return announcer_; }
    // Repaints the whole window in the scheme's colours.
    void setColourScheme(form::ColourScheme scheme);

private:
    void entryKeyPressed(EntryField field, KeyCode keyCode);
    void exitClicked();

    QWidget* addControl(const form::ControlDescription& control, QWidget* container);
    EntryBox* box(EntryField field) const;
    void applyColourScheme();

    form::ColourScheme scheme_ = form::ColourScheme::Listed;
    // Every control with its description, in the order of the description.
    std::vector<std::pair<const form::ControlDescription*, QWidget*>> controls_;
    std::array<EntryBox*, EntryFieldCount> boxes_{};
    Announcer* announcer_ = nullptr;
    // The user's decimal separator, read once at start-up from Qt's own locale data, which follows
    // LC_ALL, LC_NUMERIC and LANG whether or not the C library has that locale installed.
    std::string decimalSeparator_;
};

}  // namespace zolvani
