// The page's window: every key typed into one of its boxes comes here from the page's shell
// (web/shell.js), and Enter converts the box's group through the core, as in the desktop windows.
#include "announcement.h"
#include "box_field_store.h"
#include "character_code.h"
#include "key_press.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>

// The decimal separator of the browser's language, as UTF-8 in memory the caller frees.
EM_JS(char*, zolvani_page_decimal_separator, (), { return allocateUTF8(zolvaniShell.decimalSeparator()); });

EM_JS(void, zolvani_show_failure, (int field, const char* message), {
    zolvaniShell.showFailure(field, UTF8ToString(message));
});

EM_JS(void, zolvani_announce_result, (const char* sentence), {
    zolvaniShell.announceResult(UTF8ToString(sentence));
});

namespace {

// Read once, when the first key comes, as the desktop windows read theirs at start-up.
const std::string& decimalSeparator() {
    static const std::string separator = [] {
        const std::unique_ptr<char, decltype(&std::free)> candidate(zolvani_page_decimal_separator(), &std::free);
        return zolvani::UsableDecimalSeparator(candidate.get());
    }();
    return separator;
}

}  // namespace

// A key typed into the box of field `field` (its index in focus order): either Enter, or the key
// whose text begins with the UTF-16 unit `firstUnit` (negative when it types no text).
extern "C" EMSCRIPTEN_KEEPALIVE void zolvani_key_press(int field, int isEnterKey, int firstUnit) {
    using namespace zolvani;
    if (field < 0 || static_cast<std::size_t>(field) >= EntryFieldCount) {
        return;
    }
    const char16_t unit = static_cast<char16_t>(firstUnit);
    const std::optional<KeyCode> code =
        form::characterCode(isEnterKey != 0, firstUnit < 0 ? std::u16string_view() : std::u16string_view(&unit, 1));
    if (!code) {
        return;
    }
    const EntryField entryField = AllEntryFields[static_cast<std::size_t>(field)];
    web::BoxFieldStore boxes;
    form::WriteRecordingStore recorded(boxes);
    const KeyPressOutcome outcome = HandleKeyPress(recorded, entryField, *code, decimalSeparator());
    const form::Announcement announcement = form::announcementOf(outcome, recorded, decimalSeparator());
    switch (announcement.kind) {
    case form::Announcement::Kind::None:
        break;
    case form::Announcement::Kind::Result:
        zolvani_announce_result(announcement.text.c_str());
        break;
    case form::Announcement::Kind::Failure:
        // The tip is the page's alert: it shows the text that screen readers are told.
        zolvani_show_failure(field, announcement.text.c_str());
        break;
    }
}
