#include "app/WindowSet.h"
#include "platform/Application.h"

int main(int argc, char* argv[])
{
    // Declared before the application object so that the references outlive the windows.
    FormRefs forms;
    Application app(argc, argv);
    createWindowSet(app, forms);
    return app.run();
}
