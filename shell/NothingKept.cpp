#include "shell/NothingKept.h"

#include <QCoreApplication>
#include <QSettings>

void keepNothingOfTheRun()
{
    // Qt's file dialog names the native format itself (QSettings(UserScope, "QtProject")), so
    // no default format could stand in for it: it is the format's folders that are moved.
    // Before writing, QSettings makes the file's folder and tries a temporary file there, then
    // writes through a lock file and a temporary one. Below /dev/null, which is no folder, none
    // of them can be made, and nothing is read: neither the user's file nor the system's
    // (/etc/xdg), which would bring back another run's folders.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, QStringLiteral("/dev/null"));
    }
    // A desktop's own file dialog, which Qt would use where the desktop offers one, keeps a
    // history and recent files of its own. Qt's dialogs keep them in QSettings, as above.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}
