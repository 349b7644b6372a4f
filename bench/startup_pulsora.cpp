// The program's own start-up, exactly as app/main.cpp runs it, with the probe watching for the
// main window's first expose.

#include "StartupProbe.h"
#include "app/WindowSet.h"
#include "platform/Application.h"
#include "platform/FontConfigPreload.h"

int main(int argc, char* argv[])
{
    const FontConfigPreload fonts;
    FormRefs forms;
    Application app(argc, argv);
    StartupProbe probe;
    createWindowSet(app, forms);
    return app.run();
}
