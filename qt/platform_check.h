#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace zolvani {

// What the program is told about the window system before the toolkit starts.
struct PlatformRequest {
    QString platforms;       // QT_QPA_PLATFORM: Qt platform plugins to try, ";" between them
    QString display;         // DISPLAY: the X display
    QString waylandDisplay;  // WAYLAND_DISPLAY: the Wayland compositor's socket
};

// The reason the window cannot open, for the two cases a desktop user meets: no display to show
// it on, or platform plugins asked for of which none is installed. Qt itself reacts to both with
// a long report and an abort. Platform names may carry options after a ":" and are compared
// without regard to case, as Qt compares them.
std::optional<QString> platformProblem(const PlatformRequest& request, const QStringList& installedPlatforms);

// The request as the environment makes it.
PlatformRequest platformRequestFromEnvironment();

// The names of the platform plugins in the folders where Qt looks for them, read from the
// plugins' metadata without loading them.
QStringList installedPlatforms();

}  // namespace zolvani
