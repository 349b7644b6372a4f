#pragma once

#include "report/ReportPage.h"

#include <QPageSize>
#include <QString>

class BreakdownText;
class QDate;

// The name a report is first offered under, saved or printed to a file: pulsora-YYYY-MM-DD.pdf
// in the folder given.
QString proposedReportPath(const QString& folder, const QDate& date);

// What a report says of itself in the properties of its file, or to the printer: the same for
// a report saved as PDF and one printed. The file's creation date is the time it was written.
struct ReportDocument {
    QString title;
    QString creator; // the program and its version
};
ReportDocument reportDocument();

// What came of saving the report.
struct SavedReport {
    // The file replaced could be read or written by others; the report is its owner's alone.
    bool modeNarrowed = false;
};

// Writes the report as a PDF file on the paper given: one page of A4 or Letter, more of smaller
// paper. The report is made in memory, then written to a file without a name in the folder
// (SafeFile), each write checked, and takes the name only once it is on the disk whole, so a
// failure (a folder that cannot be written, a full disk, a name the system refuses) leaves no
// half-written file and any old file as it was; it throws Exception with a message that says
// what went wrong. A link is written through, and the file is its owner's alone.
SavedReport saveReportAsPdf(const QString& path, const BreakdownText& text, const QDate& date,
                            QPageSize::PageSizeId paper, const ReportExtras& extras = {});
