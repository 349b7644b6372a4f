#pragma once

class QByteArray;

// Whether a PDF file as Qt's PDF engine writes it arrived whole. The engine does not say when
// a write fails (a full disk, a quota): it goes on counting the bytes it meant to write. What
// it counted is in the file's cross-reference table, so a file is whole when the table is where
// the end of the file says, and every object it lists starts where the table says; a file cut
// short or missing bytes anywhere fails one of these.
bool isCompletePdf(const QByteArray& contents);
