#pragma once

#include <QDBusConnection>
#include <QDBusServiceWatcher>
// Complete, so that the bus finds the type of the slot that takes the changed value.
#include <QDBusVariant>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

namespace zolvani {

// The desktop's settings as the freedesktop Settings portal publishes them on a session bus
// (org.freedesktop.portal.Desktop, /org/freedesktop/portal/desktop, interface
// org.freedesktop.portal.Settings). Nothing here waits for the portal: a read is answered from
// the event loop whenever the portal answers, however late.
class SettingsPortal : public QObject {
    Q_OBJECT

public:
    // What a read found: the setting's value; that the portal has no such setting; or no answer,
    // where there is no bus or no portal, the portal failed, or it left the bus without answering.
    enum class Outcome { Value, NoSuchSetting, NoAnswer };
    using ReadHandler = std::function<void(Outcome outcome, const QVariant& value)>;

    // Listens to the portal's changed settings, and to who holds the portal's name, from the start.
    explicit SettingsPortal(QDBusConnection bus, QObject* parent = nullptr);

    // Reads one setting with ReadOne, or with Read on portals older than ReadOne (Read wraps the
    // value in one more variant). `handler` runs once: at once where there is no bus, otherwise
    // from the event loop, with no time limit, since a portal that is being started can take
    // seconds to answer.
    void read(const QString& settingNamespace, const QString& key, ReadHandler handler);

signals:
    // The portal's SettingChanged: a setting took a new value.
    void settingChanged(const QString& settingNamespace, const QString& key, const QVariant& value);
    // A portal took the name, where there was none or another one: its settings may differ from
    // what the last one answered, and it sends no SettingChanged for them.
    void portalChanged();

private slots:
    void settingChangedOnBus(const QString& settingNamespace, const QString& key, const QDBusVariant& value);

private:
    void call(const QString& method, const QString& settingNamespace, const QString& key, ReadHandler handler);

    QDBusConnection bus_;
    QDBusServiceWatcher owner_;
    // Set once the portal has turned ReadOne down: later reads go to Read at once.
    bool readOneUnknown_ = false;
};

}  // namespace zolvani
