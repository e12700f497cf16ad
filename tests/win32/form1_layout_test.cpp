// The Win32 window's layout and colours as the layout table lists them, at 96 dots per inch and
// after a move to a 144 dots-per-inch monitor; colours read back from the painted window, under
// the classic colour scheme and under a dark one.
#include "form1_fixture.h"

#include "display_scale.h"
#include "painted_colours.h"

#include <map>
#include <memory>

namespace zolvani::win32::test {

namespace {

// There are 1440 twips to an inch. Multiplying first keeps precision, and the division drops the
// fraction: 7320 twips are 488 pixels at 96 dots per inch, and 285 twips at 144 are 28.5, so 28.
int pixels(int twips, int dpi) { return twips * dpi / 1440; }

RECT placeInParent(HWND control) {
    RECT place;
    GetWindowRect(control, &place);
    // Mapping two points converts both corners of the rectangle. The result is relative to the
    // direct parent, so a box in a frame is measured from that frame, as in the table.
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

// Writes left, top, width and height, so a failed comparison shows a shift and a change of size
// apart.
std::string describe(const RECT& rect) {
    std::string text;
    for (LONG value : {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top}) {
        text += number(value) + " ";
    }
    return text;
}

LONG fontHeight(HWND control) {
    // A negative lfHeight is the character height in pixels, which is why the expected font
    // heights are negative.
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font.lfHeight;
}

class Form1Layout : public Form1Fixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        Form1Fixture::SetUp();
        // The window is built at 96 dots per inch, so that run needs no message. For 144 the
        // message is sent by hand after the base SetUp, because it needs an existing window; both
        // halves of its parameter carry the new value.
        if (GetParam() != 96) {
            RECT suggested{100, 100, 1100, 700};
            SendMessageW(window(), WM_DPICHANGED, MAKEWPARAM(GetParam(), GetParam()),
                         reinterpret_cast<LPARAM>(&suggested));
            pump();
        }
    }
};

TEST_P(Form1Layout, EveryControlStandsWhereTheTableSays) {
    const int dpi = GetParam();
    // The 144 run expects 96 here as well: SetUp sends the message but leaves the desktop's own
    // setting alone.
    ASSERT_EQ(dpiOfWindow(window()), 96u) << "the test expects Wine's standard 96 dots per inch to start with";
    for (const ExpectedControl& row : Layout) {
        SCOPED_TRACE(std::string(row.name));
        const HWND handle = control(row.name);
        ASSERT_NE(handle, nullptr);
        // The container number counts from one and the array from zero: txtmillit has container 2,
        // so its parent is Layout[1], Frame4.
        const HWND container = row.container == 0 ? window() : control(Layout[row.container - 1].name);
        EXPECT_EQ(GetParent(handle), container);
        // The right edge is the converted left plus the converted width: for txtCentim at 144 that
        // is 180 + 85 = 265, its 85.5 pixels of width having been cut to 85.
        const RECT expectedPlace{pixels(row.left, dpi), pixels(row.top, dpi), pixels(row.left, dpi) + pixels(row.width, dpi),
                                 pixels(row.top, dpi) + pixels(row.height, dpi)};
        EXPECT_EQ(describe(placeInParent(handle)), describe(expectedPlace));
    }
}

TEST_P(Form1Layout, TheClientAreaTakesTheWholeOuterSize) {
    RECT client;
    GetClientRect(window(), &client);
    // At 144 this expects 927 by 484 pixels, although the rectangle suggested in SetUp is 1000 by
    // 600: the client size must come from the layout and not from the suggestion.
    EXPECT_EQ(client.right, pixels(ClientWidthTwips, GetParam()));
    EXPECT_EQ(client.bottom, pixels(ClientHeightTwips, GetParam()));
}

TEST_P(Form1Layout, FontsScaleWithTheMonitor) {
    // 9.75, 12 and 14.25 points are 13, 16 and 19 pixels at 96 dots per inch; at 144, 19.5 rounds up.
    const std::map<int, std::array<LONG, 3>> heights = {{96, {-13, -16, -19}}, {144, {-20, -24, -29}}};
    // Font heights round halves up where pixels() cuts them: 14.25 points at 144 are 28.5, so 29.
    // A further resolution in the test values needs its own entry in the map, since at() throws
    // for a missing key.
    const auto& [unitLabel, caption, button] = heights.at(GetParam());
    EXPECT_EQ(fontHeight(control("Label2")), unitLabel);
    EXPECT_EQ(fontHeight(control("txtMilliter")), unitLabel);
    EXPECT_EQ(fontHeight(control("Frame1")), caption);
    EXPECT_EQ(fontHeight(control("Label1")), caption);
    EXPECT_EQ(fontHeight(control("exit")), button);
}

INSTANTIATE_TEST_SUITE_P(Win32, Form1Layout, ::testing::Values(96, 144),
                         [](const auto& info) { return number(info.param) + "dpi"; });

struct Scheme {
    const char* name;
    std::vector<std::pair<int, COLORREF>> colours;  // system colours to set before the window is built
};

class Form1Colours : public Form1Fixture, public ::testing::WithParamInterface<Scheme> {
protected:
    void SetUp() override {
        // The colours are set before the window is built, so it meets them at creation. TearDown
        // goes the other way round, and the window is gone before the old colours return.
        scheme_ = std::make_unique<SystemColours>(GetParam().colours);
        Form1Fixture::SetUp();
    }

    void TearDown() override {
        Form1Fixture::TearDown();
        scheme_.reset();
    }

private:
    std::unique_ptr<SystemColours> scheme_;
};

TEST_P(Form1Colours, EveryControlShowsItsBackgroundAndBlackText) {
    // Numbers in every box, as after conversions, so their text is painted too.
    for (const ExpectedControl& row : Layout) {
        if (row.kind == Kind::EntryBox) {
            SetWindowTextW(control(row.name), L"123.45");
        }
    }
    const Picture picture(window());
    for (const ExpectedControl& row : Layout) {
        SCOPED_TRACE(std::string(row.name));
        const HWND handle = control(row.name);
        // Past the edges that boxes, frames and the button draw around themselves.
        const int inset = row.kind == Kind::Label ? 0 : 3;
        std::vector<COLORREF> area = picture.of(handle, inset);
        if (row.kind == Kind::Frame) {
            // The caption strip along the top edge.
            RECT client;
            GetClientRect(handle, &client);
            area = picture.of(handle, 0);
            // Picture::of lists pixels row by row, so this cut keeps the top 16 rows, provided the
            // frame's client width equals its outer width. Frame1, 193 pixels wide at 96 dots per
            // inch, keeps 3088. Without the cut, black text in the boxes inside would hide a
            // missing caption.
            area.resize(static_cast<std::size_t>(client.right * 16));
        }
        // Text covers fewer pixels than the space around it, so the most common colour is the
        // background. A frame is judged on its whole inner area, not on the caption strip.
        EXPECT_EQ(rgb(mostCommon(row.kind == Kind::Frame ? picture.of(handle, inset) : area)), rgb(row.background));
        EXPECT_EQ(rgb(darkest(area)), rgb(Black)) << "no black text";
    }
}

TEST_P(Form1Colours, TheWindowIsBlackAndTheFramesLieOverTheBanner) {
    const Picture picture(window());
    // Frame1 ends at row 145, (360 + 1815) / 15, and Frame4 starts at column 192, so this point
    // lies on the bare window.
    EXPECT_EQ(rgb(picture.at(30, 250)), rgb(Black)) << "the empty area below Temperature";
    // The banner's lowest pixel row, 24, lies under the frames' top edges.
    EXPECT_EQ(rgb(picture.at(92, 23)), rgb(RGB(255, 0, 0)));
    // The banner spans columns 88 to 520, and the three points lie both in it and in a frame:
    // Frame1 covers 0 to 192, Frame2 200 to 416, Frame3 424 to 616. With the banner on top, they
    // would be red.
    EXPECT_EQ(rgb(picture.at(150, 24)), rgb(RGB(0, 0, 255))) << "Temperature";
    EXPECT_EQ(rgb(picture.at(350, 24)), rgb(RGB(0, 255, 0))) << "Length";
    EXPECT_EQ(rgb(picture.at(500, 24)), rgb(RGB(192, 192, 255))) << "Mass";
}

TEST_P(Form1Colours, CelsiusHasAFlatBlackBorder) {
    const Picture picture(window());
    const RECT place = picture.placeOf(control("Label2"));
    const int middle = (place.top + place.bottom) / 2;
    EXPECT_EQ(rgb(picture.at(place.left, middle)), rgb(Black));
    EXPECT_EQ(rgb(picture.at(place.right - 1, middle)), rgb(Black));
    EXPECT_EQ(rgb(picture.at(place.left + 1, place.top)), rgb(Black));
    EXPECT_EQ(rgb(picture.at(place.left + 1, place.bottom - 1)), rgb(Black));
    // The row just inside the bottom border must already show the label's yellow, which a thicker
    // border would cover.
    EXPECT_EQ(rgb(picture.at(place.left + 1, place.bottom - 2)), rgb(RGB(255, 255, 0))) << "one pixel wide";
}

const COLORREF White = RGB(255, 255, 255);
const COLORREF Dark = RGB(32, 32, 32);

// The dark scheme pairs white text with dark surfaces, so a control that took its colours from the
// system would fail the colour checks. COLOR_3DFACE is another name for COLOR_BTNFACE, so that
// element appears twice, with the same value.
INSTANTIATE_TEST_SUITE_P(
    Win32, Form1Colours,
    ::testing::Values(Scheme{"classic", {}},
                      Scheme{"dark", {{COLOR_WINDOWTEXT, White}, {COLOR_BTNTEXT, White}, {COLOR_WINDOW, Dark},
                                      {COLOR_BTNFACE, Dark}, {COLOR_WINDOWFRAME, White}, {COLOR_3DFACE, Dark}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace zolvani::win32::test
