/*
 * Fetches the user's decimal separator from Windows as UTF-16 and passes it, as UTF-8, through
 * UsableDecimalSeparator.
 */
#include "regional_settings.h"

#include "number_text.h"
#include "text_encoding.h"

#include <windows.h>

#include <array>

namespace zolvani::win32 {

std::string userDecimalSeparator() {
    // LOCALE_SDECIMAL holds at most four characters and the terminator.
    std::array<wchar_t, 8> separator{};
    const int written = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator.data(),
                                        static_cast<int>(separator.size()));
    // The count includes the terminator: "," gives 2, so the view holds 1 character; a failed call
    // gives 0 and an empty view.
    const std::wstring_view text(separator.data(), written > 0 ? static_cast<std::size_t>(written - 1) : 0);
    return UsableDecimalSeparator(utf8FromUtf16(text));
}

}  // namespace zolvani::win32
