#pragma once

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QString>

class QPaintEvent;

namespace zolvani {

// A filled frame that groups controls under a caption drawn along its top edge, breaking the
// border there, in the frame's own font and its palette's window-text colour; the controls inside
// keep their own fonts and colours. Its border is etched, or a flat line in the caption's colour.
// It never takes the focus.
class CaptionFrame : public QFrame {
    Q_OBJECT

public:
    CaptionFrame(QString caption, const QFont& captionFont, QWidget* parent);

    QString caption() const { return caption_; }
    QFont captionFont() const { return captionFont_; }

    // Frames start with etched edges.
    void setEdgesInTextColour(bool inTextColour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    QFont captionFont_;
    bool edgesInTextColour_ = false;
};

}  // namespace zolvani
