#include "contrast_preference.h"
#include "form1.h"
#include "platform_check.h"
#include "toolkit_start.h"
#include "version_record.h"
#include "window_icon.h"

#include <QApplication>
#include <QDBusConnection>

#include <cstdio>
#include <optional>

namespace {

// The common reasons the window cannot open, told in one line before the toolkit tries.
bool platformUsable(const char* programName) {
    const zolvani::PlatformRequest request = zolvani::platformRequestFromEnvironment();
    // Reading the plugins' metadata takes a moment; only a named platform needs it.
    const QStringList installed = request.platforms.isEmpty() ? QStringList() : zolvani::installedPlatforms();
    if (const std::optional<QString> problem = zolvani::platformProblem(request, installed)) {
        std::fputs((QString::fromLatin1(programName) + QStringLiteral(": ") + *problem + QLatin1Char('\n'))
                       .toLocal8Bit()
                       .constData(),
                   stderr);
        return false;
    }
    return true;
}

}  // namespace

int main(int, char*[]) {
    char programName[] = ZOLVANI_INTERNAL_NAME;
    if (!platformUsable(programName)) {
        return 1;
    }
    // The program takes no arguments: the toolkit is given the program's name alone, so nothing on
    // the command line, a toolkit option included, changes what it does.
    int toolkitArgc = 1;
    char* toolkitArgv[] = {programName, nullptr};
    zolvani::holdToolkitMessages(programName);
    QApplication application(toolkitArgc, toolkitArgv);
    zolvani::releaseToolkitMessages();
    QApplication::setApplicationName(QStringLiteral(ZOLVANI_PRODUCT_NAME));
    QApplication::setApplicationVersion(QStringLiteral(ZOLVANI_PRODUCT_VERSION_TEXT));
    // The desktop entry's name: Wayland compositors find the window's icon through it.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZOLVANI_DESKTOP_ID));
    // Fusion paints every colour the window sets; some desktop styles paint boxes and buttons in
    // colours of their own.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setWindowIcon(zolvani::windowIcon());

    zolvani::Form1 form1;
    form1.show();
    // The desktop's answer comes later, through the event loop: until then the window shows its
    // listed colours.
    zolvani::ContrastPreference contrastPreference(QDBusConnection::sessionBus());
    QObject::connect(&contrastPreference, &zolvani::ContrastPreference::schemeChanged, &form1,
                     &zolvani::Form1::setColourScheme);
    return QApplication::exec();
}
