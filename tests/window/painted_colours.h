#pragma once

// Reading the colours of the window's controls back from a picture of it.

#include "caption_frame.h"

#include <QColor>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <cstdint>
#include <cstdlib>

// Which of the desktop palette's pairs a control shows under higher contrast.
enum class PalettePair { Window, Box, Button };

// Each of the window's 28 controls: its listed background, on which its text is black, and its
// pair under higher contrast.
struct ControlColours {
    const char* name;
    std::uint32_t listedBackground;  // 0x00BBGGRR
    PalettePair pair;
};

inline constexpr ControlColours Form1Colours[] = {
    {"exit", 0x00FFFFFF, PalettePair::Button},
    {"Frame4", 0x00008080, PalettePair::Window},
    {"txtmillit", 0x000000FF, PalettePair::Box},
    {"txtliter", 0x00C0C0C0, PalettePair::Box},
    {"txtMilliter", 0x000000FF, PalettePair::Window},
    {"txtLiters", 0x00C0C0C0, PalettePair::Window},
    {"Frame3", 0x00FFC0C0, PalettePair::Window},
    {"txtpounds", 0x00808000, PalettePair::Box},
    {"txtgram", 0x00FFFF80, PalettePair::Box},
    {"txtkilogr", 0x00800080, PalettePair::Box},
    {"Pounds", 0x00808000, PalettePair::Window},
    {"gram", 0x00FFFF80, PalettePair::Window},
    {"kilogr", 0x00800080, PalettePair::Window},
    {"Frame2", 0x0000FF00, PalettePair::Window},
    {"txtMillim", 0x00C0FFFF, PalettePair::Box},
    {"txtCentim", 0x00FFFF00, PalettePair::Box},
    {"txtMeters", 0x00FFFFC0, PalettePair::Box},
    {"Label8", 0x00FFFFC0, PalettePair::Window},
    {"Label7", 0x00C0FFFF, PalettePair::Window},
    {"Label6", 0x00FFFF00, PalettePair::Window},
    {"Frame1", 0x00FF0000, PalettePair::Window},
    {"TxtKel", 0x00FF00FF, PalettePair::Box},
    {"TxtFahr", 0x0080FFFF, PalettePair::Box},
    {"TxtCels", 0x0000FFFF, PalettePair::Box},
    {"Label4", 0x00FF00FF, PalettePair::Window},
    {"Label3", 0x0080FFFF, PalettePair::Window},
    {"Label2", 0x0000FFFF, PalettePair::Window},
    {"Label1", 0x000000FF, PalettePair::Window},
};

// The window's own background.
inline constexpr std::uint32_t ListedWindowBackground = 0x00000000;

inline QColor fromBgr(std::uint32_t bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// The part of `area` (window pixels) that no later sibling of `widget`, lying over it, covers:
// the frames lie over the banner's last row.
inline QRegion visibleInForm(const QWidget& form, const QWidget* widget, const QRect& area) {
    QRegion visible(area);
    const QObjectList& siblings = widget->parentWidget()->children();
    for (qsizetype i = siblings.indexOf(widget) + 1; i < siblings.size(); ++i) {
        if (const auto* above = qobject_cast<const QWidget*>(siblings[i])) {
            visible -= QRect(above->parentWidget()->mapTo(&form, above->pos()), above->size());
        }
    }
    return visible;
}

// Where the widget paints its text, clear of borders and focus frames and of the controls that
// lie over it; in the pixels of `form`, the window.
inline QRegion textArea(const QWidget& form, QWidget* widget) {
    QRect area;
    if (auto* frame = qobject_cast<zolvani::CaptionFrame*>(widget)) {
        // The caption sits 8 pixels in along the top edge, on a strip of the frame's own colour.
        const QFontMetrics metrics(frame->captionFont());
        area = QRect(8, 0, metrics.horizontalAdvance(frame->caption()) + 4, metrics.height());
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        // Clear of the rounded corners of the button's border.
        area = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).adjusted(2, 2, -2, -2);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        area = label->contentsRect();
    } else {
        area = widget->rect().adjusted(3, 3, -3, -3);
    }
    QRegion visible = visibleInForm(form, widget, QRect(widget->mapTo(&form, area.topLeft()), area.size()));
    // The text cursor of the box that has the focus inverts what lies under it.
    if (widget->hasFocus()) {
        const QRect cursor = widget->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        visible -= QRect(widget->mapTo(&form, cursor.topLeft()), cursor.size());
    }
    return visible;
}

// A dark text only darkens its background: where a glyph covers a pixel whole the pixel takes the
// text's colour, at the glyph's edges a blend of the two, and no channel grows brighter.
struct PaintedText {
    QColor darkest;
    bool brighterThanBackground = false;
};

inline int brightness(QColor colour) { return colour.red() + colour.green() + colour.blue(); }

// Where no stroke of a small glyph covers a pixel whole, as in some faces' thin digits, the pixel
// closest to the text colour is a blend a little short of it. A wrong text colour would be far off.
inline bool closeToTextColour(QColor painted, QColor text) {
    constexpr int BlendSlack = 32;
    return std::abs(painted.red() - text.red()) <= BlendSlack && std::abs(painted.green() - text.green()) <= BlendSlack &&
           std::abs(painted.blue() - text.blue()) <= BlendSlack;
}

inline PaintedText readText(const QImage& picture, const QRegion& area, QColor background) {
    PaintedText read{background};
    for (const QRect& part : area) {
        for (int y = part.top(); y <= part.bottom(); ++y) {
            for (int x = part.left(); x <= part.right(); ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                if (brightness(pixel) < brightness(read.darkest)) {
                    read.darkest = pixel;
                }
                if (pixel.red() > background.red() || pixel.green() > background.green()
                    || pixel.blue() > background.blue()) {
                    read.brighterThanBackground = true;
                }
            }
        }
    }
    return read;
}
