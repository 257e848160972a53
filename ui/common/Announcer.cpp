// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// A notification whose name is the message it carries.
class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer* announcer) : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<Announcer*>(widget())->message();
        return QAccessibleWidget::text(t);
    }
};

// The plan module carries its own copy of this class: each copy answers
// only for its own objects.
QAccessibleInterface* AnnouncerFactory(const QString& className, QObject* object)
{
    if (className != u"Announcer")
        return nullptr;
    auto* announcer = qobject_cast<Announcer*>(object);
    return announcer ? new AnnouncerAccessible(announcer) : nullptr;
}

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(&AnnouncerFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("Announcer"));
    // Nothing to see and nothing to reach with Tab: it takes no room.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
}

void Announcer::announce(const QString& message)
{
    message_ = message;
    if (!QAccessible::isActive())
        return;
    // A notification that shows up is read out; its name is the message.
    QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
    QAccessibleEvent hidden(this, QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&hidden);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
