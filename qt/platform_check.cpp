/*
 * Looks for two reasons Qt could not start, using environment variables and the plugin files on
 * disk. platformProblem judges only the values handed to it; the other two functions gather them.
 * An empty result means that neither problem was found, not that the window will open.
 */
#include "platform_check.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>

namespace zolvani {

std::optional<QString> platformProblem(const PlatformRequest& request, const QStringList& installedPlatforms) {
    if (request.platforms.isEmpty()) {
        // Qt's default platforms need an X display or a Wayland compositor to talk to.
        if (request.display.isEmpty() && request.waylandDisplay.isEmpty()) {
            return QStringLiteral("no display to open the window on: DISPLAY and WAYLAND_DISPLAY are not set");
        }
        return std::nullopt;
    }
    QStringList asked;
    for (const QString& entry : request.platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // "wayland:option" is looked up as "wayland".
        const QString name = entry.section(QLatin1Char(':'), 0, 0);
        // One installed name is enough: "wayland;xcb" passes where only xcb is installed.
        if (installedPlatforms.contains(name, Qt::CaseInsensitive)) {
            return std::nullopt;
        }
        asked << QLatin1Char('"') + name + QLatin1Char('"');
    }
    // Sorted in a copy, so the message doesn't depend on the order the folders were read in.
    QStringList installed = installedPlatforms;
    installed.sort();
    const QString installedList = installed.isEmpty() ? QStringLiteral("none") : installed.join(QStringLiteral(", "));
    // Both texts go in through one arg call, so a "%2" inside a platform name is not taken for a
    // placeholder.
    return QStringLiteral("QT_QPA_PLATFORM asks for the Qt platform plugin %1, which is not installed (installed: %2)")
        .arg(asked.join(QStringLiteral(" or ")), installedList);
}

PlatformRequest platformRequestFromEnvironment() {
    return {qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("DISPLAY"),
            qEnvironmentVariable("WAYLAND_DISPLAY")};
}

QStringList installedPlatforms() {
    // The folders Qt searches: its own override first, then "platforms" below each plugin folder.
    QStringList folders{qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH")};
    const QStringList pluginFolders = qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    for (const QString& folder : pluginFolders) {
        folders << folder + QStringLiteral("/platforms");
    }
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");

    QStringList names;
    for (const QString& folder : folders) {
        // An unset override gives an empty name, which QDir would take as the current directory.
        if (folder.isEmpty()) {
            continue;
        }
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
            const QJsonObject metaData = QPluginLoader(file.absoluteFilePath()).metaData();
            // A file that is no Qt plugin has no metadata, so it yields no keys and adds no name.
            const QJsonArray keys =
                metaData.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray();
            for (const auto& key : keys) {
                // A plugin found in several folders is listed once.
                if (!names.contains(key.toString(), Qt::CaseInsensitive)) {
                    names << key.toString();
                }
            }
        }
    }
    return names;
}

}  // namespace zolvani
