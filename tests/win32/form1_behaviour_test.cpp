// The Win32 window driven by real keys and clicks (SendInput) through the program's message loop:
// focus order, Enter in each box, bad input, and the two ways out.
#include "form1_fixture.h"

#include <map>

namespace zolvani::win32::test {

namespace {

// The conversion tests give every box a distinct marker, change the expected entries in a copy of
// that map, send the input, and then compare the texts of all eleven boxes at once. A write to a
// wrong box, or a missing one, therefore fails the same comparison. Expected numbers are written
// with a point and passed through local() to get the separator of the test's locale. Tests that
// must not end the program check quitPosted(), and those that must end it check the same flag, in
// three of them together with the window's destruction.
constexpr std::array<std::string_view, 11> Boxes = {"TxtCels", "TxtFahr", "TxtKel", "txtMeters", "txtCentim",
                                                   "txtMillim", "txtkilogr", "txtgram", "txtpounds", "txtliter",
                                                   "txtmillit"};

using BoxTexts = std::map<std::string, std::wstring>;

class Form1Behaviour : public Form1Fixture {
protected:
    // A snapshot of what the controls hold now; later input does not change a map already
    // returned.
    BoxTexts texts() const {
        BoxTexts all;
        for (std::string_view box : Boxes) {
            all[std::string(box)] = text(box);
        }
        return all;
    }

    // Every box holds a text of its own, so a write to the wrong box shows.
    BoxTexts fillWithMarkers() {
        for (std::string_view box : Boxes) {
            // Widens the name character by character, which is right only while control names are
            // ASCII. TxtCels gets "marker TxtCels", which is not a number, so it cannot pass for a
            // conversion result.
            setText(box, L"marker " + std::wstring(box.begin(), box.end()));
        }
        return texts();
    }
};

TEST_F(Form1Behaviour, StartsWithEmptyBoxesAndTheFocusInCelsius) {
    for (std::string_view box : Boxes) {
        EXPECT_EQ(text(box), L"") << box;
    }
    EXPECT_EQ(nameOf(focus()), "TxtCels");
}

TEST_F(Form1Behaviour, TabAndShiftTabFollowTheTabIndex) {
    // The focus starts in TxtCels, so the list begins with the box after it and ends with TxtCels:
    // twelve presses make one full round and prove the wrap from Exit.
    const std::vector<std::string> forward = {"TxtFahr",   "TxtKel",  "txtMeters", "txtCentim", "txtMillim",
                                              "txtkilogr", "txtgram", "txtpounds", "txtliter",  "txtmillit",
                                              "exit",      "TxtCels"};
    std::vector<std::string> visited;
    for (std::size_t press = 0; press < forward.size(); ++press) {
        pressKey(VK_TAB);
        visited.push_back(nameOf(focus()));
    }
    EXPECT_EQ(visited, forward);

    // Starts from TxtCels again, where the forward round ended, so the first step back wraps to
    // Exit.
    const std::vector<std::string> backward = {"exit",      "txtmillit", "txtliter",  "txtpounds", "txtgram",
                                               "txtkilogr", "txtMillim", "txtCentim", "txtMeters", "TxtKel",
                                               "TxtFahr",   "TxtCels"};
    visited.clear();
    for (std::size_t press = 0; press < backward.size(); ++press) {
        pressKey(VK_TAB, true);
        visited.push_back(nameOf(focus()));
    }
    EXPECT_EQ(visited, backward);
}

struct ClickCase {
    const char* what;
    const char* control;
    POINT at;  // in the control, in pixels
};

class ClickingLabelsAndFrames : public Form1Behaviour, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickingLabelsAndFrames, LeavesTheFocusWhereItWas) {
    // A box other than the one focused at the start, so that a focus reset to TxtCels would show.
    SetFocus(control("txtgram"));
    clickAt(control(GetParam().control), GetParam().at);
    EXPECT_EQ(nameOf(focus()), "txtgram");
    EXPECT_FALSE(quitPosted());
}

INSTANTIATE_TEST_SUITE_P(Win32, ClickingLabelsAndFrames,
                         ::testing::Values(ClickCase{"unit label", "Label3", {5, 5}},
                                           ClickCase{"bordered label", "Label2", {5, 5}},
                                           ClickCase{"banner", "Label1", {10, 10}},
                                           ClickCase{"frame inside", "Frame2", {20, 100}},
                                           ClickCase{"frame caption", "Frame4", {20, 5}}),
                         [](const auto& info) {
                             // Test names cannot contain spaces, so "unit label" becomes
                             // "unit_label".
                             std::string name = info.param.what;
                             for (char& c : name) {
                                 if (c == ' ') c = '_';
                             }
                             return name;
                         });

struct RuleCase {
    const char* box;
    const wchar_t* typed;
    // The texts expected after Enter, including the typed box itself. Boxes not listed must keep
    // their markers.
    std::vector<std::pair<std::string, std::wstring>> group;
};

class EnterInABox : public Form1Behaviour, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(EnterInABox, RunsTheBoxsOwnRuleAndNoOther) {
    // Starts from the markers and overwrites only the group. For liters, two entries change and
    // the other nine boxes must still hold their markers.
    BoxTexts expected = fillWithMarkers();
    for (const auto& [box, converted] : GetParam().group) {
        expected[box] = local(converted);
    }

    typeAndPressEnter(GetParam().box, local(GetParam().typed));

    EXPECT_EQ(texts(), expected);
    EXPECT_EQ(visibleTip(), nullptr);
    EXPECT_EQ(nameOf(focus()), GetParam().box);
    EXPECT_FALSE(quitPosted()) << "Enter clicked exit";
}

// The box name is also the test name, so a second case for the same box would clash. Results show
// up to 15 significant digits: (100 - 32) / 1.8 gives 37.7777777777778. The factors belong to the
// box typed in: 1 kilogram gives 2.20462262185 pounds, but 1000 grams give 2.204622622, so the two
// rules cannot share one factor.
INSTANTIATE_TEST_SUITE_P(
    Win32, EnterInABox,
    ::testing::Values(
        RuleCase{"TxtCels", L"100", {{"TxtCels", L"100"}, {"TxtFahr", L"212"}, {"TxtKel", L"373.15"}}},
        RuleCase{"TxtFahr",
                 L"100",
                 {{"TxtCels", L"37.7777777777778"}, {"TxtFahr", L"100"}, {"TxtKel", L"310.927777777778"}}},
        RuleCase{"TxtKel", L"300.0", {{"TxtCels", L"26.85"}, {"TxtFahr", L"80.33"}, {"TxtKel", L"300"}}},
        RuleCase{"txtMeters", L"1.5", {{"txtMeters", L"1.5"}, {"txtCentim", L"150"}, {"txtMillim", L"1500"}}},
        RuleCase{"txtCentim", L"25", {{"txtMeters", L"0.25"}, {"txtCentim", L"25"}, {"txtMillim", L"250"}}},
        RuleCase{"txtMillim", L"3", {{"txtMeters", L"0.003"}, {"txtCentim", L"0.3"}, {"txtMillim", L"3"}}},
        RuleCase{"txtkilogr", L"1", {{"txtkilogr", L"1"}, {"txtgram", L"1000"}, {"txtpounds", L"2.20462262185"}}},
        RuleCase{"txtgram", L"1000", {{"txtkilogr", L"1"}, {"txtgram", L"1000"}, {"txtpounds", L"2.204622622"}}},
        RuleCase{"txtpounds", L"1", {{"txtkilogr", L"0.45359237"}, {"txtgram", L"453.592"}, {"txtpounds", L"1"}}},
        RuleCase{"txtliter", L"2.5", {{"txtliter", L"2.5"}, {"txtmillit", L"2500"}}},
        RuleCase{"txtmillit", L"250", {{"txtliter", L"0.25"}, {"txtmillit", L"250"}}}),
    [](const auto& info) { return std::string(info.param.box); });

// Text copied from a page or a document, pasted as it is: the box keeps it, and it converts.
TEST_F(Form1Behaviour, PastedBlanksOfAnyCodeAroundANumberAreBlanks) {
    // A no-break space after the number, narrow no-break spaces on both sides, and an ideographic
    // space before with a tab after.
    for (const wchar_t* pasted : {L"12.5\u00A0", L"\u202F12.5\u202F", L"\u300012.5\t"}) {
        const std::wstring typed = local(pasted);
        SCOPED_TRACE(testing::PrintToString(typed));
        setText("TxtCels", typed);
        SetFocus(control("TxtCels"));
        pressKey(VK_RETURN);
        // The source box keeps its blanks: converting from Celsius does not rewrite the typed
        // text.
        EXPECT_EQ(text("TxtCels"), typed);
        // 12.5 * 1.8 + 32 = 54.5, and below 12.5 + 273.15 = 285.65.
        EXPECT_EQ(text("TxtFahr"), local(L"54.5"));
        EXPECT_EQ(text("TxtKel"), local(L"285.65"));
        EXPECT_EQ(visibleTip(), nullptr);
    }
}

TEST_F(Form1Behaviour, TypingWithoutEnterConvertsNothing) {
    const BoxTexts before = fillWithMarkers();
    for (std::string_view box : Boxes) {
        // Taken anew for each box, because the boxes already visited now hold 12.95 instead of
        // their markers.
        BoxTexts expected = texts();
        SetFocus(control(box));
        setText(box, L"");
        typeText(local(L"12.5x"));
        // Backspace removes the x and leaves 12.5, Escape changes nothing, and Left puts the caret
        // before the 5, so the 9 typed next makes 12.95. The result proves that each key reached
        // the box and did its ordinary editing work.
        pressKey(VK_BACK);
        pressKey(VK_ESCAPE);
        pressKey(VK_LEFT);
        typeText(L"9");
        expected[std::string(box)] = local(L"12.95");
        EXPECT_EQ(texts(), expected) << box;
    }
    // Guards against a run in which no key arrived and nothing changed at all.
    EXPECT_NE(texts(), before);
    EXPECT_FALSE(quitPosted()) << "Escape clicked exit";
}

TEST_F(Form1Behaviour, EnterAndEscapeNeverClickExit) {
    for (std::string_view box : Boxes) {
        SetFocus(control(box));
        // A valid number, so Enter takes the path of a successful conversion in every box.
        setText(box, L"1");
        pressKey(VK_RETURN);
        pressKey(VK_ESCAPE);
    }
    EXPECT_FALSE(quitPosted());
    EXPECT_TRUE(IsWindowVisible(window()));
}

struct BadInputCase {
    const char* what;
    const char* box;
    const wchar_t* typed;
    // Chooses which of the two messages the tip must begin with.
    bool outOfRange;
};

class BadInput : public Form1Behaviour, public ::testing::WithParamInterface<BadInputCase> {};

TEST_P(BadInput, ChangesNoBoxAndShowsATipUntilTheNextKey) {
    BoxTexts expected = fillWithMarkers();
    const std::wstring typed = local(GetParam().typed);
    // The rejected text stays in its box for the user to correct; all the others keep their
    // markers.
    expected[GetParam().box] = typed;

    typeAndPressEnter(GetParam().box, typed);

    EXPECT_EQ(texts(), expected);
    const HWND tip = visibleTip();
    ASSERT_NE(tip, nullptr) << "no tip shown";
    const std::wstring message = tipText(tip);
    // Only the beginning is compared, so the rest of the message may vary. The sample number in
    // the message must use the locale's separator.
    const std::wstring start = GetParam().outOfRange
                                   ? L"Out of range"
                                   : L"Not a number: type a number such as " + local(L"12.5");
    EXPECT_EQ(message.substr(0, start.size()), start);
    EXPECT_EQ(nameOf(focus()), GetParam().box);
    EXPECT_FALSE(quitPosted());
    EXPECT_TRUE(IsWindowVisible(window()));

    // Home moves the caret without changing the text, so the tip must go away on a key press and
    // not only on an edit.
    pressKey(VK_HOME);
    EXPECT_EQ(visibleTip(), nullptr) << "the next key left the tip up";
}

// The last two cases fail at different points. 1E+400 is beyond the largest double, about
// 1.8E+308, so it cannot even be read; 1E+306 kilograms can be read, but the grams would be
// 1E+309, and nothing has been written by then.
INSTANTIATE_TEST_SUITE_P(
    Win32, BadInput,
    ::testing::Values(BadInputCase{"empty_Celsius", "TxtCels", L"", false},
                      BadInputCase{"letters_in_Fahrenheit", "TxtFahr", L"abc", false},
                      BadInputCase{"number_then_letters_in_Kelvin", "TxtKel", L"12abc", false},
                      BadInputCase{"two_separators_in_meters", "txtMeters", L"1.2.3", false},
                      BadInputCase{"lone_sign_in_liters", "txtliter", L"-", false},
                      BadInputCase{"blank_inside_in_milliliters", "txtmillit", L"12 5", false},
                      BadInputCase{"too_large_to_read_in_grams", "txtgram", L"1E+400", true},
                      BadInputCase{"first_result_too_large_in_kilograms", "txtkilogr", L"1E+306", true}),
    [](const auto& info) { return std::string(info.param.what); });

// Results are written step by step and not rolled back. 1E+306 pounds give 4.5359237E+305
// kilograms, which are written; the grams would be about 4.5E+308, past the largest double, so
// that box keeps its marker.
TEST_F(Form1Behaviour, AFailedLaterStepKeepsTheEarlierWrite) {
    BoxTexts expected = fillWithMarkers();
    // Pounds to kilograms fits in a double, pounds to grams does not.
    expected["txtpounds"] = L"1E+306";
    expected["txtkilogr"] = local(L"4.5359237E+305");

    typeAndPressEnter("txtpounds", L"1E+306");

    EXPECT_EQ(texts(), expected);
}

TEST_F(Form1Behaviour, ClickingExitEndsTheProgramWithStatusZero) {
    setText("TxtCels", L"100");
    clickAt(control("exit"), {20, 20});
    EXPECT_TRUE(quitPosted());
    // Checked besides the quit message, since posting one does not by itself destroy the window.
    EXPECT_FALSE(IsWindow(window()));
}

TEST_F(Form1Behaviour, SpaceOnExitEndsTheProgram) {
    // Space presses the button that has the focus, so Exit must have it first.
    SetFocus(control("exit"));
    pressKey(VK_SPACE);
    EXPECT_TRUE(quitPosted());
}

TEST_F(Form1Behaviour, AltF4ClosesTheWindow) {
    // F4 alone comes first, to show that it takes Alt to close the window.
    pressKey(VK_F4);
    EXPECT_FALSE(quitPosted()) << "F4 alone closed the window";
    // Alt down, F4 down, F4 up, Alt up. Zero flags mean a key press. Sending all four in one call
    // keeps other input from falling between them, and the releases leave no key held down for
    // later tests.
    INPUT alt[4] = {};
    for (INPUT& input : alt) {
        input.type = INPUT_KEYBOARD;
    }
    alt[0].ki.wVk = VK_MENU;
    alt[1].ki.wVk = VK_F4;
    alt[2].ki.wVk = VK_F4;
    alt[2].ki.dwFlags = KEYEVENTF_KEYUP;
    alt[3].ki.wVk = VK_MENU;
    alt[3].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(4, alt, sizeof(INPUT));
    pump();
    EXPECT_TRUE(quitPosted());
    EXPECT_FALSE(IsWindow(window()));
}

TEST_F(Form1Behaviour, ACloseRequestEndsTheProgram) {
    // The command that the system menu's Close sends. It is posted, so nothing happens until
    // pump() runs the message loop.
    PostMessageW(window(), WM_SYSCOMMAND, SC_CLOSE, 0);
    pump();
    EXPECT_TRUE(quitPosted());
    EXPECT_FALSE(IsWindow(window()));
}

}  // namespace

}  // namespace zolvani::win32::test
