#pragma once

#include "printing/PrintEntry.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace printing {

// The folders the print module is looked for in: the program's own (the build tree), then where
// the installation puts it.
QStringList moduleFolders();

// What a print came to. Not printed: the user cancelled the dialog.
struct PrintResult {
    bool printed = false;
    QString outputFile; // the file written when the user printed to a file; empty for a printer
    // The file printed to replaced one that others could read or write; the print is its
    // owner's alone.
    bool modeNarrowed = false;
};

// Shows the system print dialog, whose print to a file offers the document's proposed file, and
// prints the document, under its title and creator, on the printer chosen, or into the file
// chosen, which is replaced only by a complete document. Throws Exception when the print module
// cannot be loaded from any of the folders, the printer refuses the document or the file cannot
// be written; an exception from the painting is passed on, with no file left behind.
PrintResult printDocument(QWidget* parent, const Document& document, QPageSize::PageSizeId paper,
                          const PaintDocument& paint, const QStringList& folders = moduleFolders());

} // namespace printing
