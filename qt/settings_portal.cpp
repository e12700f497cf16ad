#include "settings_portal.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>

#include <limits>
#include <utility>

namespace zolvani {

namespace {

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString SettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString ReadOne = QStringLiteral("ReadOne");
const QString Read = QStringLiteral("Read");
// What a portal without ReadOne answers to it, and what a portal answers for a setting it lacks.
const QString UnknownMethod = QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod");
const QString NotFound = QStringLiteral("org.freedesktop.portal.Error.NotFound");
// libdbus's DBUS_TIMEOUT_INFINITE. A portal that leaves the bus ends its calls with an error.
constexpr int NoTimeout = std::numeric_limits<int>::max();

QVariant unwrapped(const QVariant& value) {
    return value.metaType() == QMetaType::fromType<QDBusVariant>() ? value.value<QDBusVariant>().variant() : value;
}

}  // namespace

SettingsPortal::SettingsPortal(QDBusConnection bus, QObject* parent) : QObject(parent), bus_(std::move(bus)) {
    if (bus_.isConnected()) {
        // The bus takes a slot only where it knows the types of its arguments, by the ids that
        // QMetaType hands out as a type is first registered: without this, the connection fails
        // unless something else has happened to register QDBusVariant first.
        qRegisterMetaType<QDBusVariant>();
        bus_.connect(PortalService, PortalPath, SettingsInterface, QStringLiteral("SettingChanged"), this,
                     SLOT(settingChangedOnBus(QString,QString,QDBusVariant)));
        owner_.setConnection(bus_);
        owner_.setWatchMode(QDBusServiceWatcher::WatchForOwnerChange);
        owner_.addWatchedService(PortalService);
        connect(&owner_, &QDBusServiceWatcher::serviceOwnerChanged, this,
                [this](const QString&, const QString&, const QString& newOwner) {
                    if (!newOwner.isEmpty()) {
                        emit portalChanged();
                    }
                });
    }
}

void SettingsPortal::read(const QString& settingNamespace, const QString& key, ReadHandler handler) {
    call(readOneUnknown_ ? Read : ReadOne, settingNamespace, key, std::move(handler));
}

void SettingsPortal::call(const QString& method, const QString& settingNamespace, const QString& key,
                          ReadHandler handler) {
    if (!bus_.isConnected()) {
        handler(Outcome::NoAnswer, {});
        return;
    }
    QDBusMessage message = QDBusMessage::createMethodCall(PortalService, PortalPath, SettingsInterface, method);
    message << settingNamespace << key;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(message, NoTimeout), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, method, settingNamespace, key, handler = std::move(handler)](QDBusPendingCallWatcher* call) {
                call->deleteLater();
                const QDBusMessage reply = call->reply();
                if (reply.type() == QDBusMessage::ReplyMessage && reply.arguments().size() == 1) {
                    const QVariant value = unwrapped(reply.arguments().constFirst());
                    handler(Outcome::Value, method == Read ? unwrapped(value) : value);
                } else if (method == ReadOne && reply.errorName() == UnknownMethod) {
                    readOneUnknown_ = true;
                    this->call(Read, settingNamespace, key, handler);
                } else if (reply.errorName() == NotFound) {
                    handler(Outcome::NoSuchSetting, {});
                } else {
                    handler(Outcome::NoAnswer, {});
                }
            });
}

void SettingsPortal::settingChangedOnBus(const QString& settingNamespace, const QString& key,
                                         const QDBusVariant& value) {
    emit settingChanged(settingNamespace, key, value.variant());
}

}  // namespace zolvani
