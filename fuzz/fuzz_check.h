#pragma once

#include <cstdio>
#include <string_view>

// Stops the run on a broken property, so that libFuzzer keeps the input as a reproducer; `what`
// names the property and `text` shows the text it was checked on.
inline void require(bool holds, const char* what, std::string_view text = {}) {
    if (holds) {
        return;
    }
    std::fprintf(stderr, "broken: %s\n", what);
    if (!text.empty()) {
        std::fprintf(stderr, "text: \"%.*s\"\n", static_cast<int>(text.size() > 200 ? 200 : text.size()), text.data());
    }
    __builtin_trap();
}
