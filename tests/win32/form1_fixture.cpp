/*
 * Builds a Form1 window for a test, feeds it key and mouse input through SendInput, and reads back
 * what it shows. The input helpers pass through sendInputs, which pumps, so the queue has been
 * drained through dispatch by the time they return. While a window exists, dispatch hands messages
 * to the program's own loop step, and it records WM_QUIT in quitPosted_. Both message loops have a
 * deadline, so a flood of messages fails a test instead of running on. The free functions at the
 * end give texts and accessible names for comparison.
 */
#include "form1_fixture.h"

#include "message_loop.h"

#include <commctrl.h>
#include <oleacc.h>

#include <cstdlib>

namespace zolvani::win32::test {

namespace {

// How long a wait for the window may take on a loaded machine before the test fails.
constexpr ULONGLONG DeadlineMilliseconds = 10000;

std::wstring classOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

struct ChildSearch {
    int id;
    HWND found;
};

BOOL CALLBACK findChildById(HWND child, LPARAM state) {
    auto& search = *reinterpret_cast<ChildSearch*>(state);
    if (GetDlgCtrlID(child) == search.id) {
        search.found = child;
        // FALSE ends the enumeration at the first match; without a match, found keeps its null.
        return FALSE;
    }
    return TRUE;
}

struct TipSearch {
    DWORD process;
    HWND found;
};

BOOL CALLBACK findVisibleTip(HWND window, LPARAM state) {
    auto& search = *reinterpret_cast<TipSearch*>(state);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    // EnumWindows visits the top-level windows of other programs too, so the process test keeps
    // out their tips. A tooltip window can also exist while hidden, hence the visibility test.
    if (process == search.process && IsWindowVisible(window) && classOf(window) == TOOLTIPS_CLASSW) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

INPUT keyInput(WORD virtualKey, WORD unit, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.wScan = unit;
    input.ki.dwFlags = flags;
    return input;
}

}  // namespace

void Form1Fixture::SetUp() { rebuild(); }

void Form1Fixture::TearDown() {
    // The window is destroyed before the pump, so messages left by its destruction are drained
    // here and do not reach the next test.
    form_.reset();
    pump();
}

void Form1Fixture::rebuild() {
    // Assigning the new window alone would build it while the old one still existed; the reset and
    // pump make sure the old one is gone first.
    form_.reset();
    pump();
    form_ = std::make_unique<Form1>(GetModuleHandleW(nullptr), contrastThemeQuery_);
    form_->show(SW_SHOWNORMAL);
    SetForegroundWindow(window());
    // SendInput's keys go to the focus of the foreground window, which the window system may hand
    // over after these calls return.
    ASSERT_TRUE(dispatchUntil([this] { return GetForegroundWindow() == window() && IsChild(window(), GetFocus()); }))
        << "the window did not take the foreground and the keyboard focus";
    pump();
    // Cleared last, so that a WM_QUIT taken from the queue during the rebuild, such as one left by
    // the previous window, does not count for the new one.
    quitPosted_ = false;
}

void Form1Fixture::pump() {
    const ULONGLONG deadline = GetTickCount64() + DeadlineMilliseconds;
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        dispatch(message);
        // A window that never validates its update region gets WM_PAINT without end, and
        // PeekMessageW would then never report an empty queue.
        if (GetTickCount64() > deadline) {
            ADD_FAILURE() << "the window's messages never ran out";
            return;
        }
    }
}

bool Form1Fixture::dispatchUntil(const std::function<bool()>& holds) {
    const ULONGLONG deadline = GetTickCount64() + DeadlineMilliseconds;
    while (!holds()) {
        MSG message;
        if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            dispatch(message);
            // Goes back to test the condition after a single message, so the wait stops as soon as
            // it holds and leaves later messages queued.
            continue;
        }
        const ULONGLONG now = GetTickCount64();
        if (now >= deadline) {
            return false;
        }
        // With no handles to wait for, this sleeps until a message arrives or the remaining time
        // runs out. Here now is below deadline, so the unsigned subtraction cannot wrap.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(deadline - now), QS_ALLINPUT);
    }
    return true;
}

void Form1Fixture::dispatch(const MSG& message) {
    if (message.message == WM_QUIT) {
        quitPosted_ = true;
    } else if (form_ != nullptr && IsWindow(window())) {
        dispatchMessage(window(), message);
    } else {
        // Reached while form_ is null, as during a rebuild, or once the window has been destroyed:
        // there is no window to give the loop step.
        DispatchMessageW(&message);
    }
}

HWND Form1Fixture::control(std::string_view name) const {
    // Ids follow the table's one-based order: TxtCels, order 24, has FirstControlId + 23.
    // EnumChildWindows also descends into the frames, so boxes inside them are found.
    ChildSearch search{Form1::FirstControlId + expected(name).order - 1, nullptr};
    EnumChildWindows(window(), findChildById, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::string Form1Fixture::nameOf(HWND control) const {
    for (const ExpectedControl& row : Layout) {
        if (this->control(row.name) == control) {
            return std::string(row.name);
        }
    }
    return control == window() ? "Form1" : "(none)";
}

void Form1Fixture::sendInputs(std::vector<INPUT> inputs) {
    // One call for the whole sequence keeps other input from getting in between its keys or
    // clicks.
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    pump();
}

void Form1Fixture::pressKey(WORD virtualKey, bool shift) {
    std::vector<INPUT> inputs;
    if (shift) {
        inputs.push_back(keyInput(VK_SHIFT, 0, 0));
    }
    inputs.push_back(keyInput(virtualKey, 0, 0));
    inputs.push_back(keyInput(virtualKey, 0, KEYEVENTF_KEYUP));
    if (shift) {
        inputs.push_back(keyInput(VK_SHIFT, 0, KEYEVENTF_KEYUP));
    }
    sendInputs(std::move(inputs));
}

void Form1Fixture::typeText(std::wstring_view text) {
    std::vector<INPUT> inputs;
    for (wchar_t unit : text) {
        // With KEYEVENTF_UNICODE the virtual key must be 0 and the scan code carries the UTF-16
        // unit, so the text does not depend on the keyboard layout.
        inputs.push_back(keyInput(0, unit, KEYEVENTF_UNICODE));
        inputs.push_back(keyInput(0, unit, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP));
    }
    sendInputs(std::move(inputs));
}

void Form1Fixture::clickAt(HWND control, POINT inControl) {
    MapWindowPoints(control, nullptr, &inControl, 1);
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    INPUT click[3] = {};
    for (INPUT& input : click) {
        input.type = INPUT_MOUSE;
        // Absolute mouse positions run over a 65536-step grid across the primary screen: x = 100
        // on a screen 1024 wide becomes 6400. MulDiv uses a 64-bit product, so the multiplication
        // cannot overflow.
        input.mi.dx = MulDiv(inControl.x, 65536, screenWidth);
        input.mi.dy = MulDiv(inControl.y, 65536, screenHeight);
    }
    click[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    click[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE;
    click[2].mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE;
    sendInputs({click[0], click[1], click[2]});
}

void Form1Fixture::typeAndPressEnter(std::string_view box, std::wstring_view typed) {
    // Focus comes first, because the keys sent below go to whichever window has it.
    SetFocus(control(box));
    setText(box, L"");
    typeText(typed);
    pressKey(VK_RETURN);
}

std::wstring Form1Fixture::text(std::string_view box) const {
    const HWND edit = control(box);
    // The extra place is for the terminator, which GetWindowTextW counts in the buffer size:
    // "123.45" needs 7 places and returns 6. The resize then cuts the string to what was copied.
    std::wstring content(static_cast<std::size_t>(GetWindowTextLengthW(edit)) + 1, L'\0');
    content.resize(static_cast<std::size_t>(GetWindowTextW(edit, content.data(), static_cast<int>(content.size()))));
    return content;
}

void Form1Fixture::setText(std::string_view box, std::wstring_view text) {
    // The copy supplies the terminating null that a string_view need not have.
    SetWindowTextW(control(box), std::wstring(text).c_str());
}

HWND Form1Fixture::visibleTip() const {
    TipSearch search{GetCurrentProcessId(), nullptr};
    EnumWindows(findVisibleTip, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::wstring Form1Fixture::tipText(HWND tip) const {
    wchar_t buffer[512] = {};
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.lpszText = buffer;
    SendMessageW(tip, TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(&tool));
    return buffer;
}

std::wstring expectedSeparator() {
    const char* separator = std::getenv("EXPECTED_DECIMAL_SEPARATOR");
    return separator != nullptr && separator[0] == ',' ? L"," : L".";
}

std::wstring local(std::wstring_view text) {
    std::wstring written(text);
    for (wchar_t& unit : written) {
        // Replaces each full stop, so where a comma is expected "1.5" becomes "1,5"; the text
        // should have no full stops but decimal ones.
        if (unit == L'.') {
            unit = expectedSeparator().front();
        }
    }
    return written;
}

std::wstring accessibleName(HWND control) {
    // __uuidof, not IID_IAccessible: MinGW's import library gives that symbol a wrong value.
    IAccessible* accessible = nullptr;
    const HRESULT found = AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                                     reinterpret_cast<void**>(&accessible));
    if (FAILED(found)) {
        wchar_t code[16];
        wsprintfW(code, L"%08lx", static_cast<unsigned long>(found));
        // The error code goes into the result, so a failed comparison shows why there was no name.
        return std::wstring(L"(no accessible object: ") + code + L")";
    }
    VARIANT self;
    VariantInit(&self);
    // get_accName takes a child id in a VARIANT; CHILDID_SELF asks for the object itself, not one
    // of its parts.
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    std::wstring result = L"(no name)";
    // An object without a name can answer with a success code and a null string, so both are
    // tested. The caller owns the BSTR and must free it.
    if (SUCCEEDED(accessible->get_accName(self, &name)) && name != nullptr) {
        result = name;
        SysFreeString(name);
    }
    accessible->Release();
    return result;
}

}  // namespace zolvani::win32::test
