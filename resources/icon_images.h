#pragma once

// The program icon's images as XPM data, ready for QPixmap(const char* const[])
// and for the icon packer. Each is one picture on a transparent ground.
extern const char* const* const zolvaniIconXpm32x32;      // 32x32, standard 16-colour palette
extern const char* const* const zolvaniIconXpm32x32Mono;  // 32x32, black and white
extern const char* const* const zolvaniIconXpm16x16;      // 16x16, standard 16-colour palette
