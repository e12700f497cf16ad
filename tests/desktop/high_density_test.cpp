#include "form1.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <memory>

using zolvani::Form1;

// The window on a screen of twice the usual density (run with QT_SCALE_FACTOR=2): Qt doubles
// every logical pixel, so the window must come out at twice its size in device pixels with
// every control doubled in place, none clipped by its container or covering another.
class HighDensityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowIsTwiceItsSize();
    void eachControlIsDoubledInPlace_data();
    void eachControlIsDoubledInPlace();
    void noControlCoversAnother();
    void picturePaintsTheLayoutAtTwiceTheSize_data();
    void picturePaintsTheLayoutAtTwiceTheSize();

private:
    QRect deviceRect(const QWidget* widget) const;

    std::unique_ptr<Form1> form_;
    QImage picture_;
};

void HighDensityTest::initTestCase() {
    QApplication::setStyle(QStringLiteral("Fusion"));
    form_ = std::make_unique<Form1>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QVERIFY2(form_->devicePixelRatio() == 2, "run with QT_SCALE_FACTOR=2");
    picture_ = form_->grab().toImage();
}

void HighDensityTest::cleanupTestCase() { form_.reset(); }

// A widget's place in the window, in device pixels.
QRect HighDensityTest::deviceRect(const QWidget* widget) const {
    const QRect logical(widget->mapTo(form_.get(), QPoint(0, 0)), widget->size());
    const int ratio = int(form_->devicePixelRatio());
    return {logical.topLeft() * ratio, logical.size() * ratio};
}

void HighDensityTest::windowIsTwiceItsSize() {
    QCOMPARE(form_->size(), QSize(618, 323));
    QCOMPARE(form_->windowHandle()->size() * form_->windowHandle()->devicePixelRatio(), QSize(1236, 646));
    QCOMPARE(picture_.size(), QSize(1236, 646));
}

void HighDensityTest::eachControlIsDoubledInPlace_data() {
    QTest::addColumn<QRect>("expected");
    // Places in the window, in device pixels: twice the twips layout's logical pixels.
    QTest::newRow("exit") << QRect(976, 400, 162, 98);
    QTest::newRow("Frame1") << QRect(0, 48, 386, 242);
    QTest::newRow("TxtCels") << QRect(224, 112, 98, 42);
    QTest::newRow("Label2") << QRect(48, 112, 92, 36);
    QTest::newRow("Frame3") << QRect(848, 48, 386, 242);
    QTest::newRow("txtpounds") << QRect(1088, 208, 98, 38);
    QTest::newRow("Frame4") << QRect(384, 368, 466, 258);
    QTest::newRow("txtmillit") << QRect(544, 528, 98, 38);
    QTest::newRow("Label1") << QRect(176, 0, 866, 50);
}

void HighDensityTest::eachControlIsDoubledInPlace() {
    QFETCH(QRect, expected);
    auto* widget = form_->findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(widget != nullptr);
    QCOMPARE(deviceRect(widget), expected);
}

void HighDensityTest::noControlCoversAnother() {
    for (const QWidget* widget : form_->findChildren<QWidget*>()) {
        const QRect place = deviceRect(widget);
        QVERIFY2(deviceRect(widget->parentWidget()).contains(place),
                 qPrintable(widget->objectName() + QStringLiteral(" is clipped by its container")));
        for (const QWidget* sibling : widget->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (sibling == widget) {
                continue;
            }
            const QRect overlap = place.intersected(deviceRect(sibling));
            // The banner's lowest logical row lies under the frames' tops by design, two device rows.
            const bool banner = widget->objectName() == QLatin1String("Label1") ||
                                sibling->objectName() == QLatin1String("Label1");
            const bool bannerRow = banner && overlap.height() <= 2;
            QVERIFY2(overlap.isEmpty() || bannerRow,
                     qPrintable(widget->objectName() + QStringLiteral(" covers ") + sibling->objectName()));
        }
    }
}

void HighDensityTest::picturePaintsTheLayoutAtTwiceTheSize_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("colour");
    // Edges of the layout in device pixels: the frames' fill reaches the window's right edge and
    // Frame4's its bottom edge, and the black background shows only where no control is.
    QTest::newRow("black below the Temperature frame") << QPoint(40, 600) << QColor(Qt::black);
    QTest::newRow("Mass frame fill near the right edge") << QPoint(1228, 200) << QColor(192, 192, 255);
    QTest::newRow("Volume frame fill near the bottom edge") << QPoint(600, 620) << QColor(128, 128, 0);
    QTest::newRow("Celsius box") << QPoint(273, 133) << QColor(255, 255, 0);
    QTest::newRow("banner") << QPoint(200, 20) << QColor(255, 0, 0);
}

void HighDensityTest::picturePaintsTheLayoutAtTwiceTheSize() {
    QFETCH(QPoint, at);
    QFETCH(QColor, colour);
    QCOMPARE(picture_.pixelColor(at), colour);
}

QTEST_MAIN(HighDensityTest)
#include "high_density_test.moc"
