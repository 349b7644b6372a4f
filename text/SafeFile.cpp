#include "text/SafeFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The texts of writing a report's file, translated in their own context.
class SafeFileText {
    Q_DECLARE_TR_FUNCTIONS(SafeFile)
};

// As the kernel allows: a longer chain is taken for a loop.
constexpr int MostLinksFollowed = 40;
constexpr int HiddenNameTries = 100;
constexpr mode_t OwnerAlone = S_IRUSR | S_IWUSR;

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.first(slash);
}

// The file a chain of links ends at, which need not exist; errno is set when there is none.
QByteArray followLinks(const QByteArray& path, bool& followed)
{
    QByteArray current = path;
    for (int depth = 0; depth < MostLinksFollowed; ++depth) {
        std::array<char, PATH_MAX> target{};
        const ssize_t length = ::readlink(current.constData(), target.data(), target.size());
        if (length < 0) {
            // Not a link, or nothing of that name: this is the file.
            followed = true;
            return current;
        }
        if (static_cast<size_t>(length) >= target.size()) {
            errno = ENAMETOOLONG;
            followed = false;
            return current;
        }
        QByteArray next(target.data(), length);
        // A relative link is read from the link's own folder.
        if (!next.startsWith('/'))
            next = folderOf(current) + '/' + next;
        current = next;
    }
    errno = ELOOP;
    followed = false;
    return current;
}

QByteArray hiddenName(const QByteArray& folder)
{
    static constexpr char Letters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // Short, whatever the target's name: a name of 255 bytes leaves no room to add to it.
    QByteArray name = folder + "/.pulsora-";
    for (int i = 0; i < 8; ++i)
        name += Letters[QRandomGenerator::global()->bounded(int(sizeof(Letters) - 1))];
    return name;
}

// The kernel opens an unnamed file again through this path, and links it by it.
QByteArray descriptorPath(int descriptor)
{
    return "/proc/self/fd/" + QByteArray::number(descriptor);
}

} // namespace

SafeFile::SafeFile(const QString& path, Temporary temporary)
    : m_target(QFile::encodeName(path))
    , m_temporary(temporary)
{}

SafeFile::~SafeFile()
{
    discard();
}

QString SafeFile::linkedFile(const QString& path)
{
    bool followed = false;
    const QByteArray file = followLinks(QFile::encodeName(path), followed);
    return followed ? QFile::decodeName(file) : QString();
}

bool SafeFile::fail(const QString& reason)
{
    m_failure = reason;
    return false;
}

bool SafeFile::failWithSystemError()
{
    return fail(systemError(errno));
}

void SafeFile::discard()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
    if (!m_namedPath.isEmpty())
        ::unlink(m_namedPath.constData());
    m_namedPath.clear();
    m_writablePath.clear();
}

bool SafeFile::open()
{
    discard();
    bool followed = false;
    m_target = followLinks(m_target, followed);
    if (!followed)
        return failWithSystemError();
    m_folder = folderOf(m_target);
    // The file to be replaced must be one the user may replace: a regular file they can write.
    // Checked before anything is written, not found out after.
    struct stat existing {};
    if (::stat(m_target.constData(), &existing) == 0) {
        if (!S_ISREG(existing.st_mode))
            //: Why a report's file was not written, after "The report could not be saved as
            //: ...:" or "The report could not be printed to ...:"
            return fail(SafeFileText::tr("it is not a file"));
        if (::access(m_target.constData(), W_OK) != 0)
            return failWithSystemError();
    } else if (errno != ENOENT) {
        return failWithSystemError();
    }
    if (!(m_temporary == Temporary::Unnamed ? openUnnamed() : openNamed()))
        return false;
    // The umask may have taken the owner's own rights away.
    if (::fchmod(m_descriptor, OwnerAlone) != 0) {
        const int error = errno;
        discard();
        return fail(systemError(error));
    }
    return true;
}

bool SafeFile::openUnnamed()
{
    m_descriptor = ::open(m_folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, OwnerAlone);
    if (m_descriptor < 0) {
        // File systems and kernels without unnamed files say so in one of these.
        if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)
            return openNamed();
        return failWithSystemError();
    }
    // The umask may have taken the owner's own rights away, and the check below would then
    // give the unnamed file up for a named one.
    if (::fchmod(m_descriptor, OwnerAlone) != 0) {
        const int error = errno;
        discard();
        return fail(systemError(error));
    }
    // Without /proc the file could be neither opened again by the printer nor linked.
    const QByteArray path = descriptorPath(m_descriptor);
    if (::access(path.constData(), W_OK) != 0) {
        discard();
        return openNamed();
    }
    m_writablePath = QFile::decodeName(path);
    return true;
}

bool SafeFile::openNamed()
{
    for (int attempt = 0; attempt < HiddenNameTries; ++attempt) {
        const QByteArray name = hiddenName(m_folder);
        m_descriptor = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                              OwnerAlone);
        if (m_descriptor >= 0) {
            m_namedPath = name;
            m_writablePath = QFile::decodeName(name);
            return true;
        }
        if (errno != EEXIST)
            return failWithSystemError();
    }
    return failWithSystemError();
}

bool SafeFile::write(QByteArrayView bytes)
{
    if (m_descriptor < 0)
        return fail(systemError(EBADF));
    const char* next = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(m_descriptor, next, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return failWithSystemError();
        }
        if (written == 0)
            return fail(systemError(ENOSPC));
        next += written;
        left -= written;
    }
    return true;
}

std::optional<QByteArray> SafeFile::writtenContents()
{
    if (m_descriptor < 0) {
        fail(systemError(EBADF));
        return std::nullopt;
    }
    // A file system that keeps the data back (over a network, with delayed allocation) says
    // here that they could not be written.
    struct stat file {};
    if (::fsync(m_descriptor) != 0 || ::fstat(m_descriptor, &file) != 0) {
        failWithSystemError();
        return std::nullopt;
    }
    QByteArray contents(static_cast<qsizetype>(file.st_size), Qt::Uninitialized);
    qsizetype read = 0;
    while (read < contents.size()) {
        const ssize_t got = ::pread(m_descriptor, contents.data() + read,
                                    static_cast<size_t>(contents.size() - read), read);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            failWithSystemError();
            return {};
        }
        read += got;
    }
    return contents;
}

bool SafeFile::linkInPlace(bool replacing)
{
    if (!m_namedPath.isEmpty()) {
        if (std::rename(m_namedPath.constData(), m_target.constData()) != 0)
            return failWithSystemError();
        m_namedPath.clear();
        return true;
    }
    const QByteArray unnamed = descriptorPath(m_descriptor);
    if (!replacing) {
        if (::linkat(AT_FDCWD, unnamed.constData(), AT_FDCWD, m_target.constData(),
                     AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno != EEXIST)
            return failWithSystemError();
    }
    // A link cannot take the place of a file: the file is linked under a hidden name, for as
    // long as the rename takes, and that name takes the target's place in one step.
    for (int attempt = 0; attempt < HiddenNameTries; ++attempt) {
        const QByteArray hidden = hiddenName(m_folder);
        if (::linkat(AT_FDCWD, unnamed.constData(), AT_FDCWD, hidden.constData(),
                     AT_SYMLINK_FOLLOW) != 0) {
            if (errno == EEXIST)
                continue;
            return failWithSystemError();
        }
        if (std::rename(hidden.constData(), m_target.constData()) != 0) {
            const int error = errno;
            ::unlink(hidden.constData());
            return fail(systemError(error));
        }
        return true;
    }
    return failWithSystemError();
}

bool SafeFile::commit()
{
    if (m_descriptor < 0)
        return fail(systemError(EBADF));
    if (::fsync(m_descriptor) != 0)
        return failWithSystemError();
    struct stat replaced {};
    const bool replacing = ::stat(m_target.constData(), &replaced) == 0;
    if (replacing && !S_ISREG(replaced.st_mode))
        return fail(SafeFileText::tr("it is not a file"));
    if (!replacing && errno != ENOENT)
        return failWithSystemError();
    if (!linkInPlace(replacing))
        return false;
    m_modeNarrowed = replacing && (replaced.st_mode & 07777 & ~OwnerAlone) != 0;
    // The new name lasts only once the folder is on the disk too. The file is in place by now,
    // so a folder that cannot be synced changes nothing the user could do.
    if (const int folder = ::open(m_folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    discard();
    return true;
}
