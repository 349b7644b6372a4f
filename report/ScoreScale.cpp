#include "report/ScoreScale.h"

#include "risk/Evaluation.h"
#include "risk/Questionnaire.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <string>

namespace {

const risk::ScoreBand& bandAt(int band)
{
    return risk::scoreBands().at(static_cast<std::size_t>(band));
}

int lowestScore()
{
    return risk::scoreBands().front().lowest;
}

// Each score takes one step of the scale, the lowest and the highest included.
qreal stepCount()
{
    return risk::MaximumScore - lowestScore() + 1;
}

qreal scoreX(const QRectF& area, qreal score)
{
    return area.left() + (score - lowestScore() + 0.5) * area.width() / stepCount();
}

QColor mixed(const QColor& ink, const QColor& paper, qreal inkShare)
{
    const auto mix = [inkShare](qreal a, qreal b) { return b + (a - b) * inkShare; };
    return QColor::fromRgbF(static_cast<float>(mix(ink.redF(), paper.redF())),
                            static_cast<float>(mix(ink.greenF(), paper.greenF())),
                            static_cast<float>(mix(ink.blueF(), paper.blueF())));
}

// A triangle pointing at the bands from above (down) or from below (up), its tip at x.
QPolygonF marker(qreal x, qreal tipY, qreal size, bool pointsDown)
{
    const qreal baseY = pointsDown ? tipY - size : tipY + size;
    return QPolygonF(
        {QPointF(x, tipY), QPointF(x - size * 0.6, baseY), QPointF(x + size * 0.6, baseY)});
}

struct Rows {
    qreal line;
    qreal markerSize;
    qreal bars;
};

Rows rowsFor(const QFont& font)
{
    const QFontMetricsF metrics(font);
    return {metrics.height(), metrics.height() * 0.55, metrics.height() * 1.3};
}

} // namespace

QString ScoreScale::bandRange(int band)
{
    //: the lowest and the highest score of a verdict band
    return tr("%1 to %2").arg(bandAt(band).lowest).arg(bandAt(band).highest);
}

QString ScoreScale::bandLabel(int band)
{
    return QStringLiteral("%1\u2013%2").arg(bandAt(band).lowest).arg(bandAt(band).highest);
}

QString ScoreScale::placeOf(int score)
{
    const int band = risk::bandOf(score);
    if (band == risk::NoBand)
        return {};
    //: %1: the score, %2: its band's number, %3: how many bands, %4: the band's range
    return tr("%1 lies in band %2 of %3 (%4).")
        .arg(score)
        .arg(band + 1)
        .arg(risk::BandCount)
        .arg(bandRange(band));
}

QString ScoreScale::keyLine(int band)
{
    //: %1: the band's number, %2: its range of scores, %3: its verdict
    return tr("Band %1, %2: %3")
        .arg(band + 1)
        .arg(bandRange(band),
             QCoreApplication::translate(
                 "Verdicts", std::string(risk::verdictFor(bandAt(band).lowest)).c_str()));
}

QString ScoreScale::whatTheScoreIsNot()
{
    return tr("The score is an indicative total of points, not a probability of a heart attack "
              "or a stroke. It does not take cholesterol, diabetes or a measured blood sugar "
              "into account. Only a doctor can give a clinical estimate of your risk.");
}

qreal ScoreScale::height(const QFont& font, bool withTrial)
{
    const Rows rows = rowsFor(font);
    const qreal above = rows.line + rows.markerSize;
    const qreal below = rows.line + (withTrial ? rows.markerSize + rows.line : 0);
    return above + rows.bars + below;
}

void ScoreScale::paint(QPainter& painter, const QRectF& area, const Look& look, int score,
                       std::optional<int> trialScore)
{
    const Rows rows = rowsFor(look.font);
    painter.save();
    painter.setFont(look.font);
    const QRectF bars(area.left(), area.top() + rows.line + rows.markerSize, area.width(),
                      rows.bars);

    // The bands, lighter to darker, each with its range below it.
    const QRectF labels(area.left(), bars.bottom(), area.width(), rows.line);
    for (std::size_t i = 0; i < risk::BandCount; ++i) {
        const risk::ScoreBand& band = risk::scoreBands()[i];
        const qreal left = scoreX(bars, band.lowest - 0.5);
        const qreal right = scoreX(bars, band.highest + 0.5);
        const QRectF cell(left, bars.top(), right - left, bars.height());
        const qreal share = 0.08 + 0.72 * static_cast<qreal>(i) / (risk::BandCount - 1);
        painter.fillRect(cell, mixed(look.ink, look.paper, share));
        painter.setPen(QPen(look.ink, look.lineWidth));
        painter.drawRect(cell);
        painter.drawText(QRectF(left, labels.top(), right - left, labels.height()), Qt::AlignCenter,
                         bandLabel(static_cast<int>(i)));
    }

    // The score, named above its marker; a trial score below the bands, under its own marker.
    painter.setPen(look.ink);
    painter.setBrush(look.ink);
    const auto named = [&](qreal x, qreal top, const QString& text) {
        const qreal width = QFontMetricsF(look.font).horizontalAdvance(text) + rows.line;
        // Kept inside the area, and left-aligned where the text is wider than it.
        const qreal left = std::max(area.left(), std::min(x - width / 2, area.right() - width));
        painter.drawText(QRectF(left, top, width, rows.line), Qt::AlignCenter, text);
    };
    const qreal scoreAt = scoreX(bars, std::clamp(score, lowestScore(), risk::MaximumScore));
    painter.drawPolygon(marker(scoreAt, bars.top(), rows.markerSize, true));
    named(scoreAt, area.top(), QString::number(score));
    if (trialScore) {
        const qreal trialAt =
            scoreX(bars, std::clamp(*trialScore, lowestScore(), risk::MaximumScore));
        const qreal tip = labels.bottom();
        // Hollow, so that it reads as a trial and not as the score itself.
        painter.setBrush(look.paper);
        painter.drawPolygon(marker(trialAt, tip, rows.markerSize, false));
        //: the trial score under its marker on the scale
        named(trialAt, tip + rows.markerSize, tr("trial: %1").arg(*trialScore));
    }
    painter.restore();
}
