/*
 * Gives Qt an accessible interface for objects of three classes. A factory, registered once per
 * process, matches the class name Qt passes against their meta-objects and makes the wrapper for
 * it. The wrappers store nothing of their own: they read the caption, the sentence and the shown
 * state from the live object at each query. The window's child count, child lookup and reverse
 * lookup must agree on where the announcer stands, so they change together.
 */
#include "accessible_roles.h"

#include "announcer.h"
#include "caption_frame.h"
#include "form1.h"

#include <QAccessibleWidget>

#include <mutex>

namespace zolvani {

namespace {

class CaptionFrameAccessible : public QAccessibleWidget {
public:
    explicit CaptionFrameAccessible(CaptionFrame* frame) : QAccessibleWidget(frame, QAccessible::Grouping) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return static_cast<const CaptionFrame*>(widget())->caption();
        }
        return QAccessibleWidget::text(kind);
    }
};

// The window's children as a widget's, and its announcer after them, so that assistive technology
// finds the announcer in the tree under the window, as it finds the controls.
class Form1Accessible : public QAccessibleWidget {
public:
    explicit Form1Accessible(Form1* form) : QAccessibleWidget(form, QAccessible::Window) {}

    int childCount() const override { return QAccessibleWidget::childCount() + 1; }

    QAccessibleInterface* child(int index) const override {
        // The announcer sits one past the base class's children: with 5 of those, childCount()
        // gives 6 and index 5 is the announcer. The base count is called by name because the
        // override already includes the extra one.
        if (index == QAccessibleWidget::childCount()) {
            return QAccessible::queryAccessibleInterface(static_cast<const Form1*>(widget())->announcer());
        }
        return QAccessibleWidget::child(index);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        // The base class searches child widgets alone and would answer -1 for the announcer, which
        // is no widget; a null child still goes to it.
        if (child != nullptr && child->object() == static_cast<const Form1*>(widget())->announcer()) {
            return QAccessibleWidget::childCount();
        }
        return QAccessibleWidget::indexOfChild(child);
    }
};

// A notification, named by its sentence, showing only once it has announced something. It has
// no place on the screen and takes no focus.
class AnnouncerAccessible : public QAccessibleObject {
public:
    explicit AnnouncerAccessible(Announcer* announcer) : QAccessibleObject(announcer) {}

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(object()->parent()); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Notification; }

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? announcer()->text() : QString();
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !announcer()->isShown();
        return state;
    }

private:
    const Announcer* announcer() const { return static_cast<const Announcer*>(object()); }
};

QAccessibleInterface* accessibleInterface(const QString& className, QObject* object) {
    // Qt asks with the object's own class name first, then with its base classes' names until a
    // factory answers, so a null result leaves other widgets to Qt's own interfaces.
    if (className == QLatin1String(CaptionFrame::staticMetaObject.className())) {
        return new CaptionFrameAccessible(static_cast<CaptionFrame*>(object));
    }
    if (className == QLatin1String(Form1::staticMetaObject.className())) {
        return new Form1Accessible(static_cast<Form1*>(object));
    }
    if (className == QLatin1String(Announcer::staticMetaObject.className())) {
        return new AnnouncerAccessible(static_cast<Announcer*>(object));
    }
    return nullptr;
}

}  // namespace

void installAccessibleRoles() {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(accessibleInterface); });
}

}  // namespace zolvani
