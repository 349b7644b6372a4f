#pragma once

class BreakdownText;
class QDate;
class QString;

// Why the report's font cannot draw the report's text, or an empty string when it can. Where no
// font is installed that can, Qt draws every letter as a black box and says nothing, so the
// report would be written without a word of it readable.
QString reportFontFailure(const BreakdownText& text, const QDate& date);

// Throws Exception, with the reason, when the report's font cannot draw the report's text.
void requireReportFont(const BreakdownText& text, const QDate& date);
