/*
 * Builds the converter's window from fixed positions and colours, then wires it to the conversion
 * code. The constructor adds each frame with its boxes first and their labels after, because a
 * label needs its box as buddy; tab order and signals follow once boxes_ is filled. A key press in
 * a box arrives at entryKeyPressed, which lets HandleKeyPress work on the boxes through a
 * BoxFieldStore and shows a tip on the same box if that fails. The widgets belong to their Qt
 * parents, so the pointers kept here own nothing.
 */
#include "form1.h"

#include "accessible_roles.h"
#include "box_field_store.h"
#include "caption_frame.h"
#include "entry_box.h"
#include "failure_tip.h"
#include "layout_units.h"
#include "typefaces.h"
#include "wrapping_button.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLocale>

namespace zolvani {

namespace {

// Font sizes in points, unlike the positions below, which are in twips.
constexpr qreal UnitLabelPoints = 9.75;
constexpr qreal CaptionPoints = 12;
constexpr qreal ExitPoints = 14.25;

// Changes one role in a copy of the widget's palette and sets it back, so the other roles keep
// their colours.
void setColour(QWidget* widget, QPalette::ColorRole role, std::uint32_t colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colourFromBgr(colour));
    widget->setPalette(palette);
}

CaptionFrame* addFrame(QWidget* window, const char* name, const char* caption, const QRect& geometry,
                       std::uint32_t colour) {
    // The window, as Qt parent, deletes the frame; callers use the returned pointer only to fill
    // it.
    auto* frame = new CaptionFrame(QString::fromLatin1(caption), sansSerifFont(CaptionPoints), window);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(geometry);
    setColour(frame, QPalette::Window, colour);
    return frame;
}

QLabel* addLabel(QWidget* parent, const char* name, const char* caption, const QRect& geometry,
                 std::uint32_t colour, qreal points, Qt::Alignment alignment) {
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setFont(sansSerifFont(points));
    // Top, as a label sized to its caption shows it; the extra height stays below the text.
    label->setAlignment(alignment | Qt::AlignTop);
    // A child widget does not fill its own background by default; without this the parent's colour
    // would show instead of the one set next.
    label->setAutoFillBackground(true);
    setColour(label, QPalette::Window, colour);
    return label;
}

// A unit label is its box's buddy: screen readers name the box by the label's caption.
QLabel* addUnitLabel(QWidget* frame, const char* name, const char* caption, const QRect& geometry,
                     std::uint32_t colour, QWidget* box) {
    QLabel* label = addLabel(frame, name, caption, geometry, colour, UnitLabelPoints, Qt::AlignRight);
    label->setBuddy(box);
    return label;
}

}  // namespace

// The order of steps matters: box() is used for buddies, tab order and focus, so every addBox call
// must come before the first use of its field.
Form1::Form1(QWidget* parent)
    : QWidget(parent),
      decimalSeparator_(UsableDecimalSeparator(QLocale::system().decimalPoint().toStdString())) {
    installAccessibleRoles();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Zolvani Version 1.01"));
    setAutoFillBackground(true);
    setColour(this, QPalette::Window, 0x00000000);

    auto* exitButton = new WrappingButton(QStringLiteral("   Exit  Program"), this);
    exitButton->setObjectName(QStringLiteral("exit"));
    exitButton->setGeometry(rectFromTwips(7320, 3000, 1215, 735));
    exitButton->setFont(casualFont(ExitPoints));
    // Screen readers read the caption without its padding blanks.
    exitButton->setAccessibleName(QStringLiteral("Exit Program"));
    setColour(exitButton, QPalette::Button, 0x00FFFFFF);
    // Enter and Escape belong to the boxes: the button is neither default nor cancel.
    exitButton->setAutoDefault(false);
    exitButton->setDefault(false);

    auto* frame4 = addFrame(this, "Frame4", "Volume", rectFromTwips(2880, 2760, 3495, 1935), 0x00008080);
    // Positions within a frame count from the frame's corner, since Qt places a child relative to
    // its parent: this box starts 2880 + 1200 = 4080 twips from the window's left edge.
    addBox(frame4, EntryField::txtmillit, rectFromTwips(1200, 1200, 735, 285), 0x000000FF, Qt::AlignLeft);
    addBox(frame4, EntryField::txtliter, rectFromTwips(1200, 600, 735, 285), 0x00C0C0C0, Qt::AlignLeft);
    // Despite its name txtMilliter is a label; the box it names is EntryField::txtmillit.
    addUnitLabel(frame4, "txtMilliter", "Milliliters", rectFromTwips(120, 1200, 765, 240), 0x000000FF,
                 box(EntryField::txtmillit));
    addUnitLabel(frame4, "txtLiters", "Liters", rectFromTwips(360, 600, 480, 240), 0x00C0C0C0,
                 box(EntryField::txtliter));

    auto* frame3 = addFrame(this, "Frame3", "Mass", rectFromTwips(6360, 360, 2895, 1815), 0x00FFC0C0);
    // The only frame whose caption colour is set here; the other three keep the one CaptionFrame
    // gives them.
    frame3->setCaptionColour(colourFromBgr(0x00000000));
    addBox(frame3, EntryField::txtpounds, rectFromTwips(1800, 1200, 735, 285), 0x00808000, Qt::AlignLeft);
    addBox(frame3, EntryField::txtgram, rectFromTwips(1800, 840, 735, 285), 0x00FFFF80, Qt::AlignLeft);
    addBox(frame3, EntryField::txtkilogr, rectFromTwips(1800, 480, 735, 285), 0x00800080, Qt::AlignLeft);
    addUnitLabel(frame3, "Pounds", "Pounds", rectFromTwips(480, 1200, 690, 240), 0x00808000,
                 box(EntryField::txtpounds));
    addUnitLabel(frame3, "gram", "Grams", rectFromTwips(480, 840, 600, 240), 0x00FFFF80,
                 box(EntryField::txtgram));
    addUnitLabel(frame3, "kilogr", "Kilograms", rectFromTwips(240, 480, 900, 240), 0x00800080,
                 box(EntryField::txtkilogr));

    auto* frame2 = addFrame(this, "Frame2", "Length", rectFromTwips(3000, 360, 3255, 1815), 0x0000FF00);
    addBox(frame2, EntryField::txtMillim, rectFromTwips(1800, 1440, 855, 285), 0x00C0FFFF, Qt::AlignLeft);
    addBox(frame2, EntryField::txtCentim, rectFromTwips(1800, 960, 855, 285), 0x00FFFF00, Qt::AlignLeft);
    addBox(frame2, EntryField::txtMeters, rectFromTwips(1800, 480, 855, 285), 0x00FFFFC0, Qt::AlignLeft);
    addUnitLabel(frame2, "Label8", "Meters", rectFromTwips(600, 480, 615, 240), 0x00FFFFC0,
                 box(EntryField::txtMeters));
    addUnitLabel(frame2, "Label7", "Millimeters", rectFromTwips(240, 1440, 960, 240), 0x00C0FFFF,
                 box(EntryField::txtMillim));
    addUnitLabel(frame2, "Label6", "Centimeters", rectFromTwips(120, 960, 1065, 240), 0x00FFFF00,
                 box(EntryField::txtCentim));

    auto* frame1 = addFrame(this, "Frame1", "Temperature", rectFromTwips(0, 360, 2895, 1815), 0x00FF0000);
    addBox(frame1, EntryField::TxtKel, rectFromTwips(1680, 1440, 735, 315), 0x00FF00FF, Qt::AlignLeft);
    // This box and the Celsius box align their text to the right, unlike the other nine.
    addBox(frame1, EntryField::TxtFahr, rectFromTwips(1680, 960, 735, 315), 0x0080FFFF, Qt::AlignRight);
    addBox(frame1, EntryField::TxtCels, rectFromTwips(1680, 480, 735, 315), 0x0000FFFF, Qt::AlignRight);
    addUnitLabel(frame1, "Label4", "Kelvin", rectFromTwips(480, 1440, 540, 240), 0x00FF00FF,
                 box(EntryField::TxtKel));
    addUnitLabel(frame1, "Label3", "Fahrenheit", rectFromTwips(120, 960, 945, 240), 0x0080FFFF,
                 box(EntryField::TxtFahr));
    // The one bordered label: a flat line one pixel wide, in the window-text colour like its text.
    QLabel* label2 = addUnitLabel(frame1, "Label2", "Celsius", rectFromTwips(360, 480, 690, 270), 0x0000FFFF,
                                  box(EntryField::TxtCels));
    label2->setFrameStyle(QFrame::Box | QFrame::Plain);
    label2->setLineWidth(1);

    // The banner reaches down to 375 twips and three frames start at 360, an overlap of 15 twips,
    // or one pixel at 96 dots per inch. Being added last, it would lie on top of them without the
    // call to lower().
    QLabel* label1 = addLabel(this, "Label1", "Zolvani Version 1.01", rectFromTwips(1320, 0, 6495, 375),
                              0x000000FF, CaptionPoints, Qt::AlignHCenter);
    // The banner's lowest pixel row lies under the tops of the first three frames, which cover it.
    label1->lower();

    // The client area takes the whole listed window size, so no control is clipped.
    setFixedSize(pixelsFromTwips(9270), pixelsFromTwips(4845));
    // For a window without a parent, move() places the outer corner, title bar and border
    // included.
    move(pixelsFromTwips(195), pixelsFromTwips(1575));

    // setTabOrder links two widgets at a time, so the chain is built pair by pair from the front.
    // The first box has no predecessor and only becomes previous; AllEntryFields alone decides the
    // order, not the order of creation above.
    QWidget* previous = nullptr;
    for (EntryField field : AllEntryFields) {
        if (previous != nullptr) {
            setTabOrder(previous, box(field));
        }
        previous = box(field);
    }
    // After the loop previous is the last box, so Tab reaches the Exit button after all the boxes.
    setTabOrder(previous, exitButton);
    // The window is not shown yet; Qt remembers this choice and gives the box the focus once the
    // window becomes active.
    box(EntryField::TxtCels)->setFocus();

    // One slot serves all the boxes because the signal carries the field it came from.
    for (EntryBox* entryBox : boxes_) {
        connect(entryBox, &EntryBox::keyPressed, this, &Form1::entryKeyPressed);
    }
    connect(exitButton, &QPushButton::clicked, this, &Form1::exitClicked);
}

// Creates the box inside its frame and records it under its field. The caller chooses only the
// horizontal alignment; vertical centring is added here.
void Form1::addBox(QWidget* frame, EntryField field, const QRect& geometry, std::uint32_t colour,
                   Qt::Alignment alignment) {
    auto* box = new EntryBox(field, frame);
    box->setGeometry(geometry);
    box->setAlignment(alignment | Qt::AlignVCenter);
    // Base is the palette role behind the text of entry widgets; labels and frames use Window
    // instead.
    setColour(box, QPalette::Base, colour);
    boxes_[indexOf(field)] = box;
}

// Gives a box only once addBox has run for the field.
EntryBox* Form1::box(EntryField field) const { return boxes_[indexOf(field)]; }

// Every reported key goes to HandleKeyPress, which decides what it means; this method only reacts
// to a failed outcome.
void Form1::entryKeyPressed(EntryField field, KeyCode keyCode) {
    BoxFieldStore boxes(boxes_);
    const KeyPressOutcome outcome = HandleKeyPress(boxes, field, keyCode, decimalSeparator_);
    // failure is read only after failed() says so. The tip appears on the box where the key was
    // pressed, even if the conversion to another unit was what went out of range.
    if (outcome.failed()) {
        box(field)->showFailure(failureTip(outcome.failure->error, decimalSeparator_));
    }
}

// Makes the running event loop return 0; unlike the C function exit, this call itself returns to
// its caller.
void Form1::exitClicked() { QCoreApplication::exit(0); }

}  // namespace zolvani
