#include "printing/PrintFile.h"

#include "text/CompletePdf.h"

#include <QCoreApplication>

namespace {

// The texts of printing to a file, translated in their own context.
class PrintFileText {
    Q_DECLARE_TR_FUNCTIONS(PrintFile)
};

} // namespace

PrintFile::PrintFile(const QString& path, SafeFile::Temporary temporary)
    : m_file(path, temporary)
{}

bool PrintFile::fail(const QString& reason)
{
    m_failure = reason;
    return false;
}

bool PrintFile::open()
{
    return m_file.open() || fail(m_file.failure());
}

bool PrintFile::isWhole()
{
    const std::optional<QByteArray> written = m_file.writtenContents();
    if (!written)
        return fail(m_file.failure());
    // Qt's PDF engine reports no write that failed: what reached the disk tells.
    if (!isCompletePdf(*written))
        //: Why a print to a file failed, after "The report could not be printed to ...:"
        return fail(PrintFileText::tr("the file was not written whole; the disk may be full"));
    return true;
}

bool PrintFile::commit()
{
    return isWhole() && (m_file.commit() || fail(m_file.failure()));
}
