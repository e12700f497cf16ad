// Reads a shortcut (.lnk) as the Start menu does, through the shell's IShellLink, and prints
//   target<TAB>path, directory<TAB>working folder, icon<TAB>icon file,index, description<TAB>text.
// Usage: shortcut_probe PATH.lnk. Exit status 0 on success, 1 when the shortcut cannot be read.
#include "probe_output.h"

#include <windows.h>
#include <shlobj.h>

#include <string>

namespace {

int describe(const wchar_t* path) {
    IShellLinkW* link = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&link)))) {
        return 1;
    }
    IPersistFile* file = nullptr;
    int status = 1;
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
        if (SUCCEEDED(file->Load(path, STGM_READ))) {
            wchar_t target[MAX_PATH] = {};
            wchar_t directory[MAX_PATH] = {};
            wchar_t icon[MAX_PATH] = {};
            wchar_t description[INFOTIPSIZE] = {};
            int iconIndex = 0;
            link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH);
            link->GetWorkingDirectory(directory, MAX_PATH);
            link->GetIconLocation(icon, MAX_PATH, &iconIndex);
            link->GetDescription(description, INFOTIPSIZE);
            write(std::wstring(L"target\t") + target + L"\ndirectory\t" + directory + L"\nicon\t" + icon + L"," +
                  std::to_wstring(iconIndex) + L"\ndescription\t" + description + L"\n");
            status = 0;
        }
        file->Release();
    }
    link->Release();
    return status;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        return 2;
    }
    CoInitialize(nullptr);
    const int status = describe(argv[1]);
    CoUninitialize();
    return status;
}
