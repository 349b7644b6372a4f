#pragma once

#include "text/SafeFile.h"

#include <QString>

// A print to a file, written as the report is saved as PDF (SafeFile): the printer writes into
// a temporary file without a name in the target's folder, which takes the file's name only once
// it is known to be whole. Until then the file of that name, if there is one, stays as it was.
// A link is written through to the file it points to, and the file is its owner's alone.
class PrintFile {
public:
    // The file the user chose.
    explicit PrintFile(const QString& path,
                       SafeFile::Temporary temporary = SafeFile::Temporary::Unnamed);

    // Makes the temporary file. False, with the reason in failure(), when it cannot be made.
    bool open();
    // Where the printer is to write: the name has no .pdf suffix, so the printer's output
    // format must be set to PDF by hand.
    QString temporaryPath() const { return m_file.writablePath(); }

    // Whether the printer wrote the temporary file whole. False, with the reason in failure(),
    // when it did not.
    bool isWhole();
    // Gives what the printer wrote the file's name. False, with the reason in failure(), when
    // it was not written whole or cannot take the name.
    bool commit();
    // Whether the file replaced could be read or written by others; the print is its owner's
    // alone.
    bool modeNarrowed() const { return m_file.modeNarrowed(); }
    QString failure() const { return m_failure; }

private:
    bool fail(const QString& reason);

    SafeFile m_file;
    QString m_failure;
};
