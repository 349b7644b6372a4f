#pragma once

class BreakdownText;
class QDate;
class QPagedPaintDevice;
class QString;

// Paints the report for the doctor on a PDF writer or a printer: the program's name, the date,
// a line saying the answers are incomplete when they are, the score and its verdict, every
// question with its answer and points (those left unanswered in italics), the subtotals, the
// lowest score within reach, the questions to answer first, the savings and a reminder that the
// estimate is only indicative. It takes one
// page of A4 or Letter, and as many as it needs of smaller paper down to a postcard or an A6
// card; on narrower paper still the table's columns break their headings, and a row can grow
// taller than the page. The text stays text, so that it can be searched and copied. Returns
// false when the device refuses to be painted on or to start a new page. Throws Exception before
// it paints anything when no installed font can draw the report's text (requireReportFont()).
bool paintReport(QPagedPaintDevice& device, const BreakdownText& text, const QDate& date);

// Every text the report paints, side by side: what its font must be able to draw.
QString reportTexts(const BreakdownText& text, const QDate& date);
