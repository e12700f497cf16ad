/*
 * Puts both images into one icon; Qt picks by the size needed.
 */
#include "window_icon.h"

#include "icon_images.h"

#include <QPixmap>

namespace zolvani {

QIcon windowIcon() {
    QIcon icon;
    icon.addPixmap(QPixmap(zolvaniIconXpm32x32));
    icon.addPixmap(QPixmap(zolvaniIconXpm16x16));
    return icon;
}

}  // namespace zolvani
