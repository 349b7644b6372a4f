#pragma once

class BreakdownText;
class QDate;
class QPagedPaintDevice;

// Paints the report for the doctor on one page of a PDF writer or a printer: the program's name,
// the date, the score and its verdict, every question with its answer and points, the
// subtotals, the lowest score within reach and a reminder that the estimate is only
// indicative. The text stays text, so that it can be searched and copied. Returns false when
// the device refuses to be painted on.
bool paintReport(QPagedPaintDevice& device, const BreakdownText& text, const QDate& date);
