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

} // namespace

void installTranslations(const QStringList& interfaceLanguages)
{
    for (const QString& name : interfaceLanguages) {
        const QLocale language(name);
        // The C locale asks for the texts as written, as English does.
        if (language.language() == QLocale::English || language.language() == QLocale::C)
            return;
        // Qt's own only beside one of the program's: an English program has no French buttons.
        if (install(language, QStringLiteral("pulsora"), QStringLiteral(":/i18n"))) {
            install(language, QStringLiteral("qtbase"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            return;
        }
    }
}
