#include "accessible_roles.h"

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

QAccessibleInterface* accessibleInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(CaptionFrame::staticMetaObject.className())) {
        return new CaptionFrameAccessible(static_cast<CaptionFrame*>(object));
    }
    if (className == QLatin1String(Form1::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<Form1*>(object), QAccessible::Window);
    }
    return nullptr;
}

}  // namespace

void installAccessibleRoles() {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(accessibleInterface); });
}

}  // namespace zolvani
