#include "atspi/SelectionBridge.h"

#include "atspi/ObjectPath.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QHash>
#include <QPointer>

namespace atspi {
namespace {

const QString SelectionInterface = QStringLiteral("org.a11y.atspi.Selection");

// The interfaces Qt's bridge lists for an accessible object, as it decides them, and Selection.
QStringList interfacesOf(QAccessibleInterface* accessible)
{
    QStringList names{QStringLiteral("org.a11y.atspi.Accessible"),
                      QStringLiteral("org.a11y.atspi.Component")};
    if (accessible->actionInterface() || accessible->valueInterface())
        names.append(QStringLiteral("org.a11y.atspi.Action"));
    if (accessible->textInterface())
        names.append(QStringLiteral("org.a11y.atspi.Text"));
    if (accessible->editableTextInterface())
        names.append(QStringLiteral("org.a11y.atspi.EditableText"));
    if (accessible->valueInterface())
        names.append(QStringLiteral("org.a11y.atspi.Value"));
    if (accessible->tableInterface())
        names.append(QStringLiteral("org.a11y.atspi.Table"));
    names.append(SelectionInterface);
    return names;
}

// An accessible object's reference: the bus name of this program and the object's path.
QVariant referenceTo(const QDBusConnection& connection, QAccessibleInterface* accessible)
{
    QDBusArgument argument;
    argument.beginStructure();
    argument << connection.baseService() << QDBusObjectPath(pathOf(accessible));
    argument.endStructure();
    return QVariant::fromValue(argument);
}

// Stands in front of Qt's bridge on the accessibility bus: answers the calls that concern the
// offered selections, and hands every other call to the bridge, unchanged. It lives on the main
// thread, as the bridge does, and so does everything it calls. Made only once assistive tools
// are connected.
class Front : public QDBusVirtualObject {
public:
    static Front& instance()
    {
        if (!made)
            made = new Front(QCoreApplication::instance());
        return *made;
    }
    static Front* existing() { return made; }

    // Learns the path of the control's accessible object, and stands in front of the bridge.
    void attach(QObject* control, SelectionProvider* provider)
    {
        if (standInFront())
            hold(control, provider->selectionHolder());
    }

    void hold(QObject* control, QAccessibleInterface* holder)
    {
        if (holder)
            m_holders.insert(QAccessible::uniqueId(holder), control);
    }

    void forget(QObject* control)
    {
        m_holders.removeIf([control](const auto& entry) { return entry.value() == control; });
    }

    QString introspect(const QString& path) const override
    {
        return m_qtBridge ? m_qtBridge->introspect(path) : QString();
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (handled(message, connection))
            return true;
        return m_qtBridge && m_qtBridge->handleMessage(message, connection);
    }

private:
    using QDBusVirtualObject::QDBusVirtualObject;

    // Whatever serves the accessible objects when the bridge is enabled, this stands in front of.
    bool standInFront()
    {
        // The bridge names its connection to the accessibility bus "a11y", and serves every
        // accessible object below one path.
        QDBusConnection bus(QStringLiteral("a11y"));
        QObject* serving = bus.objectRegisteredAt(ObjectsPath);
        if (serving == this)
            return true;
        auto* qtBridge = qobject_cast<QDBusVirtualObject*>(serving);
        if (!bus.isConnected() || !qtBridge)
            return false;
        bus.unregisterObject(ObjectsPath, QDBusConnection::UnregisterTree);
        if (!bus.registerVirtualObject(ObjectsPath, this, QDBusConnection::SubPath)) {
            bus.registerVirtualObject(ObjectsPath, qtBridge, QDBusConnection::SubPath);
            return false;
        }
        m_qtBridge = qtBridge;
        return true;
    }

    bool handled(const QDBusMessage& call, const QDBusConnection& connection);

    static inline Front* made = nullptr;
    QHash<QAccessible::Id, QObject*> m_holders;
    QPointer<QDBusVirtualObject> m_qtBridge;
};

// The controls that offer a selection. They are all made at start, before assistive tools can be
// connected, so knowing them costs no more than a table; the front is made on the activation.
class Offers : public QAccessible::ActivationObserver {
public:
    // Lives to the end of the process: the toolkit's list of observers goes away with it.
    static Offers& instance()
    {
        static auto* offers = new Offers;
        return *offers;
    }

    void add(QObject* control, SelectionProvider* provider)
    {
        m_offers.insert(control, provider);
        QObject::connect(control, &QObject::destroyed, QCoreApplication::instance(),
                         [this, control] { forget(control); });
        // Once the control is whole: it offers its selection from its constructor. Asking the
        // toolkit whether accessibility is active would start its bridge at once.
        if (m_active)
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [this, control = QPointer<QObject>(control)] {
                    if (SelectionProvider* offered = providerOf(control))
                        Front::instance().attach(control, offered);
                },
                Qt::QueuedConnection);
    }

    SelectionProvider* providerOf(QObject* control) const { return m_offers.value(control); }

    // Qt's bridge tells that it is active before it serves its objects on the bus, so the
    // controls are attached once it has.
    void accessibilityActiveChanged(bool active) override
    {
        m_active = active;
        if (!active)
            return;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [this] {
                for (auto it = m_offers.cbegin(); it != m_offers.cend(); ++it)
                    Front::instance().attach(it.key(), it.value());
            },
            Qt::QueuedConnection);
    }

private:
    Offers() { QAccessible::installActivationObserver(this); }

    void forget(QObject* control)
    {
        m_offers.remove(control);
        if (Front* front = Front::existing())
            front->forget(control);
    }

    QHash<QObject*, SelectionProvider*> m_offers;
    bool m_active = false;
};

bool Front::handled(const QDBusMessage& call, const QDBusConnection& connection)
{
    const auto id = call.path().section(QLatin1Char('/'), -1).toUInt();
    QObject* control = m_holders.value(id);
    SelectionProvider* provider = Offers::instance().providerOf(control);
    QAccessibleInterface* holder = provider ? QAccessible::accessibleInterface(id) : nullptr;
    if (!holder)
        return false;
    const QString interface = call.interface();
    const QString member = call.member();
    const QVariantList arguments = call.arguments();
    const int selected = provider->selectedRow();
    const int count = selected >= 0 ? 1 : 0;

    QVariantList reply;
    if (interface == QLatin1String("org.a11y.atspi.Accessible") &&
        member == QLatin1String("GetInterfaces")) {
        reply << interfacesOf(holder);
    } else if (interface == QLatin1String("org.freedesktop.DBus.Properties") &&
               arguments.value(0).toString() == SelectionInterface) {
        if (member == QLatin1String("Get") &&
            arguments.value(1).toString() == QLatin1String("NSelectedChildren"))
            reply << QVariant::fromValue(QDBusVariant(count));
        else if (member == QLatin1String("GetAll"))
            reply << QVariantMap{{QStringLiteral("NSelectedChildren"), count}};
        else
            return false;
    } else if (interface == SelectionInterface) {
        const int index = arguments.value(0).toInt();
        // A control's own selection is the row of its list: the list stands for it. The list
        // has single selection, and its answer can be changed but not taken away: as Qt's own
        // lists do, it takes a request to deselect or to select all or none of an existing row,
        // and keeps its selection.
        const bool onRows = holder == provider->rows();
        const bool isRow = index >= 0 && index < provider->rowCount();
        if (member == QLatin1String("GetSelectedChild")) {
            QAccessibleInterface* rows = provider->rows();
            reply << referenceTo(
                connection, index == 0 && selected >= 0 && rows ? rows->child(selected) : nullptr);
        } else if (member == QLatin1String("IsChildSelected")) {
            reply << (onRows && isRow && index == selected);
        } else if (member == QLatin1String("SelectChild")) {
            reply << (onRows && provider->selectRow(index));
        } else if (member == QLatin1String("DeselectChild")) {
            reply << (onRows && isRow);
        } else if (member == QLatin1String("DeselectSelectedChild")) {
            reply << (onRows && index == 0 && selected >= 0);
        } else if (member == QLatin1String("SelectAll") ||
                   member == QLatin1String("ClearSelection")) {
            reply << onRows;
        } else {
            return false;
        }
    } else {
        return false;
    }
    connection.send(call.createReply(reply));
    return true;
}

} // namespace

void offerSelection(QObject* control, SelectionProvider* provider)
{
    Offers::instance().add(control, provider);
}

void offerRows(QObject* control)
{
    Front* front = Front::existing();
    if (SelectionProvider* provider = Offers::instance().providerOf(control); provider && front)
        front->hold(control, provider->rows());
}

} // namespace atspi
