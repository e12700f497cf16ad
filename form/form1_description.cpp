/*
 * Holds the whole window as one table fixed at compile time and answers lookups on it. Small
 * builders fill in what controls of a kind share, so a row states only what differs. Lookups scan
 * the table from the front and hand out pointers or references into it, which stay valid for the
 * whole run because the table has static storage.
 */
#include "form1_description.h"

#include <algorithm>
#include <array>

namespace zolvani::form {

namespace {

constexpr std::string_view SansSerif = "MS Sans Serif";
constexpr std::string_view Casual = "DomCasual";
constexpr Font UnitLabelFont{SansSerif, 9.75};
constexpr Font CaptionFont{SansSerif, 12};
constexpr Font DefaultFont{"", 0};
// Kept as a system colour rather than plain black, so that paintedColour resolves it at the time
// of painting.
constexpr Colour WindowText = WindowTextSystemColour;

constexpr ControlDescription button(std::string_view name, std::string_view caption, Twips place,
                                    Colour background, Font font, int tabIndex,
                                    std::string_view accessibleName) {
    return {name, ControlKind::Button, "", caption, place, background, font, Alignment::Centre, false,
            false, WindowText, tabIndex, std::nullopt, std::nullopt, accessibleName};
}

// The empty container puts a frame directly in the window, so its place is measured from the
// window's corner.
constexpr ControlDescription frame(std::string_view name, std::string_view caption, Twips place,
                                   Colour background, Colour textColour, int tabIndex) {
    return {name, ControlKind::Frame, "", caption, place, background, CaptionFont, Alignment::Left, false,
            false, textColour, tabIndex, std::nullopt, std::nullopt, ""};
}

// The name is taken from the field itself, so the two cannot drift apart. The container must spell
// the frame's name exactly as its own row does.
constexpr ControlDescription box(EntryField field, std::string_view container, Twips place,
                                 Colour background, Alignment alignment, int tabIndex) {
    return {fieldName(field), ControlKind::EntryBox, container, "", place, background, DefaultFont,
            alignment, false, false, WindowText, tabIndex, field, std::nullopt, ""};
}

// The link to the field does two jobs: readingOrder uses it to put the label ahead of its box, and
// announcements speak this label's caption as the unit. A changed caption therefore changes what
// is spoken.
constexpr ControlDescription unitLabel(std::string_view name, std::string_view container,
                                       std::string_view caption, Twips place, Colour background,
                                       int tabIndex, EntryField unitOf) {
    return {name, ControlKind::Label, container, caption, place, background, UnitLabelFont,
            Alignment::Right, true, false, WindowText, tabIndex, std::nullopt, unitOf, ""};
}

// Works on its own copy of the label, which lets a constexpr row switch the border on without
// another builder parameter.
constexpr ControlDescription borderedUnitLabel(ControlDescription label) {
    label.border = true;
    return label;
}

// The size must change along with the rows. Too many rows do not compile, but too few leave zeroed
// entries at the end, which would count as buttons with tab index 0 and take the starting focus.
// Tab indexes run from 0 to 27, each used once. Places inside a frame are relative to it:
// txtmillit lies at 2880 + 1200 = 4080 twips from the window's left edge, 272 pixels at 96 dots
// per inch.
constexpr std::array<ControlDescription, 28> Controls = {
    button("exit", "   Exit  Program", {7320, 3000, 1215, 735}, 0x00FFFFFF, {Casual, 14.25}, 27, "Exit Program"),
    frame("Frame4", "Volume", {2880, 2760, 3495, 1935}, 0x00008080, WindowText, 22),
    box(EntryField::txtmillit, "Frame4", {1200, 1200, 735, 285}, 0x000000FF, Alignment::Left, 26),
    box(EntryField::txtliter, "Frame4", {1200, 600, 735, 285}, 0x00C0C0C0, Alignment::Left, 25),
    unitLabel("txtMilliter", "Frame4", "Milliliters", {120, 1200, 765, 240}, 0x000000FF, 24, EntryField::txtmillit),
    unitLabel("txtLiters", "Frame4", "Liters", {360, 600, 480, 240}, 0x00C0C0C0, 23, EntryField::txtliter),
    frame("Frame3", "Mass", {6360, 360, 2895, 1815}, 0x00FFC0C0, 0x00000000, 15),
    box(EntryField::txtpounds, "Frame3", {1800, 1200, 735, 285}, 0x00808000, Alignment::Left, 21),
    box(EntryField::txtgram, "Frame3", {1800, 840, 735, 285}, 0x00FFFF80, Alignment::Left, 19),
    box(EntryField::txtkilogr, "Frame3", {1800, 480, 735, 285}, 0x00800080, Alignment::Left, 18),
    unitLabel("Pounds", "Frame3", "Pounds", {480, 1200, 690, 240}, 0x00808000, 20, EntryField::txtpounds),
    unitLabel("gram", "Frame3", "Grams", {480, 840, 600, 240}, 0x00FFFF80, 17, EntryField::txtgram),
    unitLabel("kilogr", "Frame3", "Kilograms", {240, 480, 900, 240}, 0x00800080, 16, EntryField::txtkilogr),
    frame("Frame2", "Length", {3000, 360, 3255, 1815}, 0x0000FF00, WindowText, 8),
    box(EntryField::txtMillim, "Frame2", {1800, 1440, 855, 285}, 0x00C0FFFF, Alignment::Left, 14),
    box(EntryField::txtCentim, "Frame2", {1800, 960, 855, 285}, 0x00FFFF00, Alignment::Left, 13),
    box(EntryField::txtMeters, "Frame2", {1800, 480, 855, 285}, 0x00FFFFC0, Alignment::Left, 12),
    unitLabel("Label8", "Frame2", "Meters", {600, 480, 615, 240}, 0x00FFFFC0, 11, EntryField::txtMeters),
    unitLabel("Label7", "Frame2", "Millimeters", {240, 1440, 960, 240}, 0x00C0FFFF, 10, EntryField::txtMillim),
    unitLabel("Label6", "Frame2", "Centimeters", {120, 960, 1065, 240}, 0x00FFFF00, 9, EntryField::txtCentim),
    frame("Frame1", "Temperature", {0, 360, 2895, 1815}, 0x00FF0000, WindowText, 1),
    box(EntryField::TxtKel, "Frame1", {1680, 1440, 735, 315}, 0x00FF00FF, Alignment::Left, 7),
    box(EntryField::TxtFahr, "Frame1", {1680, 960, 735, 315}, 0x0080FFFF, Alignment::Right, 5),
    box(EntryField::TxtCels, "Frame1", {1680, 480, 735, 315}, 0x0000FFFF, Alignment::Right, 3),
    unitLabel("Label4", "Frame1", "Kelvin", {480, 1440, 540, 240}, 0x00FF00FF, 6, EntryField::TxtKel),
    unitLabel("Label3", "Frame1", "Fahrenheit", {120, 960, 945, 240}, 0x0080FFFF, 4, EntryField::TxtFahr),
    borderedUnitLabel(unitLabel("Label2", "Frame1", "Celsius", {360, 480, 690, 270}, 0x0000FFFF, 2,
                                EntryField::TxtCels)),
    // The banner: it keeps its width and centres its caption across it.
    {"Label1", ControlKind::Label, "", "Zolvani Version 1.01", {1320, 0, 6495, 375}, 0x000000FF, CaptionFont,
     Alignment::Centre, false, false, WindowText, 0, std::nullopt, std::nullopt, ""},
};

// The controls are held as a span over the table, not a copy. At 96 dots per inch the size comes
// to 618 by 323 pixels.
constexpr WindowDescription Form1{"Form1", "Zolvani Version 1.01", {195, 1575, 9270, 4845}, 0x00000000, Controls};

}  // namespace

const WindowDescription& Form1Description() { return Form1; }

const ControlDescription* findControl(std::string_view name) {
    // The match is exact, including case, and the first row with the name wins.
    const auto found = std::find_if(Controls.begin(), Controls.end(),
                                    [name](const ControlDescription& control) { return control.name == name; });
    return found == Controls.end() ? nullptr : &*found;
}

const ControlDescription* firstFocusStop(std::span<const ControlDescription> controls) {
    const ControlDescription* first = nullptr;
    for (const ControlDescription& control : controls) {
        // The strict comparison keeps the earlier of two equal tab indexes. Over the full table
        // the candidate starts at the exit button with 27 and falls step by step to TxtCels with
        // 3; the banner, Frame1 and Label2 have lower indexes but take no focus.
        if (takesFocus(control) && (first == nullptr || control.tabIndex < first->tabIndex)) {
            first = &control;
        }
    }
    return first;
}

const ControlDescription& boxOf(EntryField field) {
    // The result is dereferenced without a test for the end, so every EntryField needs a box row
    // in the table; a new field must get its row too. Controls that are not boxes hold no field
    // and never match.
    return *std::find_if(Controls.begin(), Controls.end(),
                         [field](const ControlDescription& control) { return control.field == field; });
}

}  // namespace zolvani::form
