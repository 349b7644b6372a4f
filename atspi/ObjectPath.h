#pragma once

#include <QAccessible>
#include <QString>

// Where Qt's bridge serves accessible objects on the accessibility bus.
namespace atspi {

inline const QString ObjectsPath = QStringLiteral("/org/a11y/atspi/accessible");
inline const QString NullPath = QStringLiteral("/org/a11y/atspi/null");

// The path of an accessible object, as the bridge names it.
inline QString pathOf(QAccessibleInterface* accessible)
{
    if (!accessible)
        return NullPath;
    return ObjectsPath + QLatin1Char('/') + QString::number(QAccessible::uniqueId(accessible));
}

} // namespace atspi
