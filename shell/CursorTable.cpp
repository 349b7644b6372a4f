#include "shell/CursorTable.h"

#include <QCoreApplication>
#include <QHash>

namespace {

QHash<int, QCursor>* table = nullptr;

// Bitmap cursors must go while the application object still has its platform, so the table is
// emptied with the application's post routines rather than at static destruction.
void releaseTable()
{
    delete table;
    table = nullptr;
}

} // namespace

namespace CursorTable {

void set(int number, const QCursor& cursor)
{
    if (!table) {
        table = new QHash<int, QCursor>;
        qAddPostRoutine(releaseTable);
    }
    table->insert(number, cursor);
}

QCursor cursor(int number)
{
    return table ? table->value(number, QCursor(Qt::ArrowCursor)) : QCursor(Qt::ArrowCursor);
}

bool contains(int number)
{
    return table && table->contains(number);
}

} // namespace CursorTable
