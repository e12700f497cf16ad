// The floor for zolva101's start-up: a bare Qt Widgets window holding the same 28 controls at the
// same places, sizes, colours and fonts, read from the same description, but built from stock
// widgets with no behaviour at all. What it costs to start, paint and hold is what any Qt Widgets
// window of this size costs.
#include "form1_description.h"

#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include <map>

namespace {

using zolvani::form::pixelsFromTwips;

QString text(std::string_view value) {
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

void fill(QWidget* widget, QPalette::ColorRole role, zolvani::form::Colour colour) {
    const zolvani::form::Colour bgr = zolvani::form::paintedColour(colour);
    QPalette palette = widget->palette();
    palette.setColor(role, QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)));
    widget->setPalette(palette);
}

// The installed stand-ins, asked for directly.
QFont fontOf(const zolvani::form::Font& font) {
    QFont qtFont(font.family == "DomCasual" ? QStringLiteral("Comic Neue") : QStringLiteral("Liberation Sans"));
    qtFont.setPointSizeF(font.points);
    return qtFont;
}

Qt::Alignment alignmentOf(zolvani::form::Alignment alignment) {
    switch (alignment) {
    case zolvani::form::Alignment::Left: return Qt::AlignLeft;
    case zolvani::form::Alignment::Right: return Qt::AlignRight;
    case zolvani::form::Alignment::Centre: return Qt::AlignHCenter;
    }
    return Qt::AlignLeft;
}

QWidget* make(const zolvani::form::ControlDescription& control, QWidget* parent) {
    using zolvani::form::ControlKind;
    switch (control.kind) {
    case ControlKind::Button: {
        auto* button = new QPushButton(text(control.caption), parent);
        fill(button, QPalette::Button, control.background);
        button->setFont(fontOf(control.font));
        return button;
    }
    case ControlKind::Frame: {
        auto* frame = new QGroupBox(text(control.caption), parent);
        frame->setAutoFillBackground(true);
        fill(frame, QPalette::Window, control.background);
        frame->setFont(fontOf(control.font));
        return frame;
    }
    case ControlKind::EntryBox: {
        auto* box = new QLineEdit(parent);
        box->setAlignment(alignmentOf(control.alignment) | Qt::AlignVCenter);
        fill(box, QPalette::Base, control.background);
        // A frame's caption font would pass to its boxes; they keep the window's default font.
        box->setFont(QApplication::font());
        return box;
    }
    case ControlKind::Label: {
        auto* label = new QLabel(text(control.caption), parent);
        label->setAlignment(alignmentOf(control.alignment) | Qt::AlignTop);
        label->setAutoFillBackground(true);
        if (control.border) {
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
        }
        fill(label, QPalette::Window, control.background);
        label->setFont(fontOf(control.font));
        return label;
    }
    }
    return nullptr;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const zolvani::form::WindowDescription& description = zolvani::form::Form1Description();
    QWidget window;
    window.setWindowTitle(text(description.caption));
    window.setAutoFillBackground(true);
    fill(&window, QPalette::Window, description.background);

    std::map<std::string_view, QWidget*> frames;
    for (const zolvani::form::ControlDescription& control : description.controls) {
        QWidget* widget = make(control, control.container.empty() ? &window : frames.at(control.container));
        widget->setGeometry(pixelsFromTwips(control.place.left), pixelsFromTwips(control.place.top),
                            pixelsFromTwips(control.place.width), pixelsFromTwips(control.place.height));
        if (control.kind == zolvani::form::ControlKind::Frame) {
            frames.emplace(control.name, widget);
        }
        if (control.kind == zolvani::form::ControlKind::Label && control.container.empty()) {
            widget->lower();  // the frames cover the banner's lowest row
        }
        if (control.field == zolvani::EntryField::TxtCels) {
            widget->setFocus();
        }
    }

    window.setFixedSize(pixelsFromTwips(description.outer.width), pixelsFromTwips(description.outer.height));
    window.move(pixelsFromTwips(description.outer.left), pixelsFromTwips(description.outer.top));
    window.show();
    return QApplication::exec();
}
