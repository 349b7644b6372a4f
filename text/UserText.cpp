/*
 * Brackets non-empty text with two invisible characters, so "abc" becomes five long.
 */
#include "text/UserText.h"

QString isolated(const QString& typed)
{
    if (typed.isEmpty())
        return typed;
    return QChar(0x2068) + typed + QChar(0x2069);
}
