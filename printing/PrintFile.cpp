#include "printing/PrintFile.h"

#include "printing/CompletePdf.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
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
    // The name keeps the .pdf suffix, from which the printer takes its output format.
    return QDir(file.path()).filePath(file.fileName() + QStringLiteral(".XXXXXX.pdf"));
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
    if (::stat(target.constData(), &replaced) == 0 &&
        ::chmod(temporary.constData(), replaced.st_mode & 0777) != 0)
        return fail(systemError());
    // rename() takes the place of a file of that name in one step, where QFile::rename would
    // refuse to.
    if (std::rename(temporary.constData(), target.constData()) != 0)
        return fail(systemError());
    m_temporary.setAutoRemove(false);
    return true;
}
