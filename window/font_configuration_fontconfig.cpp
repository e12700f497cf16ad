#include "font_configuration.h"

#include <fontconfig/fontconfig.h>

namespace zolvani {

namespace {

// Without a cache folder fontconfig would scan every font file; its own loader adds default ones.
bool hasCacheFolder(FcConfig* config) {
    FcStrList* folders = FcConfigGetCacheDirs(config);
    if (folders == nullptr) {
        return false;
    }
    const bool any = FcStrListNext(folders) != nullptr;
    FcStrListDone(folders);
    return any;
}

}  // namespace

void loadFontConfiguration() {
    FcConfig* config = FcConfigCreate();
    if (config == nullptr) {
        return;
    }
    // A null name reads FONTCONFIG_FILE or the system's fonts.conf, which includes the user's files.
    if (FcConfigParseAndLoad(config, nullptr, FcTrue) && hasCacheFolder(config) && FcConfigBuildFonts(config) &&
        FcConfigSetCurrent(config)) {
        // The configuration now belongs to fontconfig for the rest of the run.
        return;
    }
    FcConfigDestroy(config);
}

}  // namespace zolvani
