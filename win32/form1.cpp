/*
 * Builds the main window from a control description and handles its messages. The array index of a
 * control ties things together: its id is FirstControlId plus that index, and the same index finds
 * its handle, font and brush. The constructor creates, colours, stacks and lays out the controls;
 * later messages repeat the colouring or the layout when the system's colours or the monitor's
 * dots per inch change. A key typed in an entry box comes back through entryKeyPressed, which
 * converts, shows a failure and announces the result.
 */
#include "form1.h"

#include "announcement.h"
#include "announcer.h"
#include "box_field_store.h"
#include "caption_frame.h"
#include "display_scale.h"
#include "entry_box.h"
#include "failure_balloon.h"
#include "flat_border.h"
#include "form1_description.h"
#include "regional_settings.h"
#include "stacking_order.h"
#include "text_encoding.h"
#include "typefaces.h"
#include "wrapping_button.h"

#include <commctrl.h>

#include <map>

namespace zolvani::win32 {

namespace {

constexpr const wchar_t* ClassName = L"ZolvaniForm1";
// A fixed-size window with a title bar, a system menu and a minimize button.
constexpr DWORD WindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD WindowExtendedStyle = 0;
constexpr int ApplicationIcon = 1;

const form::WindowDescription& description() { return form::Form1Description(); }

std::size_t controlIndex(int controlId) { return static_cast<std::size_t>(controlId - Form1::FirstControlId); }

// The lower bound is tested first because controlIndex casts to an unsigned type, where an id
// below FirstControlId would become a huge index. Code that takes an id from a message checks it
// here before it indexes an array.
bool isControlId(int controlId) {
    return controlId >= Form1::FirstControlId && controlIndex(controlId) < Form1::ControlCount;
}

HMENU menuFromId(int controlId) { return reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId)); }

DWORD staticAlignment(form::Alignment alignment) {
    switch (alignment) {
    case form::Alignment::Left: return SS_LEFT;
    case form::Alignment::Right: return SS_RIGHT;
    case form::Alignment::Centre: return SS_CENTER;
    }
    return SS_LEFT;
}

// An inch has 1440 twips, so at 96 dots per inch a pixel is 15 of them: a left of 150 and a width
// of 1500 give 10 and 110 as the edges. Width and height are converted on their own, so controls
// of the same listed size stay the same size wherever they stand.
RECT pixelsFromTwips(const form::Twips& place, unsigned dpi) {
    const int dotsPerInch = static_cast<int>(dpi);
    const int left = form::pixelsFromTwips(place.left, dotsPerInch);
    const int top = form::pixelsFromTwips(place.top, dotsPerInch);
    return {left, top, left + form::pixelsFromTwips(place.width, dotsPerInch),
            top + form::pixelsFromTwips(place.height, dotsPerInch)};
}

void registerWindowClass(HINSTANCE instance, WNDPROC procedure) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hIcon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(ApplicationIcon), IMAGE_ICON,
                                                      0, 0, LR_DEFAULTSIZE));
    windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(ApplicationIcon), IMAGE_ICON,
                                                        GetSystemMetrics(SM_CXSMICON),
                                                        GetSystemMetrics(SM_CYSMICON), 0));
    windowClass.lpszClassName = ClassName;
    RegisterClassExW(&windowClass);
}

}  // namespace

Form1::Form1(HINSTANCE instance, ContrastThemeQuery contrastThemeQuery)
    : contrastThemeQuery_(contrastThemeQuery), decimalSeparator_(userDecimalSeparator()) {
    const INITCOMMONCONTROLSEX commonControls{sizeof commonControls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&commonControls);
    registerWindowClass(instance, windowProcedure);
    CaptionFrame::registerClass(instance);

    // Created at its place from the start, so it opens on the monitor there and takes that
    // monitor's dots per inch; laying it out then does not move it to another one.
    const RECT outer = pixelsFromTwips(description().outer, systemDpi());
    // Made without WS_VISIBLE and with no size: layOut sets the size, and show makes it visible.
    // Passing this lets windowProcedure tie the window to the object during creation.
    window_ = CreateWindowExW(WindowExtendedStyle, ClassName, utf16FromUtf8(description().caption).c_str(),
                              WindowStyle, outer.left, outer.top, 0, 0, nullptr, nullptr, instance, this);
    // The balloon comes before the controls because entry boxes take a reference to it. Colours,
    // stacking and layout come last because they go through the handles that createControls fills
    // in.
    failureBalloon_ = std::make_unique<FailureBalloon>(window_, instance);
    createControls(instance);
    announcer_ = std::make_unique<Announcer>(window_, instance);
    applyColourScheme();
    stackControls();
    layOut(dpiOfWindow(window_), {outer.left, outer.top});
}

Form1::~Form1() {
    // The window may already be gone if the user closed it. Destroying it in the destructor's body
    // means its last messages still find the members alive, and the fonts and brushes are deleted
    // only when nothing draws with them. The destructors of the balloon, the announcer and the
    // entry boxes run later and test their windows with IsWindow.
    if (IsWindow(window_)) {
        DestroyWindow(window_);
    }
    for (HFONT font : fonts_) {
        DeleteObject(font);
    }
    for (HBRUSH brush : brushes_) {
        DeleteObject(brush);
    }
    DeleteObject(background_);
}

void Form1::show(int showCommand) {
    ShowWindow(window_, showCommand);
    UpdateWindow(window_);
    SetFocus(focus_);
}

void Form1::createControls(HINSTANCE instance) {
    std::map<std::string_view, HWND> frames;
    for (std::size_t index = 0; index < ControlCount; ++index) {
        const form::ControlDescription& control = description().controls[index];
        // Looked up by name, so a frame must be listed before the controls it contains; frames.at
        // throws for a name not yet created. Buttons must sit directly on the window, since
        // CaptionFrame does not pass WM_COMMAND or WM_DRAWITEM on to its parent.
        const HWND container = control.container.empty() ? window_ : frames.at(control.container);
        const int id = FirstControlId + static_cast<int>(index);
        const std::wstring caption = utf16FromUtf8(control.caption);
        HWND created = nullptr;
        switch (control.kind) {
        case form::ControlKind::Button:
            // Owner-drawn, so the button shows its listed colours. Its window text, which screen
            // readers read, is the caption without the padding blanks that place it on the button.
            created = CreateWindowExW(0, WC_BUTTONW, utf16FromUtf8(control.accessibleName).c_str(),
                                      WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | BS_OWNERDRAW, 0, 0, 0, 0,
                                      container, menuFromId(id), instance, nullptr);
            break;
        case form::ControlKind::Frame:
            created = CaptionFrame::create(container, caption.c_str(), id, instance);
            frames.emplace(control.name, created);
            break;
        case form::ControlKind::Label:
            created = CreateWindowExW(0, WC_STATICW, caption.c_str(),
                                      WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SS_NOPREFIX |
                                          staticAlignment(control.alignment) | (control.border ? WS_BORDER : 0),
                                      0, 0, 0, 0, container, menuFromId(id), instance, nullptr);
            if (control.border) {
                drawFlatBorderInTextColour(created);
            }
            break;
        case form::ControlKind::EntryBox: {
            // An entry box must name its field in the description: the field is dereferenced here
            // unchecked, and it also picks the slot in boxHandles_ and boxes_.
            auto box = std::make_unique<EntryBox>(container, *control.field, control.alignment == form::Alignment::Right,
                                                  id, instance, *failureBalloon_,
                                                  [this](EntryField field, KeyCode code) { entryKeyPressed(field, code); });
            created = box->handle();
            boxHandles_[indexOf(*control.field)] = created;
            boxes_[indexOf(*control.field)] = std::move(box);
            break;
        }
        }
        controls_[index] = created;
    }
    const form::ControlDescription* first = form::firstFocusStop(description().controls);
    // firstFocusStop points into the description's array, so subtracting the array's start gives
    // the index of the matching handle.
    focus_ = controls_[static_cast<std::size_t>(first - description().controls.data())];
}

// Z-order decides the order in which Tab walks through siblings, and which of two overlapping
// siblings is on top. It ranks only windows with the same parent, so the last one placed is kept
// per container: A, B, C in one container puts A at HWND_TOP, B behind A and C behind B.
void Form1::stackControls() {
    std::map<HWND, HWND> lastInContainer;
    for (std::size_t index : stackingOrder(description().controls)) {
        const HWND control = controls_[index];
        const auto last = lastInContainer.find(GetParent(control));
        const HWND after = last == lastInContainer.end() ? HWND_TOP : last->second;
        SetWindowPos(control, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        lastInContainer[GetParent(control)] = control;
    }
}

// Works from the listed twips on each call, not from the present pixel sizes, so rounding does not
// build up when the window moves between monitors.
void Form1::layOut(unsigned dpi, POINT outerTopLeft) {
    for (std::size_t index = 0; index < ControlCount; ++index) {
        const form::ControlDescription& control = description().controls[index];
        const RECT place = pixelsFromTwips(control.place, dpi);
        SetWindowPos(controls_[index], nullptr, place.left, place.top, place.right - place.left,
                     place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
        const HFONT font = control.kind == form::ControlKind::EntryBox ? createEntryBoxFont(dpi)
                                                                        : createRequestedFont(control.font, dpi);
        // The control keeps the handle it is given and does not copy the font, so the old font is
        // deleted only after the new one is set.
        SendMessageW(controls_[index], WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
        DeleteObject(fonts_[index]);
        fonts_[index] = font;
    }
    // The client area takes the whole listed size, so no frame is cut off at the edges.
    const RECT size = pixelsFromTwips({0, 0, description().outer.width, description().outer.height}, dpi);
    const RECT outer = outerRectForClient(size, WindowStyle, WindowExtendedStyle, dpi);
    SetWindowPos(window_, nullptr, outerTopLeft.x, outerTopLeft.y, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // The frame's real thickness can differ from the estimate (a frame still drawn at the old dots
    // per inch, a theme's metrics): correct the size by what the client area really got.
    RECT client;
    RECT window;
    GetClientRect(window_, &client);
    GetWindowRect(window_, &window);
    if (client.right != size.right || client.bottom != size.bottom) {
        // If the client area should be 600 wide but got 596 in a window of 606, the new width is
        // 606 + 600 - 596 = 610.
        SetWindowPos(window_, nullptr, 0, 0, window.right - window.left + size.right - client.right,
                     window.bottom - window.top + size.bottom - client.bottom,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void Form1::applyColourScheme() {
    // Stored before the brushes are made, since they take their colours from it; coloursOf uses it
    // again for later paint requests.
    scheme_ = contrastThemeQuery_() ? form::ColourScheme::Contrast : form::ColourScheme::Listed;
    DeleteObject(background_);
    background_ = CreateSolidBrush(screenColour(form::windowBackground(scheme_, SystemPairs)));
    for (std::size_t index = 0; index < ControlCount; ++index) {
        const form::ControlDescription& control = description().controls[index];
        DeleteObject(brushes_[index]);
        brushes_[index] = CreateSolidBrush(screenColour(form::paintColours(control, scheme_, SystemPairs).background));
        if (control.kind == form::ControlKind::Frame) {
            CaptionFrame::setEdges(controls_[index], form::edgesInTextColour(scheme_) ? CaptionFrame::Edges::TextColour
                                                                                      : CaptionFrame::Edges::Etched);
        }
    }
    // With the controls' non-client areas, where Label2 draws its border.
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

HBRUSH Form1::coloursOf(HDC dc, HWND control) const {
    // A request may come from a window outside the description that happens to have a matching id,
    // so the handle is compared as well. A null result makes handleMessage fall back to the
    // default colours.
    const int id = GetDlgCtrlID(control);
    if (!isControlId(id) || controls_[controlIndex(id)] != control) {
        return nullptr;
    }
    // Text too in the scheme's colour, whatever the system's: the listed backgrounds are light and
    // were chosen for black text, and a contrast theme's backgrounds for its own text colour.
    const form::PaintColours colours = form::paintColours(description().controls[controlIndex(id)], scheme_, SystemPairs);
    SetTextColor(dc, screenColour(colours.text));
    SetBkColor(dc, screenColour(colours.background));
    return brushes_[controlIndex(id)];
}

void Form1::entryKeyPressed(EntryField field, KeyCode keyCode) {
    BoxFieldStore boxes(boxHandles_);
    // The conversion writes to the boxes through the recording store, and the announcement is then
    // made from the outcome and that same store, so the order of these steps matters.
    form::WriteRecordingStore recorded(boxes);
    const KeyPressOutcome outcome = HandleKeyPress(recorded, field, keyCode, decimalSeparator_);
    const form::Announcement announcement = form::announcementOf(outcome, recorded, decimalSeparator_);
    if (announcement.kind == form::Announcement::Kind::Failure) {
        // The tip shows the very text that is said.
        boxes_[indexOf(field)]->showFailure(utf16FromUtf8(announcement.text));
    }
    announcer_->announce(announcement);
}

// Leads to WM_DESTROY and so to PostQuitMessage; the Form1 object itself lives on until its owner
// destroys it.
void Form1::exitClicked() { DestroyWindow(window_); }

void Form1::windowActivated(WPARAM activation) {
    // As a dialog does: the focus goes back where it was when the user returns to the window.
    if (LOWORD(activation) == WA_INACTIVE) {
        failureBalloon_->hide();
        const HWND focus = GetFocus();
        // Focus outside the window's children is not remembered, so focus_ keeps the control it
        // had.
        if (focus != nullptr && IsChild(window_, focus)) {
            focus_ = focus;
        }
    } else if (focus_ != nullptr) {
        SetFocus(focus_);
    }
}

// Only the corner of the suggested rectangle is used: layOut works out the size itself from the
// description.
void Form1::dpiChanged(unsigned dpi, const RECT& suggested) { layOut(dpi, {suggested.left, suggested.top}); }

LRESULT CALLBACK Form1::windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // This message carries the pointer given to CreateWindowExW. window_ is set here because later
    // creation messages reach handleMessage before CreateWindowExW has returned a value to store.
    if (message == WM_NCCREATE) {
        auto* form = static_cast<Form1*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    // Messages sent before WM_NCCREATE, such as WM_GETMINMAXINFO, find no pointer yet and take the
    // default path.
    auto* form = reinterpret_cast<Form1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return form != nullptr ? form->handleMessage(message, wParam, lParam)
                           : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT Form1::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        if (HBRUSH brush = coloursOf(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam))) {
            return reinterpret_cast<LRESULT>(brush);
        }
        break;
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (!isControlId(static_cast<int>(item.CtlID))) {
            break;
        }
        const form::ControlDescription& control = description().controls[controlIndex(static_cast<int>(item.CtlID))];
        // Drawn with the caption, padding blanks included, not the window text. coloursOf is
        // evaluated before the call, so the device context already has its colours when the
        // painting starts.
        paintWrappingButton(item, utf16FromUtf8(control.caption), coloursOf(item.hDC, item.hwndItem),
                            form::focusAlwaysShown(scheme_));
        return TRUE;
    }
    case WM_COMMAND:
        // A label's STN_CLICKED has the same value as BN_CLICKED, 0, so the kind must be tested
        // too. A click on any button that gets this far closes the window.
        if (HIWORD(wParam) == BN_CLICKED && isControlId(LOWORD(wParam)) &&
            description().controls[controlIndex(LOWORD(wParam))].kind == form::ControlKind::Button) {
            exitClicked();
            return 0;
        }
        break;
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(window_, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, background_);
        return 1;
    }
    // DefWindowProcW is left out on purpose: it would set the focus to the window itself and undo
    // windowActivated.
    case WM_ACTIVATE: windowActivated(wParam); return 0;
    case WM_MOVE:
        // A balloon would stay behind at the old place; the window gets WM_MOVE while it is built.
        if (failureBalloon_ != nullptr) {
            failureBalloon_->hide();
        }
        break;
    case WM_DPICHANGED: dpiChanged(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam)); return 0;
    case WM_SETTINGCHANGE:
        if (wParam == SPI_SETHIGHCONTRAST) {
            applyColourScheme();
        }
        break;
    case WM_SYSCOLORCHANGE:
        // The system tells top-level windows alone; child controls of the common controls learn
        // of new colours only from their parent.
        for (HWND control : controls_) {
            SendMessageW(control, WM_SYSCOLORCHANGE, wParam, lParam);
        }
        // A solid brush keeps the colour it was made with, so the brushes must be made again to
        // follow the system's new colours.
        applyColourScheme();
        return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace zolvani::win32
