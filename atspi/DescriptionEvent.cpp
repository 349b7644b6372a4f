#include "atspi/DescriptionEvent.h"

#include "atspi/ObjectPath.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace atspi {

void tellDescriptionChange(QObject* control)
{
    // The bridge names its connection to the accessibility bus "a11y".
    QDBusConnection bus(QStringLiteral("a11y"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    if (!bus.isConnected() || !accessible)
        return;
    // As the bridge sends its own events: the kind of change, two numbers unused here, the new
    // value, and the application that sends it.
    QDBusArgument application;
    application.beginStructure();
    application << bus.baseService() << QDBusObjectPath(ObjectsPath + QStringLiteral("/root"));
    application.endStructure();
    QDBusMessage change = QDBusMessage::createSignal(pathOf(accessible),
                                                     QStringLiteral("org.a11y.atspi.Event.Object"),
                                                     QStringLiteral("PropertyChange"));
    change << QStringLiteral("accessible-description") << 0 << 0
           << QVariant::fromValue(QDBusVariant(accessible->text(QAccessible::Description)))
           << QVariant::fromValue(application);
    bus.send(change);
}

} // namespace atspi
