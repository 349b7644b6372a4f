#include "text/CompletePdf.h"

#include <QByteArray>
#include <QByteArrayView>
#include <limits>

namespace {

constexpr QByteArrayView XrefEntryEnd = " 00000 n \n";
// "0000012345 00000 n \n": ten digits of offset, then the generation and the in-use mark.
constexpr qsizetype XrefEntrySize = 20;
constexpr qsizetype XrefOffsetDigits = 10;

// The unsigned number written at the position, or -1; the position moves past it.
qsizetype readNumber(const QByteArray& contents, qsizetype& at)
{
    const qsizetype start = at;
    qsizetype value = 0;
    for (; at < contents.size() && contents.at(at) >= '0' && contents.at(at) <= '9'; ++at) {
        if (value > (std::numeric_limits<qsizetype>::max() - 9) / 10)
            return -1;
        value = value * 10 + (contents.at(at) - '0');
    }
    return at > start ? value : -1;
}

bool readText(const QByteArray& contents, qsizetype& at, QByteArrayView text)
{
    if (at < 0 || at > contents.size() || !QByteArrayView(contents).sliced(at).startsWith(text))
        return false;
    at += text.size();
    return true;
}

} // namespace

bool isCompletePdf(const QByteArray& contents)
{
    static constexpr QByteArrayView End = "%%EOF\n";
    static constexpr QByteArrayView StartXref = "\nstartxref\n";
    if (!contents.startsWith("%PDF-") || !contents.endsWith(End))
        return false;
    const qsizetype startXref = contents.lastIndexOf(StartXref);
    if (startXref < 0)
        return false;
    qsizetype at = startXref + StartXref.size();
    const qsizetype xref = readNumber(contents, at);
    // The engine writes a blank after a number.
    while (at < contents.size() && contents.at(at) == ' ')
        ++at;
    if (xref < 0 || !readText(contents, at, "\n") || at + End.size() != contents.size())
        return false;

    at = xref;
    if (!readText(contents, at, "xref\n0 "))
        return false;
    const qsizetype count = readNumber(contents, at);
    if (count < 1 || !readText(contents, at, "\n") ||
        count > (contents.size() - at) / XrefEntrySize)
        return false;
    const qsizetype entries = at;
    qsizetype trailer = entries + XrefEntrySize * count;
    if (trailer > startXref || !readText(contents, trailer, "trailer\n"))
        return false;
    // Entry 0 is the head of the free list; every other one is an object in use.
    for (qsizetype object = 1; object < count; ++object) {
        const qsizetype entryStart = entries + XrefEntrySize * object;
        qsizetype entry = entryStart;
        const qsizetype offset = readNumber(contents, entry);
        if (offset < 0 || entry != entryStart + XrefOffsetDigits ||
            !readText(contents, entry, XrefEntryEnd) || offset >= xref)
            return false;
        // The engine numbers some objects it then never writes, and leaves them at 0.
        if (offset == 0)
            continue;
        qsizetype start = offset;
        if (!readText(contents, start, QByteArray::number(object) + " 0 obj"))
            return false;
    }
    return true;
}
