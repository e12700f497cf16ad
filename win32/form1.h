#pragma once

#include "colour_scheme.h"
#include "entry_field.h"
#include "key_press.h"
#include "system_colours.h"

#include <windows.h>

#include <array>
#include <memory>
#include <string>

namespace zolvani::win32 {

class Announcer;
class EntryBox;
class FailureBalloon;

// The converter's one window, built from its description (form/form1_description.h) out of the
// platform's own controls: a banner, four coloured frames holding a box and a unit label per unit,
// and the Exit button. Enter in a box converts its value into the other units of its group, and a
// screen reader is told what it wrote or why it failed; Exit and closing the window end the
// program with status 0. Under a contrast theme it paints with
// the theme's system colours instead of its listed ones, and follows the theme turned on or off.
class Form1 {
public:
    // Asks whether a contrast theme is on; tests stand in for the system's answer.
    using ContrastThemeQuery = bool (*)();

    static constexpr std::size_t ControlCount = 28;
    // Control identifiers follow the order of the description; none is IDOK or IDCANCEL, so the
    // dialog keys never click a control on their own.
    static constexpr int FirstControlId = 100;

    explicit Form1(HINSTANCE instance, ContrastThemeQuery contrastThemeQuery = contrastThemeOn);
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;
    ~Form1();

    HWND handle() const { return window_; }

    // Shows the window with the focus in the first box of the focus order.
    void show(int showCommand);

private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    void createControls(HINSTANCE instance);
    void stackControls();
    void layOut(unsigned dpi, POINT outerTopLeft);
    // Asks for the colour scheme again and repaints the whole window in it.
    void applyColourScheme();
    HBRUSH coloursOf(HDC dc, HWND control) const;

    void entryKeyPressed(EntryField field, KeyCode keyCode);
    void exitClicked();
    void windowActivated(WPARAM activation);
    void dpiChanged(unsigned dpi, const RECT& suggested);

    HWND window_ = nullptr;
    HWND focus_ = nullptr;  // the control that had the focus when the window was last active
    ContrastThemeQuery contrastThemeQuery_;
    form::ColourScheme scheme_ = form::ColourScheme::Listed;
    HBRUSH background_ = nullptr;
    std::array<HWND, ControlCount> controls_{};
    std::array<HFONT, ControlCount> fonts_{};
    std::array<HBRUSH, ControlCount> brushes_{};
    std::unique_ptr<FailureBalloon> failureBalloon_;
    // Not one of the controls: it has no place in the description and shows nothing.
    std::unique_ptr<Announcer> announcer_;
    std::array<std::unique_ptr<EntryBox>, EntryFieldCount> boxes_;
    std::array<HWND, EntryFieldCount> boxHandles_{};
    // The user's decimal separator, read once at start-up from the regional settings.
    std::string decimalSeparator_;
};

}  // namespace zolvani::win32
