// The Win32 window's layout and colours as the layout table lists them, at 96 dots per inch and
// after a move to a 144 dots-per-inch monitor; colours read back from the painted window, under
// the classic colour scheme and under a dark one.
#include "form1_fixture.h"

#include "display_scale.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace zolvani::win32::test {

namespace {

std::string number(long value) {
    char digits[24];
    return std::string(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

int pixels(int twips, int dpi) { return twips * dpi / 1440; }

RECT placeInParent(HWND control) {
    RECT place;
    GetWindowRect(control, &place);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

std::string describe(const RECT& rect) {
    std::string text;
    for (LONG value : {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top}) {
        text += number(value) + " ";
    }
    return text;
}

LONG fontHeight(HWND control) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font.lfHeight;
}

class Form1Layout : public Form1Fixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        Form1Fixture::SetUp();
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
    ASSERT_EQ(dpiOfWindow(window()), 96u) << "the test expects Wine's standard 96 dots per inch to start with";
    for (const ExpectedControl& row : Layout) {
        SCOPED_TRACE(std::string(row.name));
        const HWND handle = control(row.name);
        ASSERT_NE(handle, nullptr);
        const HWND container = row.container == 0 ? window() : control(Layout[row.container - 1].name);
        EXPECT_EQ(GetParent(handle), container);
        const RECT expectedPlace{pixels(row.left, dpi), pixels(row.top, dpi), pixels(row.left, dpi) + pixels(row.width, dpi),
                                 pixels(row.top, dpi) + pixels(row.height, dpi)};
        EXPECT_EQ(describe(placeInParent(handle)), describe(expectedPlace));
    }
}

TEST_P(Form1Layout, TheClientAreaTakesTheWholeOuterSize) {
    RECT client;
    GetClientRect(window(), &client);
    EXPECT_EQ(client.right, pixels(ClientWidthTwips, GetParam()));
    EXPECT_EQ(client.bottom, pixels(ClientHeightTwips, GetParam()));
}

TEST_P(Form1Layout, FontsScaleWithTheMonitor) {
    // 9.75, 12 and 14.25 points are 13, 16 and 19 pixels at 96 dots per inch; at 144, 19.5 rounds up.
    const std::map<int, std::array<LONG, 3>> heights = {{96, {-13, -16, -19}}, {144, {-20, -24, -29}}};
    const auto& [unitLabel, caption, button] = heights.at(GetParam());
    EXPECT_EQ(fontHeight(control("Label2")), unitLabel);
    EXPECT_EQ(fontHeight(control("txtMilliter")), unitLabel);
    EXPECT_EQ(fontHeight(control("Frame1")), caption);
    EXPECT_EQ(fontHeight(control("Label1")), caption);
    EXPECT_EQ(fontHeight(control("exit")), button);
}

INSTANTIATE_TEST_SUITE_P(Win32, Form1Layout, ::testing::Values(96, 144),
                         [](const auto& info) { return number(info.param) + "dpi"; });

// The client area as painted on the screen.
class Picture {
public:
    explicit Picture(HWND window) {
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        GetClientRect(window, &size_);
        HDC source = GetDC(window);
        HDC copy = CreateCompatibleDC(source);
        HBITMAP bitmap = CreateCompatibleBitmap(source, size_.right, size_.bottom);
        const HGDIOBJ previous = SelectObject(copy, bitmap);
        BitBlt(copy, 0, 0, size_.right, size_.bottom, source, 0, 0, SRCCOPY);
        pixels_.resize(static_cast<std::size_t>(size_.right * size_.bottom));
        for (int y = 0; y < size_.bottom; ++y) {
            for (int x = 0; x < size_.right; ++x) {
                pixels_[static_cast<std::size_t>(y * size_.right + x)] = GetPixel(copy, x, y);
            }
        }
        SelectObject(copy, previous);
        DeleteObject(bitmap);
        DeleteDC(copy);
        ReleaseDC(window, source);
        window_ = window;
    }

    COLORREF at(int x, int y) const { return pixels_[static_cast<std::size_t>(y * size_.right + x)]; }

    // The pixels of a control's area (inset by `inset` on every side), in client coordinates.
    std::vector<COLORREF> of(HWND control, int inset) const {
        RECT area;
        GetWindowRect(control, &area);
        MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&area), 2);
        std::vector<COLORREF> found;
        for (int y = area.top + inset; y < area.bottom - inset; ++y) {
            for (int x = area.left + inset; x < area.right - inset; ++x) {
                found.push_back(at(x, y));
            }
        }
        return found;
    }

private:
    HWND window_ = nullptr;
    RECT size_{};
    std::vector<COLORREF> pixels_;
};

COLORREF mostCommon(const std::vector<COLORREF>& pixels) {
    std::map<COLORREF, int> counts;
    for (COLORREF pixel : pixels) {
        ++counts[pixel];
    }
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& first, const auto& second) { return first.second < second.second; })
        ->first;
}

COLORREF darkest(const std::vector<COLORREF>& pixels) {
    return *std::min_element(pixels.begin(), pixels.end(), [](COLORREF first, COLORREF second) {
        return GetRValue(first) + GetGValue(first) + GetBValue(first) <
               GetRValue(second) + GetGValue(second) + GetBValue(second);
    });
}

std::string rgb(COLORREF colour) {
    return number(GetRValue(colour)) + "," + number(GetGValue(colour)) + "," + number(GetBValue(colour));
}

struct Scheme {
    const char* name;
    std::vector<std::pair<int, COLORREF>> colours;  // system colours to set before the window is built
};

class Form1Colours : public Form1Fixture, public ::testing::WithParamInterface<Scheme> {
protected:
    void SetUp() override {
        for (const auto& [element, colour] : GetParam().colours) {
            saved_.emplace_back(element, GetSysColor(element));
            elements_.push_back(element);
            colours_.push_back(colour);
        }
        if (!elements_.empty()) {
            SetSysColors(static_cast<int>(elements_.size()), elements_.data(), colours_.data());
        }
        Form1Fixture::SetUp();
    }

    void TearDown() override {
        Form1Fixture::TearDown();
        for (std::size_t index = 0; index < saved_.size(); ++index) {
            colours_[index] = saved_[index].second;
        }
        if (!elements_.empty()) {
            SetSysColors(static_cast<int>(elements_.size()), elements_.data(), colours_.data());
        }
    }

private:
    std::vector<std::pair<int, COLORREF>> saved_;
    std::vector<int> elements_;
    std::vector<COLORREF> colours_;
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
            area.resize(static_cast<std::size_t>(client.right * 16));
        }
        EXPECT_EQ(rgb(mostCommon(row.kind == Kind::Frame ? picture.of(handle, inset) : area)), rgb(row.background));
        EXPECT_EQ(rgb(darkest(area)), rgb(Black)) << "no black text";
    }
}

TEST_P(Form1Colours, TheWindowIsBlackAndTheFramesLieOverTheBanner) {
    const Picture picture(window());
    EXPECT_EQ(rgb(picture.at(30, 250)), rgb(Black)) << "the empty area below Temperature";
    // The banner's lowest pixel row, 24, lies under the frames' top edges.
    EXPECT_EQ(rgb(picture.at(92, 23)), rgb(RGB(255, 0, 0)));
    EXPECT_EQ(rgb(picture.at(150, 24)), rgb(RGB(0, 0, 255))) << "Temperature";
    EXPECT_EQ(rgb(picture.at(350, 24)), rgb(RGB(0, 255, 0))) << "Length";
    EXPECT_EQ(rgb(picture.at(500, 24)), rgb(RGB(192, 192, 255))) << "Mass";
}

TEST_P(Form1Colours, CelsiusHasAFlatBlackBorder) {
    const Picture picture(window());
    const RECT place = [&] {
        RECT area;
        GetWindowRect(control("Label2"), &area);
        MapWindowPoints(nullptr, window(), reinterpret_cast<POINT*>(&area), 2);
        return area;
    }();
    const int middle = (place.top + place.bottom) / 2;
    EXPECT_EQ(rgb(picture.at(place.left, middle)), rgb(Black));
    EXPECT_EQ(rgb(picture.at(place.right - 1, middle)), rgb(Black));
    EXPECT_EQ(rgb(picture.at(place.left + 1, place.top)), rgb(Black));
    EXPECT_EQ(rgb(picture.at(place.left + 1, place.bottom - 1)), rgb(Black));
    EXPECT_EQ(rgb(picture.at(place.left + 1, place.bottom - 2)), rgb(RGB(255, 255, 0))) << "one pixel wide";
}

const COLORREF White = RGB(255, 255, 255);
const COLORREF Dark = RGB(32, 32, 32);

INSTANTIATE_TEST_SUITE_P(
    Win32, Form1Colours,
    ::testing::Values(Scheme{"classic", {}},
                      Scheme{"dark", {{COLOR_WINDOWTEXT, White}, {COLOR_BTNTEXT, White}, {COLOR_WINDOW, Dark},
                                      {COLOR_BTNFACE, Dark}, {COLOR_WINDOWFRAME, White}, {COLOR_3DFACE, Dark}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace zolvani::win32::test
