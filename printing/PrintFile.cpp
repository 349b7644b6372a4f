#include "printing/PrintFile.h"

#include "printing/CompletePdf.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The texts of printing to a file, translated in their own context.
class PrintFileText {
    Q_DECLARE_TR_FUNCTIONS(PrintFile)
};

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// As the report's Save as PDF does (QSaveFile), a link is followed to the file it names.
QString linkTarget(const QString& path)
{
    QFileInfo file(path);
    for (int depth = 0; depth < 128 && file.isSymLink(); ++depth)
        file.setFile(file.symLinkTarget());
    return file.isSymLink() ? path : file.filePath();
}

QString temporaryTemplate(const QString& target)
{
    const QFileInfo file(target);
    // Hidden while it is written. The name keeps the .pdf suffix, from which the printer takes
    // its output format.
    return QDir(file.path())
        .filePath(QLatin1Char('.') + file.fileName() + QStringLiteral(".XXXXXX.pdf"));
}

// A file of the target's name must be one the user may replace, as QSaveFile demands: a
// regular file they can write. Checked before the print, not found out after it.
QString replaceable(const QString& target)
{
    const QByteArray name = QFile::encodeName(target);
    struct stat existing {};
    if (::stat(name.constData(), &existing) != 0)
        return errno == ENOENT ? QString() : systemError();
    if (!S_ISREG(existing.st_mode))
        //: Why a print to a file failed, after "The report could not be printed to ...:"
        return PrintFileText::tr("it is not a file");
    if (::access(name.constData(), W_OK) != 0)
        return systemError();
    return {};
}

} // namespace

PrintFile::PrintFile(const QString& path)
    : m_target(linkTarget(path))
    , m_temporary(temporaryTemplate(m_target))
{}

bool PrintFile::fail(const QString& reason)
{
    m_failure = reason;
    return false;
}

bool PrintFile::open()
{
    if (const QString refused = replaceable(m_target); !refused.isEmpty())
        return fail(refused);
    if (!m_temporary.open())
        return fail(m_temporary.errorString());
    // The name is asked for before the file is closed: on Linux the temporary file is made
    // without one, and closed unnamed it would be gone. The printer opens it by its name.
    const QString name = m_temporary.fileName();
    // The umask could have taken the owner's own rights away.
    if (!m_temporary.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return fail(m_temporary.errorString());
    m_temporary.close();
    if (name.isEmpty() || !QFileInfo::exists(name))
        return fail(m_temporary.errorString());
    return true;
}

bool PrintFile::isWhole()
{
    QFile written(m_temporary.fileName());
    if (!written.open(QIODevice::ReadOnly))
        return fail(written.errorString());
    // A file system that keeps the data back (over a network, with delayed allocation) says
    // here that they could not be written.
    if (::fsync(written.handle()) != 0)
        return fail(systemError());
    if (!isCompletePdf(written.readAll()))
        //: Why a print to a file failed, after "The report could not be printed to ...:"
        return fail(PrintFileText::tr("the file was not written whole; the disk may be full"));
    return true;
}

bool PrintFile::commit()
{
    if (!isWhole())
        return false;
    const QByteArray temporary = QFile::encodeName(m_temporary.fileName());
    const QByteArray target = QFile::encodeName(m_target);
    struct stat replaced {};
    if (::stat(target.constData(), &replaced) == 0) {
        // The mode goes to the file the printer wrote, never to one a link put in its place.
        const int written = ::open(temporary.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (written < 0)
            return fail(systemError());
        struct stat file {};
        QString reason;
        const bool described = ::fstat(written, &file) == 0;
        if (described && !S_ISREG(file.st_mode))
            reason = PrintFileText::tr("it is not a file");
        else if (!described || ::fchmod(written, replaced.st_mode & 07777) != 0)
            reason = systemError();
        ::close(written);
        if (!reason.isEmpty())
            return fail(reason);
    }
    // rename() takes the place of a file of that name in one step, where QFile::rename would
    // refuse to.
    if (std::rename(temporary.constData(), target.constData()) != 0)
        return fail(systemError());
    m_temporary.setAutoRemove(false);
    return true;
}
