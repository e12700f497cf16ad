/*
 * Keeps the latest sentence and turns each new one into accessibility events, sent once the state
 * they report is in place.
 */
#include "announcer.h"

namespace zolvani {

Announcer::Announcer(QObject* parent) : QObject(parent) { setObjectName(QStringLiteral("announcer")); }

void Announcer::announce(const form::Announcement& announcement) {
    if (announcement.kind == form::Announcement::Kind::None) {
        return;
    }
    if (shown_) {
        shown_ = false;
        notify(QAccessible::ObjectHide);
    }
    // Changed while hidden, so a reader that asks for the name on the show event gets the new
    // sentence.
    text_ = QString::fromStdString(announcement.text);
    shown_ = true;
    notify(QAccessible::ObjectShow);
}

void Announcer::notify(QAccessible::Event type) {
    QAccessibleEvent event(this, type);
    QAccessible::updateAccessibility(&event);
}

}  // namespace zolvani
