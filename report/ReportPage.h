#pragma once

#include "risk/BodyWeight.h"

#include <QString>
#include <optional>

class BreakdownText;
class QDate;
class QPagedPaintDevice;

// What the report tells beside the evaluation: whose report it is and, when the ideal-weight
// window worked them out in this run, the weight figures. An empty name prints no name line.
struct ReportExtras {
    QString name;
    std::optional<risk::WeightFigures> weight;
};

// Paints the report for the doctor on a PDF writer or a printer: the program's name, the date, the
// name it is for, a line saying the answers are incomplete when they are, the score and its
// verdict, the score's place on the scale of the six verdict bands (drawn, with its key and in
// words), every question with its answer and points (those left unanswered in italics), the
// subtotals, the lowest score within reach, the questions to answer first, the savings and the
// caution that they are no health targets, the weight figures, what the score is not, whom the test
// is for, a reminder that the estimate is only indicative, and the program's version at the foot of
// each page. It takes one page of A4 or Letter (made a little smaller where it would spill a few
// lines over), and as many as it needs of smaller paper down to a postcard or an A6 card; on
// narrower paper still the table's columns break their headings, and a row can grow taller than the
// page. The text stays text, so that it can be searched and copied. Returns false when the device
// refuses to be painted on or to start a new page. Throws Exception before it paints anything when
// no installed font can draw the report's text (requireReportFont()).
bool paintReport(QPagedPaintDevice& device, const BreakdownText& text, const QDate& date,
                 const ReportExtras& extras = {});

// Every text the report paints, side by side: what its font must be able to draw.
QString reportTexts(const BreakdownText& text, const QDate& date, const ReportExtras& extras = {});

// The longest name the report takes: longer ones are cut to this many characters. The report
// breaks a name that is wider than the page over two lines.
inline constexpr int LongestReportName = 60;
