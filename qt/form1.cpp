#include "form1.h"

#include "accessible_roles.h"
#include "announcement.h"
#include "announcer.h"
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

// Background and text colours are set both together, so a dark desktop palette cannot put light
// text on the listed light backgrounds, nor any listed colour show beside a contrast theme's.
void setColours(QWidget* widget, QPalette::ColorRole background, QPalette::ColorRole text,
                const form::PaintColours& colours) {
    QPalette palette = widget->palette();
    palette.setColor(background, colourFromBgr(colours.background));
    palette.setColor(text, colourFromBgr(colours.text));
    widget->setPalette(palette);
}

// The listed colours take no platform colour.
constexpr form::PlatformPairs NoPlatformPairs{};

QWidget* makeButton(const form::ControlDescription& control, QWidget* container) {
    auto* button = new WrappingButton(qtText(control.caption), container);
    button->setFont(requestedFont(control.font));
    button->setAccessibleName(qtText(control.accessibleName));
    // Enter and Escape belong to the boxes: the button is neither default nor cancel.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QWidget* makeFrame(const form::ControlDescription& control, QWidget* container) {
    return new CaptionFrame(qtText(control.caption), requestedFont(control.font), container);
}

QWidget* makeLabel(const form::ControlDescription& control, QWidget* container) {
    auto* label = new QLabel(qtText(control.caption), container);
    label->setFont(requestedFont(control.font));
    // Top, as a label sized to its caption shows it; the extra height stays below the text.
    label->setAlignment(qtAlignment(control.alignment) | Qt::AlignTop);
    label->setAutoFillBackground(true);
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
    announcer_ = new Announcer(this);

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
        controls_.emplace_back(&control, widget);
    }
    applyColourScheme();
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

void Form1::setColourScheme(form::ColourScheme scheme) {
    if (scheme != scheme_) {
        scheme_ = scheme;
        applyColourScheme();
    }
}

// Under higher contrast no widget keeps a colour of its own: each paints with the desktop palette's
// roles, which are its pairs (Window and WindowText, Base and Text, Button and ButtonText), and Qt
// passes each change of that palette on to them.
void Form1::applyColourScheme() {
    const bool listed = scheme_ == form::ColourScheme::Listed;
    if (listed) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, colourFromBgr(form::windowBackground(scheme_, NoPlatformPairs)));
        setPalette(palette);
    } else {
        setPalette(QPalette());
    }
    const bool edgesInTextColour = form::edgesInTextColour(scheme_);
    for (const auto& [control, widget] : controls_) {
        const auto paint = [&, control = control, widget = widget](QPalette::ColorRole background,
                                                                   QPalette::ColorRole text) {
            if (listed) {
                setColours(widget, background, text, form::paintColours(*control, scheme_, NoPlatformPairs));
            } else {
                widget->setPalette(QPalette());
            }
        };
        switch (control->kind) {
        case form::ControlKind::Button: {
            auto* button = static_cast<WrappingButton*>(widget);
            paint(QPalette::Button, QPalette::ButtonText);
            button->setEdgesInTextColour(edgesInTextColour);
            button->setFocusAlwaysShown(form::focusAlwaysShown(scheme_));
            break;
        }
        case form::ControlKind::Frame:
            paint(QPalette::Window, QPalette::WindowText);
            static_cast<CaptionFrame*>(widget)->setEdgesInTextColour(edgesInTextColour);
            break;
        // Label2's flat border is drawn in its text colour.
        case form::ControlKind::Label: paint(QPalette::Window, QPalette::WindowText); break;
        case form::ControlKind::EntryBox:
            paint(QPalette::Base, QPalette::Text);
            static_cast<EntryBox*>(widget)->setEdgesInTextColour(edgesInTextColour);
            break;
        }
    }
}

void Form1::entryKeyPressed(EntryField field, KeyCode keyCode) {
    BoxFieldStore boxes(boxes_);
    form::WriteRecordingStore recorded(boxes);
    const KeyPressOutcome outcome = HandleKeyPress(recorded, field, keyCode, decimalSeparator_);
    if (outcome.failed()) {
        box(field)->showFailure(QString::fromStdString(form::failureTip(outcome.failure->error, decimalSeparator_)));
    }
    announcer_->announce(form::announcementOf(outcome, recorded, decimalSeparator_));
}

void Form1::exitClicked() { QCoreApplication::exit(0); }

}  // namespace zolvani
