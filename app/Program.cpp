#include "app/Program.h"

#include "BuildSettings.h"
#include "app/CommandLine.h"
#include "app/DisplayCheck.h"
#include "app/FontConfigPreload.h"
#include "app/WindowSet.h"
#include "shell/Application.h"
#include "translations/Language.h"

#include <QCoreApplication>
#include <QLocale>
#include <optional>

int runProgram(int& argc, char** argv, const std::function<void(Application&)>& onStart)
{
    QCoreApplication::setApplicationVersion(QString::fromLatin1(build::Version));
    // Before the display is looked for: --help and --version need none.
    if (commandline::hasProgramOptions(argc, argv)) {
        if (const std::optional<int> status = commandline::answer(argc, argv))
            return *status;
    }
    FontConfigPreload fonts;
    DisplayCheck display;
    Application app(argc, argv, [&fonts] { fonts.wait(); });
    display.passed();
    installTranslations(QLocale::system().uiLanguages());
    if (onStart)
        onStart(app);
    // Declared after the application object, so the windows go before it does.
    const WindowSet windows;
    return app.run();
}
