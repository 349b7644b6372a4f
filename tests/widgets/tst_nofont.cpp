// The report where no font can draw it: fontconfig is given a configuration without a single
// font, as on a system whose fonts are missing or broken. Qt would draw every letter as a box.

#include "PrintDriver.h"
#include "report/BreakdownText.h"
#include "report/PdfReport.h"
#include "report/ReportPage.h"
#include "risk/Evaluation.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QDate ReportDate(2026, 3, 5);

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

} // namespace

class TestNoFont : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldWriteNoReportThatNoFontCanDraw_data();
    void shouldWriteNoReportThatNoFontCanDraw();
};

void TestNoFont::shouldWriteNoReportThatNoFontCanDraw_data()
{
    QTest::addColumn<bool>("print");
    QTest::addColumn<QString>("start");

    QTest::newRow("saved as PDF") << false << "The report could not be saved as \u2068%1\u2069: ";
    QTest::newRow("printed to a file") << true << "The report could not be drawn: ";
}

void TestNoFont::shouldWriteNoReportThatNoFontCanDraw()
{
    QFETCH(bool, print);
    QFETCH(QString, start);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    const BreakdownText text(risk::evaluate({}));
    QString failure;
    if (print) {
        const PrintAttempt attempt = printToFile(
            QStringLiteral(PRINT_MODULE_FOLDER), path,
            [&text](QPagedPaintDevice& device) { return paintReport(device, text, ReportDate); });
        QVERIFY(attempt.dialogSeen);
        QVERIFY(!attempt.result.printed);
        failure = attempt.failure;
    } else {
        try {
            saveReportAsPdf(path, text, ReportDate, QPageSize::A4);
        } catch (const Exception& error) {
            failure = error.message();
        }
    }

    const QString expected = start.contains(QLatin1String("%1")) ? start.arg(path) : start;
    QCOMPARE(failure, expected + "no font is installed that can draw its text");
    QCOMPARE(entries(folder.path()), QStringList());
}

int main(int argc, char* argv[])
{
    // Read by fontconfig when Qt first asks it for fonts, after the application object exists.
    QTemporaryDir configuration;
    const QString emptyConfiguration = configuration.filePath(QStringLiteral("fonts.conf"));
    QFile file(emptyConfiguration);
    if (!file.open(QIODevice::WriteOnly) || file.write("<fontconfig></fontconfig>\n") < 0)
        return 1;
    file.close();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(emptyConfiguration));
    QApplication app(argc, argv);
    TestNoFont test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_nofont.moc"
