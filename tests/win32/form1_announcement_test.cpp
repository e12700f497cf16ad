// What a screen reader is told after Enter: the live-region change that the window raises, seen by
// a WinEvent hook as a screen reader sees it, with the announcer's accessible name read back at that
// moment; and which live setting each kind of announcement takes, through a stand-in for the
// property service, which Wine does not implement.
#include "announcer.h"
#include "form1_fixture.h"

#include <objbase.h>

#include <vector>

namespace zolvani::win32::test {

namespace {

// Each test drives the real window while a WinEvent hook is in place, and the hook's callback
// appends what it hears to the file-level vector heard. The hook is out of context, so events
// reach the callback only while this thread retrieves messages; a test must pump before it reads
// heard. The live-setting tests build a second announcer with a recording function in place of the
// property service, and clear that record after construction so that only the announcement counts.
constexpr DWORD EventObjectLiveRegionChanged = 0x8019;

struct LiveRegionChange {
    HWND source;
    LONG object;
    LONG child;
    // Read inside the callback, since a later announcement may change the source window's name.
    std::wstring name;
};

// A WinEvent callback gets no user pointer, so it cannot reach the fixture and writes here
// instead. SetUp empties it for each test.
std::vector<LiveRegionChange> heard;

// Runs on the thread that set the hook, from within message retrieval, so heard needs no lock.
void CALLBACK liveRegionChanged(HWINEVENTHOOK, DWORD, HWND source, LONG object, LONG child, DWORD, DWORD) {
    heard.push_back({source, object, child, accessibleName(source)});
}

class Form1Announcements : public Form1Fixture {
protected:
    static void SetUpTestSuite() { CoInitialize(nullptr); }
    static void TearDownTestSuite() { CoUninitialize(); }

    void SetUp() override {
        Form1Fixture::SetUp();
        // The same event as lowest and highest limits the hook to that one event. The process id
        // keeps out other programs, thread 0 takes in all threads of this one, and an
        // out-of-context hook needs no module handle.
        hook_ = SetWinEventHook(EventObjectLiveRegionChanged, EventObjectLiveRegionChanged, nullptr, liveRegionChanged,
                                GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
        ASSERT_NE(hook_, nullptr);
        // Drops what the previous test heard, as the vector outlives the fixture.
        heard.clear();
    }

    void TearDown() override {
        // Unhooked before the window is torn down, so that nothing raised during teardown is
        // recorded. It must happen on the thread that set the hook.
        UnhookWinEvent(hook_);
        Form1Fixture::TearDown();
    }

    std::vector<std::wstring> heardNames() const {
        std::vector<std::wstring> names;
        for (const LiveRegionChange& change : heard) {
            names.push_back(change.name);
        }
        return names;
    }

private:
    HWINEVENTHOOK hook_ = nullptr;
};

struct EnterCase {
    // Becomes part of the test's name, so it holds no spaces.
    const char* what;
    const char* box;
    const wchar_t* typed;
    const wchar_t* said;  // written with "."; the test's locale gives the separator
};

class EnterIsAnnounced : public Form1Announcements, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(EnterIsAnnounced, OnceWithTheValuesWrittenAndTheirUnits) {
    typeAndPressEnter(GetParam().box, local(GetParam().typed));

    // Comparing the whole list catches a missing announcement as well as a doubled one. It is an
    // ASSERT because heard.front() below needs an element.
    ASSERT_EQ(heardNames(), std::vector<std::wstring>{local(GetParam().said)});
    const LiveRegionChange& change = heard.front();
    EXPECT_EQ(GetParent(change.source), window());
    EXPECT_EQ(change.object, OBJID_CLIENT);
    EXPECT_EQ(change.child, CHILDID_SELF);
    EXPECT_EQ(nameOf(focus()), GetParam().box) << "the announcement moved the focus";
}

// Only the boxes that Enter writes are said. 100 Celsius gives 100 * 1.8 + 32 = 212 and 100 +
// 273.15 = 373.15, and the typed box is left out; Kelvin rewrites 300.0 as 300, so it is said too.
// Pounds to grams uses 453.592, which is not a thousand times the kilogram factor 0.45359237.
INSTANTIATE_TEST_SUITE_P(
    Win32, EnterIsAnnounced,
    ::testing::Values(EnterCase{"Celsius", "TxtCels", L"100", L"212 Fahrenheit, 373.15 Kelvin"},
                      EnterCase{"fraction_in_Celsius", "TxtCels", L"36.6", L"97.88 Fahrenheit, 309.75 Kelvin"},
                      EnterCase{"Kelvin_rewrites_its_own_box", "TxtKel", L"300.0",
                                L"26.85 Celsius, 80.33 Fahrenheit, 300 Kelvin"},
                      EnterCase{"pounds", "txtpounds", L"1", L"0.45359237 Kilograms, 453.592 Grams"},
                      EnterCase{"liters", "txtliter", L"2.5", L"2500 Milliliters"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Form1Announcements, AFailureSaysTheTipItShows) {
    typeAndPressEnter("TxtFahr", L"abc");

    const HWND tip = visibleTip();
    ASSERT_NE(tip, nullptr) << "no tip shown";
    EXPECT_EQ(heardNames(), std::vector<std::wstring>{tipText(tip)});
}

TEST_F(Form1Announcements, TheSameResultTwiceIsSaidTwice) {
    typeAndPressEnter("TxtCels", L"100");
    // Enter again in the same box with nothing retyped: the announcer's text does not change, yet
    // the event must be raised again.
    pressKey(VK_RETURN);

    const std::wstring said = local(L"212 Fahrenheit, 373.15 Kelvin");
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(heardNames(), (std::vector<std::wstring>{said, said}));
}

TEST_F(Form1Announcements, KeysOtherThanEnterSayNothing) {
    SetFocus(control("TxtCels"));
    typeText(local(L"12.5x"));
    pressKey(VK_BACK);
    pressKey(VK_ESCAPE);
    pressKey(VK_LEFT);
    pressKey(VK_TAB);
    pressKey(VK_TAB, true);

    EXPECT_EQ(heardNames(), std::vector<std::wstring>{});
}

// The announcer is a window beside the 28 controls: it must neither show, nor take a click, nor
// stand in the Tab order.
TEST_F(Form1Announcements, TheAnnouncerShowsNothingAndTakesNoFocus) {
    // An announcement is the way to find the announcer: its window handle arrives as the source of
    // the event.
    typeAndPressEnter("TxtCels", L"100");
    ASSERT_EQ(heard.size(), 1U);
    const HWND announcer = heard.front().source;

    RECT place;
    GetWindowRect(announcer, &place);
    EXPECT_TRUE(IsRectEmpty(&place));
    EXPECT_EQ(GetWindowLongPtrW(announcer, GWL_STYLE) & WS_TABSTOP, 0);
    EXPECT_EQ(nameOf(announcer), "(none)") << "the announcer took the place of a control";
    // Tab has twelve stops, the eleven boxes and Exit, so 40 presses go round more than three
    // times.
    for (int press = 0; press < 40; ++press) {
        pressKey(VK_TAB);
        ASSERT_NE(focus(), announcer) << "Tab reached the announcer";
    }
}

// File-level because the recorder is a plain function without a context argument.
std::vector<std::pair<HWND, Announcer::LiveSetting>> settingsWritten;

void recordLiveSetting(HWND window, Announcer::LiveSetting setting) { settingsWritten.emplace_back(window, setting); }

struct PolitenessCase {
    const char* what;
    form::Announcement::Kind kind;
    Announcer::LiveSetting setting;
};

class AnnouncerLiveSetting : public Form1Announcements, public ::testing::WithParamInterface<PolitenessCase> {};

// A result waits for what the screen reader is saying; a failure cuts in.
TEST_P(AnnouncerLiveSetting, IsSetBeforeTheChangeIsRaised) {
    settingsWritten.clear();
    Announcer announcer(window(), GetModuleHandleW(nullptr), recordLiveSetting);
    // Forgets anything recorded during construction, so that the comparison below sees only what
    // announce() writes.
    settingsWritten.clear();

    announcer.announce({GetParam().kind, "said"});
    pump();

    ASSERT_EQ(heardNames(), std::vector<std::wstring>{L"said"});
    EXPECT_EQ(heard.front().source, announcer.handle());
    // Exactly one write, and to this announcer's own window rather than to the one the form
    // already has.
    EXPECT_EQ(settingsWritten, (std::vector<std::pair<HWND, Announcer::LiveSetting>>{
                                   {announcer.handle(), GetParam().setting}}));
}

INSTANTIATE_TEST_SUITE_P(
    Win32, AnnouncerLiveSetting,
    ::testing::Values(PolitenessCase{"result", form::Announcement::Kind::Result, Announcer::LiveSetting::Polite},
                      PolitenessCase{"failure", form::Announcement::Kind::Failure, Announcer::LiveSetting::Assertive}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Form1Announcements, AnAnnouncementOfNothingIsNotRaised) {
    settingsWritten.clear();
    Announcer announcer(window(), GetModuleHandleW(nullptr), recordLiveSetting);
    settingsWritten.clear();

    announcer.announce({});
    // Without pumping, a wrongly raised event would still be waiting in the queue and the empty
    // list would prove nothing.
    pump();

    EXPECT_EQ(heardNames(), std::vector<std::wstring>{});
    EXPECT_EQ(settingsWritten.size(), 0U);
}

}  // namespace

}  // namespace zolvani::win32::test
