#pragma once

namespace zolvani {

// Loads the system's and the user's font configuration before the toolkit asks for it. The
// toolkit's own call would do the same and then parse every file of fontconfig's template folder
// as well, for descriptions that only configuration tools show: about a tenth of the start-up.
// Where the configuration cannot be loaded this way, it is left to the toolkit as before.
void loadFontConfiguration();

}  // namespace zolvani
