#include "caption_frame.h"
#include "entry_box.h"
#include "form1.h"
#include "form1_boxes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

using zolvani::CaptionFrame;
using zolvani::EntryBox;
using zolvani::EntryField;
using zolvani::Form1;

namespace {

QColor fromBgr(std::uint32_t bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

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
        palette.setColor(text, light);
    }
    return palette;
}

// A dark text only darkens its background: where a glyph covers a pixel whole the pixel takes the
// text's colour, at the glyph's edges a blend of the two, and no channel grows brighter.
struct PaintedText {
    QColor darkest;
    bool brighterThanBackground = false;
};

int brightness(QColor colour) { return colour.red() + colour.green() + colour.blue(); }

// Where no stroke of a small glyph covers a pixel whole, as in some faces' thin digits, the darkest
// pixel is a blend a little short of the text colour. A desktop's light text would be far off.
bool closeToTextColour(QColor painted, QColor text) {
    constexpr int BlendSlack = 32;
    return std::abs(painted.red() - text.red()) <= BlendSlack && std::abs(painted.green() - text.green()) <= BlendSlack &&
           std::abs(painted.blue() - text.blue()) <= BlendSlack;
}

PaintedText readText(const QImage& picture, const QRegion& area, QColor background) {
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
    QRegion textArea(QWidget* widget) const;
    void convert(EntryField field, const QString& text);

    std::unique_ptr<Form1> form_;
    std::vector<Scene> scenes_;
};

void DarkPaletteTest::initTestCase() {
    QApplication::setStyle(QStringLiteral("Fusion"));

    QApplication::setPalette(darkDesktopPalette());
    showConvertedWindow();
    if (QTest::currentTestFailed()) {
        return;
    }
    scenes_.push_back({QStringLiteral("built under a dark palette"), form_->grab().toImage()});

    // The desktop turns dark while the program runs.
    QApplication::setPalette(QApplication::style()->standardPalette());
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
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));

    // A number in every box: one conversion in each group.
    convert(EntryField::TxtCels, QStringLiteral("100"));
    convert(EntryField::txtMeters, QStringLiteral("1"));
    convert(EntryField::txtkilogr, QStringLiteral("1"));
    convert(EntryField::txtliter, QStringLiteral("1"));
    for (EntryField field : zolvani::AllEntryFields) {
        QVERIFY2(!findBox(*form_, field)->text().isEmpty(), qPrintable(boxName(field)));
    }
    // No text cursor or focus frame: only the texts themselves are painted over the boxes.
    form_->focusWidget()->clearFocus();
}

void DarkPaletteTest::convert(EntryField field, const QString& text) {
    EntryBox* box = findBox(*form_, field);
    box->setFocus();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

// Where the widget paints its text, clear of borders and focus frames and of the controls that
// lie over it; in window pixels.
QRegion DarkPaletteTest::textArea(QWidget* widget) const {
    QRect area;
    if (auto* frame = qobject_cast<CaptionFrame*>(widget)) {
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
    QRegion visible(QRect(widget->mapTo(form_.get(), area.topLeft()), area.size()));
    // Later siblings lie over it: the frames over the banner's last row.
    const QObjectList& siblings = widget->parentWidget()->children();
    for (qsizetype i = siblings.indexOf(widget) + 1; i < siblings.size(); ++i) {
        if (const auto* above = qobject_cast<const QWidget*>(siblings[i])) {
            visible -= QRect(above->parentWidget()->mapTo(form_.get(), above->pos()), above->size());
        }
    }
    return visible;
}

void DarkPaletteTest::textIsPaintedInItsListedColour_data() {
    QTest::addColumn<std::uint32_t>("background");
    QTest::addColumn<std::uint32_t>("text");

    constexpr std::uint32_t black = 0x00000000;
    auto row = [](const char* name, std::uint32_t background, std::uint32_t text) {
        QTest::newRow(name) << background << text;
    };
    row("exit", 0x00FFFFFF, black);
    row("Frame4", 0x00008080, black);
    row("txtmillit", 0x000000FF, black);
    row("txtliter", 0x00C0C0C0, black);
    row("txtMilliter", 0x000000FF, black);
    row("txtLiters", 0x00C0C0C0, black);
    row("Frame3", 0x00FFC0C0, black);
    row("txtpounds", 0x00808000, black);
    row("txtgram", 0x00FFFF80, black);
    row("txtkilogr", 0x00800080, black);
    row("Pounds", 0x00808000, black);
    row("gram", 0x00FFFF80, black);
    row("kilogr", 0x00800080, black);
    row("Frame2", 0x0000FF00, black);
    row("txtMillim", 0x00C0FFFF, black);
    row("txtCentim", 0x00FFFF00, black);
    row("txtMeters", 0x00FFFFC0, black);
    row("Label8", 0x00FFFFC0, black);
    row("Label7", 0x00C0FFFF, black);
    row("Label6", 0x00FFFF00, black);
    row("Frame1", 0x00FF0000, black);
    row("TxtKel", 0x00FF00FF, black);
    row("TxtFahr", 0x0080FFFF, black);
    row("TxtCels", 0x0000FFFF, black);
    row("Label4", 0x00FF00FF, black);
    row("Label3", 0x0080FFFF, black);
    row("Label2", 0x0000FFFF, black);
    row("Label1", 0x000000FF, black);
}

void DarkPaletteTest::textIsPaintedInItsListedColour() {
    QFETCH(std::uint32_t, background);
    QFETCH(std::uint32_t, text);

    auto* widget = form_->findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(widget != nullptr);
    const QRegion area = textArea(widget);
    const QColor expectedBackground = fromBgr(background);
    for (const Scene& scene : scenes_) {
        const QString where = scene.name + QStringLiteral(": ");
        const QColor corner = scene.picture.pixelColor(area.boundingRect().topLeft());
        QVERIFY2(corner == expectedBackground, qPrintable(where + QStringLiteral("background ") + corner.name()));
        const PaintedText read = readText(scene.picture, area, expectedBackground);
        QVERIFY2(closeToTextColour(read.darkest, fromBgr(text)), qPrintable(where + QStringLiteral("darkest ") + read.darkest.name()));
        QVERIFY2(!read.brighterThanBackground, qPrintable(where + QStringLiteral("text lighter than its background")));
    }
}

void DarkPaletteTest::label2BorderIsBlack() {
    auto* label = form_->findChild<QLabel*>(QStringLiteral("Label2"));
    QVERIFY(label != nullptr);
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
                    const QColor pixel = scene.picture.pixelColor(label->mapTo(form_.get(), QPoint(x, y)));
                    QVERIFY2(pixel == QColor(Qt::black), qPrintable(scene.name + QStringLiteral(": ") + pixel.name()));
                }
            }
        }
    }
}

QTEST_MAIN(DarkPaletteTest)
#include "dark_palette_test.moc"
