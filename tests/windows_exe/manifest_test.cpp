// The manifest of the built zolva101.exe as Windows reads it when the program starts: the
// activation context made from the exe's manifest resource, queried through the Windows API.
#include "exe_file.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <cwctype>
#include <string>
#include <vector>

namespace zolvani {
namespace {

// The activation context of the exe's start-up manifest (resource type 24, name 1).
class ExeManifest : public testing::Test {
protected:
    void SetUp() override {
        const std::wstring exe = test::exeFile();
        ACTCTXW description{};
        description.cbSize = sizeof description;
        description.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
        description.lpSource = exe.c_str();
        description.lpResourceName = MAKEINTRESOURCEW(1);
        context = CreateActCtxW(&description);
        ASSERT_NE(context, INVALID_HANDLE_VALUE) << "no manifest Windows can read: error " << GetLastError();
    }
    void TearDown() override {
        if (context != INVALID_HANDLE_VALUE) {
            ReleaseActCtx(context);
        }
    }

    std::wstring setting(const wchar_t* space, const wchar_t* name) const {
        wchar_t value[128] = {};
        SIZE_T written = 0;
        if (!QueryActCtxSettingsW(0, context, space, name, value, std::size(value), &written)) {
            return L"(not set)";
        }
        return value;
    }

    HANDLE context = INVALID_HANDLE_VALUE;
};

// Where the comctl32.dll that loads while `context` is active comes from (none: the default
// context). Version 6 lives in the side-by-side store, in a folder that names its assembly and
// version; DllGetVersion cannot tell, since Wine's copies of both versions answer 5.81.
std::wstring commonControlsFile(HANDLE context) {
    ULONG_PTR cookie = 0;
    if (context != nullptr && !ActivateActCtx(context, &cookie)) {
        return L"(context not activated)";
    }
    std::wstring file = L"(not loaded)";
    if (const HMODULE comctl32 = LoadLibraryW(L"comctl32.dll")) {
        wchar_t path[MAX_PATH] = {};
        file.assign(path, GetModuleFileNameW(comctl32, path, MAX_PATH));
        FreeLibrary(comctl32);
    }
    if (context != nullptr) {
        DeactivateActCtx(0, cookie);
    }
    std::transform(file.begin(), file.end(), file.begin(), [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
    return file;
}

TEST_F(ExeManifest, LoadsCommonControlsSix) {
    const std::wstring withManifest = commonControlsFile(context);
    EXPECT_NE(withManifest.find(L"microsoft.windows.common-controls_6595b64144ccf1df_6.0."), std::wstring::npos)
        << testing::PrintToString(withManifest);
    // Without the manifest the older library loads, so the one above is the manifest's doing.
    const std::wstring withoutManifest = commonControlsFile(nullptr);
    EXPECT_EQ(withoutManifest.find(L"common-controls"), std::wstring::npos) << testing::PrintToString(withoutManifest);
}

TEST_F(ExeManifest, IsAwareOfEachMonitorsDensity) {
    struct Setting {
        const wchar_t* space;
        const wchar_t* name;
        const wchar_t* expected;
    };
    const Setting settings[] = {
        {L"http://schemas.microsoft.com/SMI/2005/WindowsSettings", L"dpiAware", L"true/pm"},
        {L"http://schemas.microsoft.com/SMI/2016/WindowsSettings", L"dpiAwareness", L"PerMonitorV2, PerMonitor"},
    };
    for (const Setting& s : settings) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(s.name)));
        EXPECT_EQ(setting(s.space, s.name), s.expected);
    }
}

TEST_F(ExeManifest, RunsAsInvokerWithoutUiAccess) {
    ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION level{};
    ASSERT_TRUE(QueryActCtxW(0, context, nullptr, RunlevelInformationInActivationContext, &level,
                             sizeof level, nullptr))
        << "error " << GetLastError();
    EXPECT_EQ(level.RunLevel, ACTCTX_RUN_LEVEL_AS_INVOKER);
    EXPECT_EQ(level.UiAccess, 0u);
}

// Each element is a GUID followed by its kind (and, on newer Windows, a tested version), so
// the GUIDs are looked for in the returned bytes rather than at fixed places.
TEST_F(ExeManifest, DeclaresEveryWindowsFromVistaToEleven) {
    std::vector<std::byte> buffer(1024);
    SIZE_T written = 0;
    ASSERT_TRUE(QueryActCtxW(0, context, nullptr, CompatibilityInformationInActivationContext,
                             buffer.data(), buffer.size(), &written))
        << "error " << GetLastError();
    DWORD count = 0;
    std::memcpy(&count, buffer.data(), sizeof count);
    EXPECT_EQ(count, 5u);
    struct Os {
        const char* name;
        GUID id;
    };
    const Os systems[] = {
        {"Vista", {0xe2011457, 0x1546, 0x43c5, {0xa5, 0xfe, 0x00, 0x8d, 0xee, 0xe3, 0xd3, 0xf0}}},
        {"7", {0x35138b9a, 0x5d96, 0x4fbd, {0x8e, 0x2d, 0xa2, 0x44, 0x02, 0x25, 0xf9, 0x3a}}},
        {"8", {0x4a2f28e3, 0x53b9, 0x4441, {0xba, 0x9c, 0xd6, 0x9d, 0x4a, 0x4a, 0x6e, 0x38}}},
        {"8.1", {0x1f676c76, 0x80e1, 0x4239, {0x95, 0xbb, 0x83, 0xd0, 0xf6, 0xd0, 0xda, 0x78}}},
        {"10 and 11", {0x8e0f7a12, 0xbfb3, 0x4fe8, {0xb9, 0xa5, 0x48, 0xfd, 0x50, 0xa1, 0x5a, 0x9a}}},
    };
    const auto* begin = reinterpret_cast<const std::byte*>(buffer.data());
    const auto* end = begin + std::min<SIZE_T>(written, buffer.size());
    for (const Os& os : systems) {
        const auto* id = reinterpret_cast<const std::byte*>(&os.id);
        EXPECT_NE(std::search(begin, end, id, id + sizeof os.id), end) << "Windows " << os.name << " missing";
    }
}

}  // namespace
}  // namespace zolvani
