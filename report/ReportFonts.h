#pragma once

class QString;

// Why the report's font cannot draw the text, every text the report paints (reportTexts()), or
// an empty string when it can. Where no font is installed that can, Qt draws every letter as a
// black box and says nothing, so the report would be written without a word of it readable.
QString reportFontFailure(const QString& painted);

// Throws Exception, with the reason, when the report's font cannot draw the text.
void requireReportFont(const QString& painted);
