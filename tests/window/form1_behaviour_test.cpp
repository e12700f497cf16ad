/*
 * Runs Form1 the way a user would, with keys, clicks and a real event loop, and compares the
 * contents of its boxes with what should be there. Many tests first put a marker in the boxes,
 * take a snapshot, change the few entries that should differ and compare the whole map, so a write
 * to an unrelated box is caught as well as a wrong result. Tests that end the program go through
 * runEventLoop(), which turns the way the loop ended into a status. init() gives each data row a
 * new, active form.
 */
#include "entry_box.h"
#include "form1.h"
#include "form1_boxes.h"

#include <QApplication>
#include <QLocale>
#include <QMetaMethod>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

using zolvani::AllEntryFields;
using zolvani::EntryBox;
using zolvani::EntryField;
using zolvani::Form1;

namespace {

// Exit statuses that the program itself never uses, to tell who ended an event loop.
constexpr int StillRunning = 7;
// Marks the safety timeout, so that a loop which nothing ended fails a comparison rather than
// blocking the run.
constexpr int Hung = 99;

// QObject::receivers() is protected; a pointer to it taken through a subclass applies to any object.
struct ReceiverCount : QObject {
    // Counts the connections to one signal of any object. The leading 2 is the prefix that the
    // SIGNAL() macro puts before a signature, and receivers() expects it.
    static int of(const QObject& object, const QMetaMethod& signal) {
        const auto receivers = &ReceiverCount::receivers;
        return (object.*receivers)(QByteArray("2" + signal.methodSignature()).constData());
    }
};

}  // namespace

class Form1BehaviourTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsWithEmptyBoxesAndFocusInCelsius();
    void tabCyclesThroughTheBoxesAndExit();
    void shiftTabCyclesBackwards();
    void clickingALabelOrFrameKeepsTheFocus_data();
    void clickingALabelOrFrameKeepsTheFocus();
    void enterRunsTheBoxsOwnRule_data();
    void enterRunsTheBoxsOwnRule();
    void oneEnterRunsOneRule();
    void pastedBlanksOfAnyCodeAroundANumberAreBlanks_data();
    void pastedBlanksOfAnyCodeAroundANumberAreBlanks();
    void typingWithoutEnterConvertsNothing_data();
    void typingWithoutEnterConvertsNothing();
    void enterAndEscapeNeverClickExit();
    void badInputChangesNothingAndTellsTheUser_data();
    void badInputChangesNothingAndTellsTheUser();
    void failedLaterStepKeepsTheEarlierWrite();
    void programKeepsRunningAfterBadInput();
    void exitClickEndsTheProgramWithStatusZero();
    void spaceOnExitReachedByTabEndsTheProgram();
    void closingTheWindowEndsTheProgram();
    void onlyTheTwelveEventsAreBound();

private:
    EntryBox* box(const QString& name) const;
    EntryBox* box(EntryField field) const;
    QPushButton* exitButton() const;
    QString local(QString dotted) const;
    // Gives the boxes known contents, so that a later comparison can tell an untouched box from a
    // rewritten one.
    void fillWithMarkers();
    // A snapshot by object name; tests edit a copy of it to build their expectation.
    BoxTexts texts() const;
    int runEventLoop(const std::function<void()>& action, bool endExpected = true);

    std::unique_ptr<Form1> form_;
    // The system locale's decimal separator, read once before any form exists and used by local().
    QString separator_;
};

void Form1BehaviourTest::initTestCase() {
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Read from the system locale rather than assumed, because the numbers typed and expected
    // below must use the same separator as the form.
    separator_ = QLocale::system().decimalPoint();
    if (qEnvironmentVariableIsSet("EXPECTED_DECIMAL_SEPARATOR")) {
        QCOMPARE(separator_, qEnvironmentVariable("EXPECTED_DECIMAL_SEPARATOR"));
    }
}

void Form1BehaviourTest::init() {
    form_ = std::make_unique<Form1>();
    form_->show();
    QApplication::setActiveWindow(form_.get());
    // Tab order and focusWidget() mean nothing until the window is active, so a failure here stops
    // the row before it can mislead.
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void Form1BehaviourTest::cleanup() {
    // Tests check that no tip is visible after a good conversion, so one left by an earlier row
    // must not survive.
    QToolTip::hideText();
    form_.reset();
}

EntryBox* Form1BehaviourTest::box(const QString& name) const { return form_->findChild<EntryBox*>(name); }

// Looks a box up by its field; the overload above takes an object name, which suits data tables.
EntryBox* Form1BehaviourTest::box(EntryField field) const { return findBox(*form_, field); }

QPushButton* Form1BehaviourTest::exitButton() const { return form_->findChild<QPushButton*>(QStringLiteral("exit")); }

QString Form1BehaviourTest::local(QString dotted) const { return withSeparator(std::move(dotted), separator_); }

void Form1BehaviourTest::fillWithMarkers() { markAllBoxes(*form_); }

BoxTexts Form1BehaviourTest::texts() const { return boxTexts(*form_); }

// Runs the real event loop as the program does, `action` first; gives the loop's exit status,
// StillRunning when an action that must not end it left it running, or Hung when nothing ended it.
int Form1BehaviourTest::runEventLoop(const std::function<void()>& action, bool endExpected) {
    // Queued rather than called directly, since a request to quit has no effect before exec() has
    // started. The form is the context object, so the action is dropped if the form is gone.
    QTimer::singleShot(0, form_.get(), action);
    // Only a program that must go on running is given a moment to show it; one that must end is
    // waited for, since on a loaded machine its end can come later than any such moment.
    QTimer stillRunning;
    stillRunning.setSingleShot(true);
    connect(&stillRunning, &QTimer::timeout, [] { QCoreApplication::exit(StillRunning); });
    if (!endExpected) {
        // 300 ms of running on is taken as proof that the action did not end the program.
        stillRunning.start(300);
    }
    // Both timers are locals, so they stop when this function returns and cannot end a later loop.
    QTimer hung;
    hung.setSingleShot(true);
    connect(&hung, &QTimer::timeout, [] { QCoreApplication::exit(Hung); });
    // The last resort, well above the 300 ms, so it does not decide the result of a loop that is
    // merely expected to go on.
    hung.start(10000);
    return QCoreApplication::exec();
}

void Form1BehaviourTest::startsWithEmptyBoxesAndFocusInCelsius() {
    // Read before anything is typed or marked, so this covers the state the constructor and show()
    // leave behind.
    for (EntryField field : AllEntryFields) {
        QCOMPARE(box(field)->text(), QString());
    }
    QCOMPARE(QApplication::focusWidget(), box(EntryField::TxtCels));
}

void Form1BehaviourTest::tabCyclesThroughTheBoxesAndExit() {
    // Twelve stops, starting after TxtCels, where the focus begins; the last entry is TxtCels
    // again, which proves that the order closes into a cycle.
    const QStringList order{"TxtFahr",   "TxtKel",  "txtMeters", "txtCentim", "txtMillim", "txtkilogr",
                            "txtgram",   "txtpounds", "txtliter", "txtmillit", "exit",      "TxtCels"};
    for (const QString& next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
}

void Form1BehaviourTest::shiftTabCyclesBackwards() {
    // The same cycle in reverse: the first step back from TxtCels wraps round to the exit button.
    const QStringList order{"exit",      "txtmillit", "txtliter", "txtpounds", "txtgram", "txtkilogr",
                            "txtMillim", "txtCentim", "txtMeters", "TxtKel",   "TxtFahr", "TxtCels"};
    for (const QString& next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
}

void Form1BehaviourTest::clickingALabelOrFrameKeepsTheFocus_data() {
    QTest::addColumn<QString>("name");
    // txtLiters and txtMilliter belong to this list in spite of their prefix; they are other
    // objects than the entry boxes txtliter and txtmillit.
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label6", "Label7", "Label8", "kilogr", "gram",
                             "Pounds", "txtLiters", "txtMilliter", "Frame1", "Frame2", "Frame3", "Frame4"}) {
        QTest::newRow(name) << QString::fromLatin1(name);
    }
}

void Form1BehaviourTest::clickingALabelOrFrameKeepsTheFocus() {
    QFETCH(QString, name);

    fillWithMarkers();
    const BoxTexts before = texts();
    // The focus is put in a box other than the starting one, so that a click which resets it to
    // TxtCels would be noticed.
    box(EntryField::txtgram)->setFocus();
    auto* target = form_->findChild<QWidget*>(name);
    QVERIFY(target != nullptr);
    // QTest clicks the centre of a widget when given no position; this point stays by the top left
    // corner instead.
    const QPoint nearCorner(4, 4);

    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, nearCorner);
    QCOMPARE(QApplication::focusWidget(), box(EntryField::txtgram));
    // A double click reaches a widget as an event of its own, so it is checked apart from the
    // single click.
    QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, nearCorner);
    QCOMPARE(QApplication::focusWidget(), box(EntryField::txtgram));
    QCOMPARE(texts(), before);
}

void Form1BehaviourTest::enterRunsTheBoxsOwnRule_data() {
    QTest::addColumn<QString>("typed");
    // Holds the boxes of one unit group, the typed one included; the boxes of other groups are
    // expected to keep their markers.
    QTest::addColumn<BoxTexts>("group");

    // The row name doubles as the object name of the box to type in, so it must match exactly.
    QTest::newRow("TxtCels") << "100" << BoxTexts{{"TxtCels", "100"}, {"TxtFahr", "212"}, {"TxtKel", "373.15"}};
    QTest::newRow("TxtFahr") << "100"
                             << BoxTexts{{"TxtCels", "37.7777777777778"}, {"TxtFahr", "100"},
                                         {"TxtKel", "310.927777777778"}};
    // The typed 300.0 comes back as 300, because this rule rewrites its own box too.
    QTest::newRow("TxtKel") << "300.0" << BoxTexts{{"TxtCels", "26.85"}, {"TxtFahr", "80.33"}, {"TxtKel", "300"}};
    QTest::newRow("txtMeters") << "1.5"
                               << BoxTexts{{"txtMeters", "1.5"}, {"txtCentim", "150"}, {"txtMillim", "1500"}};
    QTest::newRow("txtCentim") << "25" << BoxTexts{{"txtMeters", "0.25"}, {"txtCentim", "25"}, {"txtMillim", "250"}};
    QTest::newRow("txtMillim") << "3" << BoxTexts{{"txtMeters", "0.003"}, {"txtCentim", "0.3"}, {"txtMillim", "3"}};
    QTest::newRow("txtkilogr") << "1"
                               << BoxTexts{{"txtkilogr", "1"}, {"txtgram", "1000"}, {"txtpounds", "2.20462262185"}};
    // The factors differ between rules and must not be merged: 1000 grams give 2.204622622 pounds,
    // while 1 kilogram gives 2.20462262185. Likewise 1 pound gives 0.45359237 kilograms but
    // 453.592 grams, so going through kilograms would break these rows.
    QTest::newRow("txtgram") << "1000"
                             << BoxTexts{{"txtkilogr", "1"}, {"txtgram", "1000"}, {"txtpounds", "2.204622622"}};
    QTest::newRow("txtpounds") << "1"
                               << BoxTexts{{"txtkilogr", "0.45359237"}, {"txtgram", "453.592"}, {"txtpounds", "1"}};
    QTest::newRow("txtliter") << "2.5" << BoxTexts{{"txtliter", "2.5"}, {"txtmillit", "2500"}};
    QTest::newRow("txtmillit") << "250" << BoxTexts{{"txtliter", "0.25"}, {"txtmillit", "250"}};
}

void Form1BehaviourTest::enterRunsTheBoxsOwnRule() {
    QFETCH(QString, typed);
    QFETCH(BoxTexts, group);

    fillWithMarkers();
    BoxTexts expected = texts();
    // Overwrites just the entries of the group in the snapshot; what remains are markers that must
    // come through unchanged.
    for (const auto& [name, text] : group) {
        expected[name] = local(text);
    }

    typeAndPressEnter(box(QString::fromLatin1(QTest::currentDataTag())), local(typed));

    QCOMPARE(texts(), expected);
    // A good conversion must not leave a tip behind, since a tip stands for a failure.
    QVERIFY(!QToolTip::isVisible());
}

void Form1BehaviourTest::pastedBlanksOfAnyCodeAroundANumberAreBlanks_data() {
    QTest::addColumn<QString>("pasted");
    QTest::newRow("no-break space after") << QStringLiteral("12.5\u00A0");
    QTest::newRow("narrow no-break spaces around") << QStringLiteral("\u202F12.5\u202F");
    // Mixes a wide blank before the number with a tab after it, so both ends are covered by
    // different characters.
    QTest::newRow("ideographic space and tab") << QStringLiteral("\u300012.5\t");
}

// Text copied from a page or a document, pasted as it is: the box keeps it, and it converts.
void Form1BehaviourTest::pastedBlanksOfAnyCodeAroundANumberAreBlanks() {
    QFETCH(QString, pasted);
    const QString typed = local(pasted);
    EntryBox* celsius = box(EntryField::TxtCels);
    celsius->setFocus();
    celsius->clear();
    // insert() puts the whole text in at once, as a paste does, instead of sending a key event for
    // each character.
    celsius->insert(typed);
    QTest::keyClick(celsius, Qt::Key_Return);

    // The blanks are ignored for the conversion but stay in the box: 12.5 gives 12.5 * 1.8 + 32 =
    // 54.5 and 12.5 + 273.15 = 285.65, while the Celsius text is not tidied up.
    QCOMPARE(celsius->text(), typed);
    QCOMPARE(box(EntryField::TxtFahr)->text(), local(QStringLiteral("54.5")));
    QCOMPARE(box(EntryField::TxtKel)->text(), local(QStringLiteral("285.65")));
    QVERIFY(!QToolTip::isVisible());
}

void Form1BehaviourTest::oneEnterRunsOneRule() {
    // Held by pointer because a QSignalSpy is a QObject and can be neither copied nor moved into
    // the vector.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (EntryField field : AllEntryFields) {
        spies.push_back(std::make_unique<QSignalSpy>(box(field), &EntryBox::keyPressed));
    }
    // Uses setText(), which is not a key press, so the Enter below is the one key that may be
    // counted.
    box(EntryField::TxtKel)->setText(local(QStringLiteral("300.0")));

    QTest::keyClick(box(EntryField::TxtKel), Qt::Key_Return);

    // The rule rewrites all three temperature boxes, TxtKel included; none of that is a key press.
    QCOMPARE(box(EntryField::TxtKel)->text(), QStringLiteral("300"));
    int keyPresses = 0;
    for (const auto& spy : spies) {
        keyPresses += int(spy->count());
    }
    // Counted over the spies of all fields: if a rewritten box announced its new text, the sum
    // would exceed 1 and one rule could set off another.
    QCOMPARE(keyPresses, 1);
}

void Form1BehaviourTest::typingWithoutEnterConvertsNothing_data() {
    QTest::addColumn<QString>("name");
    // Has one row for each entry field, so a field added to AllEntryFields is covered without
    // touching this table.
    for (EntryField field : AllEntryFields) {
        QTest::newRow(zolvani::fieldName(field).data()) << boxName(field);
    }
}

void Form1BehaviourTest::typingWithoutEnterConvertsNothing() {
    QFETCH(QString, name);

    fillWithMarkers();
    BoxTexts expected = texts();
    EntryBox* target = box(name);
    target->setFocus();
    target->clear();

    QTest::keyClicks(target, local(QStringLiteral("12.5x")));
    QTest::keyClick(target, Qt::Key_Backspace);
    QTest::keyClick(target, Qt::Key_Escape);
    QTest::keyClick(target, Qt::Key_Left);
    QTest::keyClicks(target, QStringLiteral("9"));

    // Backspace removes the x, Escape changes nothing, and Left puts the cursor before the 5, so
    // the 9 lands there: 12.5 becomes 12.95. The other boxes keep their markers.
    expected[name] = local(QStringLiteral("12.95"));
    QCOMPARE(texts(), expected);
}

void Form1BehaviourTest::enterAndEscapeNeverClickExit() {
    // Watches the button itself, so a click brought about by a key in some box is counted even
    // though no event loop is running for it to end.
    QSignalSpy clicks(exitButton(), &QPushButton::clicked);
    for (EntryField field : AllEntryFields) {
        EntryBox* target = box(field);
        target->setFocus();
        // Valid input, set again for each box because earlier rules have written to others of its
        // group.
        target->setText(QStringLiteral("1"));
        QTest::keyClick(target, Qt::Key_Return);
        QTest::keyClick(target, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(target, Qt::Key_Escape);
    }
    QCOMPARE(clicks.count(), 0);
    // Escape closes a dialog by default, so the window is checked as well as the button.
    QVERIFY(form_->isVisible());
}

void Form1BehaviourTest::badInputChangesNothingAndTellsTheUser_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("tip");

    const QString notANumber = QStringLiteral("Not a number: type a number such as ") + local(QStringLiteral("12.5"));
    const QString outOfRange = QStringLiteral("Out of range");
    // The separator that the locale does not use. Where the locale has a dot, the row below types
    // 2,5, which must be refused rather than read as 25 or 2.5.
    const QString otherSeparator = separator_ == QLatin1String(".") ? QStringLiteral(",") : QStringLiteral(".");
    QTest::newRow("empty Celsius") << "TxtCels" << "" << notANumber;
    QTest::newRow("letters in Fahrenheit") << "TxtFahr" << "abc" << notANumber;
    QTest::newRow("number then letters in Kelvin") << "TxtKel" << "12abc" << notANumber;
    QTest::newRow("two separators in meters") << "txtMeters" << local(QStringLiteral("1.2.3")) << notANumber;
    QTest::newRow("the other separator in centimeters") << "txtCentim" << "2" + otherSeparator + "5" << notANumber;
    QTest::newRow("lone sign in liters") << "txtliter" << "-" << notANumber;
    QTest::newRow("blank inside in milliliters") << "txtmillit" << "12 5" << notANumber;
    QTest::newRow("too large to read in grams") << "txtgram" << "1E+400" << outOfRange;
    // 1E+306 kilograms would be 1E+309 grams, beyond a double. The pounds, about 2.2E+306, would
    // fit, but no box may be written once the first result has failed.
    QTest::newRow("first result too large in kilograms") << "txtkilogr" << "1E+306" << outOfRange;
}

void Form1BehaviourTest::badInputChangesNothingAndTellsTheUser() {
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, tip);

    fillWithMarkers();
    BoxTexts expected = texts();
    // The refused text stays in the box exactly as typed, so the user can correct it.
    expected[name] = typed;

    typeAndPressEnter(box(name), typed);

    QCOMPARE(texts(), expected);
    QVERIFY(QToolTip::isVisible());
    // Compares just the beginning, because the tip may go on after it; the full text is printed
    // when the check fails.
    QVERIFY2(QToolTip::text().startsWith(tip), qPrintable(QToolTip::text()));
    QCOMPARE(QApplication::focusWidget(), box(name));

    // The tip fades out within a moment of the next key.
    QTest::keyClick(box(name), Qt::Key_Home);
    QTRY_VERIFY(!QToolTip::isVisible());
}

void Form1BehaviourTest::failedLaterStepKeepsTheEarlierWrite() {
    fillWithMarkers();
    BoxTexts expected = texts();
    // Pounds to kilograms fits in a double, pounds to grams does not.
    expected[QStringLiteral("txtpounds")] = QStringLiteral("1E+306");
    // 1E+306 pounds times 0.45359237 is 4.5359237E+305, which fits, so this write stays. Times
    // 453.592 it would be about 4.5E+308, over the limit of about 1.8E+308, so txtgram keeps its
    // marker.
    expected[QStringLiteral("txtkilogr")] = local(QStringLiteral("4.5359237E+305"));

    typeAndPressEnter(box(EntryField::txtpounds), QStringLiteral("1E+306"));

    QCOMPARE(texts(), expected);
    QVERIFY(QToolTip::text().startsWith(QStringLiteral("Out of range")));
}

void Form1BehaviourTest::programKeepsRunningAfterBadInput() {
    // Three kinds of bad input in one running loop: letters, a number too large for a double, and
    // an empty text.
    const int status = runEventLoop(
        [this] {
            typeAndPressEnter(box(EntryField::TxtCels), QStringLiteral("abc"));
            typeAndPressEnter(box(EntryField::txtgram), QStringLiteral("1E+400"));
            typeAndPressEnter(box(EntryField::TxtKel), QString());
        },
        false);
    // A status of 0 here would mean that one of the failures had ended the program.
    QCOMPARE(status, StillRunning);
    QVERIFY(form_->isVisible());

    // The form must not merely survive: a conversion still has to work in the same box that was
    // given letters.
    typeAndPressEnter(box(EntryField::TxtCels), QStringLiteral("100"));
    QCOMPARE(box(EntryField::TxtFahr)->text(), QStringLiteral("212"));
}

void Form1BehaviourTest::exitClickEndsTheProgramWithStatusZero() {
    // The boxes hold markers, so leaving is shown not to depend on their contents.
    fillWithMarkers();
    const int status = runEventLoop([this] { QTest::mouseClick(exitButton(), Qt::LeftButton); });
    // Zero also rules out the timeout, which would have given Hung.
    QCOMPARE(status, 0);
}

// Keyboard alone: Tab reaches the button, and Space, the key that presses a focused button, exits.
void Form1BehaviourTest::spaceOnExitReachedByTabEndsTheProgram() {
    fillWithMarkers();
    // The focus starts in TxtCels, and the eleventh Tab lands on the button, as in
    // tabCyclesThroughTheBoxesAndExit().
    for (int i = 0; i < 11; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), exitButton());
    const int status = runEventLoop([this] { QTest::keyClick(exitButton(), Qt::Key_Space); });
    QCOMPARE(status, 0);
}

void Form1BehaviourTest::closingTheWindowEndsTheProgram() {
    fillWithMarkers();
    const int status = runEventLoop([this] { form_->close(); });
    QCOMPARE(status, 0);
    // Checked after the loop has returned, so that the end is tied to a window that really closed.
    QVERIFY(!form_->isVisible());
}

// Walks the signals of the form and its child widgets and lists those with a connection. No test
// code may connect to the form or spy on it before the walk, since a QSignalSpy counts as a
// receiver too.
void Form1BehaviourTest::onlyTheTwelveEventsAreBound() {
    QStringList bound;
    QList<QWidget*> objects = form_->findChildren<QWidget*>();
    // findChildren() leaves out the object it is called on, so the form is added by hand.
    objects.prepend(form_.get());
    for (const QWidget* object : objects) {
        const QMetaObject* meta = object->metaObject();
        // QObject's own signals (destroyed, objectNameChanged) serve Qt's bookkeeping, not events.
        for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            // A signal with a default argument appears once more as a clone sharing its connections.
            if (method.methodType() != QMetaMethod::Signal || (method.attributes() & QMetaMethod::Cloned) != 0) {
                continue;
            }
            if (const int count = ReceiverCount::of(*object, method); count > 0) {
                // The count is part of the text, so a handler connected twice shows up as x2 and
                // fails the comparison.
                bound << QStringLiteral("%1.%2 x%3").arg(object->objectName(), method.name()).arg(count);
            }
        }
    }
    // Both lists are sorted because the order of child widgets need not be that of AllEntryFields.
    bound.sort();

    QStringList expected{QStringLiteral("exit.clicked x1")};
    for (EntryField field : AllEntryFields) {
        expected << box(field)->objectName() + QStringLiteral(".keyPressed x1");
    }
    expected.sort();
    // Joined into single strings, so that a failure prints the whole of both lists and names the
    // extra or absent binding.
    QCOMPARE(bound.join(QStringLiteral("; ")), expected.join(QStringLiteral("; ")));
}

QTEST_MAIN(Form1BehaviourTest)
#include "form1_behaviour_test.moc"
