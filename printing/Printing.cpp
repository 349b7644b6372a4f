#include "printing/Printing.h"

#include "BuildSettings.h"
#include "text/Exceptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace printing {

namespace {

// The texts of printing, translated in its own context.
class Printing {
    Q_DECLARE_TR_FUNCTIONS(Printing)
};

Entry loadEntry(const QStringList& folders)
{
    QStringList reasons;
    for (const QString& folder : folders) {
        // A QLibrary leaves its library loaded when it goes: the module stays for the run.
        QLibrary module(QDir(folder).filePath(QString::fromLatin1(build::PrintModule)));
        if (auto entry = reinterpret_cast<Entry>(module.resolve(EntryName)))
            return entry;
        reasons.append(module.errorString());
    }
    //: %1: why the print module could not be loaded, as the system says it (in English)
    throw Exception(
        Printing::tr("Printing is not available: %1").arg(reasons.join(QStringLiteral("; "))));
}

} // namespace

QStringList moduleFolders()
{
    const QString program = QCoreApplication::applicationDirPath();
    return {program, QDir(program).filePath(QString::fromLatin1(build::PrintModuleFolder))};
}

bool printDocument(QWidget* parent, const QString& documentName, QPageSize::PageSizeId paper,
                   const PaintDocument& paint, const QStringList& folders)
{
    switch (loadEntry(folders)(parent, documentName, paper, paint)) {
    case Outcome::Printed:
        return true;
    case Outcome::Cancelled:
        return false;
    case Outcome::Refused:
        break;
    }
    throw Exception(Printing::tr("The report could not be printed: the printer refused the page"));
}

} // namespace printing
