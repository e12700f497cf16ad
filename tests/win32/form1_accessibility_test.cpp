// What a screen reader hears: the names that Microsoft Active Accessibility gives each box and the
// Exit button, asked the way screen readers ask (AccessibleObjectFromWindow).
#include "form1_fixture.h"

#include <objbase.h>

namespace zolvani::win32::test {

namespace {

class Form1Accessibility : public Form1Fixture {
protected:
    static void SetUpTestSuite() { CoInitialize(nullptr); }
    static void TearDownTestSuite() { CoUninitialize(); }
};

TEST_F(Form1Accessibility, EachBoxIsNamedAfterItsLabel) {
    const std::vector<std::pair<std::string, std::wstring>> names = {
        {"TxtCels", L"Celsius"},     {"TxtFahr", L"Fahrenheit"},    {"TxtKel", L"Kelvin"},
        {"txtMeters", L"Meters"},    {"txtCentim", L"Centimeters"}, {"txtMillim", L"Millimeters"},
        {"txtkilogr", L"Kilograms"}, {"txtgram", L"Grams"},         {"txtpounds", L"Pounds"},
        {"txtliter", L"Liters"},     {"txtmillit", L"Milliliters"}};
    for (const auto& [box, label] : names) {
        EXPECT_EQ(accessibleName(control(box)), label) << box;
    }
}

TEST_F(Form1Accessibility, ExitReadsExitProgram) { EXPECT_EQ(accessibleName(control("exit")), L"Exit Program"); }

}  // namespace

}  // namespace zolvani::win32::test
