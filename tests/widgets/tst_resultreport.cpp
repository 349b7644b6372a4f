#include "MessageText.h"
#include "ModalDriver.h"
#include "PdfText.h"
#include "ResultFormControls.h"
#include "forms/ReportStatus.h"
#include "forms/ResultUnit.h"
#include "report/ReportPage.h"
#include "risk/Evaluation.h"
#include "shell/Application.h"
#include "translations/Language.h"

#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int _ = risk::NoAnswer;

// What the user met on the way from the Save as PDF... or Print... button.
struct Seen {
    QString dialogFolder;
    QString proposedFile;
    QStringList messages;
    // The status line once the result window is back, and where the focus is then.
    QString status;
    QString focus;
};

// Opens the details, presses one of the report buttons, types the path into the file dialog
// (when one comes), records what comes up, and closes the result window when it is back.
Seen pressReportButton(QPushButton* ResultDetailsControls::*button, const QString& path = {})
{
    TVerdictForm form;
    Seen seen;
    bool pressed = false;
    ModalDriver driver([&](QWidget* modal) {
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            seen.dialogFolder = dialog->directory().absolutePath();
            seen.proposedFile = dialog->selectedFiles().value(0);
            // Typed into the name field, as a user does; Save then takes the whole path.
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
            static_cast<QDialog*>(dialog)->accept();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen.messages.append(shownText(box));
            box->button(QMessageBox::Ok)->click();
        } else if (!pressed) {
            pressed = true;
            ResultFormControls(*modal).details->click();
            // Queued: the dialog's own loop must not run inside this call.
            QMetaObject::invokeMethod(ResultDetailsControls(*modal).*button, &QPushButton::click,
                                      Qt::QueuedConnection);
        } else {
            const ResultDetailsControls details(*modal);
            seen.status =
                details.reportStatus->isHidden() ? QString() : shownText(details.reportStatus);
            // The window's own focus: the one it takes back when it is active again.
            seen.focus = modal->focusWidget() ? modal->focusWidget()->objectName() : QString();
            modal->close();
            return true;
        }
        return false;
    });
    form.present(risk::evaluate({3, 1, 0, 2, 0, 1, _, 2, _}));
    return seen;
}

// One showing of the result window: opens the details, types the name into its field (unless
// null), presses Save as PDF... and saves to the path (or cancels, for an empty one).
struct Saving {
    QString nameShown;    // what the name field held when the details opened
    int nameLength = 0;   // the most the name field takes
    QString proposedFile; // what the file dialog offered
};
Saving saveWithName(TVerdictForm& form, const risk::Evaluation& evaluation, const QString& name,
                    const QString& path)
{
    Saving saving;
    bool pressed = false;
    ModalDriver driver([&](QWidget* modal) {
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            saving.proposedFile = dialog->selectedFiles().value(0);
            if (path.isEmpty()) {
                dialog->reject();
                return false;
            }
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
            static_cast<QDialog*>(dialog)->accept();
        } else if (!pressed) {
            pressed = true;
            ResultFormControls(*modal).details->click();
            auto* field = modal->findChild<QLineEdit*>(QStringLiteral("NameOnReport"));
            saving.nameShown = field->text();
            saving.nameLength = field->maxLength();
            if (!name.isNull())
                field->setText(name);
            QMetaObject::invokeMethod(ResultDetailsControls(*modal).saveAsPdf, &QPushButton::click,
                                      Qt::QueuedConnection);
        } else {
            modal->close();
            return true;
        }
        return false;
    });
    form.present(evaluation);
    return saving;
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

class TestResultReport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The counts in the texts take their English plural forms, as the program's start gives them.
    void initTestCase() { installTranslations({QStringLiteral("en")}); }
    void shouldSaveTheReportWhereTheUserSays();
    void shouldPutTheNameAndFiguresOnTheReportAndKeepThemForTheRun_data();
    void shouldPutTheNameAndFiguresOnTheReportAndKeepThemForTheRun();
    void shouldKeepAPastedNameOnOneLine_data();
    void shouldKeepAPastedNameOnOneLine();
    void shouldSayWhyTheReportWasNotSaved_data();
    void shouldSayWhyTheReportWasNotSaved();
    void shouldSayWhenPrintingIsNotAvailable();
    void shouldRefuseANameNoFontCanWriteBeforeAnyDialog_data();
    void shouldRefuseANameNoFontCanWriteBeforeAnyDialog();
    void shouldShortenTheSavedPath_data();
    void shouldShortenTheSavedPath();
    void shouldSayWhereThePrintWent_data();
    void shouldSayWhereThePrintWent();
};

void TestResultReport::shouldSaveTheReportWhereTheUserSays()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("for the doctor.pdf"));
    const Seen seen = pressReportButton(&ResultDetailsControls::saveAsPdf, path);

    const QString documents = QDir::home().filePath(QStringLiteral("Documents"));
    QCOMPARE(seen.dialogFolder, documents);
    QCOMPARE(seen.proposedFile,
             QDir(documents).filePath(
                 QStringLiteral("pulsora-%1.pdf").arg(QDate::currentDate().toString(Qt::ISODate))));
    QCOMPARE(seen.messages, QStringList());
    QCOMPARE(entries(folder.path()), QStringList{"for the doctor.pdf"});
    const QString text = pdfText(path);
    QVERIFY(text.contains("You have scored 28 / 63 points"));
    QVERIFY(text.contains("should pay attention to you. The risks are rather clear."));
    QVERIFY(text.contains("Work & sport not answered: counted at 8; an answer counts at most 6"));
    QCOMPARE(seen.status, QStringLiteral("Saved to ") + QDir::toNativeSeparators(path));
    QCOMPARE(seen.focus, "SaveAsPdf");
}

void TestResultReport::shouldPutTheNameAndFiguresOnTheReportAndKeepThemForTheRun_data()
{
    // When the ideal-weight figures come: 0 never, 1 before the details are first opened (and
    // built), 2 once they have been.
    QTest::addColumn<int>("when");
    QTest::addColumn<bool>("onReport");

    QTest::newRow("no figures") << 0 << false;
    QTest::newRow("figures before the details are built") << 1 << true;
    QTest::newRow("figures once the details are built") << 2 << true;
}

void TestResultReport::shouldPutTheNameAndFiguresOnTheReportAndKeepThemForTheRun()
{
    QFETCH(int, when);
    QFETCH(bool, onReport);

    QTemporaryDir first;
    QTemporaryDir second;
    const QString path = first.filePath(QStringLiteral("report.pdf"));
    const QString again = second.filePath(QStringLiteral("again.pdf"));
    const risk::Evaluation evaluation = risk::evaluate({3, 1, 0, 2, 0, 1, _, 2, _});
    const risk::WeightFigures figures{172, 65.2, 88.4};
    TVerdictForm form;
    if (when == 1)
        form.setWeightFigures(figures);
    const Saving opened = saveWithName(form, evaluation, QStringLiteral("Ada Lovelace"), path);
    if (when == 2)
        form.setWeightFigures(figures);
    // The window closed and opened again, on a new evaluation: the name is still there, and the
    // dialog starts in the folder the last report went to.
    const Saving reopened = saveWithName(form, evaluation, QString(), again);
    // Each save moves the folder on.
    const Saving cancelled = saveWithName(form, evaluation, QString(), {});

    QCOMPARE(opened.nameShown, QString());
    // The field takes no more than the report shows.
    QCOMPARE(opened.nameLength, LongestReportName);
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    QCOMPARE(opened.proposedFile,
             QDir::home().filePath(QStringLiteral("Documents/pulsora-%1.pdf").arg(today)));
    QCOMPARE(reopened.nameShown, QStringLiteral("Ada Lovelace"));
    QCOMPARE(reopened.proposedFile, first.filePath(QStringLiteral("pulsora-%1.pdf").arg(today)));
    QCOMPARE(cancelled.proposedFile, second.filePath(QStringLiteral("pulsora-%1.pdf").arg(today)));

    const QString text = pdfText(path);
    QVERIFY(text.contains(QStringLiteral("Name: Ada Lovelace")));
    QCOMPARE(text.contains(QStringLiteral("Lorentz")), when == 1);
    const QString textAgain = pdfText(again);
    QVERIFY(textAgain.contains(QStringLiteral("Name: Ada Lovelace")));
    QCOMPARE(textAgain.contains(
                 QStringLiteral("Height: 172 cm. Ideal weight by the Lorentz formula: 65.2 kg.")),
             onReport);
}

void TestResultReport::shouldKeepAPastedNameOnOneLine_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("field");

    QTest::newRow("a new line") << "Ada\nLovelace"
                                << "Ada Lovelace";
    QTest::newRow("a carriage return and a new line, one blank") << "Ada\r\nLovelace"
                                                                 << "Ada Lovelace";
    QTest::newRow("a carriage return alone") << "Ada\rLovelace"
                                             << "Ada Lovelace";
    QTest::newRow("a line separator") << QStringLiteral(u"Ada\u2028Lovelace") << "Ada Lovelace";
    QTest::newRow("a paragraph separator")
        << QStringLiteral(u"Ada\u2029Lovelace") << "Ada Lovelace";
    QTest::newRow("a next-line") << QStringLiteral(u"Ada\u0085Lovelace") << "Ada Lovelace";
    QTest::newRow("a vertical tab and a form feed") << "Ada\vKing\fLovelace"
                                                    << "Ada King Lovelace";
    QTest::newRow("an address of four lines")
        << "Ada Lovelace\r\n12 St James's Square\r\nLondon\r\n"
        << "Ada Lovelace 12 St James's Square London ";
    QTest::newRow("a line of its own, kept") << "Ada Lovelace"
                                             << "Ada Lovelace";
}

// Pasted as a user pastes a name copied from a letter: the field shows it on one line and the
// report stays on one page.
void TestResultReport::shouldKeepAPastedNameOnOneLine()
{
    QFETCH(QString, pasted);
    QFETCH(QString, field);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    TVerdictForm form;
    QString shown;
    bool pressed = false;
    ModalDriver driver([&](QWidget* modal) {
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
            static_cast<QDialog*>(dialog)->accept();
        } else if (!pressed) {
            pressed = true;
            ResultFormControls(*modal).details->click();
            const ResultDetailsControls details(*modal);
            QGuiApplication::clipboard()->setText(pasted);
            details.nameOnReport->setFocus();
            details.nameOnReport->paste();
            shown = details.nameOnReport->text();
            QMetaObject::invokeMethod(details.saveAsPdf, &QPushButton::click, Qt::QueuedConnection);
        } else {
            modal->close();
            return true;
        }
        return false;
    });
    form.present(risk::evaluate({3, 1, 0, 2, 0, 1, _, 2, _}));

    QCOMPARE(shown, field);
    const QStringList pages = pdfPageTexts(path);
    QCOMPARE(pages.size(), 1);
    QVERIFY2(pages.constFirst().contains(QStringLiteral("Name: ") + field.trimmed()),
             qPrintable(pages.constFirst()));
}

void TestResultReport::shouldSayWhyTheReportWasNotSaved_data()
{
    // Each path has a file where a folder should be.
    QTest::addColumn<QString>("name");
    QTest::newRow("a plain name") << "file/report.pdf";
    // Quoted as typed, never shown as markup.
    // A closing tag would add folders to the path, and the file dialog reads quotes as a list.
    QTest::newRow("markup") << "file/<b>bold<br><font color=red>report.pdf";
    QTest::newRow("entities") << "file/&lt;b&gt; &amp; report.pdf";
    QTest::newRow("right to left") << QStringLiteral(u"file/\u202efdp.report");
}

void TestResultReport::shouldSayWhyTheReportWasNotSaved()
{
    QFETCH(QString, name);
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString path = folder.filePath(name);
    const Seen seen = pressReportButton(&ResultDetailsControls::saveAsPdf, path);

    // The path is quoted as the user typed it, in isolates.
    const QString quoted = QChar(0x2068) + path + QChar(0x2069);
    QCOMPARE(
        seen.messages,
        QStringList{
            QStringLiteral("The report could not be saved as %1: Not a directory.").arg(quoted)});
    QCOMPARE(entries(folder.path()), QStringList{"file"});
    // The status line says it too, and the focus is back on the button.
    QCOMPARE(seen.status, seen.messages.value(0));
    QCOMPARE(seen.focus, "SaveAsPdf");
}

void TestResultReport::shouldSayWhenPrintingIsNotAvailable()
{
    // The print module is beside the program, not beside this test.
    const QDir here(QCoreApplication::applicationDirPath());
    QVERIFY(here.entryList({QStringLiteral("pulsora-print*")}).isEmpty());

    const Seen seen = pressReportButton(&ResultDetailsControls::print);

    QCOMPARE(seen.messages.size(), 1);
    QVERIFY2(seen.messages.constFirst().startsWith("Printing is not available: "),
             qPrintable(seen.messages.constFirst()));
    QCOMPARE(seen.status, seen.messages.constFirst());
    QCOMPARE(seen.focus, "Print");
}

void TestResultReport::shouldRefuseANameNoFontCanWriteBeforeAnyDialog_data()
{
    QTest::addColumn<QPushButton * ResultDetailsControls::*>("button");
    QTest::addColumn<QString>("focus");
    QTest::newRow("Save as PDF") << &ResultDetailsControls::saveAsPdf << "NameOnReport";
    QTest::newRow("Print") << &ResultDetailsControls::print << "NameOnReport";
}

// A letter of the private use area, which no installed font draws: the field says so before a
// file is chosen, and no error box comes.
void TestResultReport::shouldRefuseANameNoFontCanWriteBeforeAnyDialog()
{
    using Button = QPushButton* ResultDetailsControls::*;
    QFETCH(Button, button);
    QFETCH(QString, focus);

    TVerdictForm form;
    Seen seen;
    ModalDriver driver([&](QWidget* modal) {
        if (modal != &form) {
            // A dialog or a message box: what the check is to keep away.
            seen.messages.append(modal->metaObject()->className());
            modal->close();
            return false;
        }
        ResultFormControls(*modal).details->click();
        const ResultDetailsControls details(*modal);
        details.nameOnReport->setText(QStringLiteral(u"Ada \uE000"));
        // A dialog would open within the click, and be seen above.
        (details.*button)->click();
        seen.status =
            details.reportStatus->isHidden() ? QString() : shownText(details.reportStatus);
        seen.focus = modal->focusWidget() ? modal->focusWidget()->objectName() : QString();
        modal->close();
        return true;
    });
    form.present(risk::evaluate({3, 1, 0, 2, 0, 1, _, 2, _}));

    QCOMPARE(seen.messages, QStringList());
    QVERIFY2(seen.status.startsWith("The name cannot be written on the report: "),
             qPrintable(seen.status));
    QCOMPARE(seen.focus, focus);
}

void TestResultReport::shouldShortenTheSavedPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("shown");

    QTest::newRow("in the documents folder") << "/home/ada/Documents/pulsora-2026-12-21.pdf"
                                             << "~/Documents/pulsora-2026-12-21.pdf";
    QTest::newRow("in the home folder") << "/home/ada/report.pdf"
                                        << "~/report.pdf";
    QTest::newRow("two folders down from home") << "/home/ada/Documents/Doctor/report.pdf"
                                                << "~/Documents/Doctor/report.pdf";
    QTest::newRow("deeper in home") << "/home/ada/Documents/Doctor/2026/report.pdf"
                                    << "\u2026/2026/report.pdf";
    QTest::newRow("outside home, short") << "/tmp/reports/report.pdf"
                                         << "/tmp/reports/report.pdf";
    QTest::newRow("outside home, deep") << "/media/ada/stick/reports/report.pdf"
                                        << "\u2026/reports/report.pdf";
    QTest::newRow("a folder that only starts like home") << "/home/adam/report.pdf"
                                                         << "/home/adam/report.pdf";
    QTest::newRow("written untidily") << "/home/ada//Documents/./report.pdf"
                                      << "~/Documents/report.pdf";
}

void TestResultReport::shouldShortenTheSavedPath()
{
    QFETCH(QString, path);
    QFETCH(QString, shown);

    QCOMPARE(ReportStatus::saved(path, QStringLiteral("/home/ada")), "Saved to " + shown);
}

int main(int argc, char* argv[])
{
    // A home of its own, with a documents folder, where the file dialog starts.
    QTemporaryDir home;
    QDir(home.path()).mkdir(QStringLiteral("Documents"));
    qputenv("HOME", home.path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
    Application app(argc, argv);
    TestResultReport test;
    return QTest::qExec(&test, argc, argv);
}

// A print to a file names the file as a save does; a cancelled print says nothing.
void TestResultReport::shouldSayWhereThePrintWent_data()
{
    QTest::addColumn<bool>("printed");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("status");

    QTest::newRow("cancelled") << false << QString() << QString();
    QTest::newRow("sent to a printer") << true << QString() << "Sent to the printer";
    QTest::newRow("printed to a file") << true << "/home/ada/Documents/report.pdf"
                                       << "Printed to ~/Documents/report.pdf";
}

void TestResultReport::shouldSayWhereThePrintWent()
{
    QFETCH(bool, printed);
    QFETCH(QString, file);
    QFETCH(QString, status);

    QCOMPARE(ReportStatus::printed({printed, file}, QStringLiteral("/home/ada")), status);
}

#include "tst_resultreport.moc"
