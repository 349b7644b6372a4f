#include "ModalDriver.h"
#include "printing/Printing.h"
#include "text/Exceptions.h"

#include <QTemporaryDir>
#include <QTest>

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
            nullptr, QStringLiteral("Report"), QPageSize::A4,
            [&attempt](QPagedPaintDevice&) {
                ++attempt.paintings;
                return true;
            },
            folders);
    } catch (const Exception& error) {
        attempt.failure = error.message();
    }
    return attempt;
}

} // namespace

class TestPrinting : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldAskForThePrinterWithTheSystemDialog();
    void shouldSaySoWhenThePrintModuleIsMissing();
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

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
