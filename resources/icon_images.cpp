/*
 * Exposes the included XPM pictures as pointers; the header's extern declarations give these const
 * names external linkage.
 */
#include "icon_images.h"

#include "icon_16x16_16colours.xpm"
#include "icon_32x32_16colours.xpm"
#include "icon_32x32_2colours.xpm"

const char* const* const zolvaniIconXpm32x32 = icon_32x32_16colours;
const char* const* const zolvaniIconXpm32x32Mono = icon_32x32_2colours;
const char* const* const zolvaniIconXpm16x16 = icon_16x16_16colours;
