// The window following the desktop's contrast preference through the Settings portal, as the
// program wires it: on a private session bus of the test's own (dbus-daemon with
// session_bus.conf), test_portal stands in for the portal. What the window shows is read back
// from the picture that the platform shows, which only a repaint changes.
//
// The desktop palette here holds no listed colour: every channel stays clear of 0 and 255 and
// red stays above blue, where each listed colour has a channel at 0 or 255 or, silver, red equal
// to blue. No blend of the palette's colours at a glyph's edge can make a listed colour either.
#include "contrast_preference.h"
#include "entry_box.h"
#include "form1.h"
#include "form1_boxes.h"
#include "painted_colours.h"
#include "wrapping_button.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

using zolvani::ContrastPreference;
using zolvani::EntryBox;
using zolvani::EntryField;
using zolvani::Form1;
using zolvani::form::ColourScheme;

namespace {

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString Appearance = QStringLiteral("org.freedesktop.appearance");
const QString Gnome = QStringLiteral("org.gnome.desktop.a11y.interface");

// Only for failure: how long a wait may take before the test gives up on it.
constexpr int FailAfterMs = 10000;

struct DesktopTheme {
    const char* name;
    QColor window;
    QColor windowText;
    QColor base;
    QColor text;
    QColor button;
    QColor buttonText;
    QColor highlight;
    QColor highlightedText;

    QPalette palette() const {
        // The shades that styles draw edges with, from the theme's own colours.
        QPalette palette(buttonText, button, window.lighter(110), window.darker(130), window.darker(115), text, text,
                         base, window);
        palette.setColor(QPalette::WindowText, windowText);
        palette.setColor(QPalette::ButtonText, buttonText);
        palette.setColor(QPalette::Text, text);
        palette.setColor(QPalette::Highlight, highlight);
        palette.setColor(QPalette::HighlightedText, highlightedText);
        palette.setColor(QPalette::Shadow, window.darker(200));
        palette.setColor(QPalette::AlternateBase, base);
        palette.setColor(QPalette::ToolTipBase, base);
        palette.setColor(QPalette::ToolTipText, text);
        palette.setColor(QPalette::PlaceholderText, windowText.darker(150));
        palette.setColor(QPalette::Link, highlight);
        palette.setColor(QPalette::LinkVisited, highlight.darker(120));
        return palette;
    }

    QColor background(PalettePair pair) const {
        switch (pair) {
        case PalettePair::Window: return window;
        case PalettePair::Box: return base;
        case PalettePair::Button: return button;
        }
        return window;
    }
    QColor foreground(PalettePair pair) const {
        switch (pair) {
        case PalettePair::Window: return windowText;
        case PalettePair::Box: return text;
        case PalettePair::Button: return buttonText;
        }
        return windowText;
    }
};

// Two contrast themes, light text on dark and dark on light, each with three distinct pairs so
// that every painted colour tells which pair it came from.
const DesktopTheme DarkTheme{"dark",
                             QColor(24, 20, 8),
                             QColor(250, 246, 232),
                             QColor(44, 30, 12),
                             QColor(240, 236, 150),
                             QColor(64, 24, 12),
                             QColor(252, 228, 50),
                             QColor(200, 120, 30),
                             QColor(20, 16, 6)};
const DesktopTheme LightTheme{"light",
                              QColor(238, 232, 200),
                              QColor(40, 30, 10),
                              QColor(250, 246, 220),
                              QColor(70, 20, 6),
                              QColor(220, 210, 160),
                              QColor(30, 24, 8),
                              QColor(150, 60, 20),
                              QColor(250, 246, 232)};

std::vector<QColor> listedColours() {
    std::vector<QColor> listed = {fromBgr(ListedWindowBackground)};  // black, also every listed text
    for (const ControlColours& control : Form1Colours) {
        listed.push_back(fromBgr(control.listedBackground));
    }
    return listed;
}

// Whether every channel of `pixel` lies between the background's and the text's: the pixel is
// the background, the text or a blend of the two at a glyph's edge, and no third colour.
bool blendOf(QColor pixel, QColor background, QColor text) {
    const auto between = [](int value, int one, int other) {
        return value >= std::min(one, other) && value <= std::max(one, other);
    };
    return between(pixel.red(), background.red(), text.red()) &&
           between(pixel.green(), background.green(), text.green()) &&
           between(pixel.blue(), background.blue(), text.blue());
}

// The pixels of the one-pixel ring `inset` pixels inside the widget, in window pixels, that no
// later sibling covers.
std::vector<QPoint> ringOf(const QWidget& form, const QWidget* widget, const QRect& outline) {
    const QRegion visible = visibleInForm(form, widget, QRect(widget->mapTo(&form, outline.topLeft()), outline.size()));
    std::vector<QPoint> ring;
    for (int x = outline.left(); x <= outline.right(); ++x) {
        ring.emplace_back(x, outline.top());
        ring.emplace_back(x, outline.bottom());
    }
    for (int y = outline.top() + 1; y < outline.bottom(); ++y) {
        ring.emplace_back(outline.left(), y);
        ring.emplace_back(outline.right(), y);
    }
    std::vector<QPoint> shown;
    for (const QPoint& point : ring) {
        const QPoint inForm = widget->mapTo(&form, point);
        if (visible.contains(inForm)) {
            shown.push_back(inForm);
        }
    }
    return shown;
}

// Counts the portal's SettingChanged signals as they reach the bus connection that the window's
// preference listens on.
class SignalCounter : public QObject {
    Q_OBJECT

public:
    int count = 0;

public slots:
    void settingChanged(const QString&, const QString&, const QDBusVariant&) { ++count; }
};

// A setting that the portal changes while the window is open, and the scheme the window then shows.
struct Change {
    QString settingNamespace;
    QString key;
    QVariant value;
    ColourScheme expected;
};

// How the portal's name passes to a new portal while the window is open.
enum class Handover {
    StartsLater,  // no portal at first; one starts after the window has settled without it
    Restarts,     // the portal ends, and another takes its name
    Replaced,     // another portal takes the name from the one that still runs
};

}  // namespace

Q_DECLARE_METATYPE(ColourScheme)
Q_DECLARE_METATYPE(std::vector<Change>)
Q_DECLARE_METATYPE(Handover)

class DesktopContrastTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void paintsAtStart_data();
    void paintsAtStart();
    void paintsBeforeThePortalAnswers();
    void followsAPortalThatAnswersLate();
    void followsEachNewPortal_data();
    void followsEachNewPortal();
    void ignoresGnomesKeyOnceTheContrastKeyAppeared();
    void followsSettingChanges_data();
    void followsSettingChanges();
    void followsThePaletteUnderContrast();
    void keepsListedColoursWhenThePaletteChanges();
    void showsExitsFocusUnderContrast_data();
    void showsExitsFocusUnderContrast();

private:
    void startPortal(const QStringList& arguments);
    void endPortal(std::unique_ptr<QProcess>& portal);
    QDBusMessage callPortal(const QString& method, const QVariantList& arguments = {},
                            const QString& portal = PortalService);
    uint heldReads();
    bool roundTrip(const QString& portal = PortalService);
    bool settles();
    void openWindow(const QDBusConnection& bus);
    void convert(EntryField field, const QString& dotted);
    QImage shownPicture() const;
    bool shows(ColourScheme scheme, const DesktopTheme& theme) const;
    void expectListed(const QImage& picture);
    void expectContrast(const QImage& picture, const DesktopTheme& theme);

    QTemporaryDir busFolder_;
    QProcess bus_;
    QString busAddress_;
    std::optional<QDBusConnection> connection_;
    std::unique_ptr<QProcess> portal_;
    // A portal whose name another took; it runs until the test ends.
    std::unique_ptr<QProcess> replacedPortal_;
    std::unique_ptr<Form1> form_;
    std::unique_ptr<ContrastPreference> preference_;
    std::unique_ptr<QSignalSpy> settled_;
    // The scheme at each settled(), in order.
    std::vector<ColourScheme> settledOn_;
    QString separator_;
};

void DesktopContrastTest::initTestCase() {
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(DarkTheme.palette());
    separator_ = QString::fromLocal8Bit(qgetenv("EXPECTED_DECIMAL_SEPARATOR"));
    if (separator_.isEmpty()) {
        separator_ = QStringLiteral(".");
    }

    QVERIFY(busFolder_.isValid());
    const QString config = QString::fromLocal8Bit(qgetenv("SESSION_BUS_CONFIG"));
    QVERIFY2(!config.isEmpty() && !qEnvironmentVariableIsEmpty("TEST_PORTAL"), "SESSION_BUS_CONFIG and TEST_PORTAL name the bus's configuration and the test portal");
    bus_.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                                               QStringLiteral("--print-address=1"),
                                               QStringLiteral("--address=unix:dir=") + busFolder_.path()});
    QVERIFY2(bus_.waitForStarted(), "dbus-daemon did not start (Debian package dbus)");
    while (!bus_.canReadLine()) {
        QVERIFY2(bus_.waitForReadyRead(10000), qPrintable(QStringLiteral("dbus-daemon gave no address: ") + QString::fromLocal8Bit(bus_.readAllStandardError())));
    }
    busAddress_ = QString::fromUtf8(bus_.readLine()).trimmed();
    connection_ = QDBusConnection::connectToBus(busAddress_, QStringLiteral("zolvani test bus"));
    QVERIFY2(connection_->isConnected(), qPrintable(busAddress_));
}

void DesktopContrastTest::cleanupTestCase() {
    connection_.reset();
    QDBusConnection::disconnectFromBus(QStringLiteral("zolvani test bus"));
    bus_.terminate();
    bus_.waitForFinished();
}

void DesktopContrastTest::cleanup() {
    settled_.reset();
    settledOn_.clear();
    preference_.reset();
    form_.reset();
    endPortal(portal_);
    endPortal(replacedPortal_);
    QApplication::setPalette(DarkTheme.palette());
}

void DesktopContrastTest::endPortal(std::unique_ptr<QProcess>& portal) {
    if (portal != nullptr) {
        portal->terminate();
        portal->waitForFinished();
        portal.reset();
    }
}

void DesktopContrastTest::startPortal(const QStringList& arguments) {
    portal_ = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress_);
    portal_->setProcessEnvironment(environment);
    portal_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    portal_->start(QString::fromLocal8Bit(qgetenv("TEST_PORTAL")), arguments);
    QVERIFY2(portal_->waitForStarted(), "test_portal did not start");
    while (!portal_->canReadLine()) {
        QVERIFY2(portal_->waitForReadyRead(10000), "test_portal did not get ready");
    }
    QCOMPARE(portal_->readLine(), QByteArray("ready\n"));
}

// `portal`: the name that the call goes to; a portal whose name another took keeps its unique name.
QDBusMessage DesktopContrastTest::callPortal(const QString& method, const QVariantList& arguments,
                                             const QString& portal) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(portal, PortalPath, QStringLiteral("org.zolvani.TestPortal"), method);
    call.setArguments(arguments);
    return connection_->call(call);
}

uint DesktopContrastTest::heldReads() {
    const QDBusMessage reply = callPortal(QStringLiteral("HeldReads"));
    return reply.arguments().isEmpty() ? 0 : reply.arguments().constFirst().toUInt();
}

// A call to the test portal on the window's connection, answered through the event loop as the
// window's own are. The bus keeps each sender's messages in order, so once this answer has come,
// the window has handled every signal and answer that the portal sent before it.
bool DesktopContrastTest::roundTrip(const QString& portal) {
    QDBusPendingCallWatcher answer(connection_->asyncCall(QDBusMessage::createMethodCall(
        portal, PortalPath, QStringLiteral("org.zolvani.TestPortal"), QStringLiteral("HeldReads"))));
    QSignalSpy answered(&answer, &QDBusPendingCallWatcher::finished);
    return answered.wait(FailAfterMs) && !answer.isError();
}

// Whether the preference's first read comes to its end, once: by then the window has followed
// whatever the portal answered, or found that none would. A round trip to the portal, where there
// is one, then shows that the window has also handled the answers to any read it made on the way.
bool DesktopContrastTest::settles() {
    if (settled_->isEmpty() && !settled_->wait(FailAfterMs)) {
        return false;
    }
    return (portal_ == nullptr || roundTrip()) && settled_->count() == 1;
}

// As the program does: the window first, shown, then the preference, which answers later.
void DesktopContrastTest::openWindow(const QDBusConnection& bus) {
    form_ = std::make_unique<Form1>();
    form_->show();
    preference_ = std::make_unique<ContrastPreference>(bus);
    settled_ = std::make_unique<QSignalSpy>(preference_.get(), &ContrastPreference::settled);
    connect(preference_.get(), &ContrastPreference::settled, preference_.get(),
            [this] { settledOn_.push_back(preference_->scheme()); });
    connect(preference_.get(), &ContrastPreference::schemeChanged, form_.get(), &Form1::setColourScheme);
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));

    // A number in every box, one conversion in each group, so their texts are painted too.
    convert(EntryField::TxtCels, QStringLiteral("36.6"));
    QCOMPARE(findBox(*form_, EntryField::TxtFahr)->text(), withSeparator(QStringLiteral("97.88"), separator_));
    convert(EntryField::txtMeters, QStringLiteral("1"));
    convert(EntryField::txtkilogr, QStringLiteral("1"));
    convert(EntryField::txtliter, QStringLiteral("1"));
    // The focus back in the first box, where it starts, and the texts shown.
    findBox(*form_, EntryField::TxtCels)->setFocus();
    form_->repaint();
}

void DesktopContrastTest::convert(EntryField field, const QString& dotted) {
    EntryBox* box = findBox(*form_, field);
    box->setFocus();
    QTest::keyClicks(box, withSeparator(dotted, separator_));
    QTest::keyClick(box, Qt::Key_Return);
}

// What the platform shows of the window: its backing store, which only a repaint changes.
QImage DesktopContrastTest::shownPicture() const {
    return form_->screen()->grabWindow(form_->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// Whether the window's ground, in the empty area below Temperature, shows the scheme's colour.
bool DesktopContrastTest::shows(ColourScheme scheme, const DesktopTheme& theme) const {
    const QColor ground = shownPicture().pixelColor(30, 250);
    return ground == (scheme == ColourScheme::Contrast ? theme.window : fromBgr(ListedWindowBackground));
}

void DesktopContrastTest::expectListed(const QImage& picture) {
    QCOMPARE(form_->colourScheme(), ColourScheme::Listed);
    QCOMPARE(picture.pixelColor(30, 250), fromBgr(ListedWindowBackground));
    for (const ControlColours& control : Form1Colours) {
        auto* widget = form_->findChild<QWidget*>(QString::fromLatin1(control.name));
        QVERIFY2(widget != nullptr, control.name);
        const QRegion area = textArea(*form_, widget);
        const QColor background = fromBgr(control.listedBackground);
        const QColor corner = picture.pixelColor(area.boundingRect().topLeft());
        QVERIFY2(corner == background, qPrintable(QString::fromLatin1(control.name) + QStringLiteral(": background ") + corner.name()));
        const PaintedText read = readText(picture, area, background);
        QVERIFY2(closeToTextColour(read.darkest, Qt::black), qPrintable(QString::fromLatin1(control.name) + QStringLiteral(": darkest ") + read.darkest.name()));
        QVERIFY2(!read.brighterThanBackground, control.name);
    }
    auto* label2 = form_->findChild<QLabel*>(QStringLiteral("Label2"));
    for (const QPoint& point : ringOf(*form_, label2, label2->rect())) {
        QCOMPARE(picture.pixelColor(point), QColor(Qt::black));
    }
}

void DesktopContrastTest::expectContrast(const QImage& picture, const DesktopTheme& theme) {
    QCOMPARE(form_->colourScheme(), ColourScheme::Contrast);
    QCOMPARE(picture.pixelColor(30, 250), theme.window);
    for (const ControlColours& control : Form1Colours) {
        const QString name = QString::fromLatin1(control.name);
        auto* widget = form_->findChild<QWidget*>(name);
        QVERIFY2(widget != nullptr, control.name);
        const QColor background = theme.background(control.pair);
        const QColor text = theme.foreground(control.pair);

        // The control's ground, and its text in the pair's colours alone.
        const QRegion area = textArea(*form_, widget);
        const QColor corner = picture.pixelColor(area.boundingRect().topLeft());
        QVERIFY2(corner == background, qPrintable(name + QStringLiteral(": background ") + corner.name()));
        QColor closest = background;
        const auto distance = [&text](QColor pixel) {
            return std::abs(pixel.red() - text.red()) + std::abs(pixel.green() - text.green()) +
                   std::abs(pixel.blue() - text.blue());
        };
        for (const QRect& part : area) {
            for (int y = part.top(); y <= part.bottom(); ++y) {
                for (int x = part.left(); x <= part.right(); ++x) {
                    const QColor pixel = picture.pixelColor(x, y);
                    // QVERIFY2 would build its message for every pixel, failing or not.
                    if (!blendOf(pixel, background, text)) {
                        QFAIL(qPrintable(QStringLiteral("%1: %2 at %3,%4 is no blend of %5 and %6")
                                             .arg(name, pixel.name()).arg(x).arg(y).arg(background.name(), text.name())));
                    }
                    if (distance(pixel) < distance(closest)) {
                        closest = pixel;
                    }
                }
            }
        }
        QVERIFY2(closeToTextColour(closest, text), qPrintable(name + QStringLiteral(": no text, closest ") + closest.name()));

        // Edges drawn as a flat line in the text colour: the frames', around each box, around
        // Exit, and Label2's border. A frame's top edge is broken by its caption.
        std::vector<QPoint> edge;
        if (auto* frame = qobject_cast<zolvani::CaptionFrame*>(widget)) {
            const int top = QFontMetrics(frame->captionFont()).height() / 2;
            const QRect caption = textArea(*form_, frame).boundingRect();
            for (const QPoint& point : ringOf(*form_, frame, QRect(0, top, frame->width(), frame->height() - top))) {
                if (!caption.contains(point)) {
                    edge.push_back(point);
                }
            }
        } else if (control.pair != PalettePair::Window || name == QLatin1String("Label2")) {
            edge = ringOf(*form_, widget, widget->rect());
        }
        for (const QPoint& point : edge) {
            if (picture.pixelColor(point) != text) {
                QFAIL(qPrintable(QStringLiteral("%1: edge at %2,%3 is %4").arg(name).arg(point.x()).arg(point.y()).arg(picture.pixelColor(point).name())));
            }
        }
        // A box's second line: its own colour, or the text colour while it has the focus.
        if (control.pair == PalettePair::Box) {
            const QColor inner = widget->hasFocus() ? text : background;
            for (const QPoint& point : ringOf(*form_, widget, widget->rect().adjusted(1, 1, -1, -1))) {
                if (picture.pixelColor(point) != inner) {
                    QFAIL(qPrintable(name + QStringLiteral(": inner edge ") + picture.pixelColor(point).name()));
                }
            }
        }
    }

    const std::vector<QColor> listed = listedColours();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            if (std::find(listed.begin(), listed.end(), pixel) != listed.end()) {
                QFAIL(qPrintable(QStringLiteral("the listed colour %1 shows at %2,%3").arg(pixel.name()).arg(x).arg(y)));
            }
        }
    }
}

void DesktopContrastTest::paintsAtStart_data() {
    QTest::addColumn<bool>("busThere");
    QTest::addColumn<bool>("portalThere");
    QTest::addColumn<QStringList>("portalArguments");
    QTest::addColumn<bool>("contrast");

    const auto row = [](const char* name, const QStringList& arguments, bool contrast) {
        QTest::newRow(name) << true << true << arguments << contrast;
    };
    row("contrast 1", {"--contrast", "1"}, true);
    row("contrast 0", {"--contrast", "0"}, false);
    row("unknown contrast 2", {"--contrast", "2"}, false);
    row("version 1 portal, contrast 1", {"--version", "1", "--contrast", "1"}, true);
    row("version 1 portal, contrast 0", {"--version", "1", "--contrast", "0"}, false);
    row("no contrast key, GNOME's key on", {"--gnome-high-contrast", "true"}, true);
    row("no contrast key, GNOME's key off", {"--gnome-high-contrast", "false"}, false);
    row("version 1 portal, no contrast key, GNOME's key on", {"--version", "1", "--gnome-high-contrast", "true"}, true);
    row("contrast 0 outranks GNOME's key on", {"--contrast", "0", "--gnome-high-contrast", "true"}, false);
    row("neither key", {}, false);
    row("a portal that fails every read", {"--fail", "--contrast", "1"}, false);
    QTest::newRow("no portal") << true << false << QStringList() << false;
    QTest::newRow("no bus") << false << false << QStringList() << false;
}

void DesktopContrastTest::paintsAtStart() {
    QFETCH(bool, busThere);
    QFETCH(bool, portalThere);
    QFETCH(QStringList, portalArguments);
    QFETCH(bool, contrast);

    if (portalThere) {
        startPortal(portalArguments);
    }
    const QDBusConnection noBus =
        QDBusConnection::connectToBus(QStringLiteral("unix:path=") + busFolder_.filePath(QStringLiteral("no-bus")),
                                      QStringLiteral("zolvani no bus"));
    QVERIFY(!noBus.isConnected());
    openWindow(busThere ? *connection_ : noBus);
    if (QTest::currentTestFailed()) {
        return;
    }
    QVERIFY(settles());
    if (contrast) {
        QTRY_VERIFY(shows(ColourScheme::Contrast, DarkTheme));
        expectContrast(shownPicture(), DarkTheme);
    } else {
        expectListed(shownPicture());
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("zolvani no bus"));
}

// The window paints with its listed colours while the portal holds its read, and switches once
// the answer comes.
void DesktopContrastTest::paintsBeforeThePortalAnswers() {
    startPortal({"--hold", "--contrast", "1"});
    openWindow(*connection_);
    QTRY_COMPARE(heldReads(), 1u);
    const QImage whileHeld = shownPicture();
    callPortal(QStringLiteral("AnswerHeldReads"));
    expectListed(whileHeld);
    QTRY_VERIFY(shows(ColourScheme::Contrast, DarkTheme));
    expectContrast(shownPicture(), DarkTheme);
}

// Just after login a portal may take seconds to answer: the window follows its answer whenever it
// comes, and settles only then.
void DesktopContrastTest::followsAPortalThatAnswersLate() {
    startPortal({"--answer-after", "1500", "--contrast", "1"});
    openWindow(*connection_);
    QVERIFY(settles());
    QCOMPARE(preference_->scheme(), ColourScheme::Contrast);
    QTRY_VERIFY(shows(ColourScheme::Contrast, DarkTheme));
}

void DesktopContrastTest::followsEachNewPortal_data() {
    QTest::addColumn<Handover>("handover");
    QTest::addColumn<QStringList>("firstPortal");
    QTest::addColumn<QStringList>("nextPortal");
    QTest::addColumn<ColourScheme>("expected");

    constexpr ColourScheme listed = ColourScheme::Listed;
    constexpr ColourScheme contrast = ColourScheme::Contrast;
    QTest::newRow("a portal that starts after the window")
        << Handover::StartsLater << QStringList{} << QStringList{"--contrast", "1"} << contrast;
    QTest::newRow("restarts with contrast off")
        << Handover::Restarts << QStringList{"--contrast", "1"} << QStringList{"--contrast", "0"} << listed;
    // The new portal's lack of the contrast key counts, not what the one before had.
    QTest::newRow("restarts as a version 1 portal with GNOME's key alone")
        << Handover::Restarts << QStringList{"--contrast", "0"}
        << QStringList{"--version", "1", "--gnome-high-contrast", "true"} << contrast;
    QTest::newRow("restarts with neither key")
        << Handover::Restarts << QStringList{"--contrast", "1"} << QStringList{} << listed;
    QTest::newRow("a portal that never answered restarts")
        << Handover::Restarts << QStringList{"--hold", "--contrast", "0"} << QStringList{"--contrast", "1"} << contrast;
    QTest::newRow("replaced by a portal with contrast on")
        << Handover::Replaced << QStringList{"--contrast", "0"} << QStringList{"--replace", "--contrast", "1"}
        << contrast;
    QTest::newRow("replaced while it holds a read")
        << Handover::Replaced << QStringList{"--hold", "--contrast", "0"} << QStringList{"--replace", "--contrast", "1"}
        << contrast;
}

// Whenever a portal takes the name, the window reads the preference again and follows it, without
// any change of the setting; it settles on the new portal's answer.
void DesktopContrastTest::followsEachNewPortal() {
    QFETCH(Handover, handover);
    QFETCH(QStringList, firstPortal);
    QFETCH(QStringList, nextPortal);
    QFETCH(ColourScheme, expected);

    if (handover != Handover::StartsLater) {
        startPortal(firstPortal);
    }
    openWindow(*connection_);
    const bool firstHolds = firstPortal.contains(QStringLiteral("--hold"));
    const QString firstOwner = connection_->interface()->serviceOwner(PortalService);
    if (firstHolds) {
        QTRY_COMPARE(heldReads(), 1u);
    } else {
        QVERIFY(settles());
        QVERIFY(preference_->scheme() != expected);
    }

    if (handover == Handover::Restarts) {
        endPortal(portal_);
    } else if (handover == Handover::Replaced) {
        replacedPortal_ = std::move(portal_);
    }
    startPortal(nextPortal);
    // The read of a portal that ended may settle first, on what the window showed before.
    QTRY_VERIFY_WITH_TIMEOUT(!settledOn_.empty() && settledOn_.back() == expected, FailAfterMs);
    QVERIFY(roundTrip());
    QCOMPARE(preference_->scheme(), expected);
    if (handover == Handover::Replaced && firstHolds) {
        // The replaced portal still runs: its answer to the read it held comes too late to count.
        const std::size_t settledBefore = settledOn_.size();
        callPortal(QStringLiteral("AnswerHeldReads"), {}, firstOwner);
        QVERIFY(roundTrip(firstOwner));
        QCOMPARE(preference_->scheme(), expected);
        QCOMPARE(settledOn_.size(), settledBefore);
    }
    QTRY_VERIFY(shows(expected, DarkTheme));
}

// A portal without the contrast key at start: while the window reads GNOME's key instead, the
// contrast key appears, and from then on it alone counts.
void DesktopContrastTest::ignoresGnomesKeyOnceTheContrastKeyAppeared() {
    startPortal({"--hold", "--gnome-high-contrast", "true"});
    openWindow(*connection_);
    QTRY_COMPARE(heldReads(), 1u);
    callPortal(QStringLiteral("AnswerHeldReads"));  // no contrast key
    QTRY_COMPARE(heldReads(), 1u);                  // the read of GNOME's key
    callPortal(QStringLiteral("Change"), {Appearance, QStringLiteral("contrast"), QVariant::fromValue(QDBusVariant(0u))});
    callPortal(QStringLiteral("AnswerHeldReads"));  // GNOME's key on
    // That answer ends the first read, and comes after the contrast key's signal.
    QVERIFY(settles());
    expectListed(shownPicture());
}

void DesktopContrastTest::followsSettingChanges_data() {
    QTest::addColumn<QStringList>("portalArguments");
    QTest::addColumn<ColourScheme>("atStart");
    QTest::addColumn<std::vector<Change>>("changes");

    constexpr ColourScheme listed = ColourScheme::Listed;
    constexpr ColourScheme contrast = ColourScheme::Contrast;
    QTest::newRow("contrast turned on, then off")
        << QStringList{"--contrast", "0"} << listed
        << std::vector<Change>{{Appearance, "contrast", 1u, contrast}, {Appearance, "contrast", 0u, listed}};
    QTest::newRow("contrast turned to an unknown value")
        << QStringList{"--contrast", "1"} << contrast
        << std::vector<Change>{{Appearance, "contrast", 2u, listed}, {Appearance, "contrast", 1u, contrast}};
    QTest::newRow("version 1 portal, contrast turned on, then off")
        << QStringList{"--version", "1", "--contrast", "0"} << listed
        << std::vector<Change>{{Appearance, "contrast", 1u, contrast}, {Appearance, "contrast", 0u, listed}};
    QTest::newRow("GNOME's key turned on, then off")
        << QStringList{"--gnome-high-contrast", "false"} << listed
        << std::vector<Change>{{Gnome, "high-contrast", true, contrast}, {Gnome, "high-contrast", false, listed}};
    QTest::newRow("GNOME's key passes beside the contrast key")
        << QStringList{"--contrast", "0", "--gnome-high-contrast", "false"} << listed
        << std::vector<Change>{{Gnome, "high-contrast", true, listed},
                               {Appearance, "contrast", 1u, contrast},
                               {Gnome, "high-contrast", false, contrast}};
    QTest::newRow("a contrast key that appears outranks GNOME's key")
        << QStringList{"--gnome-high-contrast", "true"} << contrast
        << std::vector<Change>{{Appearance, "contrast", 0u, listed}, {Gnome, "high-contrast", true, listed}};
    QTest::newRow("other settings change nothing")
        << QStringList{"--contrast", "1"} << contrast
        << std::vector<Change>{{Appearance, "color-scheme", 1u, contrast},
                               {"org.gnome.desktop.interface", "high-contrast", false, contrast},
                               {Gnome, "contrast", 0u, contrast}};
}

// Each change repaints the window at once, from the portal's signal alone.
void DesktopContrastTest::followsSettingChanges() {
    QFETCH(QStringList, portalArguments);
    QFETCH(ColourScheme, atStart);
    QFETCH(std::vector<Change>, changes);

    startPortal(portalArguments);
    openWindow(*connection_);
    // After the window's preference, which readies the bus for slots that take a QDBusVariant.
    SignalCounter signals_;
    QVERIFY(connection_->connect(PortalService, PortalPath, QStringLiteral("org.freedesktop.portal.Settings"),
                                 QStringLiteral("SettingChanged"), &signals_,
                                 SLOT(settingChanged(QString,QString,QDBusVariant))));
    QVERIFY(settles());
    QTRY_VERIFY(shows(atStart, DarkTheme));
    QCOMPARE(form_->colourScheme(), atStart);

    for (const Change& change : changes) {
        const QString step = QStringLiteral("%1 %2 = %3").arg(change.settingNamespace, change.key, change.value.toString());
        const int before = signals_.count;
        const QDBusMessage reply = callPortal(
            QStringLiteral("Change"), {change.settingNamespace, change.key, QVariant::fromValue(QDBusVariant(change.value))});
        QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
        // The window's preference and the counter have heard the signal once a later answer has come.
        QVERIFY2(roundTrip(), qPrintable(step));
        QVERIFY2(signals_.count > before, qPrintable(step));
        QTRY_VERIFY2(shows(change.expected, DarkTheme), qPrintable(step));
        if (change.expected == ColourScheme::Contrast) {
            expectContrast(shownPicture(), DarkTheme);
        } else {
            expectListed(shownPicture());
        }
        if (QTest::currentTestFailed()) {
            qWarning("after %s", qPrintable(step));
            return;
        }
    }
    connection_->disconnect(PortalService, PortalPath, QStringLiteral("org.freedesktop.portal.Settings"),
                            QStringLiteral("SettingChanged"), &signals_, SLOT(settingChanged(QString,QString,QDBusVariant)));
}

// Under higher contrast the window shows the desktop palette as it is now.
void DesktopContrastTest::followsThePaletteUnderContrast() {
    startPortal({"--contrast", "1"});
    openWindow(*connection_);
    QTRY_VERIFY(shows(ColourScheme::Contrast, DarkTheme));
    QApplication::setPalette(LightTheme.palette());
    QTRY_VERIFY(shows(ColourScheme::Contrast, LightTheme));
    expectContrast(shownPicture(), LightTheme);
    QApplication::setPalette(DarkTheme.palette());
    QTRY_VERIFY(shows(ColourScheme::Contrast, DarkTheme));
    expectContrast(shownPicture(), DarkTheme);
}

void DesktopContrastTest::keepsListedColoursWhenThePaletteChanges() {
    startPortal({"--contrast", "0"});
    openWindow(*connection_);
    QVERIFY(settles());
    QApplication::setPalette(LightTheme.palette());
    // Every widget has heard of the change by now: the window as it paints from here on.
    form_->repaint();
    expectListed(shownPicture());
}

void DesktopContrastTest::showsExitsFocusUnderContrast_data() {
    QTest::addColumn<bool>("exitHasFocus");
    QTest::newRow("Exit focused by the mouse") << true;
    QTest::newRow("Exit without the focus") << false;
}

// Under higher contrast Exit shows its focus whenever it has it, also before any key has moved
// the focus: a dotted line in its text colour inside its edge.
void DesktopContrastTest::showsExitsFocusUnderContrast() {
    QFETCH(bool, exitHasFocus);

    startPortal({"--contrast", "1"});
    openWindow(*connection_);
    QTRY_VERIFY(shows(ColourScheme::Contrast, DarkTheme));
    auto* exit = form_->findChild<zolvani::WrappingButton*>(QStringLiteral("exit"));
    QVERIFY(exit != nullptr);
    if (exitHasFocus) {
        exit->setFocus(Qt::MouseFocusReason);
    }
    QVERIFY(!form_->testAttribute(Qt::WA_KeyboardFocusChange));
    QCOMPARE(exit->hasFocus(), exitHasFocus);
    // The focus line runs 3 pixels inside the edge; its top left corner is always drawn. Exit
    // repaints as it takes the focus; without it, it shows as the switch to higher contrast painted it.
    const QPoint corner = exit->mapTo(form_.get(), QPoint(3, 3));
    QTRY_COMPARE_WITH_TIMEOUT(shownPicture().pixelColor(corner), exitHasFocus ? DarkTheme.buttonText : DarkTheme.button,
                              FailAfterMs);
    const QImage picture = shownPicture();
    QCOMPARE(picture.pixelColor(corner), exitHasFocus ? DarkTheme.buttonText : DarkTheme.button);
    int dots = 0;
    for (int x = 3; x < exit->width() - 3; ++x) {
        dots += picture.pixelColor(exit->mapTo(form_.get(), QPoint(x, 3))) == DarkTheme.buttonText ? 1 : 0;
    }
    QCOMPARE(dots > 0, exitHasFocus);
}

QTEST_MAIN(DesktopContrastTest)
#include "desktop_contrast_test.moc"
