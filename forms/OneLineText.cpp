#include "forms/OneLineText.h"

namespace {

bool breaksTheLine(QChar c)
{
    switch (c.unicode()) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x0085: // next line
    case 0x2028: // line separator
    case 0x2029: // paragraph separator
        return true;
    default:
        return false;
    }
}

} // namespace

QValidator::State OneLineText::validate(QString& input, int& position) const
{
    QString line;
    line.reserve(input.size());
    int cursor = position;
    for (qsizetype i = 0; i < input.size(); ++i) {
        const QChar c = input.at(i);
        // A carriage return and its new line are one break, and one blank.
        if (c == u'\r' && i + 1 < input.size() && input.at(i + 1) == u'\n') {
            if (i < position)
                --cursor;
            continue;
        }
        line.append(breaksTheLine(c) ? QChar(u' ') : c);
    }
    input = line;
    position = std::min(cursor, int(line.size()));
    return Acceptable;
}
