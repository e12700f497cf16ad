/*
 * Checks the window as assistive technology meets it, through Qt's accessibility interfaces. Setup
 * shows the form once and walks its tree into a hash keyed by object name; the tests then look
 * nodes up there and compare name, role, focusability and label relations. All tests share that
 * one form and hash and only read them, so the form has to outlive the last lookup.
 */
#include "entry_box.h"
#include "form1.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <memory>

using zolvani::Form1;

// What a screen reader learns of each control: the accessibility tree read from the window down.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this once before the tests and cleanupTestCase once after them. A slot ending in
    // _data fills the table for the slot of the same name, which then runs once per row.
    void initTestCase();
    void cleanupTestCase();
    void everyControlHasItsNameAndRole_data();
    void everyControlHasItsNameAndRole();
    void theTreeHoldsTheWindowItsTwentyEightControlsAndTheAnnouncer();
    void eachUnitLabelLabelsItsBox_data();
    void eachUnitLabelLabelsItsBox();

private:
    // Gives null for an unknown name, so callers check the result before they rely on a node being
    // there.
    QAccessibleInterface* interfaceOf(const QString& objectName) const;

    std::unique_ptr<Form1> form_;
    // The interfaces belong to Qt and live no longer than their objects, so these pointers are
    // good only while form_ exists.
    QHash<QString, QAccessibleInterface*> tree_;
};

namespace {

// Every interface under `root`, by the object name of its widget, reached through the tree's own
// child links as assistive technology walks it.
void collect(QAccessibleInterface* root, QHash<QString, QAccessibleInterface*>& tree) {
    // insert replaces an earlier entry with the same key, so two nodes of one name leave a single
    // entry. The root must be non-null and backed by an object, since its name is read before any
    // check.
    tree.insert(root->object()->objectName(), root);
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        QVERIFY(child != nullptr);
        // Checks the link upwards as well, since a reader moves through the tree in both
        // directions.
        QCOMPARE(child->parent(), root);
        collect(child, tree);
    }
}

}  // namespace

void AccessibilityTest::initTestCase() {
    QApplication::setStyle(QStringLiteral("Fusion"));
    form_ = std::make_unique<Form1>();
    form_->show();
    // The window must really be on screen before the tests run, because widgets not yet shown
    // would report themselves invisible and fail the state check.
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form_.get());
    QVERIFY(window != nullptr);
    collect(window, tree_);
}

// After this the pointers in tree_ dangle, so nothing may look up a node any more.
void AccessibilityTest::cleanupTestCase() { form_.reset(); }

QAccessibleInterface* AccessibilityTest::interfaceOf(const QString& objectName) const {
    return tree_.value(objectName, nullptr);
}

void AccessibilityTest::everyControlHasItsNameAndRole_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<bool>("focusable");

    // The object name becomes the row's tag, which the test uses as its lookup key. The values
    // must be streamed in the order in which the columns were added.
    auto row = [](const char* object, const char* name, QAccessible::Role role, bool focusable) {
        QTest::newRow(object) << QString::fromUtf8(name) << role << focusable;
    };
    row("Form1", "Zolvani Version 1.01", QAccessible::Window, false);
    row("Label1", "Zolvani Version 1.01", QAccessible::StaticText, false);
    // The caption's padding blanks are for the eye; the name reads plainly.
    row("exit", "Exit Program", QAccessible::Button, true);

    // A unit label and its box have the same accessible name, so rows are told apart by object
    // name and role.
    row("Frame1", "Temperature", QAccessible::Grouping, false);
    row("TxtCels", "Celsius", QAccessible::EditableText, true);
    row("TxtFahr", "Fahrenheit", QAccessible::EditableText, true);
    row("TxtKel", "Kelvin", QAccessible::EditableText, true);
    row("Label2", "Celsius", QAccessible::StaticText, false);
    row("Label3", "Fahrenheit", QAccessible::StaticText, false);
    row("Label4", "Kelvin", QAccessible::StaticText, false);

    row("Frame2", "Length", QAccessible::Grouping, false);
    row("txtMeters", "Meters", QAccessible::EditableText, true);
    row("txtCentim", "Centimeters", QAccessible::EditableText, true);
    row("txtMillim", "Millimeters", QAccessible::EditableText, true);
    row("Label8", "Meters", QAccessible::StaticText, false);
    row("Label6", "Centimeters", QAccessible::StaticText, false);
    row("Label7", "Millimeters", QAccessible::StaticText, false);

    row("Frame3", "Mass", QAccessible::Grouping, false);
    row("txtkilogr", "Kilograms", QAccessible::EditableText, true);
    row("txtgram", "Grams", QAccessible::EditableText, true);
    row("txtpounds", "Pounds", QAccessible::EditableText, true);
    row("kilogr", "Kilograms", QAccessible::StaticText, false);
    row("gram", "Grams", QAccessible::StaticText, false);
    row("Pounds", "Pounds", QAccessible::StaticText, false);

    row("Frame4", "Volume", QAccessible::Grouping, false);
    row("txtliter", "Liters", QAccessible::EditableText, true);
    row("txtmillit", "Milliliters", QAccessible::EditableText, true);
    // Despite the prefix, txtLiters and txtMilliter are the labels; the boxes are txtliter and
    // txtmillit. Lookup is case-sensitive, so the spelling matters.
    row("txtLiters", "Liters", QAccessible::StaticText, false);
    row("txtMilliter", "Milliliters", QAccessible::StaticText, false);
}

void AccessibilityTest::everyControlHasItsNameAndRole() {
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);
    QFETCH(bool, focusable);

    QAccessibleInterface* control = interfaceOf(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(control != nullptr);
    QCOMPARE(control->text(QAccessible::Name), name);
    QCOMPARE(control->role(), role);
    // The state flag is a bit-field, and the cast gives QCOMPARE two values of type bool.
    QCOMPARE(bool(control->state().focusable), focusable);
    QVERIFY(!control->state().invisible);
}

// The announcer is no widget; it is the last node under the window.
void AccessibilityTest::theTreeHoldsTheWindowItsTwentyEightControlsAndTheAnnouncer() {
    // One window, 28 controls and one announcer make 30. findChildren returns neither the form
    // itself nor the announcer, hence the 2 added in the second check.
    QCOMPARE(tree_.size(), 30);
    // A name shared by two nodes would hide one of them from the table above.
    QCOMPARE(tree_.size(), form_->findChildren<QWidget*>().size() + 2);
    QAccessibleInterface* announcer = interfaceOf(QStringLiteral("announcer"));
    QVERIFY(announcer != nullptr);
    QCOMPARE(announcer->role(), QAccessible::Notification);
    // The announcer is reported as invisible, so it could not be a row of the table above, whose
    // test demands visible nodes.
    QVERIFY(announcer->state().invisible);
}

// The tag is the object name of the box, and the column holds that of its label.
void AccessibilityTest::eachUnitLabelLabelsItsBox_data() {
    QTest::addColumn<QString>("label");
    QTest::newRow("TxtCels") << "Label2";
    QTest::newRow("TxtFahr") << "Label3";
    QTest::newRow("TxtKel") << "Label4";
    QTest::newRow("txtMeters") << "Label8";
    QTest::newRow("txtCentim") << "Label6";
    QTest::newRow("txtMillim") << "Label7";
    QTest::newRow("txtkilogr") << "kilogr";
    QTest::newRow("txtgram") << "gram";
    QTest::newRow("txtpounds") << "Pounds";
    QTest::newRow("txtliter") << "txtLiters";
    QTest::newRow("txtmillit") << "txtMilliter";
}

// Checks the pairing at both ends: the buddy set on the QLabel, and the relation that the box's
// interface reports.
void AccessibilityTest::eachUnitLabelLabelsItsBox() {
    QFETCH(QString, label);

    const QString box = QString::fromLatin1(QTest::currentDataTag());
    auto* labelWidget = form_->findChild<QLabel*>(label);
    QVERIFY(labelWidget != nullptr);
    QCOMPARE(labelWidget->buddy(), form_->findChild<zolvani::EntryBox*>(box));

    const auto labelledBy = interfaceOf(box)->relations(QAccessible::Label);
    // Exactly one label is allowed, so a box that also picked up a second one would fail here.
    QCOMPARE(labelledBy.size(), 1);
    QCOMPARE(labelledBy.front().first, interfaceOf(label));
}

// The .moc file is included after this because a Q_OBJECT class defined in a .cpp file needs its
// generated code in the same file.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
