#include "contrast_preference.h"

#include <QMetaType>

namespace zolvani {

namespace {

const QString AppearanceNamespace = QStringLiteral("org.freedesktop.appearance");
const QString ContrastKey = QStringLiteral("contrast");
const QString GnomeNamespace = QStringLiteral("org.gnome.desktop.a11y.interface");
const QString GnomeKey = QStringLiteral("high-contrast");

// The contrast key is an unsigned 32-bit number: 1 asks for higher contrast, 0 says there is no
// preference, and later versions of the key may bring values that this program does not know.
bool asksForHigherContrast(const QVariant& contrast) {
    return contrast.metaType() == QMetaType::fromType<uint>() && contrast.toUInt() == 1;
}

bool gnomeHighContrastOn(const QVariant& highContrast) {
    return highContrast.metaType() == QMetaType::fromType<bool>() && highContrast.toBool();
}

}  // namespace

ContrastPreference::ContrastPreference(const QDBusConnection& bus, QObject* parent) : QObject(parent), portal_(bus) {
    connect(&portal_, &SettingsPortal::settingChanged, this, &ContrastPreference::settingChanged);
    connect(&portal_, &SettingsPortal::portalChanged, this, &ContrastPreference::read);
    read();
}

void ContrastPreference::read() {
    const quint64 readNumber = ++latestRead_;
    portal_.read(AppearanceNamespace, ContrastKey,
                 [this, readNumber](SettingsPortal::Outcome outcome, const QVariant& value) {
                     if (readNumber == latestRead_) {
                         contrastRead(outcome, value);
                     }
                 });
}

void ContrastPreference::contrastRead(SettingsPortal::Outcome outcome, const QVariant& value) {
    switch (outcome) {
    case SettingsPortal::Outcome::Value:
        portalHasContrastKey_ = true;
        follow(asksForHigherContrast(value));
        settle();
        break;
    case SettingsPortal::Outcome::NoSuchSetting:
        // This portal lacks the key, whatever a portal before it had.
        portalHasContrastKey_ = false;
        portal_.read(GnomeNamespace, GnomeKey,
                     [this, readNumber = latestRead_](SettingsPortal::Outcome gnome, const QVariant& on) {
                         if (readNumber == latestRead_) {
                             gnomeRead(gnome, on);
                         }
                     });
        break;
    case SettingsPortal::Outcome::NoAnswer: settle(); break;
    }
}

void ContrastPreference::gnomeRead(SettingsPortal::Outcome outcome, const QVariant& value) {
    // The contrast key may have appeared while GNOME's was read.
    if (!portalHasContrastKey_) {
        switch (outcome) {
        case SettingsPortal::Outcome::Value: follow(gnomeHighContrastOn(value)); break;
        case SettingsPortal::Outcome::NoSuchSetting: follow(false); break;
        case SettingsPortal::Outcome::NoAnswer: break;
        }
    }
    settle();
}

void ContrastPreference::settingChanged(const QString& settingNamespace, const QString& key, const QVariant& value) {
    if (settingNamespace == AppearanceNamespace && key == ContrastKey) {
        portalHasContrastKey_ = true;
        follow(asksForHigherContrast(value));
    } else if (settingNamespace == GnomeNamespace && key == GnomeKey && !portalHasContrastKey_) {
        follow(gnomeHighContrastOn(value));
    }
}

void ContrastPreference::follow(bool higherContrast) {
    const form::ColourScheme scheme = higherContrast ? form::ColourScheme::Contrast : form::ColourScheme::Listed;
    if (scheme != scheme_) {
        scheme_ = scheme;
        emit schemeChanged(scheme_);
    }
}

// Queued: without a bus the read ends at once, inside the constructor, before anything listens.
void ContrastPreference::settle() { QMetaObject::invokeMethod(this, "settled", Qt::QueuedConnection); }

}  // namespace zolvani
