/*
 * Sends single key events to an EntryBox in a shown window and checks what it emits, how its text
 * and cursor change, and when its failure tip goes away. A fresh window and box are built before
 * each data row and destroyed after it, so no text or connection carries over. The _data functions
 * fill tables whose rows the functions of the same name fetch. The central rule is one of order:
 * keyPressed comes out while the box still holds its old text, and the edit follows.
 */
#include "entry_box.h"

#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <memory>

using zolvani::EntryBox;
using zolvani::EntryField;
using zolvani::KeyCode;

class EntryBoxTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void keyIsAnnouncedThenApplied_data();
    void keyIsAnnouncedThenApplied();
    void failureTipShowsUntilTheNextKey_data();
    void failureTipShowsUntilTheNextKey();

private:
    std::unique_ptr<QWidget> window_;
    // Owned by window_, its Qt parent, so it dangles from cleanup() until the next init().
    EntryBox* box_ = nullptr;
};

void EntryBoxTest::init() {
    window_ = std::make_unique<QWidget>();
    box_ = new EntryBox(EntryField::txtgram, window_.get());
    box_->setGeometry(10, 10, 120, 22);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    box_->setFocus();
}

void EntryBoxTest::cleanup() {
    // The tip belongs to the application rather than to the box, so it is hidden apart from
    // destroying the window.
    QToolTip::hideText();
    window_.reset();
}

void EntryBoxTest::keyIsAnnouncedThenApplied_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("announced");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<int>("cursor");

    // QTest requires the exact column type in a row, hence this typed constant and the casts of
    // enum values to int and Qt::KeyboardModifiers below.
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    // The box starts with "12" and the cursor at its end.
    QTest::newRow("digit") << int(Qt::Key_3) << none << "3" << true << 51 << "123" << 3;
    QTest::newRow("letter") << int(Qt::Key_A) << none << "a" << true << 97 << "12a" << 3;
    QTest::newRow("Return") << int(Qt::Key_Return) << none << "\r" << true << 13 << "12" << 2;
    QTest::newRow("Shift+Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "\r"
                                  << true << 13 << "12" << 2;
    // The event carries no text here, so the expected 13 cannot be read from it and has to follow
    // from the key.
    QTest::newRow("keypad Enter without text")
        << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << "" << true << 13 << "12" << 2;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << none << "\x1b" << true << 27 << "12" << 2;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << "\b" << true << 8 << "1" << 1;
    QTest::newRow("Ctrl+J line feed") << int(Qt::Key_J) << Qt::KeyboardModifiers(Qt::ControlModifier) << "\n"
                                      << true << 10 << "12" << 2;
    // Not announced, yet still applied: the cursor goes from 2 to 1.
    QTest::newRow("Left arrow types nothing") << int(Qt::Key_Left) << none << "" << false << 0 << "12" << 1;
    QTest::newRow("Shift alone") << int(Qt::Key_Shift) << Qt::KeyboardModifiers(Qt::ShiftModifier) << ""
                                 << false << 0 << "12" << 2;
    QTest::newRow("e acute") << int(Qt::Key_Eacute) << none << QString(QChar(0x00E9)) << true << 0xE9
                             << "12" + QString(QChar(0x00E9)) << 3;
    QTest::newRow("euro sign") << int(Qt::Key_unknown) << none << QString(QChar(0x20AC)) << true << 0x20AC
                               << "12" + QString(QChar(0x20AC)) << 3;
    // The code is expected as a signed 16-bit value: 0xFF10 is 65296, which wraps to 65296 - 65536
    // = -240.
    QTest::newRow("fullwidth digit, above 0x7FFF") << int(Qt::Key_unknown) << none << QString(QChar(0xFF10))
                                                   << true << 0xFF10 - 0x10000 << "12" + QString(QChar(0xFF10))
                                                   << 3;
    const QString grinning = QString::fromUtf8("\xF0\x9F\x98\x80");
    // The character is two UTF-16 units. One announcement is expected, for the first unit: 55357 -
    // 65536 = -10179. Both units go into the box, so the cursor moves from 2 to 4.
    QTest::newRow("beyond the basic plane: first unit") << int(Qt::Key_unknown) << none << grinning << true
                                                        << 0xD83D - 0x10000 << "12" + grinning << 4;
}

void EntryBoxTest::keyIsAnnouncedThenApplied() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(bool, announced);
    QFETCH(int, code);
    QFETCH(QString, boxText);
    QFETCH(int, cursor);

    box_->setText(QStringLiteral("12"));
    // The box must not have applied the key yet when it is announced.
    QString textWhenAnnounced;
    // The lambda holds a reference to a local, so the box must get no key after this function
    // returns; cleanup() then destroys the box and the connection with it.
    connect(box_, &EntryBox::keyPressed, this, [&] { textWhenAnnounced = box_->text(); });
    QSignalSpy spy(box_, &EntryBox::keyPressed);

    // sendKeyEvent takes the text apart from the key, which rows such as Enter without text need.
    // Click sends press and release, so a count of 1 also shows that the release is silent.
    QTest::sendKeyEvent(QTest::Click, box_, Qt::Key(key), text, modifiers);

    QCOMPARE(spy.count(), announced ? 1 : 0);
    if (announced) {
        QCOMPARE(spy.at(0).at(0).value<EntryField>(), EntryField::txtgram);
        QCOMPARE(int(spy.at(0).at(1).value<KeyCode>()), code);
        QCOMPARE(textWhenAnnounced, QStringLiteral("12"));
    }
    QCOMPARE(box_->text(), boxText);
    QCOMPARE(box_->cursorPosition(), cursor);
}

void EntryBoxTest::failureTipShowsUntilTheNextKey_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");

    QTest::newRow("digit") << int(Qt::Key_1) << "1";
    QTest::newRow("Return") << int(Qt::Key_Return) << "\r";
    // This key emits no keyPressed, so the row shows that hiding the tip does not depend on that
    // signal.
    QTest::newRow("Left arrow") << int(Qt::Key_Left) << "";
}

void EntryBoxTest::failureTipShowsUntilTheNextKey() {
    QFETCH(int, key);
    QFETCH(QString, text);

    box_->showFailure(QStringLiteral("Not a number: example"));
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Not a number: example"));

    // The tip fades out within a moment of the next key.
    QTest::sendKeyEvent(QTest::Click, box_, Qt::Key(key), text, Qt::NoModifier);
    QTRY_VERIFY(!QToolTip::isVisible());
}

QTEST_MAIN(EntryBoxTest)
#include "entry_box_test.moc"
