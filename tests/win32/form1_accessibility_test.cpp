// What a screen reader hears: the names that Microsoft Active Accessibility gives each box and the
// Exit button, asked the way screen readers ask (AccessibleObjectFromWindow).
#include "form1_fixture.h"

#include <oleacc.h>

namespace zolvani::win32::test {

namespace {

std::wstring accessibleName(HWND control) {
    // __uuidof, not IID_IAccessible: MinGW's import library gives that symbol a wrong value.
    IAccessible* accessible = nullptr;
    const HRESULT found = AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                                     reinterpret_cast<void**>(&accessible));
    if (FAILED(found)) {
        wchar_t code[16];
        wsprintfW(code, L"%08lx", static_cast<unsigned long>(found));
        return std::wstring(L"(no accessible object: ") + code + L")";
    }
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    std::wstring result = L"(no name)";
    if (SUCCEEDED(accessible->get_accName(self, &name)) && name != nullptr) {
        result = name;
        SysFreeString(name);
    }
    accessible->Release();
    return result;
}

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
