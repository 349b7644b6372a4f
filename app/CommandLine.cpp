#include "app/CommandLine.h"

#include "translations/Language.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

// The texts of the command line, translated with the program's.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

struct QtOption {
    std::string_view name;
    bool takesValue;
};

// The options that Qt's application objects and its X11 platform plugin take out of the command
// line, the same on Qt 6.4 and 6.8. Qt reads each with one leading dash or two, and takes the
// argument after one that has a value, whatever it is: "-style --help" asks for a style.
constexpr QtOption QtOptions[] = {
    // QCoreApplication
    {"qmljsdebugger", true},
    // QGuiApplication; -geometry, -title and -icon on X11 only.
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"geometry", true},
    {"qwindowtitle", true},
    {"title", true},
    {"qwindowicon", true},
    {"icon", true},
    {"reverse", false},
    {"session", true},
    {"testability", false},
    {"style", true},
    // QApplication
    {"stylesheet", true},
    {"widgetcount", false},
    {"qdevel", false},
    {"qdebug", false},
    // The X11 platform plugin.
    {"display", true},
    {"name", true},
    {"visual", true},
    {"nograb", false},
    {"dograb", false},
};

bool isOption(std::string_view argument)
{
    return argument.size() > 1 && argument.front() == '-';
}

// The end of the options: what follows is an argument even if it begins with a dash.
bool endsOptions(std::string_view argument)
{
    return argument == "--";
}

// Qt's option that an argument is, with its value or without ("-style", "--style=fusion"), or
// null.
const QtOption* qtOption(std::string_view argument)
{
    if (!isOption(argument) || endsOptions(argument))
        return nullptr;
    argument.remove_prefix(argument[1] == '-' ? 2 : 1);
    const bool valueGiven = argument.find('=') != std::string_view::npos;
    argument = argument.substr(0, argument.find('='));
    for (const QtOption& option : QtOptions) {
        if (option.name == argument && (option.takesValue || !valueGiven))
            return &option;
    }
    return nullptr;
}

// Calls `visit` with the index of each argument that Qt leaves to the program, and whether it
// comes after the end of the options.
template <class Visit> void forEachProgramArgument(int argc, char** argv, Visit visit)
{
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (!optionsEnded) {
            if (const QtOption* option = qtOption(argument)) {
                if (option->takesValue && argument.find('=') == std::string_view::npos)
                    ++i;
                continue;
            }
        }
        visit(i, optionsEnded);
        optionsEnded = optionsEnded || endsOptions(argument);
    }
}

void print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

} // namespace

namespace commandline {

bool hasProgramOptions(int argc, char** argv)
{
    bool found = false;
    forEachProgramArgument(argc, argv, [&](int i, bool optionsEnded) {
        const std::string_view argument(argv[i]);
        found = found || (!optionsEnded && isOption(argument) && !endsOptions(argument));
    });
    return found;
}

std::optional<int> answer(int argc, char** argv)
{
    // The application object takes its own options out of the array it is given, and the
    // program's own application object is to find them all there if it starts.
    std::vector<char*> copy(argv, argv + argc);
    copy.push_back(nullptr);
    int copyCount = argc;
    const QCoreApplication core(copyCount, copy.data());
    // The name the program's application object gives itself, which --version prints.
    QCoreApplication::setApplicationName(QStringLiteral("Pulsora"));
    installTranslations(QLocale::system().uiLanguages());

    QStringList arguments{QString::fromLocal8Bit(argv[0])};
    forEachProgramArgument(argc, argv,
                           [&](int i, bool) { arguments.append(QString::fromLocal8Bit(argv[i])); });

    QCommandLineParser parser;
    // As Qt reads its own: "-version" is --version, not -v -e -r...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        //: The option names are Qt's and stay as they are.
        CommandLine::tr("Self-assessment of cardiovascular risk.\n"
                        "Qt's own options, such as -style, -platform and -reverse, are accepted "
                        "too."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  CommandLine::tr("Shows this help and ends."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     CommandLine::tr("Shows the program's version and ends."));
    parser.addOptions({help, version});

    if (!parser.parse(arguments)) {
        print(stderr, QStringLiteral("pulsora: ") + parser.errorText() + QLatin1Char('\n'));
        return EXIT_FAILURE;
    }
    if (parser.isSet(version)) {
        print(stdout, QCoreApplication::applicationName() + QLatin1Char(' ') +
                          QCoreApplication::applicationVersion() + QLatin1Char('\n'));
        return EXIT_SUCCESS;
    }
    if (parser.isSet(help)) {
        print(stdout, parser.helpText());
        return EXIT_SUCCESS;
    }
    return std::nullopt;
}

} // namespace commandline
