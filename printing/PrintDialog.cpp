// The print module: the system print dialog and the printer, from Qt Print Support.

#include "printing/PrintEntry.h"
#include "printing/PrintFile.h"

#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <type_traits>

namespace {

// The texts of the print module, translated in their own context.
class PrintDialogText {
    Q_DECLARE_TR_FUNCTIONS(PrintDialog)
};

// The printer writes into a temporary file, which replaces the one the user chose only once it
// is whole: Qt's PDF engine says nothing of a write that failed.
void printToFile(QPrinter& printer, const printing::PaintDocument& paint,
                 printing::EntryResult& result)
{
    result.outcome = printing::Outcome::NotWritten;
    PrintFile file(result.outputFile);
    if (!file.open()) {
        result.failure = file.failure();
        return;
    }
    printer.setOutputFileName(file.temporaryPath());
    if (!paint(printer)) {
        // A full disk also shows as a page refused: the engine refuses a new page once a write
        // has failed.
        result.failure = file.isWhole()
                             //: Why a print to a file failed, after "The report could not be
                             //: printed to ...:"
                             ? PrintDialogText::tr("the page could not be drawn")
                             : file.failure();
        return;
    }
    if (!file.commit()) {
        result.failure = file.failure();
        return;
    }
    result.outcome = printing::Outcome::Printed;
}

void printWithDialog(QWidget* parent, const printing::Document& document,
                     QPageSize::PageSizeId paper, const printing::PaintDocument& paint,
                     printing::EntryResult& result);

} // namespace

extern "C" Q_DECL_EXPORT void pulsoraPrintReport3(QWidget* parent,
                                                  const printing::Document& document,
                                                  QPageSize::PageSizeId paper,
                                                  const printing::PaintDocument& paint,
                                                  printing::EntryResult& result)
{
    result = {};
    // Nothing may be thrown across this C entry: a failure of Qt's own (out of memory) becomes a
    // refusal the program reports.
    try {
        printWithDialog(parent, document, paper, paint, result);
    } catch (...) {
        result.outcome = result.outputFile.isEmpty() ? printing::Outcome::Refused
                                                     : printing::Outcome::NotWritten;
        //: Why a print to a file failed, after "The report could not be printed to ...:"
        result.failure = PrintDialogText::tr("the printing system failed");
    }
}

namespace {

void printWithDialog(QWidget* parent, const printing::Document& document,
                     QPageSize::PageSizeId paper, const printing::PaintDocument& paint,
                     printing::EntryResult& result)
{
    QPrinter printer(QPrinter::HighResolution);
    // The document name is the job's name on a printer and the title of a file printed to.
    printer.setDocName(document.title);
    printer.setCreator(document.creator);
    printer.setPageSize(QPageSize(paper));
    // The dialog offers the file it is given for a print to a file. Given as a PDF file's name
    // it also makes the file the printer, in place of the system's default printer: the format
    // goes back to the printer's, which keeps the name. With no printer to go back to, the file
    // is the one printer the dialog offers anyway.
    if (!document.proposedFile.isEmpty()) {
        printer.setOutputFileName(document.proposedFile);
        printer.setOutputFormat(QPrinter::NativeFormat);
    }
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    // The report is printed whole (one page of A4 or Letter): there is no range to choose.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted)
        return;
    result.outputFile = printer.outputFileName();
    if (!result.outputFile.isEmpty()) {
        printToFile(printer, paint, result);
        return;
    }
    result.outcome = paint(printer) ? printing::Outcome::Printed : printing::Outcome::Refused;
}

} // namespace

// The program calls the entry through this type: a signature changed here alone must not build.
static_assert(std::is_same_v<decltype(&pulsoraPrintReport3), printing::Entry>);
