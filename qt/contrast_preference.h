#pragma once

#include "colour_scheme.h"
#include "settings_portal.h"

#include <QObject>

class QDBusConnection;

namespace zolvani {

// Whether the user has asked the desktop for higher contrast, as the Settings portal tells it:
// its key org.freedesktop.appearance contrast (1 asks for higher contrast; 0, and any other
// value, is no preference), or, where the portal has no such key, GNOME's older boolean
// org.gnome.desktop.a11y.interface high-contrast, which some portals pass on; a portal with
// neither key gives no preference. It reads the preference as it is made, and again whenever a
// portal takes the portal's name (one that starts after the window, restarts or replaces
// another), and waits for each answer as long as the portal takes; it follows every change of
// the key while the program runs. Where no answer comes (no bus, no portal, an error) the scheme
// stays as it was: Listed at first.
// It signals each time a read has come to its end.
class ContrastPreference : public QObject {
    Q_OBJECT

public:
    explicit ContrastPreference(const QDBusConnection& bus, QObject* parent = nullptr);

    // The colour scheme that the preference asks for: Listed until a portal says otherwise.
    form::ColourScheme scheme() const { return scheme_; }

signals:
    // The preference turned on or off, from the event loop.
    void schemeChanged(zolvani::form::ColourScheme scheme);
    // A read has come to its end, from the event loop: the portal gave the contrast key; or it
    // had none, and the read of GNOME's key has ended, answered or not; or there was no bus, no
    // portal, or an error. A change of scheme that it brought has been signalled before. Once for
    // the read made at the start and once for each read made as a portal took the name, except
    // for a read that a later one overtook.
    void settled();

private:
    void read();
    void contrastRead(SettingsPortal::Outcome outcome, const QVariant& value);
    void gnomeRead(SettingsPortal::Outcome outcome, const QVariant& value);
    void settingChanged(const QString& settingNamespace, const QString& key, const QVariant& value);
    void follow(bool higherContrast);
    void settle();

    SettingsPortal portal_;
    // The number of the latest read: only its answers count, since an earlier one may come from a
    // portal that has since left the name.
    quint64 latestRead_ = 0;
    // Once the portal is known to have the contrast key, GNOME's key no longer counts.
    bool portalHasContrastKey_ = false;
    form::ColourScheme scheme_ = form::ColourScheme::Listed;
};

}  // namespace zolvani
