/*
 * Checks the look of the main window against fixed tables of expected geometry, captions, colours,
 * fonts, borders and child order. One window is built, shown and photographed at the start, and
 * the tests then read either the properties of its live widgets or pixels of that one picture. In
 * most tests the data row's tag is the object name of the control under test, so tag, lookup and
 * failure message agree. Since window and picture are shared, a test that changed the window would
 * disturb the later ones and leave the picture out of date.
 */
#include "caption_frame.h"
#include "entry_box.h"
#include "form1.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <cstdint>
#include <memory>

using zolvani::CaptionFrame;
using zolvani::EntryBox;
using zolvani::Form1;

namespace {

// The layout is given in twips, 15 to a logical pixel.
QRect fromTwips(int left, int top, int width, int height) {
    // Whole-number division loses nothing here, because the twip values in the table are multiples
    // of 15: (7320, 3000, 1215, 735) becomes x 488, y 200, 81 wide, 49 high.
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

// Red is in the lowest byte and blue in the third, the reverse of Qt's usual 0xRRGGBB. 0x00FFC0C0
// gives red 192, green 192, blue 255; the top byte is ignored.
QColor fromBgr(std::uint32_t bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

}  // namespace

// QTest runs the private slots in the order declared, with initTestCase before the tests and
// cleanupTestCase after them. A slot ending in _data is not a test itself: it fills the table from
// which the slot of the same name without the suffix runs once per row, so the two names must stay
// in step.
class Form1LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowFrame();
    void windowHoldsTheTwentyEightControls();
    void control_data();
    void control();
    void requestedFont_data();
    void requestedFont();
    void entryBoxesKeepTheDefaultFont();
    void onlyLabel2HasABorder_data();
    void onlyLabel2HasABorder();
    void frameCaptionsAreBlack();
    void framesCoverTheBannersLastRow_data();
    void framesCoverTheBannersLastRow();
    void controlsInsideFramesInDeclaredOrder_data();
    void controlsInsideFramesInDeclaredOrder();

private:
    QWidget* widgetNamed(const QString& name) const;
    QColor paintedColour(const QWidget* widget, QPoint at) const;

    std::unique_ptr<Form1> form_;
    // Filled once by initTestCase; later repaints of the window do not reach it.
    QImage picture_;
};

void Form1LayoutTest::initTestCase() {
    // Set before the window is built, so that painting and the button's content area do not vary
    // with the desktop's own style.
    QApplication::setStyle(QStringLiteral("Fusion"));
    form_ = std::make_unique<Form1>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    picture_ = form_->grab().toImage();
}

void Form1LayoutTest::cleanupTestCase() { form_.reset(); }

// Searches the whole tree below the window, so controls inside frames are found too. A missing
// name and a duplicate one both give null, which the callers turn into a failure.
QWidget* Form1LayoutTest::widgetNamed(const QString& name) const {
    const QList<QWidget*> found = form_->findChildren<QWidget*>(name);
    return found.size() == 1 ? found.front() : nullptr;
}

// Takes a point in the widget's own coordinates and shifts it through its parents to the window's.
// For txtliter, at (80, 40) in Frame4, which is at (192, 184), the point (0, 0) reads picture
// pixel (272, 224). This counts on one picture pixel per logical pixel.
QColor Form1LayoutTest::paintedColour(const QWidget* widget, QPoint at) const {
    return picture_.pixelColor(widget->mapTo(form_.get(), at));
}

void Form1LayoutTest::windowFrame() {
    QCOMPARE(form_->objectName(), QStringLiteral("Form1"));
    QCOMPARE(form_->windowTitle(), QStringLiteral("Zolvani Version 1.01"));
    QCOMPARE(form_->size(), QSize(618, 323));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(form_->minimumSize(), QSize(618, 323));
    QCOMPARE(form_->maximumSize(), QSize(618, 323));
    QCOMPARE(form_->pos(), QPoint(13, 105));
    // The empty area below the Temperature frame shows the window's black background.
    QCOMPARE(picture_.pixelColor(20, 300), QColor(Qt::black));
}

void Form1LayoutTest::windowHoldsTheTwentyEightControls() {
    const QList<QWidget*> all = form_->findChildren<QWidget*>();
    // The search goes through all levels, and 1 + 4 + 11 + 12 below adds up to the same 28, so
    // even a helper widget created inside a control would break the count.
    QCOMPARE(all.size(), 28);
    QCOMPARE(form_->findChildren<QPushButton*>().size(), 1);
    QCOMPARE(form_->findChildren<CaptionFrame*>().size(), 4);
    QCOMPARE(form_->findChildren<EntryBox*>().size(), 11);
    QCOMPARE(form_->findChildren<QLabel*>().size(), 12);
}

// One row per control, tagged with its object name. Geometry is relative to the container, colours
// are in fromBgr's byte order, and an alignment of none marks the kinds for which control() does
// not look at it.
void Form1LayoutTest::control_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<std::uint32_t>("colour");
    QTest::addColumn<int>("alignment");

    const int none = 0;
    const int left = Qt::AlignLeft;
    const int right = Qt::AlignRight;
    const int centre = Qt::AlignHCenter;
    // The parameter types matter: streamed directly, a literal such as 0x00FFFFFF would be an int
    // and not match the std::uint32_t column.
    auto row = [](const char* name, const char* kind, const char* container, const char* caption, QRect geometry,
                  std::uint32_t colour, int alignment) {
        QTest::newRow(name) << QString::fromLatin1(kind) << QString::fromLatin1(container)
                            << QString::fromLatin1(caption) << geometry << colour << alignment;
    };
    // The three leading spaces and the two between the words belong to the caption, which is
    // compared exactly.
    row("exit", "button", "Form1", "   Exit  Program", fromTwips(7320, 3000, 1215, 735), 0x00FFFFFF, none);
    row("Frame4", "frame", "Form1", "Volume", fromTwips(2880, 2760, 3495, 1935), 0x00008080, none);
    row("txtmillit", "box", "Frame4", "", fromTwips(1200, 1200, 735, 285), 0x000000FF, left);
    row("txtliter", "box", "Frame4", "", fromTwips(1200, 600, 735, 285), 0x00C0C0C0, left);
    row("txtMilliter", "label", "Frame4", "Milliliters", fromTwips(120, 1200, 765, 240), 0x000000FF, right);
    row("txtLiters", "label", "Frame4", "Liters", fromTwips(360, 600, 480, 240), 0x00C0C0C0, right);
    row("Frame3", "frame", "Form1", "Mass", fromTwips(6360, 360, 2895, 1815), 0x00FFC0C0, none);
    row("txtpounds", "box", "Frame3", "", fromTwips(1800, 1200, 735, 285), 0x00808000, left);
    row("txtgram", "box", "Frame3", "", fromTwips(1800, 840, 735, 285), 0x00FFFF80, left);
    row("txtkilogr", "box", "Frame3", "", fromTwips(1800, 480, 735, 285), 0x00800080, left);
    row("Pounds", "label", "Frame3", "Pounds", fromTwips(480, 1200, 690, 240), 0x00808000, right);
    row("gram", "label", "Frame3", "Grams", fromTwips(480, 840, 600, 240), 0x00FFFF80, right);
    row("kilogr", "label", "Frame3", "Kilograms", fromTwips(240, 480, 900, 240), 0x00800080, right);
    row("Frame2", "frame", "Form1", "Length", fromTwips(3000, 360, 3255, 1815), 0x0000FF00, none);
    row("txtMillim", "box", "Frame2", "", fromTwips(1800, 1440, 855, 285), 0x00C0FFFF, left);
    row("txtCentim", "box", "Frame2", "", fromTwips(1800, 960, 855, 285), 0x00FFFF00, left);
    row("txtMeters", "box", "Frame2", "", fromTwips(1800, 480, 855, 285), 0x00FFFFC0, left);
    row("Label8", "label", "Frame2", "Meters", fromTwips(600, 480, 615, 240), 0x00FFFFC0, right);
    row("Label7", "label", "Frame2", "Millimeters", fromTwips(240, 1440, 960, 240), 0x00C0FFFF, right);
    row("Label6", "label", "Frame2", "Centimeters", fromTwips(120, 960, 1065, 240), 0x00FFFF00, right);
    row("Frame1", "frame", "Form1", "Temperature", fromTwips(0, 360, 2895, 1815), 0x00FF0000, none);
    row("TxtKel", "box", "Frame1", "", fromTwips(1680, 1440, 735, 315), 0x00FF00FF, left);
    // TxtFahr and TxtCels are the two boxes expected to align right; the other nine align left.
    row("TxtFahr", "box", "Frame1", "", fromTwips(1680, 960, 735, 315), 0x0080FFFF, right);
    row("TxtCels", "box", "Frame1", "", fromTwips(1680, 480, 735, 315), 0x0000FFFF, right);
    row("Label4", "label", "Frame1", "Kelvin", fromTwips(480, 1440, 540, 240), 0x00FF00FF, right);
    row("Label3", "label", "Frame1", "Fahrenheit", fromTwips(120, 960, 945, 240), 0x0080FFFF, right);
    row("Label2", "label", "Frame1", "Celsius", fromTwips(360, 480, 690, 270), 0x0000FFFF, right);
    row("Label1", "label", "Form1", "Zolvani Version 1.01", fromTwips(1320, 0, 6495, 375), 0x000000FF, centre);
}

void Form1LayoutTest::control() {
    QFETCH(QString, kind);
    QFETCH(QString, container);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    QFETCH(std::uint32_t, colour);
    QFETCH(int, alignment);

    QWidget* widget = widgetNamed(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(widget != nullptr);
    QCOMPARE(widget->parentWidget()->objectName(), container);
    QCOMPARE(widget->geometry(), geometry);
    // True only if the parents are visible as well, so a hidden frame fails its controls too.
    QVERIFY(widget->isVisible());
    QVERIFY(widget->isEnabled());

    const QColor expected = fromBgr(colour);
    if (kind == QLatin1String("button")) {
        auto* button = qobject_cast<QPushButton*>(widget);
        QVERIFY(button != nullptr);
        QCOMPARE(button->text(), caption);
        // Compared through the palette and not the picture, as Fusion shades a button's face and a
        // painted pixel need not equal the palette colour.
        QCOMPARE(button->palette().color(QPalette::Button), expected);
        QCOMPARE(button->focusPolicy(), Qt::StrongFocus);
    } else if (kind == QLatin1String("frame")) {
        auto* frame = qobject_cast<CaptionFrame*>(widget);
        QVERIFY(frame != nullptr);
        QCOMPARE(frame->caption(), caption);
        // Right of the caption and clear of the controls inside, halfway down.
        QCOMPARE(paintedColour(frame, QPoint(frame->width() - 8, frame->height() / 2)), expected);
        QCOMPARE(frame->focusPolicy(), Qt::NoFocus);
    } else if (kind == QLatin1String("box")) {
        auto* box = qobject_cast<EntryBox*>(widget);
        QVERIFY(box != nullptr);
        QCOMPARE(box->text(), caption);
        // The mask drops the vertical flags. Left with vertical centring is 0x81, which leaves
        // 0x01, Qt::AlignLeft.
        QCOMPARE(int(box->alignment() & Qt::AlignHorizontal_Mask), alignment);
        // The centre shows plain background only because the box is still empty, as the text check
        // above has confirmed.
        QCOMPARE(paintedColour(box, box->rect().center()), expected);
        QCOMPARE(box->focusPolicy(), Qt::StrongFocus);
    } else {
        auto* label = qobject_cast<QLabel*>(widget);
        QVERIFY(label != nullptr);
        QCOMPARE(label->text(), caption);
        QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), alignment);
        // The captions sit right or centre, top: the top-left corner inside any border is background.
        QCOMPARE(paintedColour(label, label->contentsRect().topLeft()), expected);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    }
}

// Lists the 17 controls other than the entry boxes, which entryBoxesKeepTheDefaultFont covers.
// Each row names the wanted family and the one expected in its place where that family is not
// installed.
void Form1LayoutTest::requestedFont_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("standIn");
    QTest::addColumn<qreal>("points");

    const QString sans = QStringLiteral("MS Sans Serif");
    const QString sansStandIn = QStringLiteral("Liberation Sans");
    QTest::newRow("exit") << QStringLiteral("DomCasual") << QStringLiteral("Comic Neue") << 14.25;
    for (const char* frame : {"Frame1", "Frame2", "Frame3", "Frame4"}) {
        QTest::newRow(frame) << sans << sansStandIn << 12.0;
    }
    for (const char* label : {"txtMilliter", "txtLiters", "Pounds", "gram", "kilogr", "Label8", "Label7", "Label6",
                              "Label4", "Label3", "Label2"}) {
        QTest::newRow(label) << sans << sansStandIn << 9.75;
    }
    QTest::newRow("Label1") << sans << sansStandIn << 12.0;
}

void Form1LayoutTest::requestedFont() {
    QFETCH(QString, family);
    QFETCH(QString, standIn);
    QFETCH(qreal, points);

    QWidget* widget = widgetNamed(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(widget != nullptr);
    auto* frame = qobject_cast<CaptionFrame*>(widget);
    // A frame's caption has a font of its own, separate from the widget's font.
    const QFont font = frame != nullptr ? frame->captionFont() : widget->font();
    // An empty style list means the family is not installed. QFont::family() returns the name
    // asked for, not the face Qt found, so this checks the request; the measurements below use the
    // face really in effect.
    QCOMPARE(font.family(), QFontDatabase::styles(family).isEmpty() ? standIn : family);
    QCOMPARE(font.pointSizeF(), points);
    QCOMPARE(font.weight(), QFont::Normal);
    QVERIFY(!font.italic());
    QVERIFY(!font.underline());
    QVERIFY(!font.strikeOut());

    // Whatever face stands in must leave every caption readable in the room laid out for it.
    const QFontMetrics metrics(font);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->contentsRect().width(),
                 qPrintable(QFontInfo(font).family()));
        QVERIFY(metrics.height() <= label->contentsRect().height());
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        // The caption may wrap between words but not within one, so each word must fit the width
        // alone. Skipping empty parts reduces the caption's runs of spaces to "Exit" and
        // "Program".
        for (const QString& word : button->text().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            QVERIFY2(metrics.horizontalAdvance(word) <= room.width(), qPrintable(word));
        }
        // Lays the text out wrapped to the room's width; the resulting height may exceed the room,
        // and that is what fails here.
        QVERIFY(metrics.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, button->text()).height()
                <= room.height());
    } else {
        // The caption runs along the top edge, above the first row of controls.
        int firstRow = frame->height();
        // Ends with the y of the topmost control. In Frame4 the rows start at 80 and 40, so the
        // caption may be at most 40 pixels high.
        for (const QWidget* child : frame->findChildren<QWidget*>()) {
            firstRow = qMin(firstRow, child->y());
        }
        QVERIFY(metrics.horizontalAdvance(frame->caption()) < frame->width());
        QVERIFY(metrics.height() <= firstRow);
    }
}

void Form1LayoutTest::entryBoxesKeepTheDefaultFont() {
    for (EntryBox* box : form_->findChildren<EntryBox*>()) {
        // Widgets inherit a font set on their parent, so this also catches a caption font set on a
        // frame or on the window itself.
        QCOMPARE(box->font(), QApplication::font());
    }
}

void Form1LayoutTest::onlyLabel2HasABorder_data() {
    QTest::addColumn<bool>("bordered");
    for (const char* label : {"txtMilliter", "txtLiters", "Pounds", "gram", "kilogr", "Label8", "Label7", "Label6",
                              "Label4", "Label3", "Label1"}) {
        QTest::newRow(label) << false;
    }
    QTest::newRow("Label2") << true;
}

void Form1LayoutTest::onlyLabel2HasABorder() {
    QFETCH(bool, bordered);

    auto* label = qobject_cast<QLabel*>(widgetNamed(QString::fromLatin1(QTest::currentDataTag())));
    QVERIFY(label != nullptr);
    // The classic window-text colour, whatever the desktop's palette says.
    const QColor windowText(Qt::black);
    QCOMPARE(label->palette().color(QPalette::WindowText), windowText);
    const QColor background = label->palette().color(QPalette::Window);
    // A border is drawn in the text colour; without one, the edge pixels are plain background.
    const QColor edge = bordered ? windowText : background;
    // Left and top edges: the captions sit right or centre, at the top, clear of both.
    QCOMPARE(paintedColour(label, QPoint(0, label->height() / 2)), edge);
    QCOMPARE(paintedColour(label, QPoint(label->width() / 2, 0)), edge);
    if (bordered) {
        // One pixel in from the corner is background again, so the border is exactly one pixel
        // wide.
        QCOMPARE(paintedColour(label, QPoint(1, 1)), background);
    }
}

void Form1LayoutTest::frameCaptionsAreBlack() {
    // Frame3's caption is black by its own setting, the others by the classic window-text colour.
    for (CaptionFrame* frame : form_->findChildren<CaptionFrame*>()) {
        QCOMPARE(frame->palette().color(QPalette::WindowText), QColor(Qt::black));
    }
}

void Form1LayoutTest::framesCoverTheBannersLastRow_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<std::uint32_t>("colour");

    // Points where the banner and a frame overlap, right of the frame's caption.
    QTest::newRow("Frame1") << 180 << std::uint32_t(0x00FF0000);
    // Each x must lie within both the banner, which spans 88 to 520, and its frame: Frame2 spans
    // 200 to 416, so 400 does.
    QTest::newRow("Frame2") << 400 << std::uint32_t(0x0000FF00);
    QTest::newRow("Frame3") << 510 << std::uint32_t(0x00FFC0C0);
}

void Form1LayoutTest::framesCoverTheBannersLastRow() {
    QFETCH(int, x);
    QFETCH(std::uint32_t, colour);

    // The banner is 25 pixels high and fills rows 0 to 24, while the frames start at 360 / 15 =
    // 24. Row 23 is therefore still banner red, and row 24 shows the frame's colour only if the
    // frame is stacked above the banner.
    QCOMPARE(picture_.pixelColor(x, 23), fromBgr(0x000000FF));
    QCOMPARE(picture_.pixelColor(x, 24), fromBgr(colour));
}

void Form1LayoutTest::controlsInsideFramesInDeclaredOrder_data() {
    QTest::addColumn<QStringList>("order");

    QTest::newRow("Frame4") << QStringList{"txtmillit", "txtliter", "txtMilliter", "txtLiters"};
    QTest::newRow("Frame3") << QStringList{"txtpounds", "txtgram", "txtkilogr", "Pounds", "gram", "kilogr"};
    QTest::newRow("Frame2") << QStringList{"txtMillim", "txtCentim", "txtMeters", "Label8", "Label7", "Label6"};
    QTest::newRow("Frame1") << QStringList{"TxtKel", "TxtFahr", "TxtCels", "Label4", "Label3", "Label2"};
}

void Form1LayoutTest::controlsInsideFramesInDeclaredOrder() {
    QFETCH(QStringList, order);

    QWidget* frame = widgetNamed(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(frame != nullptr);
    QStringList names;
    // Children come back in the order the parent holds them, which is creation order until one is
    // raised or lowered. That order also decides which sibling is painted on top.
    for (const QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        names << child->objectName();
    }
    // Whole lists are compared, so a missing, extra or unnamed child fails as well as a swapped
    // pair.
    QCOMPARE(names, order);
}

// Supplies a main that creates the QApplication the widgets need before running the tests. As the
// Q_OBJECT class is defined in a source file, moc's output has to be included after it.
QTEST_MAIN(Form1LayoutTest)
#include "form1_layout_test.moc"
