// Writes the report for the doctor as a PDF file, as Save as PDF... does, and reports the time of
// the first file of the run and the median of the next ones: "report FIRST_MS MEDIAN_MS".

#include "report/BreakdownText.h"
#include "report/PdfReport.h"

#include <QDate>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double writeOnce(const QString& path, const BreakdownText& text)
{
    QElapsedTimer timer;
    timer.start();
    saveReportAsPdf(path, text, QDate::currentDate(), QPageSize::A4);
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    // Two questions skipped: every part of the page is there, savings included.
    const BreakdownText text(risk::evaluate({3, 1, 0, 2, 0, 1, -1, 2, -1}));

    constexpr int Runs = 25;
    const double first = writeOnce(path, text);
    std::vector<double> times;
    times.reserve(Runs);
    for (int i = 0; i < Runs; ++i)
        times.push_back(writeOnce(path, text));
    std::nth_element(times.begin(), times.begin() + Runs / 2, times.end());
    std::printf("report %.1f %.1f\n", first, times[Runs / 2]);
    return 0;
}
