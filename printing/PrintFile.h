#pragma once

#include <QString>
#include <QTemporaryFile>

// A print to a file, written the way the report is saved as PDF: the printer writes into a
// temporary file in the same folder, which takes the file's name only once it is known to be
// whole. Until then the file of that name, if there is one, stays as it was; a temporary file
// that does not take the name is removed. A new file is readable and writable by its owner
// only, whatever the umask, since a report holds health data; a file replaced keeps its mode.
class PrintFile {
public:
    // The file the user chose. A symbolic link is followed: the file it points to is replaced.
    explicit PrintFile(const QString& path);

    // Makes the temporary file. False, with the reason in failure(), when it cannot be made.
    bool open();
    // Where the printer is to write.
    QString temporaryPath() const { return m_temporary.fileName(); }

    // Whether the printer wrote the temporary file whole. False, with the reason in failure(),
    // when it did not.
    bool isWhole();
    // Gives what the printer wrote the file's name. False, with the reason in failure(), when
    // it was not written whole or cannot take the name.
    bool commit();
    QString failure() const { return m_failure; }

private:
    bool fail(const QString& reason);

    QString m_target;
    QTemporaryFile m_temporary;
    QString m_failure;
};
