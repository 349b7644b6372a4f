#include "controls/UpDown.h"

#include "controls/UpDownAccessible.h"
#include "shell/FocusStyle.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainterPath>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>
#include <algorithm>

namespace {

// An arrow button whose arrow is drawn in the full text colour of its palette: the style draws
// it half transparent, which leaves too little contrast on dark themes.
class ArrowButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        option.features &= ~QStyleOptionToolButton::Arrow;
        option.arrowType = Qt::NoArrow;
        painter.drawComplexControl(QStyle::CC_ToolButton, option);

        const QPointF centre = QRectF(rect()).center();
        const qreal half = std::min(4.0, std::min(width(), height()) / 3.0);
        const qreal rise = arrowType() == Qt::UpArrow ? -half / 2 : half / 2;
        QPainterPath arrow;
        arrow.moveTo(centre.x() - half, centre.y() - rise);
        arrow.lineTo(centre.x() + half, centre.y() - rise);
        arrow.lineTo(centre.x(), centre.y() + rise);
        arrow.closeSubpath();
        painter.setRenderHint(QPainter::Antialiasing);
        const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
        painter.fillPath(arrow, palette().color(group, QPalette::ButtonText));
    }
};

QToolButton* arrowButton(Qt::ArrowType arrow, QWidget* parent)
{
    auto* button = new ArrowButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

UpDown::UpDown(QWidget* parent)
    : QWidget(parent)
    , m_up(arrowButton(Qt::UpArrow, this))
    , m_down(arrowButton(Qt::DownArrow, this))
{
    installUpDownAccessibility();
    setFocusPolicy(Qt::TabFocus);
    // The arrows are the whole control: the focus ring goes around them.
    setProperty(FocusStyle::RingOutside, true);
    connect(m_up, &QToolButton::clicked, this, &UpDown::stepUp);
    connect(m_down, &QToolButton::clicked, this, &UpDown::stepDown);
}

void UpDown::setPosition(int position)
{
    m_position = std::clamp(position, m_minimum, m_maximum);
}

void UpDown::setBuddy(QLineEdit* buddy)
{
    if (m_buddy)
        m_buddy->removeEventFilter(this);
    m_buddy = buddy;
    if (m_buddy) {
        m_buddy->installEventFilter(this);
        exposeBuddyValue(m_buddy);
    }
}

QLineEdit* UpDown::buddy() const
{
    return m_buddy;
}

int UpDown::value() const
{
    if (m_buddy) {
        bool whole = false;
        const int typed = m_buddy->text().trimmed().toInt(&whole);
        if (whole)
            return std::clamp(typed, m_minimum, m_maximum);
    }
    return m_position;
}

void UpDown::step(int delta)
{
    setValue(value() + delta);
}

void UpDown::setValue(int value)
{
    setPosition(value);
    if (m_buddy)
        m_buddy->setText(QString::number(m_position));
    // Told on the spin button and on the edit box: a screen reader speaks a change of value only
    // on the object with the focus, and the edit box has it while Up and Down step there.
    QAccessibleValueChangeEvent changed(this, m_position);
    QAccessible::updateAccessibility(&changed);
    if (m_buddy) {
        QAccessibleValueChangeEvent shown(m_buddy, m_position);
        QAccessible::updateAccessibility(&shown);
    }
}

bool UpDown::stepForKey(int key)
{
    if (key == Qt::Key_Up) {
        stepUp();
        return true;
    }
    if (key == Qt::Key_Down) {
        stepDown();
        return true;
    }
    return false;
}

bool UpDown::eventFilter(QObject* watched, QEvent* event)
{
    // The type first: a buddy being destroyed still sends events, and must not be cast then.
    if (event->type() == QEvent::KeyPress && watched == m_buddy)
        return stepForKey(static_cast<QKeyEvent*>(event)->key());
    return QWidget::eventFilter(watched, event);
}

void UpDown::keyPressEvent(QKeyEvent* event)
{
    if (!stepForKey(event->key()))
        QWidget::keyPressEvent(event);
}

void UpDown::resizeEvent(QResizeEvent*)
{
    placeArrows();
}

void UpDown::placeArrows()
{
    const QRect area = rect();
    const int upper = area.height() / 2;
    m_up->setGeometry(area.x(), area.y(), area.width(), upper);
    m_down->setGeometry(area.x(), area.y() + upper, area.width(), area.height() - upper);
}
