// The print module: the system print dialog and the printer, from Qt Print Support.

#include "printing/PrintEntry.h"
#include "printing/PrintFile.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <type_traits>

namespace {

// The texts of the print module, translated in their own context.
class PrintDialogText {
    Q_DECLARE_TR_FUNCTIONS(PrintDialog)
};

// The printer writes into a temporary file with no name, which replaces the one the user chose
// only once it is whole: Qt's PDF engine says nothing of a write that failed.
void printToFile(QPrinter& printer, const printing::PaintDocument& paint,
                 printing::EntryResult& result)
{
    result.outcome = printing::Outcome::NotWritten;
    PrintFile file(result.outputFile);
    if (!file.open()) {
        result.failure = file.failure();
        return;
    }
    // The file's path gives the printer no .pdf suffix to take the format from. Set first: a
    // name given to the native format would be a printer's, not a PDF file.
    printer.setOutputFormat(QPrinter::PdfFormat);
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
    result.modeNarrowed = file.modeNarrowed();
    result.outcome = printing::Outcome::Printed;
}

// Qt's dialog tries the file it is to print to by opening it, once OK is clicked and before it
// accepts, and removes it again when it was not there before: for a dangling link it makes the
// file the link names and removes the link in its place. Shown the file the link ends at
// instead, it makes and removes that file, and the link stays for the print to write through.
// OK is pressed before it is clicked, whether by the mouse, the keyboard or an accessible
// action: the file is swapped there.
class LinksKept {
public:
    explicit LinksKept(QPrintDialog& dialog)
    {
        auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        QAbstractButton* ok = buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
        if (!file || !ok)
            return;
        QObject::connect(ok, &QAbstractButton::pressed, file, [this, file] {
            const QString typed = file->isEnabled() ? file->text() : QString();
            const QFileInfo chosen(typed);
            if (!chosen.isSymLink() || chosen.exists())
                return;
            const QString linked = SafeFile::linkedFile(typed);
            if (linked.isEmpty())
                return;
            m_typed = typed;
            m_shown = linked;
            file->setText(linked);
        });
    }

    // The file to print to, named as the user typed it.
    QString typed(const QString& printedTo) const
    {
        return !m_shown.isEmpty() && printedTo == m_shown ? m_typed : printedTo;
    }

private:
    QString m_typed;
    QString m_shown;
};

void printWithDialog(QWidget* parent, const printing::Document& document,
                     QPageSize::PageSizeId paper, const printing::PaintDocument& paint,
                     printing::EntryResult& result);

} // namespace

extern "C" Q_DECL_EXPORT void pulsoraPrintReport4(QWidget* parent,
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
    LinksKept links(dialog);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    // The report is printed whole (one page of A4 or Letter): there is no range to choose.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The link the user chose is written through, and named as they typed it.
    result.outputFile = links.typed(printer.outputFileName());
    if (!result.outputFile.isEmpty()) {
        printToFile(printer, paint, result);
        return;
    }
    result.outcome = paint(printer) ? printing::Outcome::Printed : printing::Outcome::Refused;
}

} // namespace

// The program calls the entry through this type: a signature changed here alone must not build.
static_assert(std::is_same_v<decltype(&pulsoraPrintReport4), printing::Entry>);
