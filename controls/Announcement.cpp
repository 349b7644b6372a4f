#include "controls/Announcement.h"

#include <QAccessible>
#include <QWidget>

void announce(QWidget* control, const QString& message)
{
    // Without a screen reader there is nobody to tell, and the event would build the control's
    // accessible interface, which loads Qt's accessibility plugins the first time.
    if (!QAccessible::isActive())
        return;
#ifdef PULSORA_ACCESSIBLE_ANNOUNCEMENTS
    QAccessibleAnnouncementEvent event(control, message);
    QAccessible::updateAccessibility(&event);
#else
    // Qt sends the change of description itself.
    control->setAccessibleDescription(message);
#endif
}

void withdrawAnnouncement(QWidget* control)
{
#ifdef PULSORA_ACCESSIBLE_ANNOUNCEMENTS
    Q_UNUSED(control);
#else
    if (!control->accessibleDescription().isEmpty())
        control->setAccessibleDescription(QString());
#endif
}
