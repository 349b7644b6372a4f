#include "app/WindowSet.h"
#include "platform/Application.h"
#include "platform/FontConfigPreload.h"

int main(int argc, char* argv[])
{
    // Declared before the application object: the references outlive the windows, and the fonts
    // load while the application object connects to the display.
    const FontConfigPreload fonts;
    FormRefs forms;
    Application app(argc, argv);
    createWindowSet(app, forms);
    return app.run();
}
