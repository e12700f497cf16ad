// A stand-in for the desktop's Settings portal on the session bus that $DBUS_SESSION_BUS_ADDRESS
// names: org.freedesktop.portal.Desktop at /org/freedesktop/portal/desktop, interface
// org.freedesktop.portal.Settings, with ReadOne and Read and the signal SettingChanged. It holds
// org.freedesktop.appearance color-scheme 0 and the settings given on its command line:
//
//   test_portal [--version 1] [--contrast N] [--gnome-high-contrast true|false]
//               [--hold | --fail | --answer-after MS] [--replace]
//
//   --version 1   a portal older than ReadOne: ReadOne is an unknown method, and Read wraps the
//                 value in a second variant (as every version's Read does)
//   --contrast N  org.freedesktop.appearance contrast, an unsigned 32-bit N; none without it
//   --gnome-high-contrast B
//                 org.gnome.desktop.a11y.interface high-contrast, a boolean; none without it
//   --hold        takes reads but answers none until told to (AnswerHeldReads)
//   --fail        answers every read with org.freedesktop.DBus.Error.Failed
//   --answer-after MS
//                 answers each read MS milliseconds after it came, as a portal that is still
//                 starting its backend just after login
//   --replace     takes the name from the portal that holds it, as a desktop portal started
//                 with --replace does (every test portal lets another take its name)
//
// The tests steer it through the interface org.zolvani.TestPortal on the same object:
// Change(s namespace, s key, v value) sets a setting and emits SettingChanged;
// HeldReads() -> u says how many reads it holds; AnswerHeldReads() answers them. It writes
// "ready" on standard output once it owns its name, and runs until it is ended.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QMap>
#include <QStringList>
#include <QTimer>
#include <QVariant>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace {

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString SettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString ControlInterface = QStringLiteral("org.zolvani.TestPortal");

struct Options {
    int version = 2;
    bool hold = false;
    bool fail = false;
    int answerAfterMs = 0;
    bool replace = false;
    std::optional<uint> contrast;
    std::optional<bool> gnomeHighContrast;
};

[[noreturn]] void usage() {
    std::fputs("usage: test_portal [--version 1] [--contrast N] [--gnome-high-contrast true|false]\n"
               "                   [--hold | --fail | --answer-after MS] [--replace]\n",
               stderr);
    std::exit(2);
}

Options parse(const QStringList& arguments) {
    Options options;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& option = arguments[i];
        const auto value = [&]() -> QString {
            if (++i >= arguments.size()) {
                usage();
            }
            return arguments[i];
        };
        bool ok = true;
        if (option == QLatin1String("--version")) {
            options.version = value().toInt(&ok);
            ok = ok && (options.version == 1 || options.version == 2);
        } else if (option == QLatin1String("--contrast")) {
            options.contrast = value().toUInt(&ok);
        } else if (option == QLatin1String("--gnome-high-contrast")) {
            const QString on = value();
            ok = on == QLatin1String("true") || on == QLatin1String("false");
            options.gnomeHighContrast = on == QLatin1String("true");
        } else if (option == QLatin1String("--hold")) {
            options.hold = true;
        } else if (option == QLatin1String("--fail")) {
            options.fail = true;
        } else if (option == QLatin1String("--answer-after")) {
            options.answerAfterMs = value().toInt(&ok);
            ok = ok && options.answerAfterMs > 0;
        } else if (option == QLatin1String("--replace")) {
            options.replace = true;
        } else {
            ok = false;
        }
        if (!ok) {
            usage();
        }
    }
    return options;
}

class TestPortal : public QDBusVirtualObject {
public:
    explicit TestPortal(const Options& options) : options_(options) {
        settings_[{QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme")}] = 0u;
        if (options.contrast) {
            settings_[{QStringLiteral("org.freedesktop.appearance"), QStringLiteral("contrast")}] = *options.contrast;
        }
        if (options.gnomeHighContrast) {
            settings_[{QStringLiteral("org.gnome.desktop.a11y.interface"), QStringLiteral("high-contrast")}] =
                *options.gnomeHighContrast;
        }
    }

    QString introspect(const QString&) const override {
        return QStringLiteral(R"(<interface name="org.freedesktop.portal.Settings">
  <method name="ReadOne"><arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="v" direction="out"/></method>
  <method name="Read"><arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="v" direction="out"/></method>
  <signal name="SettingChanged"><arg type="s"/><arg type="s"/><arg type="v"/></signal>
</interface>
<interface name="org.zolvani.TestPortal">
  <method name="Change"><arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="v" direction="in"/></method>
  <method name="HeldReads"><arg type="u" direction="out"/></method>
  <method name="AnswerHeldReads"/>
</interface>)");
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        const QString& method = message.member();
        const QVariantList arguments = message.arguments();
        if (message.interface() == SettingsInterface && (method == QLatin1String("Read") ||
                                                         (method == QLatin1String("ReadOne") && options_.version >= 2))) {
            if (arguments.size() != 2) {
                return refuse(message, connection, QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"));
            }
            if (options_.hold) {
                held_.push_back(message);
            } else if (options_.answerAfterMs > 0) {
                QTimer::singleShot(options_.answerAfterMs,
                                   [this, message, connection] { answer(message, connection); });
            } else {
                answer(message, connection);
            }
            return true;
        }
        if (message.interface() == ControlInterface && method == QLatin1String("Change") && arguments.size() == 3) {
            const QString settingNamespace = arguments[0].toString();
            const QString key = arguments[1].toString();
            const QVariant value = arguments[2].value<QDBusVariant>().variant();
            settings_[{settingNamespace, key}] = value;
            QDBusMessage changed = QDBusMessage::createSignal(PortalPath, SettingsInterface, QStringLiteral("SettingChanged"));
            changed << settingNamespace << key << QVariant::fromValue(QDBusVariant(value));
            connection.send(changed);
            connection.send(message.createReply());
            return true;
        }
        if (message.interface() == ControlInterface && method == QLatin1String("HeldReads")) {
            connection.send(message.createReply(QVariant::fromValue(static_cast<uint>(held_.size()))));
            return true;
        }
        if (message.interface() == ControlInterface && method == QLatin1String("AnswerHeldReads")) {
            for (const QDBusMessage& read : std::exchange(held_, {})) {
                answer(read, connection);
            }
            connection.send(message.createReply());
            return true;
        }
        return refuse(message, connection, QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"));
    }

private:
    void answer(const QDBusMessage& read, const QDBusConnection& connection) const {
        if (options_.fail) {
            refuse(read, connection, QStringLiteral("org.freedesktop.DBus.Error.Failed"));
            return;
        }
        const auto setting = settings_.find({read.arguments()[0].toString(), read.arguments()[1].toString()});
        if (setting == settings_.end()) {
            refuse(read, connection, QStringLiteral("org.freedesktop.portal.Error.NotFound"));
            return;
        }
        QVariant value = QVariant::fromValue(QDBusVariant(*setting));
        if (read.member() == QLatin1String("Read")) {
            value = QVariant::fromValue(QDBusVariant(value));
        }
        connection.send(read.createReply(value));
    }

    static bool refuse(const QDBusMessage& message, const QDBusConnection& connection, const QString& error) {
        connection.send(message.createErrorReply(error, QStringLiteral("refused by the test portal")));
        return true;
    }

    Options options_;
    QMap<std::pair<QString, QString>, QVariant> settings_;
    std::vector<QDBusMessage> held_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const Options options = parse(QCoreApplication::arguments());
    QDBusConnection bus = QDBusConnection::sessionBus();
    TestPortal portal(options);
    const auto owned = [&bus, &options] {
        const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply = bus.interface()->registerService(
            PortalService,
            options.replace ? QDBusConnectionInterface::ReplaceExistingService
                            : QDBusConnectionInterface::DontQueueService,
            QDBusConnectionInterface::AllowReplacement);
        return reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered;
    };
    if (!bus.isConnected() || !bus.registerVirtualObject(PortalPath, &portal) || !owned()) {
        std::fprintf(stderr, "test_portal: cannot serve on the session bus: %s\n",
                     qPrintable(bus.lastError().message()));
        return 1;
    }
    std::puts("ready");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
