#pragma once

#include <windows.h>

#include <string_view>

namespace zolvani::win32 {

// Paints an owner-drawn push button: a raised edge (sunken while pressed) around `background`,
// and `caption` centred and wrapped onto as many lines as it needs in the button's font and the
// device context's text colour. Owner drawing lets the button show its own background colour,
// which a themed button would replace, and keep its text colour on any colour scheme.
// The focus rectangle shows while the button has the focus, unless the system hides keyboard
// cues and `focusAlwaysShown` is false.
void paintWrappingButton(const DRAWITEMSTRUCT& item, std::wstring_view caption, HBRUSH background,
                         bool focusAlwaysShown);

}  // namespace zolvani::win32
