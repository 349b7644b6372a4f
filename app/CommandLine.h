#pragma once

#include <optional>

// The command line is read before anything of the program starts. Qt's own options (-style,
// -platform, -reverse...) are left to the application object, which takes them out itself; an
// option of the program's, or one that nobody knows, is answered at once, with no display.
namespace commandline {

// Whether the command line holds an option that is not Qt's. Reads the arguments and nothing
// else: a normal start builds nothing for them.
bool hasProgramOptions(int argc, char** argv);

// Answers --help and --version on the standard output, or names what is wrong on the standard
// error, through a parser and an application object of its own that are gone when it returns.
// Returns the exit status, or nothing when the program is to start.
std::optional<int> answer(int argc, char** argv);

} // namespace commandline
