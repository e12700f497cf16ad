// The floor for zolva101's start-up: a bare Qt Widgets window holding the same 28 controls at the
// same places, sizes, colours and fonts, built from stock widgets with no behaviour at all. What
// it costs to start, paint and hold is what any Qt Widgets window of this size costs.
#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include <cstdint>
#include <iterator>

namespace {

enum class Kind { Button, Frame, Box, Label, BorderedLabel };

constexpr int InWindow = -1;

// Pixels at 96 dots per inch; colours 0xRRGGBB; a size of 0 points keeps the default font.
struct Control {
    Kind kind;
    int parent;  // index of the frame in this table, or InWindow
    const char* caption;
    int left, top, width, height;
    std::uint32_t rgb;
    qreal points;
    Qt::Alignment align;
};

constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment Left = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment LabelRight = Qt::AlignRight | Qt::AlignTop;

// The banner comes first so that the frames, made later, cover its lowest row.
constexpr Control Controls[] = {
    {Kind::Label, InWindow, "Zolvani Version 1.01", 88, 0, 433, 25, 0xFF0000, 12, Qt::AlignHCenter | Qt::AlignTop},
    {Kind::Button, InWindow, "   Exit  Program", 488, 200, 81, 49, 0xFFFFFF, 14.25, {}},
    {Kind::Frame, InWindow, "Volume", 192, 184, 233, 129, 0x808000, 12, {}},
    {Kind::Box, 2, nullptr, 80, 80, 49, 19, 0xFF0000, 0, Left},
    {Kind::Box, 2, nullptr, 80, 40, 49, 19, 0xC0C0C0, 0, Left},
    {Kind::Label, 2, "Milliliters", 8, 80, 51, 16, 0xFF0000, 9.75, LabelRight},
    {Kind::Label, 2, "Liters", 24, 40, 32, 16, 0xC0C0C0, 9.75, LabelRight},
    {Kind::Frame, InWindow, "Mass", 424, 24, 193, 121, 0xC0C0FF, 12, {}},
    {Kind::Box, 7, nullptr, 120, 80, 49, 19, 0x008080, 0, Left},
    {Kind::Box, 7, nullptr, 120, 56, 49, 19, 0x80FFFF, 0, Left},
    {Kind::Box, 7, nullptr, 120, 32, 49, 19, 0x800080, 0, Left},
    {Kind::Label, 7, "Pounds", 32, 80, 46, 16, 0x008080, 9.75, LabelRight},
    {Kind::Label, 7, "Grams", 32, 56, 40, 16, 0x80FFFF, 9.75, LabelRight},
    {Kind::Label, 7, "Kilograms", 16, 32, 60, 16, 0x800080, 9.75, LabelRight},
    {Kind::Frame, InWindow, "Length", 200, 24, 217, 121, 0x00FF00, 12, {}},
    {Kind::Box, 14, nullptr, 120, 96, 57, 19, 0xFFFFC0, 0, Left},
    {Kind::Box, 14, nullptr, 120, 64, 57, 19, 0x00FFFF, 0, Left},
    {Kind::Box, 14, nullptr, 120, 32, 57, 19, 0xC0FFFF, 0, Left},
    {Kind::Label, 14, "Meters", 40, 32, 41, 16, 0xC0FFFF, 9.75, LabelRight},
    {Kind::Label, 14, "Millimeters", 16, 96, 64, 16, 0xFFFFC0, 9.75, LabelRight},
    {Kind::Label, 14, "Centimeters", 8, 64, 71, 16, 0x00FFFF, 9.75, LabelRight},
    {Kind::Frame, InWindow, "Temperature", 0, 24, 193, 121, 0x0000FF, 12, {}},
    {Kind::Box, 21, nullptr, 112, 96, 49, 21, 0xFF00FF, 0, Left},
    {Kind::Box, 21, nullptr, 112, 64, 49, 21, 0xFFFF80, 0, Right},
    {Kind::Box, 21, nullptr, 112, 32, 49, 21, 0xFFFF00, 0, Right},
    {Kind::Label, 21, "Kelvin", 32, 96, 36, 16, 0xFF00FF, 9.75, LabelRight},
    {Kind::Label, 21, "Fahrenheit", 8, 64, 63, 16, 0xFFFF80, 9.75, LabelRight},
    {Kind::BorderedLabel, 21, "Celsius", 24, 32, 46, 18, 0xFFFF00, 9.75, LabelRight},
};

constexpr int FirstFocus = 24;  // the Celsius box

void fill(QWidget* widget, QPalette::ColorRole role, std::uint32_t rgb) {
    QPalette palette = widget->palette();
    palette.setColor(role, QColor::fromRgb(rgb));
    widget->setPalette(palette);
}

QFont fontOf(const Control& control) {
    QFont font(control.kind == Kind::Button ? QStringLiteral("Comic Neue") : QStringLiteral("Liberation Sans"));
    font.setPointSizeF(control.points);
    return font;
}

QWidget* make(const Control& control, QWidget* parent) {
    const QString caption = QString::fromLatin1(control.caption);
    switch (control.kind) {
    case Kind::Button: {
        auto* button = new QPushButton(caption, parent);
        fill(button, QPalette::Button, control.rgb);
        return button;
    }
    case Kind::Frame: {
        auto* frame = new QGroupBox(caption, parent);
        frame->setAutoFillBackground(true);
        fill(frame, QPalette::Window, control.rgb);
        return frame;
    }
    case Kind::Box: {
        auto* box = new QLineEdit(parent);
        box->setAlignment(control.align);
        fill(box, QPalette::Base, control.rgb);
        return box;
    }
    case Kind::Label:
    case Kind::BorderedLabel: {
        auto* label = new QLabel(caption, parent);
        label->setAlignment(control.align);
        label->setAutoFillBackground(true);
        if (control.kind == Kind::BorderedLabel) {
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
        }
        fill(label, QPalette::Window, control.rgb);
        return label;
    }
    }
    return nullptr;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Zolvani Version 1.01"));
    window.setAutoFillBackground(true);
    fill(&window, QPalette::Window, 0x000000);

    QWidget* made[std::size(Controls)] = {};
    for (std::size_t i = 0; i < std::size(Controls); ++i) {
        const Control& control = Controls[i];
        QWidget* widget = make(control, control.parent == InWindow ? &window : made[control.parent]);
        widget->setGeometry(control.left, control.top, control.width, control.height);
        if (control.points > 0) {
            widget->setFont(fontOf(control));
        }
        made[i] = widget;
    }
    // A frame's caption font would pass to its boxes; they keep the window's default font instead.
    for (std::size_t i = 0; i < std::size(Controls); ++i) {
        if (Controls[i].kind == Kind::Box) {
            made[i]->setFont(window.font());
        }
    }
    made[FirstFocus]->setFocus();

    window.setFixedSize(618, 323);
    window.move(13, 105);
    window.show();
    return QApplication::exec();
}
