// The files the report is written to, by Save as PDF and by a print to a file: a new one is its
// owner's alone, one replaced keeps its mode, and a full disk leaves the old one as it was.

#include "PdfText.h"
#include "PrintDriver.h"
#include "report/BreakdownText.h"
#include "report/PdfReport.h"
#include "report/ReportPage.h"
#include "risk/Evaluation.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>

namespace {

const QDate ReportDate(2026, 3, 5);

enum class Way { Save, Print };

// Where a small disk can be mounted without the mount reaching the rest of the system, or
// empty, with the reason in MountRefusal, when this process cannot have mounts of its own.
QString SmallDiskBase;
QString MountRefusal;

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Called before the application object starts threads: a process whose threads share its
// file system information cannot take a mount namespace of its own.
void makeMountsPrivate()
{
    if (unshare(CLONE_NEWNS) != 0) {
        MountRefusal = QStringLiteral("no mount namespace of its own: %1").arg(systemError());
        return;
    }
    // Mounts shared with the system's would carry the small disk over into it.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0) {
        SmallDiskBase = QDir::tempPath();
        return;
    }
    // In a chroot the root is no mount of its own; /dev/shm, bound into it, is.
    if (mount(nullptr, "/dev/shm", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0) {
        SmallDiskBase = QStringLiteral("/dev/shm");
        return;
    }
    MountRefusal = QStringLiteral("the mounts cannot be made private: %1").arg(systemError());
}

// A 64 KiB disk of its own, filled up to a few KiB, so that a report does not fit.
class FullDisk {
public:
    FullDisk()
        : m_folder(QDir(SmallDiskBase).filePath(QStringLiteral("pulsora-full-XXXXXX")))
    {
        if (!m_folder.isValid()) {
            m_error = m_folder.errorString();
            return;
        }
        if (mount("tmpfs", qPrintable(m_folder.path()), "tmpfs", MS_NOSUID | MS_NODEV,
                  "size=64k,mode=0700") != 0) {
            m_error = QStringLiteral("tmpfs: %1").arg(systemError());
            return;
        }
        m_mounted = true;
    }
    ~FullDisk()
    {
        if (m_mounted)
            umount2(qPrintable(m_folder.path()), MNT_DETACH);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    QString error() const { return m_error; }
    QString filePath(const QString& name) const { return m_folder.filePath(name); }

    // Fills the disk up to the room given with a file of this name.
    bool fillUpTo(qint64 room, const QString& name)
    {
        QFile filler(filePath(name));
        if (!filler.open(QIODevice::WriteOnly))
            return false;
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        filler.close();
        return filler.resize(filler.size() - room);
    }

private:
    QTemporaryDir m_folder;
    QString m_error;
    bool m_mounted = false;
};

// Writes the report the way given; the message of the Exception it threw, if any.
QString writeReport(Way way, const QString& path, printing::PrintResult* printed = nullptr)
{
    const BreakdownText text(risk::evaluate({}));
    if (way == Way::Save) {
        try {
            saveReportAsPdf(path, text, ReportDate, QPageSize::A4);
        } catch (const Exception& error) {
            return error.message();
        }
        return {};
    }
    const PrintAttempt attempt =
        printToFile(QStringLiteral(PRINT_MODULE_FOLDER), path, [&text](QPagedPaintDevice& device) {
            return paintReport(device, text, ReportDate);
        });
    if (!attempt.dialogSeen)
        return QStringLiteral("the print dialog did not come with its file controls");
    if (printed)
        *printed = attempt.result;
    return attempt.failure;
}

QString modeOf(const QString& path)
{
    struct stat status {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0)
        return systemError();
    return QString::number(status.st_mode & 07777, 8);
}

// Every file below the folder, with its size.
QStringList filesIn(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        files.append(QStringLiteral("%1 (%2 bytes)")
                         .arg(QDir(folder).relativeFilePath(it.filePath()))
                         .arg(it.fileInfo().size()));
    }
    files.sort();
    return files;
}

class Umask {
public:
    explicit Umask(mode_t mask)
        : m_previous(umask(mask))
    {}
    ~Umask() { umask(m_previous); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t m_previous;
};

} // namespace

Q_DECLARE_METATYPE(Way)

class TestReportFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldKeepTheReportToItsOwner_data();
    void shouldKeepTheReportToItsOwner();
    void shouldKeepTheOldReportWhenTheDiskIsFull_data();
    void shouldKeepTheOldReportWhenTheDiskIsFull();
};

void TestReportFiles::shouldKeepTheReportToItsOwner_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("oldMode"); // empty: no file of that name yet
    QTest::addColumn<QString>("mode");

    QTest::newRow("saved as a new file") << Way::Save << QString() << "600";
    QTest::newRow("saved over a file its group reads") << Way::Save << "640"
                                                       << "640";
    QTest::newRow("printed to a new file") << Way::Print << QString() << "600";
    QTest::newRow("printed over a file its group reads") << Way::Print << "640"
                                                         << "640";
    QTest::newRow("printed over a file anyone reads") << Way::Print << "644"
                                                      << "644";
}

void TestReportFiles::shouldKeepTheReportToItsOwner()
{
    QFETCH(Way, way);
    QFETCH(QString, oldMode);
    QFETCH(QString, mode);

    // Whatever the umask allows, a new report is its owner's alone.
    const Umask permissive(0);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    if (!oldMode.isEmpty()) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the old report");
        old.close();
        QCOMPARE(chmod(QFile::encodeName(path).constData(), oldMode.toUInt(nullptr, 8)), 0);
    }

    printing::PrintResult printed;
    const QString failure = writeReport(way, path, &printed);

    QCOMPARE(failure, QString());
    if (way == Way::Print) {
        QVERIFY(printed.printed);
        QCOMPARE(printed.outputFile, path);
    }
    QCOMPARE(modeOf(path), mode);
    QCOMPARE(filesIn(folder.path()).size(), 1);
    QVERIFY(pdfText(path).startsWith(QStringLiteral("Pulsora ")));
}

void TestReportFiles::shouldKeepTheOldReportWhenTheDiskIsFull_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("reason");

    QTest::newRow("saved") << Way::Save << "The report could not be saved as "
                           << "No space left on device";
    QTest::newRow("printed to a file") << Way::Print << "The report could not be printed to "
                                       << "the file was not written whole; the disk may be full";
}

void TestReportFiles::shouldKeepTheOldReportWhenTheDiskIsFull()
{
    QFETCH(Way, way);
    QFETCH(QString, start);
    QFETCH(QString, reason);
    if (!MountRefusal.isEmpty())
        QSKIP(qPrintable(MountRefusal));

    FullDisk disk;
    QVERIFY2(disk.error().isEmpty(), qPrintable(disk.error()));
    const QString path = disk.filePath(QStringLiteral("report.pdf"));
    const QByteArray oldReport("%PDF-1.4 the report the doctor has already seen\n%%EOF\n");
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        QCOMPARE(old.write(oldReport), oldReport.size());
    }
    QCOMPARE(chmod(QFile::encodeName(path).constData(), 0640), 0);
    // Room for the temporary file to begin, not for the report.
    QVERIFY(disk.fillUpTo(8192, QStringLiteral("filler")));
    const QStringList before = filesIn(disk.filePath({}));

    const QString failure = writeReport(way, path);

    // The path is quoted as the user typed it, in isolates.
    QVERIFY2(failure.startsWith(start + QChar(0x2068) + path + QChar(0x2069) + ": "),
             qPrintable(failure));
    QVERIFY2(failure.endsWith(reason), qPrintable(failure));
    QCOMPARE(filesIn(disk.filePath({})), before);
    QFile old(path);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), oldReport);
    QCOMPARE(modeOf(path), QStringLiteral("640"));
}

int main(int argc, char* argv[])
{
    makeMountsPrivate();
    QApplication app(argc, argv);
    TestReportFiles test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_reportfiles.moc"
