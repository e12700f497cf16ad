/*
 * Paints the frame in layers whose order matters: the border first, then a patch of background
 * that cuts a gap in its top edge, then the caption inside that gap.
 */
#include "caption_frame.h"

#include <QFontMetrics>
#include <QPainter>
#include <qdrawutil.h>

#include <utility>

namespace zolvani {

namespace {

constexpr int CaptionIndent = 8;
constexpr int CaptionPadding = 2;

}  // namespace

CaptionFrame::CaptionFrame(QString caption, const QFont& captionFont, QWidget* parent)
    : QFrame(parent), caption_(std::move(caption)), captionFont_(captionFont) {
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
}

void CaptionFrame::setEdgesInTextColour(bool inTextColour) {
    if (inTextColour != edgesInTextColour_) {
        edgesInTextColour_ = inTextColour;
        update();
    }
}

void CaptionFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(captionFont_);
    // Lowers the border to the caption's middle: with a font 17 pixels high it starts at 8, while
    // the caption covers 0 to 16.
    const int borderTop = metrics.height() / 2;
    const QRect border(0, borderTop, width(), height() - borderTop);
    if (edgesInTextColour_) {
        painter.setPen(palette().color(QPalette::WindowText));
        // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so
        // without the -1 its right and bottom lines would fall outside the widget.
        painter.drawRect(border.adjusted(0, 0, -1, -1));
    } else {
        qDrawShadeRect(&painter, border, palette(), true, 1);
    }

    const QRect captionArea(CaptionIndent, 0, metrics.horizontalAdvance(caption_) + 2 * CaptionPadding,
                            metrics.height());
    painter.fillRect(captionArea, palette().color(backgroundRole()));
    painter.setFont(captionFont_);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(captionArea, Qt::AlignCenter | Qt::TextSingleLine, caption_);
}

}  // namespace zolvani
