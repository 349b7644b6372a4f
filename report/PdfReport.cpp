#include "report/PdfReport.h"

#include "report/ReportPage.h"
#include "text/Exceptions.h"
#include "text/UserText.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

Exception saveFailure(const QString& path, const QString& reason)
{
    return Exception(
        QCoreApplication::translate("PdfReport", "The report could not be saved as %1: %2")
            .arg(isolated(QDir::toNativeSeparators(path)), reason));
}

} // namespace

QString proposedReportPath(const QString& folder, const QDate& date)
{
    return QDir(folder).filePath(QStringLiteral("pulsora-%1.pdf").arg(date.toString(Qt::ISODate)));
}

void saveReportAsPdf(const QString& path, const BreakdownText& text, const QDate& date,
                     QPageSize::PageSizeId paper)
{
    // QSaveFile writes to a temporary file in the same folder and renames it on commit; it
    // removes the temporary file when the writing fails or is given up.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw saveFailure(path, file.errorString());
    bool painted = false;
    {
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(paper));
        writer.setTitle(QCoreApplication::translate("PdfReport", "Pulsora: cardiovascular risk"));
        writer.setCreator(QStringLiteral("Pulsora"));
        painted = paintReport(writer, text, date);
    }
    if (!painted) {
        file.cancelWriting();
        throw saveFailure(path,
                          QCoreApplication::translate("PdfReport", "the page could not be drawn"));
    }
    if (!file.commit())
        throw saveFailure(path, file.errorString());
}
