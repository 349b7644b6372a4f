#pragma once

#include <functional>

class Application;

// The program's entry path: answers the command line's --help and --version without a display
// (commandline::answer()), or loads the font configuration beside the display connection, makes
// the application object, creates the window set and runs the main loop until the main window
// closes. Returns the exit status. The start-up benchmark runs this same path, and watches it
// through `onStart`, which is called once the application object exists.
int runProgram(int& argc, char** argv, const std::function<void(Application&)>& onStart = {});
