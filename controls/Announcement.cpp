#include "controls/Announcement.h"

#ifdef PULSORA_ATSPI_DESCRIPTION_EVENTS
#include "atspi/DescriptionEvent.h"
#endif

#include <QAccessible>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <chrono>

namespace {

#ifdef PULSORA_ACCESSIBLE_ANNOUNCEMENTS
// What changed on the screen comes first: the controls that appear send a burst of events, and
// a screen reader that receives more than it can speak drops the rest of the burst (Orca calls
// it a deluge), the message with it. Sent a moment later, the message comes on its own.
constexpr std::chrono::milliseconds AfterTheBurst{250};
// The number of the control's latest message, on the control.
constexpr char PendingProperty[] = "pulsoraAnnouncement";
#else
// The description a control had of its own (a list's unit note) while a message stands in its
// place, given back when the message is withdrawn.
constexpr char OwnDescriptionProperty[] = "pulsoraOwnDescription";
#endif

void tell(QWidget* control, const QString& message, Focus focus)
{
#ifdef PULSORA_ACCESSIBLE_ANNOUNCEMENTS
    Q_UNUSED(focus);
    QAccessibleAnnouncementEvent event(control, message);
    QAccessible::updateAccessibility(&event);
#else
    if (!control->property(OwnDescriptionProperty).isValid())
        control->setProperty(OwnDescriptionProperty, control->accessibleDescription());
    control->setAccessibleDescription(message);
#ifdef PULSORA_ATSPI_DESCRIPTION_EVENTS
    // Qt has told the change, without the text. A screen reader speaks it for the control that
    // has the focus; one the focus comes back to is read with its description then, once.
    if (focus == Focus::Stays && control->hasFocus())
        atspi::tellDescriptionChange(control);
#else
    Q_UNUSED(focus);
#endif
#endif
}

} // namespace

void announce(QWidget* control, const QString& message, Focus focus)
{
    // Without a screen reader there is nobody to tell, and the event would build the control's
    // accessible interface, which loads Qt's accessibility plugins the first time.
    if (!QAccessible::isActive())
        return;
#ifdef PULSORA_ACCESSIBLE_ANNOUNCEMENTS
    // Only the latest message of a control is told, and none once it is withdrawn.
    const int number = control->property(PendingProperty).toInt() + 1;
    control->setProperty(PendingProperty, number);
    QTimer::singleShot(AfterTheBurst, control, [control, message, number, focus] {
        if (control->property(PendingProperty).toInt() == number)
            tell(control, message, focus);
    });
#else
    // A description must be in place when the focus comes back to the control, which is when it
    // is read: it is set at once.
    tell(control, message, focus);
#endif
}

void withdrawAnnouncement(QWidget* control)
{
#ifdef PULSORA_ACCESSIBLE_ANNOUNCEMENTS
    control->setProperty(PendingProperty, control->property(PendingProperty).toInt() + 1);
#else
    const QVariant own = control->property(OwnDescriptionProperty);
    control->setProperty(OwnDescriptionProperty, QVariant());
    const QString restored = own.isValid() ? own.toString() : QString();
    if (control->accessibleDescription() != restored)
        control->setAccessibleDescription(restored);
#endif
}
