// The files the report is written to, by Save as PDF and by a print to a file: the report is its
// owner's alone, new or replacing a file; a full disk leaves the old one as it was, byte for
// byte; a link is written through and kept; every name the system takes is taken; and no
// temporary file is left in sight, not even by a crash.

#include "PdfText.h"
#include "PrintDriver.h"
#include "forms/ReportStatus.h"
#include "report/BreakdownText.h"
#include "report/PdfReport.h"
#include "report/ReportPage.h"
#include "risk/Evaluation.h"
#include "text/SafeFile.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

// A 128 KiB disk of its own, filled up to a few KiB, so that a report does not fit: room for an
// old report, and for a new one to begin.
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
                  "size=128k,mode=0700") != 0) {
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

// What came of writing the report one way or the other.
struct Written {
    QString failure; // the message of the Exception it threw, if any
    bool modeNarrowed = false;
    printing::PrintResult printed; // for a print
    QStringList questions;         // what the print dialog asked or said before it printed
};

// Writes the report the way given. While the printer writes, the folder given is listed into
// seenWhilePrinting.
Written writeReport(Way way, const QString& path, const QString& folderToWatch = {},
                    QStringList* seenWhilePrinting = nullptr);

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

// Every name in the folder, links included, without their sizes.
QStringList namesIn(const QString& folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        names.append(QDir(folder).relativeFilePath(it.next()));
    names.sort();
    return names;
}

Written writeReport(Way way, const QString& path, const QString& folderToWatch,
                    QStringList* seenWhilePrinting)
{
    const BreakdownText text(risk::evaluate({}));
    Written written;
    if (way == Way::Save) {
        try {
            written.modeNarrowed =
                saveReportAsPdf(path, text, ReportDate, QPageSize::A4).modeNarrowed;
        } catch (const Exception& error) {
            written.failure = error.message();
        }
        return written;
    }
    const PrintAttempt attempt =
        printToFile(QStringLiteral(PRINT_MODULE_FOLDER), path, [&](QPagedPaintDevice& device) {
            const bool painted = paintReport(device, text, ReportDate);
            if (seenWhilePrinting)
                *seenWhilePrinting = namesIn(folderToWatch);
            return painted;
        });
    if (!attempt.dialogSeen) {
        written.failure = QStringLiteral("the print dialog did not come with its file controls");
        return written;
    }
    written.failure = attempt.failure;
    written.questions = attempt.questions;
    written.printed = attempt.result;
    written.modeNarrowed = attempt.result.modeNarrowed;
    return written;
}

// Whether the report was refused for the reason given: by the Exception's message, or, for a
// print, by the print dialog's own word, after which the user cancelled.
bool refusedFor(const Written& written, const QString& reason)
{
    if (!written.failure.isEmpty())
        return written.failure.endsWith(QStringLiteral(": ") + reason);
    return !written.printed.printed && !written.questions.isEmpty() &&
           written.questions.constLast().contains(reason);
}

QByteArray checksumOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString().toUtf8();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
}

bool writeFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

QString linkOf(const QString& path)
{
    std::array<char, 4096> target{};
    const ssize_t length =
        readlink(QFile::encodeName(path).constData(), target.data(), target.size());
    return length < 0 ? QString() : QFile::decodeName(QByteArray(target.data(), length));
}

bool isWholeReport(const QString& path)
{
    return pdfText(path).startsWith(QStringLiteral("Pulsora "));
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

// "name" for a file, "name>target" for a symbolic link.
using Entries = QStringList;

// Makes the entries in the folder: links as given, files with an old report's bytes.
bool makeEntries(const QString& folder, const Entries& entries, const QByteArray& oldReport)
{
    for (const QString& entry : entries) {
        const qsizetype arrow = entry.indexOf(QLatin1Char('>'));
        const QString name = arrow < 0 ? entry : entry.first(arrow);
        const QString path = QDir(folder).filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        if (arrow < 0 ? !writeFile(path, oldReport)
                      : symlink(QFile::encodeName(entry.sliced(arrow + 1)).constData(),
                                QFile::encodeName(path).constData()) != 0)
            return false;
    }
    return true;
}

} // namespace

Q_DECLARE_METATYPE(Way)

class TestReportFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldKeepTheReportToItsOwner_data();
    void shouldKeepTheReportToItsOwner();
    void shouldSayWhenTheReportIsNowItsOwnersAlone_data();
    void shouldSayWhenTheReportIsNowItsOwnersAlone();
    void shouldKeepTheOldReportWhenTheDiskIsFull_data();
    void shouldKeepTheOldReportWhenTheDiskIsFull();
    void shouldWriteThroughLinksAndKeepThem_data();
    void shouldWriteThroughLinksAndKeepThem();
    void shouldTakeEveryNameTheSystemTakes_data();
    void shouldTakeEveryNameTheSystemTakes();
    void shouldShowNoFileWhileTheReportIsWritten_data();
    void shouldShowNoFileWhileTheReportIsWritten();
    void shouldLeaveNothingAfterACrash_data();
    void shouldLeaveNothingAfterACrash();
};

void TestReportFiles::shouldKeepTheReportToItsOwner_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("oldMode"); // empty: no file of that name yet
    QTest::addColumn<bool>("narrowed");   // whether the mode of the file replaced was narrowed

    for (const auto& [way, verb] : {std::pair{Way::Save, "saved"}, {Way::Print, "printed"}}) {
        QTest::addRow("%s as a new file", verb) << way << QString() << false;
        QTest::addRow("%s over a file anyone reads", verb) << way << "644" << true;
        QTest::addRow("%s over a file its group reads", verb) << way << "640" << true;
        QTest::addRow("%s over a file its group writes", verb) << way << "620" << true;
        QTest::addRow("%s over a file its owner's alone", verb) << way << "600" << false;
    }
}

void TestReportFiles::shouldKeepTheReportToItsOwner()
{
    QFETCH(Way, way);
    QFETCH(QString, oldMode);
    QFETCH(bool, narrowed);

    // Whatever the umask allows, a report is its owner's alone.
    const Umask permissive(0);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    if (!oldMode.isEmpty()) {
        QVERIFY(writeFile(path, "the old report"));
        QCOMPARE(chmod(QFile::encodeName(path).constData(), oldMode.toUInt(nullptr, 8)), 0);
    }

    const Written written = writeReport(way, path);

    QCOMPARE(written.failure, QString());
    if (way == Way::Print) {
        QVERIFY(written.printed.printed);
        QCOMPARE(written.printed.outputFile, path);
    }
    QCOMPARE(modeOf(path), QStringLiteral("600"));
    QCOMPARE(written.modeNarrowed, narrowed);
    QCOMPARE(namesIn(folder.path()), QStringList{"report.pdf"});
    QVERIFY(isWholeReport(path));
}

void TestReportFiles::shouldSayWhenTheReportIsNowItsOwnersAlone_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<bool>("narrowed");
    QTest::addColumn<QString>("status");

    QTest::newRow("saved") << Way::Save << false << "Saved to ~/Documents/report.pdf";
    QTest::newRow("saved over a file others read")
        << Way::Save << true << "Saved to ~/Documents/report.pdf (now yours alone)";
    QTest::newRow("printed") << Way::Print << false << "Printed to ~/Documents/report.pdf";
    QTest::newRow("printed over a file others read")
        << Way::Print << true << "Printed to ~/Documents/report.pdf (now yours alone)";
}

void TestReportFiles::shouldSayWhenTheReportIsNowItsOwnersAlone()
{
    QFETCH(Way, way);
    QFETCH(bool, narrowed);
    QFETCH(QString, status);

    const QString home = QStringLiteral("/home/ada");
    const QString path = QStringLiteral("/home/ada/Documents/report.pdf");
    printing::PrintResult printed;
    printed.printed = true;
    printed.outputFile = path;
    printed.modeNarrowed = narrowed;
    QCOMPARE(way == Way::Save ? ReportStatus::saved(path, home, narrowed)
                              : ReportStatus::printed(printed, home),
             status);
}

void TestReportFiles::shouldKeepTheOldReportWhenTheDiskIsFull_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<qint64>("room");    // what is left on the disk, in bytes
    QTest::addColumn<bool>("replacing"); // an old report of that name is there
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("reason");

    for (const qint64 kib : {4, 8, 16, 24}) {
        for (const bool replacing : {false, true}) {
            const char* over = replacing ? "over an old report" : "as a new file";
            QTest::addRow("saved %s, %lld KiB free", over, kib)
                << Way::Save << kib * 1024 << replacing << "The report could not be saved as "
                << "No space left on device";
            QTest::addRow("printed %s, %lld KiB free", over, kib)
                << Way::Print << kib * 1024 << replacing << "The report could not be printed to "
                << "the file was not written whole; the disk may be full";
        }
    }
}

void TestReportFiles::shouldKeepTheOldReportWhenTheDiskIsFull()
{
    QFETCH(Way, way);
    QFETCH(qint64, room);
    QFETCH(bool, replacing);
    QFETCH(QString, start);
    QFETCH(QString, reason);
    if (!MountRefusal.isEmpty())
        QSKIP(qPrintable(MountRefusal));

    FullDisk disk;
    QVERIFY2(disk.error().isEmpty(), qPrintable(disk.error()));
    const QString path = disk.filePath(QStringLiteral("report.pdf"));
    QByteArray oldChecksum;
    if (replacing) {
        // A report the doctor has already seen, whole, and readable by others as it was made.
        const Written old = writeReport(Way::Save, path);
        QCOMPARE(old.failure, QString());
        QVERIFY(isWholeReport(path));
        QCOMPARE(chmod(QFile::encodeName(path).constData(), 0644), 0);
        oldChecksum = checksumOf(path);
    }
    // Room for the temporary file to begin, not for the report.
    QVERIFY(disk.fillUpTo(room, QStringLiteral("filler")));
    const QStringList before = filesIn(disk.filePath({}));

    const Written written = writeReport(way, path);

    // The path is quoted as the user typed it, in isolates.
    QVERIFY2(written.failure.startsWith(start + QChar(0x2068) + path + QChar(0x2069) + ": "),
             qPrintable(written.failure));
    QVERIFY2(written.failure.endsWith(reason), qPrintable(written.failure));
    QCOMPARE(filesIn(disk.filePath({})), before);
    if (replacing) {
        QCOMPARE(checksumOf(path), oldChecksum);
        QCOMPARE(modeOf(path), QStringLiteral("644"));
    } else {
        QVERIFY(!QFileInfo::exists(path));
    }
}

void TestReportFiles::shouldWriteThroughLinksAndKeepThem_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<Entries>("entries"); // what the folder holds before
    QTest::addColumn<QString>("chosen");  // the name the user writes to
    QTest::addColumn<QString>("written"); // the file that holds the report after; empty: none
    QTest::addColumn<QString>("reason");  // why nothing was written

    for (const auto& [way, verb] : {std::pair{Way::Save, "saved"}, {Way::Print, "printed"}}) {
        QTest::addRow("%s through a link to a report", verb)
            << way << Entries{"old.pdf", "link.pdf>old.pdf"} << "link.pdf"
            << "old.pdf" << QString();
        QTest::addRow("%s through a dangling link", verb)
            << way << Entries{"link.pdf>new.pdf"} << "link.pdf"
            << "new.pdf" << QString();
        QTest::addRow("%s through a chain of links", verb)
            << way << Entries{"old.pdf", "middle.pdf>old.pdf", "link.pdf>middle.pdf"} << "link.pdf"
            << "old.pdf" << QString();
        QTest::addRow("%s through a chain that dangles", verb)
            << way << Entries{"middle.pdf>new.pdf", "link.pdf>middle.pdf"} << "link.pdf"
            << "new.pdf" << QString();
        QTest::addRow("%s through a link into another folder", verb)
            << way << Entries{"sub/old.pdf", "link.pdf>sub/old.pdf"} << "link.pdf"
            << "sub/old.pdf" << QString();
        QTest::addRow("%s through a link from another folder", verb)
            << way << Entries{"old.pdf", "sub/link.pdf>../old.pdf"} << "sub/link.pdf"
            << "old.pdf" << QString();
        // The print dialog refuses the file itself, and the user chooses another.
        QTest::addRow("%s through a loop of links", verb)
            << way << Entries{"a.pdf>b.pdf", "b.pdf>a.pdf"} << "a.pdf" << QString()
            << (way == Way::Save ? "Too many levels of symbolic links" : "is not writable");
    }
}

void TestReportFiles::shouldWriteThroughLinksAndKeepThem()
{
    QFETCH(Way, way);
    QFETCH(Entries, entries);
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QFETCH(QString, reason);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(makeEntries(folder.path(), entries, "the old report"));
    QStringList names = namesIn(folder.path());
    QMap<QString, QString> links;
    for (const QString& name : names)
        if (const QString link = linkOf(folder.filePath(name)); !link.isEmpty())
            links.insert(name, link);

    const Written outcome = writeReport(way, folder.filePath(chosen));

    if (written.isEmpty()) {
        QVERIFY2(refusedFor(outcome, reason),
                 qPrintable(outcome.failure + " / " + outcome.questions.join(" / ")));
    } else {
        QCOMPARE(outcome.failure, QString());
        // Named as the user chose it.
        if (way == Way::Print)
            QCOMPARE(outcome.printed.outputFile, folder.filePath(chosen));
        QVERIFY2(
            isWholeReport(folder.filePath(written)),
            qPrintable(namesIn(folder.path()).join(" ") + " / " + outcome.questions.join(" / ")));
        QCOMPARE(modeOf(folder.filePath(written)), QStringLiteral("600"));
        if (!names.contains(written)) {
            names.append(written);
            names.sort();
        }
    }
    // The links are there as they were, and nothing else came.
    QCOMPARE(namesIn(folder.path()), names);
    for (auto link = links.cbegin(); link != links.cend(); ++link)
        QCOMPARE(linkOf(folder.filePath(link.key())), link.value());
}

void TestReportFiles::shouldTakeEveryNameTheSystemTakes_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<int>("length"); // the file name's, in bytes
    QTest::addColumn<QString>("reason");

    for (const auto& [way, verb] : {std::pair{Way::Save, "saved"}, {Way::Print, "printed"}}) {
        for (const int length : {244, 245, 250, 254, 255})
            QTest::addRow("%s under a name of %d bytes", verb, length)
                << way << length << QString();
        QTest::addRow("%s under a name of 256 bytes, one too many", verb)
            << way << 256 << (way == Way::Save ? "File name too long" : "is not writable");
    }
}

void TestReportFiles::shouldTakeEveryNameTheSystemTakes()
{
    QFETCH(Way, way);
    QFETCH(int, length);
    QFETCH(QString, reason);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Letters of two bytes in UTF-8 where they fit: the system counts bytes, not letters.
    QString name = QString(length % 2 == 0 ? (length - 4) / 2 : (length - 5) / 2, QChar(0xe9));
    if (length % 2 != 0)
        name += QLatin1Char('r');
    name += QStringLiteral(".pdf");
    QCOMPARE(QFile::encodeName(name).size(), length);
    const QString path = folder.filePath(name);

    const Written written = writeReport(way, path);

    if (reason.isEmpty()) {
        QCOMPARE(written.failure, QString());
        QVERIFY(isWholeReport(path));
        QCOMPARE(namesIn(folder.path()), QStringList{name});
    } else {
        QVERIFY2(refusedFor(written, reason),
                 qPrintable(written.failure + " / " + written.questions.join(" / ")));
        QCOMPARE(namesIn(folder.path()), QStringList());
    }
}

void TestReportFiles::shouldShowNoFileWhileTheReportIsWritten_data()
{
    QTest::addColumn<bool>("replacing");

    QTest::newRow("a new file") << false;
    QTest::newRow("over an old report") << true;
}

// The printer writes a file the folder does not show; once it is whole, it takes its name.
void TestReportFiles::shouldShowNoFileWhileTheReportIsWritten()
{
    QFETCH(bool, replacing);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    if (replacing)
        QVERIFY(writeFile(path, "the old report"));
    const QStringList before = namesIn(folder.path());

    QStringList whilePrinting{QStringLiteral("the printer never painted")};
    const Written written = writeReport(Way::Print, path, folder.path(), &whilePrinting);

    QCOMPARE(written.failure, QString());
    QCOMPARE(whilePrinting, before);
    QCOMPARE(namesIn(folder.path()), QStringList{"report.pdf"});
    QVERIFY(isWholeReport(path));
}

void TestReportFiles::shouldLeaveNothingAfterACrash_data()
{
    QTest::addColumn<bool>("replacing");

    QTest::newRow("a new file") << false;
    QTest::newRow("over an old report") << true;
}

// A process killed while it writes the report leaves no file of its own behind, and the old
// report as it was.
void TestReportFiles::shouldLeaveNothingAfterACrash()
{
    QFETCH(bool, replacing);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    if (replacing)
        QVERIFY(writeFile(path, "the old report"));
    const QStringList before = filesIn(folder.path());

    int written[2];
    QCOMPARE(pipe(written), 0);
    const pid_t writer = fork();
    QVERIFY(writer >= 0);
    if (writer == 0) {
        // The child writes half a report, says so, and waits to be killed.
        close(written[0]);
        SafeFile file(path);
        const char said =
            file.open() && file.write(QByteArray(qsizetype{64} * 1024, '%')) ? 'y' : 'n';
        if (::write(written[1], &said, 1) != 1)
            _exit(1);
        for (;;)
            pause();
    }
    close(written[1]);
    char said = 0;
    const ssize_t heard = read(written[0], &said, 1);
    close(written[0]);
    kill(writer, SIGKILL);
    int status = 0;
    QCOMPARE(waitpid(writer, &status, 0), writer);

    QCOMPARE(heard, 1);
    QCOMPARE(said, 'y');
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(filesIn(folder.path()), before);
}

int main(int argc, char* argv[])
{
    makeMountsPrivate();
    QApplication app(argc, argv);
    TestReportFiles test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_reportfiles.moc"
