#include "controls/Announcement.h"

#include <QAccessible>
#include <QWidget>

void announce(QWidget* control, const QString& message)
{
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
    control->setAccessibleDescription(QString());
#endif
}
