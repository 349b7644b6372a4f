#pragma once

#include "printing/PrintEntry.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace printing {

// The folders the print module is looked for in: the program's own (the build tree), then where
// the installation puts it.
QStringList moduleFolders();

// Shows the system print dialog and prints the document on the printer chosen. Returns false
// when the user cancels. Throws Exception when the print module cannot be loaded from any of the
// folders or the printer refuses the document.
bool printDocument(QWidget* parent, const QString& documentName, QPageSize::PageSizeId paper,
                   const PaintDocument& paint, const QStringList& folders = moduleFolders());

} // namespace printing
