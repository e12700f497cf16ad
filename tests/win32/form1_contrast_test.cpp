// The Win32 window under a contrast theme: every surface and text in the theme's system colours
// and no listed colour anywhere, Exit's focus rectangle shown, and the theme turned on and off
// while the window is open. Wine keeps no contrast flag (SPI_SETHIGHCONTRAST fails and
// SPI_GETHIGHCONTRAST says off), so these windows are built with a query that answers for the
// system; the theme's colours are set with SetSysColors, which Wine does keep.
#include "form1_fixture.h"
#include "painted_colours.h"

#include <algorithm>
#include <memory>

namespace zolvani::win32::test {

namespace {

bool themeOn = false;
bool themeQuery() { return themeOn; }

struct ContrastTheme {
    const char* name;
    COLORREF window;
    COLORREF windowText;
    COLORREF buttonFace;
    COLORREF buttonText;
    COLORREF light;   // the lit side of three-dimensional edges
    COLORREF shadow;  // their shaded side
};

// No listed colour, and a pair of the buttons' own, so that every painted colour tells where it
// came from. Each channel stays clear of 0 and 255 and red stays above blue, so that no blend
// of two of them at a glyph's edge can make a listed colour either.
const ContrastTheme Dark{"dark", RGB(24, 20, 8), RGB(250, 246, 232), RGB(40, 16, 8), RGB(254, 230, 50),
                         RGB(250, 246, 232), RGB(140, 130, 110)};
const ContrastTheme Light{"light", RGB(254, 250, 238), RGB(62, 60, 40), RGB(246, 244, 230), RGB(34, 32, 20),
                          RGB(254, 250, 238), RGB(120, 116, 100)};

std::vector<std::pair<int, COLORREF>> systemColoursOf(const ContrastTheme& theme) {
    return {{COLOR_WINDOW, theme.window},         {COLOR_WINDOWTEXT, theme.windowText},
            {COLOR_BTNFACE, theme.buttonFace},    {COLOR_BTNTEXT, theme.buttonText},
            {COLOR_WINDOWFRAME, theme.windowText}, {COLOR_3DHILIGHT, theme.light},
            {COLOR_3DLIGHT, theme.light},         {COLOR_3DSHADOW, theme.shadow},
            {COLOR_3DDKSHADOW, theme.shadow}};
}

struct Pair {
    COLORREF background;
    COLORREF text;
};

// The button in the theme's button pair, everything else in its window pair.
Pair themePairOf(Kind kind, const ContrastTheme& theme) {
    return kind == Kind::Button ? Pair{theme.buttonFace, theme.buttonText} : Pair{theme.window, theme.windowText};
}

std::vector<COLORREF> listedColours() {
    std::vector<COLORREF> listed = {Black};  // the window's background and Mass's caption
    for (const ExpectedControl& row : Layout) {
        listed.push_back(row.background);
    }
    return listed;
}

// The pixels in which a control's background and its text show: inside the edges that boxes,
// frames and the button draw; for a frame, its caption's upper half, above its top edge.
struct ControlArea {
    std::vector<COLORREF> background;
    std::vector<COLORREF> text;
};

ControlArea areaOf(const Picture& picture, HWND control, Kind kind) {
    const int inset = kind == Kind::Label ? 0 : 3;
    ControlArea area{picture.of(control, inset), {}};
    area.text = area.background;
    if (kind == Kind::Frame) {
        RECT client;
        GetClientRect(control, &client);
        area.text = picture.of(control, 0);
        area.text.resize(static_cast<std::size_t>(client.right * 8));
    }
    return area;
}

// The sunken border that an edit control draws around itself.
constexpr int BoxBorder = 2;

bool contains(const std::vector<COLORREF>& pixels, COLORREF colour) {
    return std::find(pixels.begin(), pixels.end(), colour) != pixels.end();
}

class ContrastFixture : public Form1Fixture {
protected:
    // Builds the window with the theme's system colours set and the theme on or off.
    void open(const ContrastTheme& theme, bool on) {
        theme_ = theme;
        themeOn = on;
        colours_ = std::make_unique<SystemColours>(systemColoursOf(theme));
        contrastThemeQuery_ = themeQuery;
        Form1Fixture::SetUp();
        // Numbers in every box, as after conversions, so their text is painted too.
        for (const ExpectedControl& row : Layout) {
            if (row.kind == Kind::EntryBox) {
                setText(row.name, L"123.45");
            }
        }
        pump();
    }

    // Each test opens the window itself, under its theme.
    void SetUp() override {}

    void TearDown() override {
        Form1Fixture::TearDown();
        colours_.reset();
        themeOn = false;
    }

    void expectThemeColours(const Picture& picture) {
        EXPECT_EQ(rgb(picture.at(30, 250)), rgb(theme_.window)) << "the empty area below Temperature";
        for (const ExpectedControl& row : Layout) {
            SCOPED_TRACE(std::string(row.name));
            const Pair expected = themePairOf(row.kind, theme_);
            const ControlArea area = areaOf(picture, control(row.name), row.kind);
            EXPECT_EQ(rgb(mostCommon(area.background)), rgb(expected.background));
            EXPECT_TRUE(contains(area.text, expected.text)) << "no text in " << rgb(expected.text);
        }
    }

    // Every pixel of the client area but the boxes' borders. Those are the edit control's own,
    // drawn in the system's visual style: Wine keeps its Light style there whatever the system
    // colours, where Windows gives a contrast theme a style in the theme's colours.
    void expectNoListedColour(const Picture& picture) {
        std::vector<RECT> borders;
        for (const ExpectedControl& row : Layout) {
            if (row.kind == Kind::EntryBox) {
                borders.push_back(picture.placeOf(control(row.name)));
            }
        }
        const auto onABorder = [&](POINT point) {
            return std::any_of(borders.begin(), borders.end(), [point](RECT box) {
                RECT inside = box;
                InflateRect(&inside, -BoxBorder, -BoxBorder);
                return PtInRect(&box, point) && !PtInRect(&inside, point);
            });
        };
        const std::vector<COLORREF> listed = listedColours();
        RECT client;
        GetClientRect(window(), &client);
        for (int y = 0; y < client.bottom; ++y) {
            for (int x = 0; x < client.right; ++x) {
                const COLORREF pixel = picture.at(x, y);
                if (contains(listed, pixel) && !onABorder({x, y})) {
                    ADD_FAILURE() << "listed colour " << rgb(pixel) << " at " << x << "," << y;
                    return;
                }
            }
        }
    }

    void expectListedColours(const Picture& picture) {
        EXPECT_EQ(rgb(picture.at(30, 250)), rgb(Black)) << "the empty area below Temperature";
        for (const ExpectedControl& row : Layout) {
            SCOPED_TRACE(std::string(row.name));
            const ControlArea area = areaOf(picture, control(row.name), row.kind);
            EXPECT_EQ(rgb(mostCommon(area.background)), rgb(row.background));
            EXPECT_TRUE(contains(area.text, Black)) << "no black text";
        }
    }

    const ContrastTheme& theme() const { return theme_; }

private:
    ContrastTheme theme_ = Dark;
    std::unique_ptr<SystemColours> colours_;
};

class Form1ContrastTheme : public ContrastFixture, public ::testing::WithParamInterface<ContrastTheme> {
protected:
    void SetUp() override { open(GetParam(), true); }
};

TEST_P(Form1ContrastTheme, EveryControlAndTheWindowTakeTheThemesColours) { expectThemeColours(Picture(window())); }

TEST_P(Form1ContrastTheme, NoListedColourIsShown) { expectNoListedColour(Picture(window())); }

TEST_P(Form1ContrastTheme, FrameEdgesAndTheCelsiusBorderAreInTheTextColour) {
    const Picture picture(window());
    for (const char* name : {"Frame1", "Frame2", "Frame3", "Frame4", "Label2"}) {
        SCOPED_TRACE(name);
        const RECT place = picture.placeOf(control(name));
        const int middle = (place.top + place.bottom) / 2;
        EXPECT_EQ(rgb(picture.at(place.left, middle)), rgb(theme().windowText)) << "left";
        EXPECT_EQ(rgb(picture.at(place.right - 1, middle)), rgb(theme().windowText)) << "right";
        EXPECT_EQ(rgb(picture.at(place.left + 1, place.bottom - 1)), rgb(theme().windowText)) << "bottom";
        EXPECT_EQ(rgb(picture.at(place.left + 1, place.bottom - 2)), rgb(theme().window)) << "one pixel wide";
    }
}

INSTANTIATE_TEST_SUITE_P(Win32, Form1ContrastTheme, ::testing::Values(Dark, Light),
                         [](const auto& info) { return std::string(info.param.name); });

// Exit painted with the focus while the system hides keyboard cues, as it does until the user
// first uses the keyboard. Windows then marks the item ODS_NOFOCUSRECT; Wine's buttons never do,
// so the test sends the window the request to paint Exit itself. Returns the pixels of the focus
// rectangle's top line (two pixels inside the button's edge) that differ from the face.
long focusDotsWithCuesHidden(HWND window, HWND exit, COLORREF face) {
    RECT size;
    GetClientRect(exit, &size);
    HDC screen = GetDC(window);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, size.right, size.bottom);
    const HGDIOBJ previous = SelectObject(dc, bitmap);
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_BUTTON;
    item.CtlID = static_cast<UINT>(GetDlgCtrlID(exit));
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState = ODS_FOCUS | ODS_NOFOCUSRECT;
    item.hwndItem = exit;
    item.hDC = dc;
    item.rcItem = size;
    SendMessageW(window, WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
    long dots = 0;
    for (int x = 4; x < size.right - 4; ++x) {
        dots += GetPixel(dc, x, 4) != face ? 1 : 0;
    }
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(window, screen);
    return dots;
}

struct FocusCase {
    const char* name;
    bool themeOn;
    bool shown;
};

class Form1FocusCues : public ContrastFixture, public ::testing::WithParamInterface<FocusCase> {
protected:
    void SetUp() override { open(Dark, GetParam().themeOn); }
};

TEST_P(Form1FocusCues, ExitsFocusRectangleWhileCuesAreHidden) {
    const COLORREF face = GetParam().themeOn ? Dark.buttonFace : expected("exit").background;
    RECT size;
    GetClientRect(control("exit"), &size);
    const long dots = focusDotsWithCuesHidden(window(), control("exit"), face);
    if (GetParam().shown) {
        EXPECT_GE(dots, (size.right - 8) / 3);
    } else {
        EXPECT_EQ(dots, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Win32, Form1FocusCues,
                         ::testing::Values(FocusCase{"ContrastTheme", true, true}, FocusCase{"NoTheme", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// How Windows tells open windows that the theme went on or off.
struct Announcement {
    const char* name;
    UINT message;
    WPARAM wParam;
};

class Form1ContrastSwitch : public ContrastFixture, public ::testing::WithParamInterface<Announcement> {
protected:
    void turnTheThemeTo(bool on) {
        themeOn = on;
        SendMessageW(window(), GetParam().message, GetParam().wParam, 0);
        pump();
    }
};

TEST_P(Form1ContrastSwitch, TurnedOffTheListedColoursReturnAtOnce) {
    open(Dark, true);
    turnTheThemeTo(false);
    const Picture picture(window(), Picture::Repaint::AsShown);
    expectListedColours(picture);
    const RECT celsius = picture.placeOf(control("Label2"));
    EXPECT_EQ(rgb(picture.at(celsius.left, (celsius.top + celsius.bottom) / 2)), rgb(Black)) << "Celsius border";
}

TEST_P(Form1ContrastSwitch, TurnedOnTheThemesColoursTakeOverAtOnce) {
    open(Dark, false);
    turnTheThemeTo(true);
    const Picture picture(window(), Picture::Repaint::AsShown);
    expectThemeColours(picture);
    expectNoListedColour(picture);
}

INSTANTIATE_TEST_SUITE_P(Win32, Form1ContrastSwitch,
                         ::testing::Values(Announcement{"SettingChange", WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST},
                                           Announcement{"SysColorChange", WM_SYSCOLORCHANGE, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace zolvani::win32::test
