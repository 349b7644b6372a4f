// Nothing of a run is kept after it: the dialogs the program opens, Qt's own among them, leave
// no settings file, no history of folders and no recent-files entry in the user's folders.

#include "ModalDriver.h"
#include "ResultFormControls.h"
#include "forms/ResultUnit.h"
#include "printing/Printing.h"
#include "risk/Evaluation.h"
#include "shell/Application.h"
#include "text/Exceptions.h"

#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// The folder that holds the home, configuration, data and cache folders of this run.
QString UserFolders;

// Every file and folder below the user's folders.
QStringList keptFiles()
{
    QStringList files;
    for (const char* name : {"home", "config", "data", "cache"}) {
        const QString folder = QDir(UserFolders).filePath(QString::fromLatin1(name));
        QDirIterator it(folder,
                        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(QDir(UserFolders).relativeFilePath(it.next()));
    }
    files.sort();
    return files;
}

enum class Dialog { Save, Print, Message };

} // namespace

Q_DECLARE_METATYPE(Dialog)

class TestNothingKept : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldKeepNothingOfADialog_data();
    void shouldKeepNothingOfADialog();
    // What one case left does not count against the next.
    void cleanup();
};

void TestNothingKept::shouldKeepNothingOfADialog_data()
{
    QTest::addColumn<Dialog>("dialog");
    // The classes of the modal windows the user meets on the way, in order.
    QTest::addColumn<QStringList>("seen");

    QTest::newRow("the Save as PDF dialog, cancelled")
        << Dialog::Save << QStringList{"TVerdictForm", "QFileDialog"};
    // The print dialog's button beside the file name opens Qt's file dialog as well.
    QTest::newRow("the print dialog and its file dialog, cancelled")
        << Dialog::Print << QStringList{"QPrintDialog", "QFileDialog"};
    // The print module is beside the program, not beside this test.
    QTest::newRow("a message box, from the Print button")
        << Dialog::Message << QStringList{"TVerdictForm", "QMessageBox"};
}

void TestNothingKept::shouldKeepNothingOfADialog()
{
    QFETCH(Dialog, dialog);
    QFETCH(QStringList, seen);

    QStringList met;
    bool fileDialogHasWidgets = false;
    QString failure;
    {
        QPointer<QWidget> printDialog;
        ModalDriver driver([&](QWidget* modal) {
            met.append(QString::fromLatin1(modal->metaObject()->className()));
            if (auto* files = qobject_cast<QFileDialog*>(modal)) {
                // Qt's own dialog, not the desktop's, which keeps a history of its own.
                fileDialogHasWidgets =
                    files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) != nullptr;
                files->setDirectory(QDir::rootPath());
                files->reject();
                if (printDialog)
                    QMetaObject::invokeMethod(printDialog, &QWidget::close, Qt::QueuedConnection);
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                box->button(QMessageBox::Ok)->click();
            } else if (modal->objectName() == QLatin1String("PrintDialog")) {
                printDialog = modal;
                auto* browse = modal->findChild<QToolButton*>(QStringLiteral("fileBrowser"));
                if (!browse)
                    modal->close();
                else
                    QMetaObject::invokeMethod(browse, &QToolButton::click, Qt::QueuedConnection);
            } else if (met.size() == 1) {
                ResultFormControls(*modal).details->click();
                QPushButton* button = dialog == Dialog::Save
                                          ? ResultDetailsControls(*modal).saveAsPdf
                                          : ResultDetailsControls(*modal).print;
                // Queued: the dialog's own loop must not run inside this call.
                QMetaObject::invokeMethod(button, &QPushButton::click, Qt::QueuedConnection);
            } else {
                modal->close();
                return true;
            }
            return false;
        });
        if (dialog == Dialog::Print) {
            try {
                // Offered a file in the home, as the result window offers one.
                const QString offered =
                    QDir(UserFolders).filePath(QStringLiteral("home/pulsora-2026-03-05.pdf"));
                printing::printDocument(nullptr, {QStringLiteral("Report"), {}, offered},
                                        QPageSize::A4, [](QPagedPaintDevice&) { return true; },
                                        {QStringLiteral(PRINT_MODULE_FOLDER)});
            } catch (const Exception& error) {
                failure = error.message();
            }
        } else {
            TVerdictForm form;
            form.present(risk::evaluate({}));
        }
        QVERIFY(!driver.timedOut());
    }

    QCOMPARE(failure, QString());
    QCOMPARE(met.mid(0, seen.size()), seen);
    if (seen.contains("QFileDialog"))
        QVERIFY(fileDialogHasWidgets);
    // The offscreen platform offers no desktop dialog, so the file dialog above is Qt's own
    // whatever the setting: it is the setting that keeps a desktop's dialog, and the history
    // and recent files it keeps, away on a real desktop.
    QVERIFY(QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs));
    const QStringList kept = keptFiles();
    QVERIFY2(kept.isEmpty(), qPrintable(kept.join(QStringLiteral(", "))));
}

void TestNothingKept::cleanup()
{
    for (const char* name : {"home", "config", "data", "cache"}) {
        QDir folder(QDir(UserFolders).filePath(QString::fromLatin1(name)));
        QVERIFY(folder.removeRecursively());
        QVERIFY(folder.mkpath(folder.path()));
    }
}

int main(int argc, char* argv[])
{
    // Before the application object, which reads where the user's folders are.
    QTemporaryDir folders;
    if (!folders.isValid())
        return 1;
    UserFolders = folders.path();
    const std::pair<const char*, const char*> variables[] = {
        {"HOME", "home"},
        {"XDG_CONFIG_HOME", "config"},
        {"XDG_DATA_HOME", "data"},
        {"XDG_CACHE_HOME", "cache"},
    };
    for (const auto& [variable, name] : variables) {
        const QString folder = QDir(UserFolders).filePath(QString::fromLatin1(name));
        if (!QDir().mkpath(folder))
            return 1;
        qputenv(variable, QFile::encodeName(folder));
    }
    Application app(argc, argv);
    TestNothingKept test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_nothingkept.moc"
