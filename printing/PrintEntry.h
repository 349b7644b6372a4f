#pragma once

#include <QPageSize>
#include <functional>

class QPagedPaintDevice;
class QString;
class QWidget;

// What the program and its print module share. Print Support is loaded with the module, only
// when the user first prints: linked into the program it would weigh on every start.
namespace printing {

enum class Outcome { Printed, Cancelled, Refused };

// Paints the document on the printer; false when the printer refuses to be painted on.
using PaintDocument = std::function<bool(QPagedPaintDevice& printer)>;

// The module's one entry: asks for a printer with the system print dialog, offering the paper
// given, then paints the document on it.
using Entry = Outcome (*)(QWidget* parent, const QString& documentName, QPageSize::PageSizeId paper,
                          const PaintDocument& paint);

inline constexpr char EntryName[] = "pulsoraPrint";

} // namespace printing
