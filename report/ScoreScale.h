#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QRectF>
#include <QString>
#include <optional>

class QPainter;

// The six verdict bands on one scale from the lowest score to the highest, in words and drawn:
// the result window's details and the report show the same scale and say the same of it.
class ScoreScale {
    Q_DECLARE_TR_FUNCTIONS(ScoreScale)

public:
    // "32 to 40": the scores of a band, counted from 0.
    static QString bandRange(int band);
    // "32–40": the band's label on the drawn scale, where room is short.
    static QString bandLabel(int band);
    // "34 lies in band 5 of 6 (32 to 40)."; empty for a score no questionnaire can produce.
    static QString placeOf(int score);
    // The band's number, its range and its verdict: one line of the key.
    static QString keyLine(int band);
    // What the score is not: an indicative total of points, not a probability, blind to what
    // the questions do not ask, and no clinical estimate.
    static QString whatTheScoreIsNot();

    struct Look {
        QColor ink;
        QColor paper;
        QFont font;
        // The width of the bands' outlines in the device's units; 0 is one pixel of a screen,
        // but only one dot of a printer.
        qreal lineWidth = 0;
    };
    // How high the drawn scale is in the font given, with a second marker below the bands for a
    // trial score or without.
    static qreal height(const QFont& font, bool withTrial);
    // Draws the bands across the area's width, each filled a step darker than the one before and
    // labelled with its range, the score marked above them and the trial score, if any, below.
    // The fills mix the ink into the paper, so the bands keep their order in a dark theme and in
    // greyscale print.
    static void paint(QPainter& painter, const QRectF& area, const Look& look, int score,
                      std::optional<int> trialScore = std::nullopt);
};
