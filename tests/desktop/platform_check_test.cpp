/*
 * Checks how a choice of Qt platform is judged without opening a window. A table feeds requests
 * and a fixed plugin list to platformProblem() and compares the message, so those rows don't
 * depend on what the machine has installed. The other two tests call installedPlatforms() on real
 * plugin folders, which environment variables can redirect; each clears those variables first,
 * because the tests share one process and its environment.
 */
#include "platform_check.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using zolvani::PlatformRequest;

class PlatformCheckTest : public QObject {
    Q_OBJECT

private slots:
    void problemBeforeTheToolkitStarts_data();
    void problemBeforeTheToolkitStarts();
    void installedPlatformsAreReadFromQtsPluginFolder();
    void filesThatAreNoPluginsAreSkipped();
};

void PlatformCheckTest::problemBeforeTheToolkitStarts_data() {
    QTest::addColumn<QString>("platforms");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<QString>("problem");  // empty: the window may open

    const QString noDisplay = QStringLiteral("no display to open the window on: DISPLAY and WAYLAND_DISPLAY are not set");
    const QString installed = QStringLiteral("(installed: offscreen, wayland, xcb)");
    QTest::newRow("X display") << "" << ":0" << "" << "";
    QTest::newRow("Wayland compositor") << "" << "" << "wayland-0" << "";
    QTest::newRow("both") << "" << ":0" << "wayland-0" << "";
    QTest::newRow("neither") << "" << "" << "" << noDisplay;
    QTest::newRow("installed platform needs no display") << "offscreen" << "" << "" << "";
    QTest::newRow("case as Qt ignores it") << "XCB" << ":0" << "" << "";
    QTest::newRow("options after the name") << "offscreen:size=100x100" << "" << "" << "";
    QTest::newRow("one of a list installed") << "nosuchplugin;xcb" << ":0" << "" << "";
    QTest::newRow("not installed")
        << "nosuchplugin" << ":0" << "" << "QT_QPA_PLATFORM asks for the Qt platform plugin \"nosuchplugin\", which is not installed " + installed;
    // No display is set here either, yet the message is about the plugins: a missing plugin is
    // reported ahead of a missing display. Options are dropped, so "vnc:size=8x8" is named "vnc".
    QTest::newRow("none of a list installed")
        << "eglfs;vnc:size=8x8" << "" << ""
        << "QT_QPA_PLATFORM asks for the Qt platform plugin \"eglfs\" or \"vnc\", which is not installed " + installed;
}

void PlatformCheckTest::problemBeforeTheToolkitStarts() {
    QFETCH(QString, platforms);
    QFETCH(QString, display);
    QFETCH(QString, waylandDisplay);
    QFETCH(QString, problem);

    // The list is passed unsorted, while the expected message has the names in alphabetical order.
    const std::optional<QString> found = zolvani::platformProblem(
        PlatformRequest{platforms, display, waylandDisplay},
        {QStringLiteral("xcb"), QStringLiteral("wayland"), QStringLiteral("offscreen")});
    QCOMPARE(found.value_or(QString()), problem);
}

void PlatformCheckTest::installedPlatformsAreReadFromQtsPluginFolder() {
    qunsetenv("QT_PLUGIN_PATH");
    qunsetenv("QT_QPA_PLATFORM_PLUGIN_PATH");
    const QStringList names = zolvani::installedPlatforms();
    // The plugins the tests use, each named by its metadata rather than its file name.
    for (const char* name : {"offscreen", "xcb", "wayland", "wayland-egl"}) {
        QVERIFY2(names.contains(QLatin1String(name)), name);
    }
    QCOMPARE(names.count(QStringLiteral("xcb")), 1);
}

void PlatformCheckTest::filesThatAreNoPluginsAreSkipped() {
    qunsetenv("QT_PLUGIN_PATH");
    qunsetenv("QT_QPA_PLATFORM_PLUGIN_PATH");
    // Taken before the extra folder is set, so the comparison at the end shows that the broken
    // file neither adds a name nor hides one.
    const QStringList qtsOwn = zolvani::installedPlatforms();

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile broken(folder.filePath(QStringLiteral("libqbroken.so")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a plugin");
    broken.close();
    qputenv("QT_QPA_PLATFORM_PLUGIN_PATH", QFile::encodeName(folder.path()));
    QCOMPARE(zolvani::installedPlatforms(), qtsOwn);
}

// This main creates a QCoreApplication, which needs no display or platform plugin.
QTEST_GUILESS_MAIN(PlatformCheckTest)
#include "platform_check_test.moc"
