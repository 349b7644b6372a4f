#pragma once

#include <QAccessible>
#include <QLatin1String>

// From the first call on, assistive tools see every Widget through an Accessible made for it.
// Qt asks the factories for a widget's interface by the class names of its meta-object, so
// Widget must declare Q_OBJECT. Safe to call more than once: the factory is installed once.
template <typename Widget, typename Accessible> void installAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(
            [](const QString& className, QObject* object) -> QAccessibleInterface* {
                if (className == QLatin1String(Widget::staticMetaObject.className()))
                    return new Accessible(static_cast<Widget*>(object));
                return nullptr;
            });
        return true;
    }();
    Q_UNUSED(installed);
}
