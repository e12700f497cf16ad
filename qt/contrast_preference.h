#pragma once

#include "colour_scheme.h"
#include "settings_portal.h"

#include <QObject>

class QDBusConnection;

namespace zolvani {

// Whether the user has asked the desktop for higher contrast, as the Settings portal tells it:
// its key org.freedesktop.appearance contrast (1 asks for higher contrast; 0, and any other
// value, is no preference), or, where the portal has no such key, GNOME's older boolean
// org.gnome.desktop.a11y.interface high-contrast, which some portals pass on. It asks once, as
// it is made, and gives up after a second; then it follows every change of the key while the
// program runs. No bus, no portal, an error or no answer all mean no preference.
// It signals when the first answer, or the silence that stands for one, is known.
class ContrastPreference : public QObject {
    Q_OBJECT

public:
    explicit ContrastPreference(const QDBusConnection& bus, QObject* parent = nullptr);

    // The colour scheme that the preference asks for: Listed until the portal says otherwise.
    form::ColourScheme scheme() const { return scheme_; }

signals:
    // The preference turned on or off, from the event loop.
    void schemeChanged(zolvani::form::ColourScheme scheme);
    // The first read has come to its end, once, from the event loop: the portal gave the contrast
    // key; or it had none, and the read of GNOME's key has ended, answered or not; or there was no
    // bus, no answer or an error, or the second passed. A change of scheme that it brought has been
    // signalled before.
    void settled();

private:
    void contrastRead(SettingsPortal::Outcome outcome, const QVariant& value);
    void settingChanged(const QString& settingNamespace, const QString& key, const QVariant& value);
    void follow(bool higherContrast);
    void settle();

    SettingsPortal portal_;
    QDeadlineTimer answerDeadline_;
    // Once the portal is known to have the contrast key, GNOME's key no longer counts.
    bool portalHasContrastKey_ = false;
    form::ColourScheme scheme_ = form::ColourScheme::Listed;
};

}  // namespace zolvani
