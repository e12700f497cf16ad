#include "form1.h"

#include "accessible_roles.h"
#include "box_field_store.h"
#include "caption_frame.h"
#include "entry_box.h"
#include "failure_tip.h"
#include "form1_description.h"
#include "layout_units.h"
#include "typefaces.h"
#include "wrapping_button.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLocale>

#include <algorithm>
#include <map>
#include <vector>

namespace zolvani {

namespace {

QString qtText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

Qt::Alignment qtAlignment(form::Alignment alignment) {
    switch (alignment) {
    case form::Alignment::Left: return Qt::AlignLeft;
    case form::Alignment::Right: return Qt::AlignRight;
    case form::Alignment::Centre: return Qt::AlignHCenter;
    }
    return Qt::AlignLeft;
}

// Background and text colours both come from the description, so a dark desktop palette cannot
// put light text on the listed light backgrounds.
void setColours(QWidget* widget, QPalette::ColorRole background, QPalette::ColorRole text,
                const form::ControlDescription& control) {
    QPalette palette = widget->palette();
    palette.setColor(background, colourFromBgr(control.background));
    palette.setColor(text, colourFromBgr(control.textColour));
    widget->setPalette(palette);
}

QWidget* makeButton(const form::ControlDescription& control, QWidget* container) {
    auto* button = new WrappingButton(qtText(control.caption), container);
    button->setFont(requestedFont(control.font));
    button->setAccessibleName(qtText(control.accessibleName));
    setColours(button, QPalette::Button, QPalette::ButtonText, control);
    // Enter and Escape belong to the boxes: the button is neither default nor cancel.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QWidget* makeFrame(const form::ControlDescription& control, QWidget* container) {
    auto* frame = new CaptionFrame(qtText(control.caption), requestedFont(control.font), container);
    setColours(frame, QPalette::Window, QPalette::WindowText, control);
    return frame;
}

QWidget* makeLabel(const form::ControlDescription& control, QWidget* container) {
    auto* label = new QLabel(qtText(control.caption), container);
    label->setFont(requestedFont(control.font));
    // Top, as a label sized to its caption shows it; the extra height stays below the text.
    label->setAlignment(qtAlignment(control.alignment) | Qt::AlignTop);
    label->setAutoFillBackground(true);
    setColours(label, QPalette::Window, QPalette::WindowText, control);
    if (control.border) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
    }
    return label;
}

}  // namespace

Form1::Form1(QWidget* parent)
    : QWidget(parent),
      decimalSeparator_(UsableDecimalSeparator(QLocale::system().decimalPoint().toStdString())) {
    installAccessibleRoles();
    const form::WindowDescription& description = form::Form1Description();
    setObjectName(qtText(description.name));
    setWindowTitle(qtText(description.caption));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colourFromBgr(description.background));
    setPalette(palette);

    std::map<std::string_view, QWidget*> containers;
    std::vector<const form::ControlDescription*> tabStops;
    std::vector<std::pair<QLabel*, EntryField>> unitLabels;
    for (const form::ControlDescription& control : description.controls) {
        QWidget* container = control.container.empty() ? this : containers.at(control.container);
        QWidget* widget = addControl(control, container);
        if (control.kind == form::ControlKind::Frame) {
            containers.emplace(control.name, widget);
        }
        if (form::takesFocus(control)) {
            tabStops.push_back(&control);
        }
        if (control.unitOf) {
            unitLabels.emplace_back(static_cast<QLabel*>(widget), *control.unitOf);
        }
    }
    // A unit label is its box's buddy: screen readers name the box by the label's caption.
    for (const auto& [label, field] : unitLabels) {
        label->setBuddy(box(field));
    }

    // The client area takes the whole listed window size, so no control is clipped.
    setFixedSize(form::pixelsFromTwips(description.outer.width), form::pixelsFromTwips(description.outer.height));
    move(form::pixelsFromTwips(description.outer.left), form::pixelsFromTwips(description.outer.top));

    std::stable_sort(tabStops.begin(), tabStops.end(),
                     [](const auto* first, const auto* second) { return first->tabIndex < second->tabIndex; });
    QWidget* previous = nullptr;
    for (const form::ControlDescription* control : tabStops) {
        auto* next = findChild<QWidget*>(qtText(control->name));
        if (previous != nullptr) {
            setTabOrder(previous, next);
        } else {
            next->setFocus();
        }
        previous = next;
    }
}

QWidget* Form1::addControl(const form::ControlDescription& control, QWidget* container) {
    QWidget* widget = nullptr;
    switch (control.kind) {
    case form::ControlKind::Button:
        widget = makeButton(control, container);
        connect(static_cast<WrappingButton*>(widget), &QPushButton::clicked, this, &Form1::exitClicked);
        break;
    case form::ControlKind::Frame: widget = makeFrame(control, container); break;
    case form::ControlKind::Label:
        widget = makeLabel(control, container);
        // A label on the window lies beneath its frames: the banner's lowest pixel row lies under
        // the tops of the first three frames, which cover it.
        if (control.container.empty()) {
            widget->lower();
        }
        break;
    case form::ControlKind::EntryBox: {
        auto* entryBox = new EntryBox(*control.field, container);
        entryBox->setAlignment(qtAlignment(control.alignment) | Qt::AlignVCenter);
        setColours(entryBox, QPalette::Base, QPalette::Text, control);
        boxes_[indexOf(*control.field)] = entryBox;
        connect(entryBox, &EntryBox::keyPressed, this, &Form1::entryKeyPressed);
        widget = entryBox;
        break;
    }
    }
    widget->setObjectName(qtText(control.name));
    widget->setGeometry(rectFromTwips(control.place));
    return widget;
}

EntryBox* Form1::box(EntryField field) const { return boxes_[indexOf(field)]; }

void Form1::entryKeyPressed(EntryField field, KeyCode keyCode) {
    BoxFieldStore boxes(boxes_);
    const KeyPressOutcome outcome = HandleKeyPress(boxes, field, keyCode, decimalSeparator_);
    if (outcome.failed()) {
        box(field)->showFailure(QString::fromStdString(form::failureTip(outcome.failure->error, decimalSeparator_)));
    }
}

void Form1::exitClicked() { QCoreApplication::exit(0); }

}  // namespace zolvani
