#include "entry_box.h"
#include "form1.h"
#include "form1_boxes.h"
#include "key_press.h"
#include "memory_field_store.h"
#include "number_text.h"

#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>

using zolvani::AllEntryFields;
using zolvani::EntryBox;
using zolvani::EntryField;
using zolvani::Form1;

namespace {

constexpr int StormEvents = 10000;
// The toolkit's caches, fonts and the tip settle within these.
constexpr int WarmUpEvents = 1000;
constexpr std::uint32_t StormSeed = 20240611;
// A leak check, not a budget: the settled window grows by well under a megabyte over the storm,
// while a leak of half a kilobyte per event would break it.
constexpr std::int64_t AllowedGrowthKiB = 4 * 1024;
constexpr qsizetype PasteLength = 1'000'000;

// AddressSanitizer holds freed memory back in quarantine, so there resident memory grows by
// design; its own leak checker looks for leaks when the process ends.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool AddressSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool AddressSanitized = true;
#else
constexpr bool AddressSanitized = false;
#endif
#else
constexpr bool AddressSanitized = false;
#endif

enum class Action { Type, Backspace, Enter, Tab, Click };

struct Choice {
    Action action;
    std::string_view characters;  // what Type types: one of these, picked at random
    unsigned weight;
};

// Mostly digits, so that many Enters convert; letters, separators of both kinds, minus signs and
// exponents, so that many fail; Backspace, Tab (which selects the next box's whole text) and
// clicks to move about.
constexpr std::array<Choice, 9> Choices{{
    {Action::Type, "0123456789", 40},
    {Action::Type, ".,", 6},
    {Action::Type, "-", 3},
    {Action::Type, "E", 3},
    {Action::Type, "abcdefghijklmnopqrstuvwxyz", 4},
    {Action::Backspace, {}, 14},
    {Action::Enter, {}, 14},
    {Action::Tab, {}, 6},
    {Action::Click, {}, 10},
}};

// The engine's raw output, unlike the standard distributions, is the same with every standard
// library, so the storm is too.
unsigned pick(std::mt19937& random, unsigned count) { return unsigned(random() % count); }

const Choice& pickChoice(std::mt19937& random) {
    unsigned total = 0;
    for (const Choice& choice : Choices) {
        total += choice.weight;
    }
    unsigned roll = pick(random, total);
    for (const Choice& choice : Choices) {
        if (roll < choice.weight) {
            return choice;
        }
        roll -= choice.weight;
    }
    return Choices.back();
}

// What a typed character does to a box's text: it replaces the selection, or goes in at the cursor.
QString afterTyping(const EntryBox& box, QString text, QChar typed) {
    if (box.hasSelectedText()) {
        return text.replace(box.selectionStart(), box.selectionLength(), typed);
    }
    return text.insert(box.cursorPosition(), typed);
}

// What Backspace does: it removes the selection, or the character before the cursor.
QString afterBackspace(const EntryBox& box, QString text) {
    if (box.hasSelectedText()) {
        return text.remove(box.selectionStart(), box.selectionLength());
    }
    return box.cursorPosition() > 0 ? text.remove(box.cursorPosition() - 1, 1) : text;
}

// True when `text` is exactly what FormatNumber writes for some finite number.
bool isFormattedNumber(const QString& text, const std::string& separator) {
    const std::string utf8 = text.toStdString();
    const zolvani::ParseResult parsed = zolvani::ParseNumber(utf8, separator);
    return parsed.ok() && zolvani::FormatNumber(parsed.value(), separator) == utf8;
}

QString tipStart(zolvani::NumberError error) {
    return error == zolvani::NumberError::NotANumber ? QStringLiteral("Not a number")
                                                     : QStringLiteral("Out of range");
}

// Some texts here are a megabyte long; a failure shows their start and length.
QString abridged(const QString& text) {
    constexpr qsizetype Shown = 40;
    return text.size() <= Shown ? text
                                : QStringLiteral("%1... (%2 characters)").arg(text.left(Shown)).arg(text.size());
}

void verifyTexts(const QWidget& form, const BoxTexts& expected, const QString& after) {
    for (const auto& [name, text] : boxTexts(form)) {
        const QString& wanted = expected.at(name);
        QVERIFY2(text == wanted, qPrintable(QStringLiteral("after %1, %2 holds \"%3\" instead of \"%4\"")
                                                .arg(after, name, abridged(text), abridged(wanted))));
    }
}

// This process's resident memory in KiB, from the kernel's status file.
std::optional<std::int64_t> residentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmRSS:")) {
            const std::size_t digits = line.find_first_of("0123456789");
            std::int64_t kib = 0;
            if (digits != std::string::npos &&
                std::from_chars(line.data() + digits, line.data() + line.size(), kib).ec == std::errc()) {
                return kib;
            }
        }
    }
    return std::nullopt;
}

// The offscreen platform says this each time a tip is shown: hundreds of times in a storm, which
// would bury any message that matters.
QtMessageHandler passOnMessage = nullptr;
void dropTipRaiseWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message != QLatin1String("This plugin does not support raise()")) {
        passOnMessage(type, context, message);
    }
}

// Every widget alive but the tip, which comes and goes with failures. A widget made per event
// and kept by a parent would never show as a leak to a leak checker, but shows here.
qsizetype widgetsBesideTheTip() {
    const QWidgetList widgets = QApplication::allWidgets();
    return std::count_if(widgets.begin(), widgets.end(),
                         [](const QWidget* widget) { return widget->windowType() != Qt::ToolTip; });
}

struct StormTally {
    int conversions = 0;
    int notANumber = 0;
    int outOfRange = 0;
};

}  // namespace

class StormTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void randomKeysAndClicksKeepEveryBoxRight();
    void megabytePasteGetsItsAnswer_data();
    void megabytePasteGetsItsAnswer();

private:
    QPushButton* exitButton() const;
    void stormEvent(std::mt19937& random, BoxTexts& expected, StormTally& tally, QString& event);
    void pressEnter(EntryBox& box, BoxTexts& expected, StormTally& tally);

    std::unique_ptr<Form1> form_;
    QString separator_;
    std::string separatorUtf8_;
};

void StormTest::initTestCase() {
    passOnMessage = qInstallMessageHandler(dropTipRaiseWarnings);
    QApplication::setStyle(QStringLiteral("Fusion"));
    separator_ = QLocale::system().decimalPoint();
    if (qEnvironmentVariableIsSet("EXPECTED_DECIMAL_SEPARATOR")) {
        QCOMPARE(separator_, qEnvironmentVariable("EXPECTED_DECIMAL_SEPARATOR"));
    }
    separatorUtf8_ = zolvani::UsableDecimalSeparator(separator_.toStdString());
}

void StormTest::init() {
    form_ = std::make_unique<Form1>();
    form_->show();
    QApplication::setActiveWindow(form_.get());
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    // A tip left over from an earlier case would pass for this case's answer.
    QTRY_VERIFY(!QToolTip::isVisible());
}

void StormTest::cleanup() {
    QToolTip::hideText();
    QApplication::clipboard()->clear();
    form_.reset();
}

QPushButton* StormTest::exitButton() const { return form_->findChild<QPushButton*>(QStringLiteral("exit")); }

// One random event: a key into whatever has the focus, as a keyboard sends it, or a click into a
// random box. `expected` follows what the event must do to the boxes; `event` says what it was.
void StormTest::stormEvent(std::mt19937& random, BoxTexts& expected, StormTally& tally, QString& event) {
    const Choice& choice = pickChoice(random);
    QWidget* focus = QApplication::focusWidget();
    auto* box = qobject_cast<EntryBox*>(focus);
    QVERIFY2(box != nullptr || focus == exitButton(), "the focus left the boxes and the Exit button");
    const QString where = focus->objectName();

    switch (choice.action) {
    case Action::Type: {
        const char typed = choice.characters[pick(random, unsigned(choice.characters.size()))];
        event = QStringLiteral("typing %1 into %2").arg(QLatin1Char(typed)).arg(where);
        if (box != nullptr) {
            expected[where] = afterTyping(*box, expected[where], QLatin1Char(typed));
        }
        QTest::keyClick(focus, typed);
        break;
    }
    case Action::Backspace:
        event = QStringLiteral("Backspace in ") + where;
        if (box != nullptr) {
            expected[where] = afterBackspace(*box, expected[where]);
        }
        QTest::keyClick(focus, Qt::Key_Backspace);
        break;
    case Action::Enter:
        event = QStringLiteral("Enter in ") + where;
        if (box != nullptr) {
            pressEnter(*box, expected, tally);
        } else {
            QTest::keyClick(focus, Qt::Key_Return);
        }
        break;
    case Action::Tab:
        event = QStringLiteral("Tab from ") + where;
        QTest::keyClick(focus, Qt::Key_Tab);
        break;
    case Action::Click: {
        EntryBox* target = findBox(*form_, AllEntryFields[pick(random, unsigned(AllEntryFields.size()))]);
        // One pick per statement: the order in which a call's arguments are worked out is the
        // compiler's, and the storm must be the same with every compiler.
        const int x = int(pick(random, unsigned(target->width())));
        const int y = int(pick(random, unsigned(target->height())));
        const QPoint point(x, y);
        event = QStringLiteral("a click into %1 at %2,%3").arg(target->objectName()).arg(point.x()).arg(point.y());
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, point);
        QVERIFY2(QApplication::focusWidget() == target,
                 qPrintable(event + QStringLiteral(" left it without the focus")));
        break;
    }
    }
}

// Enter must do to the boxes exactly what the conversion does to the same texts without a
// window; every text it changes must be a number as FormatNumber writes it, in the box's own
// group; a failure must be told in a tip.
void StormTest::pressEnter(EntryBox& box, BoxTexts& expected, StormTally& tally) {
    zolvani::MemoryFieldStore store;
    for (EntryField field : AllEntryFields) {
        store.replace(field, expected[boxName(field)].toStdString());
    }
    const zolvani::KeyPressOutcome outcome =
        zolvani::HandleKeyPress(store, box.field(), zolvani::EnterKey, separatorUtf8_);

    QTest::keyClick(&box, Qt::Key_Return);

    for (EntryField field : AllEntryFields) {
        const QString written = QString::fromStdString(store.read(field));
        QString& text = expected[boxName(field)];
        if (written != text) {
            QVERIFY2(zolvani::groupOf(field) == zolvani::groupOf(box.field()),
                     qPrintable(boxName(field) + QStringLiteral(" is outside the group")));
            QVERIFY2(isFormattedNumber(written, separatorUtf8_), qPrintable(written));
        }
        text = written;
    }
    if (outcome.failed()) {
        const zolvani::NumberError error = outcome.failure->error;
        ++(error == zolvani::NumberError::NotANumber ? tally.notANumber : tally.outOfRange);
        QVERIFY(QToolTip::isVisible());
        QVERIFY2(QToolTip::text().startsWith(tipStart(error)), qPrintable(QToolTip::text()));
    } else {
        ++tally.conversions;
    }
}

void StormTest::randomKeysAndClicksKeepEveryBoxRight() {
    QSignalSpy exitClicks(exitButton(), &QPushButton::clicked);
    std::mt19937 random(StormSeed);
    BoxTexts expected = boxTexts(*form_);
    StormTally tally;
    int events = 0;
    const qsizetype widgetsAtStart = widgetsBesideTheTip();
    const std::optional<std::int64_t> atStart = residentKiB();
    std::optional<std::int64_t> afterWarmUp;

    // Each event comes from the event loop, as the user's do, so painting, the tip's timers and
    // deferred deletions run between events as they do in the program.
    QTimer user;
    connect(&user, &QTimer::timeout, this, [&] {
        QString event;
        stormEvent(random, expected, tally, event);
        ++events;
        if (!QTest::currentTestFailed()) {
            verifyTexts(*form_, expected, QStringLiteral("event %1 (%2)").arg(events).arg(event));
        }
        if (events == WarmUpEvents) {
            afterWarmUp = residentKiB();
        }
        if (events == StormEvents || QTest::currentTestFailed()) {
            user.stop();
            QCoreApplication::exit(0);
        }
    });
    user.start(0);
    QCoreApplication::exec();
    if (QTest::currentTestFailed()) {
        return;
    }
    const std::optional<std::int64_t> atEnd = residentKiB();

    QCOMPARE(events, StormEvents);
    QCOMPARE(exitClicks.count(), 0);
    QVERIFY(form_->isVisible());
    qInfo("%d conversions, %d texts not a number, %d out of range", tally.conversions, tally.notANumber,
          tally.outOfRange);
    // The storm must have taken every path of Enter, or its silence would prove little.
    QVERIFY(tally.conversions > 0);
    QVERIFY(tally.notANumber > 0);
    QVERIFY(tally.outOfRange > 0);

    QCOMPARE(widgetsBesideTheTip(), widgetsAtStart);
    QVERIFY(atStart && afterWarmUp && atEnd);
    qInfo("resident memory: %lld KiB at the start, %lld after %d events, %lld after %d",
          static_cast<long long>(*atStart), static_cast<long long>(*afterWarmUp), WarmUpEvents,
          static_cast<long long>(*atEnd), StormEvents);
    if (!AddressSanitized) {
        QVERIFY2(*atEnd - *afterWarmUp <= AllowedGrowthKiB, "memory grew across the storm");
    }
}

void StormTest::megabytePasteGetsItsAnswer_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<BoxTexts>("converted");  // the group's texts after Enter; empty when it fails
    QTest::addColumn<QString>("tip");         // how the tip starts when Enter fails

    const QString zeros(PasteLength - 1, QLatin1Char('0'));
    QTest::newRow("letters") << "TxtCels" << QString(PasteLength, QLatin1Char('x')) << BoxTexts{}
                             << "Not a number";
    QTest::newRow("digits, beyond a double") << "txtgram" << QString(PasteLength, QLatin1Char('7')) << BoxTexts{}
                                             << "Out of range";
    // A box cut at any length would hold only zeros and convert 0.
    QTest::newRow("zeros, then 5") << "txtMeters" << zeros + QLatin1Char('5')
                                   << BoxTexts{{"txtCentim", "500"}, {"txtMillim", "5000"}} << QString();
    QTest::newRow("a fraction of a million digits")
        << "txtliter" << QLatin1Char('0') + separator_ + QString(PasteLength - 2, QLatin1Char('3'))
        << BoxTexts{{"txtmillit", "333.333333333333"}} << QString();
    // The Kelvin rule replaces the pasted megabyte with the value read back from Celsius.
    QTest::newRow("Kelvin rewrites its own box")
        << "TxtKel" << zeros.left(PasteLength - 3) + QStringLiteral("300")
        << BoxTexts{{"TxtCels", "26.85"}, {"TxtKel", "300"}, {"TxtFahr", "80.33"}} << QString();
}

void StormTest::megabytePasteGetsItsAnswer() {
    QFETCH(QString, name);
    QFETCH(QString, pasted);
    QFETCH(BoxTexts, converted);
    QFETCH(QString, tip);

    markAllBoxes(*form_);
    BoxTexts expected = boxTexts(*form_);
    expected[name] = pasted;
    for (const auto& [box, text] : converted) {
        expected[box] = withSeparator(text, separator_);
    }
    EntryBox* target = form_->findChild<EntryBox*>(name);
    target->setFocus();
    target->clear();

    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    // The box paints its megabyte line, as it does in the program before the user can press Enter.
    QCoreApplication::processEvents();
    QCOMPARE(target->text().size(), pasted.size());
    QVERIFY(target->text() == pasted);

    QTest::keyClick(target, Qt::Key_Return);
    QCoreApplication::processEvents();

    verifyTexts(*form_, expected, QStringLiteral("Enter"));
    if (tip.isEmpty()) {
        QVERIFY(!QToolTip::isVisible());
    } else {
        QVERIFY(QToolTip::isVisible());
        QVERIFY2(QToolTip::text().startsWith(tip), qPrintable(QToolTip::text()));
    }
}

QTEST_MAIN(StormTest)
#include "storm_test.moc"
