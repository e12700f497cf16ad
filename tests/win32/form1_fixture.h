#pragma once

#include "form1.h"
#include "layout_table.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zolvani::win32::test {

// A shown Form1, driven by real input (SendInput) through the program's own message loop step.
class Form1Fixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Rebuilds the window, for a test that changes the system first.
    void rebuild();

    // Runs the program's message loop step until the queue is empty: every message that the test's
    // calls, keys and clicks put there has been handled, with the messages that handling brought,
    // the painting it left to do, and the quit request that ends the program. Wine puts SendInput's
    // keys and clicks in the queue before SendInput returns.
    void pump();

    HWND window() const { return form_->handle(); }
    HWND control(std::string_view name) const;
    std::string nameOf(HWND control) const;
    HWND focus() const { return GetFocus(); }

    void pressKey(WORD virtualKey, bool shift = false);
    void typeText(std::wstring_view text);
    void clickAt(HWND control, POINT inControl);
    // Empties the box, types `typed` into it as the user would, and presses Enter.
    void typeAndPressEnter(std::string_view box, std::wstring_view typed);

    std::wstring text(std::string_view box) const;
    void setText(std::string_view box, std::wstring_view text);

    // The tip the window shows at a box, if any: a visible tooltip window of this process.
    HWND visibleTip() const;
    std::wstring tipText(HWND tip) const;

    bool quitPosted() const { return quitPosted_; }

    // What the window is built with to ask whether a contrast theme is on: the system, unless a
    // test stands in for it.
    Form1::ContrastThemeQuery contrastThemeQuery_ = contrastThemeOn;

private:
    // Runs the loop step until the state holds; false if it does not within a generous deadline.
    bool dispatchUntil(const std::function<bool()>& holds);
    void dispatch(const MSG& message);
    void sendInputs(std::vector<INPUT> inputs);

    std::unique_ptr<Form1> form_;
    bool quitPosted_ = false;
};

// The decimal separator the test's locale should give ("." unless EXPECTED_DECIMAL_SEPARATOR says),
// and a text written with "." in that locale's form.
std::wstring expectedSeparator();
// The name that Microsoft Active Accessibility gives a control, asked the way screen readers ask
// (AccessibleObjectFromWindow); COM must be initialised on the thread.
std::wstring accessibleName(HWND control);
std::wstring local(std::wstring_view text);

}  // namespace zolvani::win32::test
