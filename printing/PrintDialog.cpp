// The print module: the system print dialog and the printer, from Qt Print Support.

#include "printing/PrintEntry.h"

#include <QPrintDialog>
#include <QPrinter>

extern "C" Q_DECL_EXPORT printing::Outcome pulsoraPrint(QWidget* parent,
                                                        const QString& documentName,
                                                        QPageSize::PageSizeId paper,
                                                        const printing::PaintDocument& paint)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    printer.setPageSize(QPageSize(paper));
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    // The report is printed whole (one page of A4 or Letter): there is no range to choose.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted)
        return printing::Outcome::Cancelled;
    return paint(printer) ? printing::Outcome::Printed : printing::Outcome::Refused;
}
