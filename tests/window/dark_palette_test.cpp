/*
 * Checks that the Qt window keeps its listed colours when the desktop palette is dark.
 * initTestCase takes two pictures: one of a window built under the dark palette, and one of a
 * window that was already open when the palette changed. The test functions read pixels from these
 * pictures and take positions from form_, the second window, which therefore has to live until
 * cleanupTestCase. Qt Test runs initTestCase first and skips the test functions if it fails.
 */
#include "entry_box.h"
#include "form1.h"
#include "form1_boxes.h"
#include "painted_colours.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QTest>

#include <cstdint>
#include <memory>
#include <vector>

using zolvani::EntryBox;
using zolvani::EntryField;
using zolvani::Form1;

namespace {

// A dark desktop scheme: dark window, base and button, white texts. Were any of these texts to
// reach a control, it would show light on the window's light backgrounds.
QPalette darkDesktopPalette() {
    const QColor dark(0x32, 0x32, 0x32);
    const QColor light(Qt::white);
    QPalette palette(dark);
    palette.setColor(QPalette::Window, dark);
    palette.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
    palette.setColor(QPalette::Button, dark);
    for (QPalette::ColorRole text : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                     QPalette::PlaceholderText, QPalette::BrightText}) {
        // Without a colour group, setColor sets the active, inactive and disabled colours alike,
        // so the scheme also holds for a window that loses activation.
        palette.setColor(text, light);
    }
    return palette;
}

}  // namespace

class DarkPaletteTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void textIsPaintedInItsListedColour_data();
    void textIsPaintedInItsListedColour();
    void label2BorderIsBlack();

private:
    // A picture of the window with a number in every box, under a dark palette.
    struct Scene {
        QString name;
        QImage picture;
    };

    void showConvertedWindow();
    void convert(EntryField field, const QString& text);

    std::unique_ptr<Form1> form_;
    std::vector<Scene> scenes_;
};

void DarkPaletteTest::initTestCase() {
    // A fixed style keeps the painting independent of the platform's default. It is set before the
    // palettes because the second scene asks it for its standard palette.
    QApplication::setStyle(QStringLiteral("Fusion"));

    QApplication::setPalette(darkDesktopPalette());
    showConvertedWindow();
    // A failed QVERIFY returns from the helper alone, so the caller has to ask whether to go on;
    // otherwise it would take a picture of an unfinished window.
    if (QTest::currentTestFailed()) {
        return;
    }
    scenes_.push_back({QStringLiteral("built under a dark palette"), form_->grab().toImage()});

    // The desktop turns dark while the program runs.
    QApplication::setPalette(QApplication::style()->standardPalette());
    // Replaces the first window with one built under the style's standard palette, so that the
    // dark palette reaches it as a change.
    showConvertedWindow();
    if (QTest::currentTestFailed()) {
        return;
    }
    QApplication::setPalette(darkDesktopPalette());
    // The new palette reaches the widgets through posted events.
    QCoreApplication::processEvents();
    scenes_.push_back({QStringLiteral("turned dark while running"), form_->grab().toImage()});
}

void DarkPaletteTest::cleanupTestCase() { form_.reset(); }

void DarkPaletteTest::showConvertedWindow() {
    form_ = std::make_unique<Form1>();
    form_->show();
    QApplication::setActiveWindow(form_.get());
    // Activation arrives through the window system after the call returns, and a widget has
    // keyboard focus only in an active window, so typing waits for it.
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));

    // A number in every box: one conversion in each group.
    convert(EntryField::TxtCels, QStringLiteral("100"));
    convert(EntryField::txtMeters, QStringLiteral("1"));
    convert(EntryField::txtkilogr, QStringLiteral("1"));
    convert(EntryField::txtliter, QStringLiteral("1"));
    // Text is typed into four boxes only; the others must have been filled by the conversions.
    // This makes sure that the pictures show text in every box.
    for (EntryField field : zolvani::AllEntryFields) {
        QVERIFY2(!findBox(*form_, field)->text().isEmpty(), qPrintable(boxName(field)));
    }
    // No text cursor or focus frame: only the texts themselves are painted over the boxes.
    form_->focusWidget()->clearFocus();
}

void DarkPaletteTest::convert(EntryField field, const QString& text) {
    EntryBox* box = findBox(*form_, field);
    // Return after the typed text starts the conversion, and the box is given the focus first, as
    // it would have for a user.
    box->setFocus();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

void DarkPaletteTest::textIsPaintedInItsListedColour_data() {
    QTest::addColumn<std::uint32_t>("background");
    QTest::addColumn<std::uint32_t>("text");

    for (const ControlColours& control : Form1Colours) {
        // The row's tag doubles as the widget's object name, by which the test finds it. The
        // expected text colour is black in each row.
        QTest::newRow(control.name) << control.listedBackground << std::uint32_t{0x00000000};
    }
}

void DarkPaletteTest::textIsPaintedInItsListedColour() {
    QFETCH(std::uint32_t, background);
    QFETCH(std::uint32_t, text);

    auto* widget = form_->findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(widget != nullptr);
    const QRegion area = textArea(*form_, widget);
    const QColor expectedBackground = fromBgr(background);
    for (const Scene& scene : scenes_) {
        const QString where = scene.name + QStringLiteral(": ");
        const QColor corner = scene.picture.pixelColor(area.boundingRect().topLeft());
        // The real background is checked before the text, because readText is given the expected
        // one to compare with.
        QVERIFY2(corner == expectedBackground, qPrintable(where + QStringLiteral("background ") + corner.name()));
        const PaintedText read = readText(scene.picture, area, expectedBackground);
        QVERIFY2(closeToTextColour(read.darkest, fromBgr(text)), qPrintable(where + QStringLiteral("darkest ") + read.darkest.name()));
        QVERIFY2(!read.brighterThanBackground, qPrintable(where + QStringLiteral("text lighter than its background")));
    }
}

void DarkPaletteTest::label2BorderIsBlack() {
    auto* label = form_->findChild<QLabel*>(QStringLiteral("Label2"));
    QVERIFY(label != nullptr);
    // Four strips one pixel thick, in the label's own coordinates; they overlap at the corners,
    // which are simply read twice.
    const QRect edges[] = {
        QRect(0, 0, label->width(), 1),
        QRect(0, label->height() - 1, label->width(), 1),
        QRect(0, 0, 1, label->height()),
        QRect(label->width() - 1, 0, 1, label->height()),
    };
    for (const Scene& scene : scenes_) {
        for (const QRect& edge : edges) {
            for (int y = edge.top(); y <= edge.bottom(); ++y) {
                for (int x = edge.left(); x <= edge.right(); ++x) {
                    // The picture covers the whole window, so the point is moved from the label's
                    // coordinates to the window's. The two match pixel for pixel at a device pixel
                    // ratio of 1.
                    const QColor pixel = scene.picture.pixelColor(label->mapTo(form_.get(), QPoint(x, y)));
                    if (pixel != QColor(Qt::black)) {
                        // QFAIL leaves the function, so the first wrong pixel is the one reported.
                        QFAIL(qPrintable(scene.name + QStringLiteral(": ") + pixel.name()));
                    }
                }
            }
        }
    }
}

QTEST_MAIN(DarkPaletteTest)
#include "dark_palette_test.moc"
