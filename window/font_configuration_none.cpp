#include "font_configuration.h"

namespace zolvani {

// Platforms without fontconfig load their fonts in the toolkit's own way; nothing to prepare.
void loadFontConfiguration() {}

}  // namespace zolvani
