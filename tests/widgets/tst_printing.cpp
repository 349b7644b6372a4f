#include "ModalDriver.h"
#include "PdfText.h"
#include "PrintDriver.h"
#include "printing/PrintFile.h"
#include "printing/Printing.h"
#include "text/CompletePdf.h"
#include "text/Exceptions.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>
#include <sys/stat.h>

namespace {

struct Attempt {
    bool printed = false;
    int paintings = 0;
    QString failure;
};

Attempt print(const QStringList& folders)
{
    Attempt attempt;
    try {
        attempt.printed = printing::printDocument(
                              nullptr, {QStringLiteral("Report"), {}, {}}, QPageSize::A4,
                              [&attempt](QPagedPaintDevice&) {
                                  ++attempt.paintings;
                                  return true;
                              },
                              folders)
                              .printed;
    } catch (const Exception& error) {
        attempt.failure = error.message();
    }
    return attempt;
}

// A PDF file as Qt's PDF engine writes it, of two pages with text on them.
QByteArray twoPagePdf()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        QPainter painter(&writer);
        painter.drawText(QPointF(100, 100), QStringLiteral("The first page"));
        writer.newPage();
        painter.drawText(QPointF(100, 100), QStringLiteral("The second page"));
    }
    return buffer.data();
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

} // namespace

Q_DECLARE_METATYPE(SafeFile::Temporary)

class TestPrinting : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldAskForThePrinterWithTheSystemDialog();
    void shouldSaySoWhenThePrintModuleIsMissing();
    void shouldGiveTheDocumentItsTitleAndCreatorAndOfferItsFile();
    void shouldLeaveTheOldFileWhenThePaintingFails_data();
    void shouldLeaveTheOldFileWhenThePaintingFails();
    void shouldWriteNoVisibleFileUntilThePrintIsWhole_data();
    void shouldWriteNoVisibleFileUntilThePrintIsWhole();
    void shouldRefuseATargetThatIsNoFile();
    void shouldTellAWholePdfFromOneCutShort();
    void shouldTellAWholePdfFromOneMissingBytes_data();
    void shouldTellAWholePdfFromOneMissingBytes();
};

void TestPrinting::shouldAskForThePrinterWithTheSystemDialog()
{
    QString dialogClass;
    ModalDriver driver([&dialogClass](QWidget* modal) {
        dialogClass = QString::fromLatin1(modal->metaObject()->className());
        modal->close(); // cancels
        return true;
    });
    const Attempt attempt = print({QStringLiteral(PRINT_MODULE_FOLDER)});

    QCOMPARE(attempt.failure, QString());
    QCOMPARE(dialogClass, "QPrintDialog");
    QVERIFY(!attempt.printed);
    QCOMPARE(attempt.paintings, 0);
}

void TestPrinting::shouldSaySoWhenThePrintModuleIsMissing()
{
    QTemporaryDir empty;
    ModalDriver driver([](QWidget* modal) {
        modal->close();
        return true;
    });
    const Attempt attempt = print({empty.path()});

    QVERIFY2(attempt.failure.startsWith("Printing is not available: "),
             qPrintable(attempt.failure));
    QVERIFY2(attempt.failure.contains(empty.path()), qPrintable(attempt.failure));
    QCOMPARE(attempt.paintings, 0);
}

// The print to a file says of itself what the document says, as a report saved as PDF does,
// and the dialog offers the document's file, not one named after its title.
void TestPrinting::shouldGiveTheDocumentItsTitleAndCreatorAndOfferItsFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString proposed = folder.filePath(QStringLiteral("pulsora-2026-03-05.pdf"));
    const QString path = folder.filePath(QStringLiteral("printed.pdf"));
    const PrintAttempt attempt =
        printToFile(QStringLiteral(PRINT_MODULE_FOLDER), path,
                    [](QPagedPaintDevice& device) {
                        QPainter painter(&device);
                        painter.drawText(QPointF(100, 100), QStringLiteral("A report"));
                        return true;
                    },
                    {QStringLiteral("Pulsora report"), QStringLiteral("Pulsora 1.0.0"), proposed});

    QVERIFY(attempt.dialogSeen);
    QCOMPARE(attempt.failure, QString());
    QCOMPARE(attempt.proposedFile, proposed);
    QVERIFY(attempt.result.printed);
    QCOMPARE(attempt.result.outputFile, path);
    QCOMPARE(pdfInfo(path, QStringLiteral("Title")), QStringLiteral("Pulsora report"));
    QCOMPARE(pdfInfo(path, QStringLiteral("Creator")), QStringLiteral("Pulsora 1.0.0"));
    QVERIFY(!pdfInfo(path, QStringLiteral("CreationDate")).isEmpty());
    // The paper the document was offered on, whatever file the printer wrote first.
    QVERIFY2(pdfInfo(path, QStringLiteral("Page size")).endsWith(QStringLiteral("(A4)")),
             qPrintable(pdfInfo(path, QStringLiteral("Page size"))));
    // Nothing was written under the name offered and not taken.
    QCOMPARE(entries(folder.path()), QStringList{"printed.pdf"});
}

void TestPrinting::shouldLeaveTheOldFileWhenThePaintingFails_data()
{
    QTest::addColumn<bool>("throws");
    QTest::addColumn<QString>("failure");

    // What the painting throws reaches the caller as it was thrown.
    QTest::newRow("the painting throws") << true << "the painting failed";
    QTest::newRow("the painting is refused")
        << false
        << "The report could not be printed to \u2068%1\u2069: the page could not be drawn";
}

void TestPrinting::shouldLeaveTheOldFileWhenThePaintingFails()
{
    QFETCH(bool, throws);
    QFETCH(QString, failure);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("the old report");
    old.close();

    const PrintAttempt attempt =
        printToFile(QStringLiteral(PRINT_MODULE_FOLDER), path, [throws](QPagedPaintDevice& device) {
            // Begun, so that the printer has written what it writes first.
            QPainter painter(&device);
            painter.drawText(QPointF(100, 100), QStringLiteral("half a report"));
            if (throws)
                throw Exception(QStringLiteral("the painting failed"));
            return false;
        });

    QVERIFY(attempt.dialogSeen);
    QCOMPARE(attempt.failure, failure.contains(QLatin1String("%1")) ? failure.arg(path) : failure);
    QVERIFY(!attempt.result.printed);
    QCOMPARE(entries(folder.path()), QStringList{"report.pdf"});
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), "the old report");
}

void TestPrinting::shouldWriteNoVisibleFileUntilThePrintIsWhole_data()
{
    QTest::addColumn<SafeFile::Temporary>("temporary");
    QTest::addColumn<bool>("named"); // the folder shows a hidden file while the printer writes

    QTest::newRow("a file system with unnamed files") << SafeFile::Temporary::Unnamed << false;
    QTest::newRow("one without") << SafeFile::Temporary::Named << true;
}

// Until it is whole, what the printer writes has no name in the target's folder, or a hidden
// one where the system has no unnamed files; it is on the target's disk, and goes when the
// print is given up.
void TestPrinting::shouldWriteNoVisibleFileUntilThePrintIsWhole()
{
    QFETCH(SafeFile::Temporary, temporary);
    QFETCH(bool, named);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    {
        PrintFile file(folder.filePath(QStringLiteral("report.pdf")), temporary);
        QVERIFY2(file.open(), qPrintable(file.failure()));
        QFile printed(file.temporaryPath());
        QVERIFY2(printed.open(QIODevice::WriteOnly | QIODevice::Truncate),
                 qPrintable(printed.errorString()));
        QCOMPARE(printed.write("%PDF-1.4 half a report"), 22);
        printed.close();

        const QStringList seen = entries(folder.path());
        if (named) {
            QCOMPARE(seen.size(), 1);
            QVERIFY2(seen.constFirst().startsWith(QLatin1Char('.')), qPrintable(seen.join(' ')));
        } else {
            QCOMPARE(seen, QStringList());
        }
        struct stat written {};
        struct stat target {};
        QCOMPARE(stat(QFile::encodeName(file.temporaryPath()).constData(), &written), 0);
        QCOMPARE(stat(QFile::encodeName(folder.path()).constData(), &target), 0);
        QCOMPARE(written.st_dev, target.st_dev);
        QCOMPARE(written.st_size, 22);
        QVERIFY(!file.isWhole());
        QCOMPARE(file.failure(),
                 QStringLiteral("the file was not written whole; the disk may be full"));
    }
    QCOMPARE(entries(folder.path()), QStringList());
}

// A folder of the chosen name is refused before anything is printed, and stays as it was.
void TestPrinting::shouldRefuseATargetThatIsNoFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("report.pdf")));

    PrintFile file(folder.filePath(QStringLiteral("report.pdf")));
    QVERIFY(!file.open());
    QCOMPARE(file.failure(), QStringLiteral("it is not a file"));
    QCOMPARE(entries(folder.path()), QStringList{"report.pdf"});
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("report.pdf"))).isDir());
}

void TestPrinting::shouldTellAWholePdfFromOneCutShort()
{
    const QByteArray whole = twoPagePdf();
    QVERIFY(isCompletePdf(whole));
    // Cut anywhere, as a full disk cuts it.
    for (qsizetype size = 0; size < whole.size(); ++size)
        QVERIFY2(!isCompletePdf(whole.first(size)), qPrintable(QString::number(size)));
}

void TestPrinting::shouldTellAWholePdfFromOneMissingBytes_data()
{
    QTest::addColumn<double>("where"); // the share of the file before the bytes that went
    QTest::addColumn<int>("length");

    // A write that failed between others that did: the rest of the file is there, moved.
    QTest::newRow("a byte near the start") << 0.05 << 1;
    QTest::newRow("a block in the middle") << 0.5 << 4096;
    QTest::newRow("a byte before the cross-reference table") << 0.9 << 1;
}

void TestPrinting::shouldTellAWholePdfFromOneMissingBytes()
{
    QFETCH(double, where);
    QFETCH(int, length);

    const QByteArray whole = twoPagePdf();
    // Before the table, which the file's end points to.
    const qsizetype table = whole.lastIndexOf("\nxref\n");
    QVERIFY(table > 0);
    const auto at = static_cast<qsizetype>(static_cast<double>(table) * where);
    QVERIFY(at + length < table);
    QVERIFY(!isCompletePdf(QByteArray(whole).remove(at, length)));
}

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
