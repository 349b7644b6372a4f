#include "report/PdfReport.h"

#include "BuildSettings.h"
#include "report/ReportFonts.h"
#include "report/ReportPage.h"
#include "text/Exceptions.h"
#include "text/SafeFile.h"
#include "text/UserText.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QPdfWriter>

namespace {

// The texts of saving the report, translated in their own context.
class PdfReport {
    Q_DECLARE_TR_FUNCTIONS(PdfReport)
};

Exception saveFailure(const QString& path, const QString& reason)
{
    //: %1: the file's path as the user chose it; %2: why it failed, as the system says it
    return Exception(PdfReport::tr("The report could not be saved as %1: %2")
                         .arg(isolated(QDir::toNativeSeparators(path)), reason));
}

} // namespace

QString proposedReportPath(const QString& folder, const QDate& date)
{
    return QDir(folder).filePath(QStringLiteral("pulsora-%1.pdf").arg(date.toString(Qt::ISODate)));
}

ReportDocument reportDocument()
{
    //: The report's title in its file's properties, shown by PDF readers, and the name of the
    //: print job
    return {PdfReport::tr("Pulsora report"),
            QStringLiteral("Pulsora %1").arg(QString::fromLatin1(build::Version))};
}

SavedReport saveReportAsPdf(const QString& path, const BreakdownText& text, const QDate& date,
                            QPageSize::PageSizeId paper, const ReportExtras& extras)
{
    // Before anything is written: a report of black boxes is no report.
    if (const QString failure = reportFontFailure(reportTexts(text, date, extras));
        !failure.isEmpty())
        throw saveFailure(path, failure);
    // Opened first, so that a folder or a name the system refuses is said before the report is
    // made.
    SafeFile file(path);
    if (!file.open())
        throw saveFailure(path, file.failure());
    // Qt's PDF engine says nothing of a write that failed: it writes into memory, and the file
    // gets the bytes through writes that are each checked.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    bool painted = false;
    {
        QPdfWriter writer(&pdf);
        writer.setPageSize(QPageSize(paper));
        const ReportDocument document = reportDocument();
        writer.setTitle(document.title);
        writer.setCreator(document.creator);
        painted = paintReport(writer, text, date, extras);
    }
    if (!painted)
        //: Why the report could not be saved, after "The report could not be saved as ...:"
        throw saveFailure(path, PdfReport::tr("the page could not be drawn"));
    if (!file.write(pdf.data()) || !file.commit())
        throw saveFailure(path, file.failure());
    return {file.modeNarrowed()};
}
