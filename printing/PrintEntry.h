#pragma once

#include <QPageSize>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QWidget;

// What the program and its print module share. Print Support is loaded with the module, only
// when the user first prints: linked into the program it would weigh on every start.
namespace printing {

enum class Outcome {
    Printed,
    Cancelled,
    // The printer refused to be painted on.
    Refused,
    // The file the user printed to was not written; the old one, if any, is as it was.
    NotWritten,
};

// What a print came to, as the module tells it. It is filled in rather than returned: a function
// of C linkage returns nothing that C could not hold.
struct EntryResult {
    Outcome outcome = Outcome::Cancelled;
    QString outputFile; // the file the user printed to; empty for a printer
    QString failure;    // why the file was not written, for NotWritten
    // The file printed to replaced one that others could read or write; the print is its
    // owner's alone.
    bool modeNarrowed = false;
};

// What the document says of itself: its title (the printer's document name, and the title in
// the properties of a file printed to), the program that made it, and the file a print to a
// file is first offered under.
struct Document {
    QString title;
    QString creator;
    QString proposedFile;
};

// Paints the document on the printer; false when the printer refuses to be painted on. The one
// the module is handed never throws: printDocument() catches what the painting throws on the
// program's side, so that no exception crosses the module's C entry.
using PaintDocument = std::function<bool(QPagedPaintDevice& printer)>;

// The module's one entry: asks for a printer with the system print dialog, offering the paper
// given and, for a print to a file, the document's proposed file, then paints the document on
// it. A print to a file is written in the file's folder without a name and takes the file's
// name only once it is complete.
using Entry = void (*)(QWidget* parent, const Document& document, QPageSize::PageSizeId paper,
                       const PaintDocument& paint, EntryResult& result);

// Named after its signature's version: a module of an older build, whose entry took other
// arguments, is then refused as not found instead of being called wrongly.
inline constexpr char EntryName[] = "pulsoraPrintReport4";

} // namespace printing
