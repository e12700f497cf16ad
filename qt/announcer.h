#pragma once

#include "announcement.h"

#include <QAccessible>
#include <QObject>
#include <QString>

namespace zolvani {

// Tells a screen reader what an Enter in a box did: the values written, or why it failed.
// Qt 6.4 has no announcement event, and Orca 43 speaks no text change in a box without the
// focus; what Orca does speak is an object of role Notification as it is shown, with its name.
// So the announcer is such an object (its accessible interface is in accessible_roles.cpp), but
// no widget: nothing to see, click or reach with Tab. Each announcement hides it, if it was
// shown, and shows it again with the new sentence, so the same sentence twice is said twice.
class Announcer : public QObject {
    Q_OBJECT

public:
    explicit Announcer(QObject* parent);

    // Says nothing for Kind::None.
    void announce(const form::Announcement& announcement);

    const QString& text() const { return text_; }
    bool isShown() const { return shown_; }

private:
    void notify(QAccessible::Event event);

    QString text_;
    bool shown_ = false;
};

}  // namespace zolvani
