// The program's own start-up, through the program's entry path, with the probe watching for the
// main window's first expose.

#include "StartupProbe.h"
#include "app/Program.h"
#include "shell/Application.h"

int main(int argc, char* argv[])
{
    return runProgram(argc, argv, [](Application& app) { new StartupProbe(&app); });
}
