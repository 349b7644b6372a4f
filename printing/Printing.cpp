#include "printing/Printing.h"

#include "BuildSettings.h"
#include "text/Exceptions.h"
#include "text/UserText.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <exception>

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

PrintResult printDocument(QWidget* parent, const Document& document, QPageSize::PageSizeId paper,
                          const PaintDocument& paint, const QStringList& folders)
{
    const Entry entry = loadEntry(folders);
    // Held here and thrown again once the module has returned and removed what it had begun.
    std::exception_ptr thrown;
    const PaintDocument guarded = [&paint, &thrown](QPagedPaintDevice& printer) {
        try {
            return paint(printer);
        } catch (...) {
            thrown = std::current_exception();
            return false;
        }
    };
    EntryResult result;
    entry(parent, document, paper, guarded, result);
    if (thrown)
        std::rethrow_exception(thrown);
    switch (result.outcome) {
    case Outcome::Printed:
        return {true, result.outputFile, result.modeNarrowed};
    case Outcome::Cancelled:
        return {};
    case Outcome::Refused:
        break;
    case Outcome::NotWritten:
        //: %1: the file's path as the user chose it; %2: why it failed
        throw Exception(
            Printing::tr("The report could not be printed to %1: %2")
                .arg(isolated(QDir::toNativeSeparators(result.outputFile)), result.failure));
    }
    throw Exception(Printing::tr("The report could not be printed: the printer refused the page"));
}

} // namespace printing
