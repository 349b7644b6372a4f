#include "app/Program.h"

#include "app/DisplayCheck.h"
#include "app/FontConfigPreload.h"
#include "app/WindowSet.h"
#include "shell/Application.h"
#include "translations/Language.h"

#include <QLocale>

int runProgram(int& argc, char** argv, const std::function<void(Application&)>& onStart)
{
    FontConfigPreload fonts;
    DisplayCheck display;
    Application app(argc, argv);
    display.passed();
    installTranslations(QLocale::system().uiLanguages());
    // From here on the toolkit calls fontconfig itself, on this thread only.
    fonts.wait();
    if (onStart)
        onStart(app);
    // Declared after the application object, so the windows go before it does.
    const WindowSet windows;
    return app.run();
}
