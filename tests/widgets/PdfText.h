#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>

// The text of a PDF file as pdftotext (poppler-utils) reads it, in the order it was drawn, with
// every run of blanks and line breaks made one blank; a null string when it cannot be read.
inline QString pdfText(const QString& path)
{
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, QStringLiteral("-")});
    if (!reader.waitForFinished(10000) || reader.exitStatus() != QProcess::NormalExit ||
        reader.exitCode() != 0)
        return {};
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return QString::fromUtf8(reader.readAllStandardOutput()).replace(blanks, QStringLiteral(" "));
}

// What pdfinfo says of a PDF file under a heading such as "Pages" or "Page size".
inline QString pdfInfo(const QString& path, const QString& heading)
{
    QProcess reader;
    reader.start(QStringLiteral("pdfinfo"), {path});
    if (!reader.waitForFinished(10000) || reader.exitCode() != 0)
        return {};
    for (const QString& line : QString::fromUtf8(reader.readAllStandardOutput()).split('\n')) {
        if (line.startsWith(heading + QLatin1Char(':')))
            return line.mid(heading.size() + 1).trimmed();
    }
    return {};
}
