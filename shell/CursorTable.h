#pragma once

#include <QCursor>

// The program's table of numbered cursors, shared by every window: a control that shows a custom
// cursor stores it under a number and refers to it by that number.
namespace CursorTable {

// Stores a cursor under a number, replacing what was there.
void set(int number, const QCursor& cursor);
// The cursor stored under a number; the arrow when there is none.
QCursor cursor(int number);
bool contains(int number);

} // namespace CursorTable
