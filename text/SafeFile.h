#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

// A file that holds health data, written so that nothing is lost and nothing is left behind:
// Save as PDF and a print to a file both write the report through it.
// - The bytes go into a temporary file in the target's folder that has no name (O_TMPFILE),
//   so a crash leaves nothing visible; where the file system refuses that, a hidden file of a
//   short name of its own stands in, and goes when the writing fails or is given up.
// - Every write is checked, and the file is synced before it takes the name; only then does it
//   replace the file of that name, in one step, so the old file stays byte for byte until the
//   new one is whole.
// - A symbolic link, or a chain of them, is written through: the file it points to is written,
//   and created where the link dangles; the link itself stays.
// - The file is its owner's alone (0600), new or replacing one that others could read.
class SafeFile {
public:
    enum class Temporary {
        Unnamed, // where the system allows it; else a hidden name
        Named,   // a hidden name in any case: what a system without O_TMPFILE gets
    };

    explicit SafeFile(const QString& path, Temporary temporary = Temporary::Unnamed);
    // The file a chain of symbolic links ends at, which need not exist: the path itself when it
    // is no link, empty when the chain loops or is too long.
    static QString linkedFile(const QString& path);
    ~SafeFile();
    SafeFile(const SafeFile&) = delete;
    SafeFile& operator=(const SafeFile&) = delete;

    // Checks that the target may be replaced (a regular file the user can write, or none) and
    // makes the temporary file. False, with the reason in failure(), when either fails.
    bool open();
    // A path by which another writer (Qt's printer) can open the temporary file and write it.
    QString writablePath() const { return m_writablePath; }
    // Appends the bytes; false, with the reason, when any of them could not be written.
    bool write(QByteArrayView bytes);
    // What the temporary file holds, once synced to the disk: what the disk has, not what a
    // writer meant to write. None, with the reason in failure(), when it cannot be read back.
    std::optional<QByteArray> writtenContents();
    // Syncs the file and gives it the target's name. False, with the reason in failure(), when
    // that fails; the old file is then as it was.
    bool commit();

    // Whether the file replaced could be read or written by others, which the new one cannot.
    bool modeNarrowed() const { return m_modeNarrowed; }
    QString failure() const { return m_failure; }

private:
    bool fail(const QString& reason);
    bool failWithSystemError();
    bool openUnnamed();
    bool openNamed();
    bool linkInPlace(bool replacing);
    void discard();

    QByteArray m_target;
    QByteArray m_folder;
    Temporary m_temporary;
    int m_descriptor = -1;
    QByteArray m_namedPath; // the hidden name, when the temporary file has one
    QString m_writablePath;
    bool m_modeNarrowed = false;
    QString m_failure;
};
