#pragma once

#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

// What pdftotext (poppler-utils) writes for a PDF file with these options before the path; a
// null string when it cannot read the file.
inline QString pdftotext(const QStringList& options, const QString& path)
{
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), QStringList(options) << path << QStringLiteral("-"));
    if (!reader.waitForFinished(10000) || reader.exitStatus() != QProcess::NormalExit ||
        reader.exitCode() != 0)
        return {};
    return QString::fromUtf8(reader.readAllStandardOutput());
}

// The text with every run of blanks and line breaks made one blank.
inline QString singleBlanks(QString text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return text.replace(blanks, QStringLiteral(" "));
}

// The text of a PDF file in the order it was drawn, with single blanks; a null string when it
// cannot be read.
inline QString pdfText(const QString& path)
{
    return singleBlanks(pdftotext({QStringLiteral("-raw")}, path));
}

// The text of each page of a PDF file, in the order it was drawn, with single blanks.
inline QStringList pdfPageTexts(const QString& path)
{
    QStringList pages = pdftotext({QStringLiteral("-raw")}, path).split(QLatin1Char('\f'));
    // pdftotext ends every page with a form feed, the last one too.
    if (!pages.isEmpty() && pages.constLast().trimmed().isEmpty())
        pages.removeLast();
    for (QString& page : pages)
        page = singleBlanks(page);
    return pages;
}

// A word of a PDF file and the box pdftotext finds it in, in points from the page's top left.
struct PdfWord {
    int page = 0;
    QRectF box;
    QString text;
};

struct PdfLayout {
    QList<QRectF> pages;
    QList<PdfWord> words;
};

// Every page and word of a PDF file; nothing when it cannot be read.
inline PdfLayout pdfLayout(const QString& path)
{
    PdfLayout layout;
    QXmlStreamReader xml(pdftotext({QStringLiteral("-bbox")}, path));
    const auto number = [&xml](const char* name) {
        return xml.attributes().value(QLatin1String(name)).toDouble();
    };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            layout.pages.append(QRectF(0, 0, number("width"), number("height")));
        } else if (xml.name() == QLatin1String("word")) {
            PdfWord word;
            word.page = static_cast<int>(layout.pages.size()) - 1;
            word.box = QRectF(QPointF(number("xMin"), number("yMin")),
                              QPointF(number("xMax"), number("yMax")));
            word.text = xml.readElementText();
            layout.words.append(word);
        }
    }
    if (xml.hasError())
        return {};
    return layout;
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
