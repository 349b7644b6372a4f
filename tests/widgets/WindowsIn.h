#pragma once

#include "FilledWindows.h"
#include "app/WindowSet.h"
#include "translations/Language.h"

#include <QApplication>
#include <QLocale>
#include <QTranslator>
#include <memory>

// The program's windows in one language, as on a desktop that speaks it, with every text
// filled in as after a test and a computed weight.
struct WindowsIn {
    // The desktop's interface languages, in order of preference; the first gives the numbers.
    explicit WindowsIn(const QStringList& languages)
    {
        QLocale::setDefault(QLocale(languages.constFirst()));
        installTranslations(languages);
        windows = std::make_unique<WindowSet>(WindowSet::Splash::Skipped);
        // One question left open, for the longer caption of the Details button.
        fillEveryText(windows->forms(), {3, 2, 0, 2, 0, 1, 2, 1, -1});
    }

    ~WindowsIn()
    {
        windows.reset();
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        QLocale::setDefault(QLocale::c());
    }
    WindowsIn(const WindowsIn&) = delete;
    WindowsIn& operator=(const WindowsIn&) = delete;

    std::unique_ptr<WindowSet> windows;
};
