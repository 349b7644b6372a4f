#include "controls/ScoreScaleView.h"

#include "controls/AccessibleFactory.h"
#include "report/ScoreScale.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QPainter>
#include <cmath>

namespace {

// Narrower, the labels of the narrowest bands would run into each other.
constexpr int LeastWidth = 300;
constexpr int PreferredWidth = 400;

class ScoreScaleAccessible : public QAccessibleWidget {
public:
    explicit ScoreScaleAccessible(ScoreScaleView* view)
        : QAccessibleWidget(view, QAccessible::Graphic)
    {}
};

} // namespace

ScoreScaleView::ScoreScaleView(QWidget* parent)
    : QWidget(parent)
{
    installAccessibleFactory<ScoreScaleView, ScoreScaleAccessible>();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ScoreScaleView::setScore(int score)
{
    if (score == m_score)
        return;
    m_score = score;
    update();
}

void ScoreScaleView::setTrialScore(std::optional<int> trialScore)
{
    if (trialScore == m_trialScore)
        return;
    m_trialScore = trialScore;
    update();
}

QSize ScoreScaleView::sizeHint() const
{
    return {PreferredWidth, static_cast<int>(std::ceil(ScoreScale::height(font(), true)))};
}

QSize ScoreScaleView::minimumSizeHint() const
{
    return {LeastWidth, sizeHint().height()};
}

void ScoreScaleView::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& colours = palette();
    // The colours of the details' lines and of what they are drawn on, dark theme or light.
    const ScoreScale::Look look{colours.color(QPalette::WindowText),
                                colours.color(QPalette::Window), font()};
    // Half a pixel in, so that the outlines of the bands fall on whole pixels and stay sharp.
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    ScoreScale::paint(painter, area, look, m_score, m_trialScore);
}

void ScoreScaleView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        updateGeometry();
}
