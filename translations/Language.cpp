#include "translations/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Installs the translation of `name` for the language from `folder`; false when there is none.
bool install(const QLocale& language, const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(language, name, QStringLiteral("_"), folder) &&
        QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

// QLocale reads a name it does not know ("xx") as the C locale: only "C" and "POSIX" ask for it.
bool asksForTheTextsAsWritten(const QString& name, const QLocale& language)
{
    if (language.language() == QLocale::English)
        return true;
    return name == QLatin1String("C") || name == QLatin1String("POSIX");
}

} // namespace

void installTranslations(const QStringList& interfaceLanguages)
{
    bool followsAnUnknownName = false;
    for (const QString& name : interfaceLanguages) {
        const QLocale language(name);
        const bool asWritten = asksForTheTextsAsWritten(name, language);
        // The desktop's list follows a name Qt does not know ("xx") with the locale it reads it
        // as, "C", which the user did not ask for.
        const bool readForAnUnknownName = followsAnUnknownName && name == QLatin1String("C");
        followsAnUnknownName = language == QLocale::c() && !asWritten;
        if (readForAnUnknownName)
            continue;
        if (asWritten)
            break;
        // Qt's own only beside one of the program's: an English program has no French buttons.
        if (install(language, QStringLiteral("pulsora"), QStringLiteral(":/i18n"))) {
            install(language, QStringLiteral("qtbase"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            return;
        }
    }
    // The texts are written in English, but a count in them ("%n point(s)") takes its English
    // form from a translation holding those alone.
    install(QLocale(QLocale::English), QStringLiteral("pulsora"), QStringLiteral(":/i18n"));
}
