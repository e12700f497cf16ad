/*
 * Drives Form1 through its entry boxes and checks what its announcer tells assistive technology
 * after Enter. The announcer is read in two ways: its accessible interface gives the current role,
 * text and state, and a handler installed for the whole run records the types of its events in
 * announcerEvents. init() points the handler at the new form's announcer and empties the record,
 * so each row compares only what its own keys caused. Event lists are compared when accessibility
 * is active, while the interface checks run in any case.
 */
#include "announcer.h"
#include "entry_box.h"
#include "form1.h"
#include "form1_boxes.h"

#include <QAccessible>
#include <QApplication>
#include <QLocale>
#include <QTest>
#include <QToolTip>

#include <memory>
#include <utility>
#include <vector>

using zolvani::Announcer;
using zolvani::EntryBox;
using zolvani::EntryField;
using zolvani::Form1;

namespace {

// The accessibility events sent for the announcer, in order, as the platform's bridge would
// receive them; every other object's events are left out.
std::vector<QAccessible::Event> announcerEvents;
// Qt sends accessibility events only once assistive technology has turned accessibility on, which
// the runs on an AT-SPI bus do; the offscreen runs check everything else.
#define COMPARE_EVENTS(expected)                \
    if (QAccessible::isActive()) {              \
        QCOMPARE(announcerEvents, (expected));  \
    }
// Null whenever no form is under test; the handler then records nothing.
const Announcer* watched = nullptr;

void recordAnnouncerEvent(QAccessibleEvent* event) {
    if (watched != nullptr && event->object() == watched) {
        announcerEvents.push_back(event->type());
    }
}

}  // namespace

class Form1AnnouncementTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void enterThatConvertsShowsTheValuesWritten_data();
    void enterThatConvertsShowsTheValuesWritten();
    void sameResultTwiceIsShownTwice();
    void eachEnterShowsItsOwnSentence();
    void failureShowsTheTipsText_data();
    void failureShowsTheTipsText();
    void otherKeysAnnounceNothing();
    void announcerTakesNoFocusAndHasNoSize();

private:
    // Gives null when the form has no entry box of that object name.
    EntryBox* box(const QString& name) const;
    QAccessibleInterface* announcer() const;
    QString local(QString dotted) const;

    // Rebuilt for each data row, so the announcer begins hidden and without text.
    std::unique_ptr<Form1> form_;
    QString separator_;
};

void Form1AnnouncementTest::initTestCase() {
    // Fixes a style that comes with Qt, so that the desktop's own choice does not affect the forms
    // built later in init().
    QApplication::setStyle(QStringLiteral("Fusion"));
    separator_ = QLocale::system().decimalPoint();
    // Lets a run that sets a locale make sure it took effect; otherwise the tests would follow
    // whatever separator the system gave.
    if (qEnvironmentVariableIsSet("EXPECTED_DECIMAL_SEPARATOR")) {
        QCOMPARE(separator_, qEnvironmentVariable("EXPECTED_DECIMAL_SEPARATOR"));
    }
    // Qt's AT-SPI bridge turns accessibility on once it has reached the accessibility bus.
    if (qEnvironmentVariableIsSet("EXPECT_ACCESSIBILITY_ON")) {
        // The waiting macro keeps processing events, which a plain sleep would not do, and gives
        // up after 30 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 30000);
    }
    // The handler is process-wide, so installing it once serves all the test functions.
    QAccessible::installUpdateHandler(recordAnnouncerEvent);
}

void Form1AnnouncementTest::init() {
    form_ = std::make_unique<Form1>();
    form_->show();
    // Key tests rely on QApplication::focusWidget(), which is null while no window of the
    // application is active.
    QApplication::setActiveWindow(form_.get());
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    // Set after the form is shown, and followed by a clear, so events from building and showing
    // the form are not counted.
    watched = form_->announcer();
    announcerEvents.clear();
}

void Form1AnnouncementTest::cleanup() {
    // Must come before form_.reset(): the handler would otherwise record events of the dying
    // announcer and then keep comparing against a dangling pointer.
    watched = nullptr;
    QToolTip::hideText();
    form_.reset();
}

EntryBox* Form1AnnouncementTest::box(const QString& name) const { return form_->findChild<EntryBox*>(name); }

QAccessibleInterface* Form1AnnouncementTest::announcer() const {
    return QAccessible::queryAccessibleInterface(form_->announcer());
}

// Expected texts are written with a dot and pass through here, so one table serves any decimal
// separator.
QString Form1AnnouncementTest::local(QString dotted) const { return withSeparator(std::move(dotted), separator_); }

void Form1AnnouncementTest::enterThatConvertsShowsTheValuesWritten_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("sentence");

    QTest::newRow("Celsius") << "TxtCels" << "100" << "212 Fahrenheit, 373.15 Kelvin";
    // The sentence names the boxes that were written. Kelvin appears in its own sentence because
    // its rule rewrites 300.0 as 300, whereas the Celsius row above leaves Celsius out.
    QTest::newRow("Kelvin rewrites its own box") << "TxtKel" << "300.0"
                                                  << "26.85 Celsius, 80.33 Fahrenheit, 300 Kelvin";
    QTest::newRow("grams") << "txtgram" << "1000" << "1 Kilograms, 2.204622622 Pounds";
    QTest::newRow("milliliters") << "txtmillit" << "250" << "0.25 Liters";
}

void Form1AnnouncementTest::enterThatConvertsShowsTheValuesWritten() {
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, sentence);

    typeAndPressEnter(box(name), local(typed));

    QAccessibleInterface* notification = announcer();
    QVERIFY(notification != nullptr);
    QCOMPARE(notification->role(), QAccessible::Notification);
    QCOMPARE(notification->text(QAccessible::Name), local(sentence));
    // Covers the runs without accessibility events, where COMPARE_EVENTS checks nothing.
    QVERIFY(!notification->state().invisible);
    COMPARE_EVENTS(std::vector<QAccessible::Event>{QAccessible::ObjectShow});
}

// A screen reader speaks a notification as it is shown: to be said again, it is hidden first.
void Form1AnnouncementTest::sameResultTwiceIsShownTwice() {
    typeAndPressEnter(box(QStringLiteral("TxtCels")), QStringLiteral("100"));
    // Enter alone, without retyping: the box still holds 100, so the second sentence equals the
    // first and must nevertheless be shown again.
    QTest::keyClick(box(QStringLiteral("TxtCels")), Qt::Key_Return);

    QCOMPARE(announcer()->text(QAccessible::Name), local(QStringLiteral("212 Fahrenheit, 373.15 Kelvin")));
    const std::vector<QAccessible::Event> hiddenAndShownAgain{QAccessible::ObjectShow, QAccessible::ObjectHide,
                                                              QAccessible::ObjectShow};
    COMPARE_EVENTS(hiddenAndShownAgain);
    QVERIFY(!announcer()->state().invisible);
}

void Form1AnnouncementTest::eachEnterShowsItsOwnSentence() {
    typeAndPressEnter(box(QStringLiteral("TxtCels")), QStringLiteral("100"));
    typeAndPressEnter(box(QStringLiteral("txtMeters")), local(QStringLiteral("1.5")));

    QCOMPARE(announcer()->text(QAccessible::Name), QStringLiteral("150 Centimeters, 1500 Millimeters"));
    // The extra parentheses keep the preprocessor from splitting the macro argument at the commas
    // inside the braces.
    COMPARE_EVENTS((std::vector<QAccessible::Event>{QAccessible::ObjectShow, QAccessible::ObjectHide,
                                                    QAccessible::ObjectShow}));
}

void Form1AnnouncementTest::failureShowsTheTipsText_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");

    QTest::newRow("letters in Fahrenheit") << "TxtFahr" << "abc";
    QTest::newRow("empty Celsius") << "TxtCels" << "";
    // The typed number itself is beyond a double, whose limit is about 1.8E+308.
    QTest::newRow("too large to read in grams") << "txtgram" << "1E+400";
    // Pounds to kilograms is written before pounds to grams fails: only the failure is said.
    QTest::newRow("later step fails in pounds") << "txtpounds" << "1E+306";
}

void Form1AnnouncementTest::failureShowsTheTipsText() {
    QFETCH(QString, name);
    QFETCH(QString, typed);

    typeAndPressEnter(box(name), typed);

    QVERIFY(QToolTip::isVisible());
    // Without this check, the comparison below would also pass with two empty texts.
    QVERIFY(!QToolTip::text().isEmpty());
    QCOMPARE(announcer()->role(), QAccessible::Notification);
    QCOMPARE(announcer()->text(QAccessible::Name), QToolTip::text());
    COMPARE_EVENTS(std::vector<QAccessible::Event>{QAccessible::ObjectShow});
}

void Form1AnnouncementTest::otherKeysAnnounceNothing() {
    EntryBox* celsius = box(QStringLiteral("TxtCels"));
    celsius->setFocus();
    QTest::keyClicks(celsius, local(QStringLiteral("12.5x")));
    // The box goes from 12.5x to 12.5 with Backspace; Left then puts the cursor before the 5,
    // Delete removes it and Space adds a blank. All of these are edits or moves, so no conversion
    // is due.
    for (const Qt::Key key : {Qt::Key_Backspace, Qt::Key_Escape, Qt::Key_Left, Qt::Key_Delete, Qt::Key_Space}) {
        QTest::keyClick(celsius, key);
    }
    QTest::keyClick(celsius, Qt::Key_Tab);
    // Typed into whichever box Tab reached, to show that leaving a box and starting another
    // announces nothing either.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));

    COMPARE_EVENTS(std::vector<QAccessible::Event>{});
    QVERIFY(announcer()->state().invisible);
    QCOMPARE(announcer()->text(QAccessible::Name), QString());
}

void Form1AnnouncementTest::announcerTakesNoFocusAndHasNoSize() {
    EntryBox* celsius = box(QStringLiteral("TxtCels"));
    typeAndPressEnter(celsius, QStringLiteral("100"));

    QCOMPARE(QApplication::focusWidget(), celsius);
    QVERIFY(!announcer()->state().focusable);
    QVERIFY(!announcer()->state().focused);
    QVERIFY(announcer()->rect().isEmpty());
    QCOMPARE(qobject_cast<QWidget*>(form_->announcer()), nullptr);
    // Compares interface pointers, which works because Qt caches one interface per object.
    QCOMPARE(announcer()->parent(), QAccessible::queryAccessibleInterface(form_.get()));
    // The announcer has to be the form's last accessible child, after the others, so it does not
    // shift their indexes.
    QCOMPARE(announcer()->parent()->indexOfChild(announcer()), announcer()->parent()->childCount() - 1);
}

QTEST_MAIN(Form1AnnouncementTest)
#include "form1_announcement_test.moc"
