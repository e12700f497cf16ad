#pragma once

#include "announcement.h"

#include <windows.h>

namespace zolvani::win32 {

// Tells a screen reader what an Enter did, and shows nothing: a static text of no size, not a tab
// stop, whose text is the sentence. It is a live region (UI Automation's LiveSetting, given to the
// window by dynamic annotation): polite for a result, assertive for a failure. After each
// announcement it raises the live-region change, which screen readers answer by reading its text,
// so the same sentence twice is said twice. Windows before 8 know neither the setting nor the
// event and ignore both.
class Announcer {
public:
    // The live settings of UI Automation (uiautomationcore.h's LiveSetting).
    enum class LiveSetting : int { Off = 0, Polite = 1, Assertive = 2 };
    // Gives a window its live setting. Wine's property service does not implement it, so tests
    // stand in for it to see which setting each announcement takes.
    using LiveSettingWriter = void (*)(HWND window, LiveSetting setting);

    Announcer(HWND parent, HINSTANCE instance, LiveSettingWriter writeLiveSetting = writeAnnotatedLiveSetting);
    Announcer(const Announcer&) = delete;
    Announcer& operator=(const Announcer&) = delete;
    ~Announcer();

    HWND handle() const { return text_; }

    // Says `announcement`; a Kind::None says nothing.
    void announce(const form::Announcement& announcement);

    // Sets the setting through the system's accessibility property service (oleacc); does nothing
    // where the service is missing.
    static void writeAnnotatedLiveSetting(HWND window, LiveSetting setting);

private:
    HWND text_;
    LiveSettingWriter writeLiveSetting_;
};

}  // namespace zolvani::win32
