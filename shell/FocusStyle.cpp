#include "shell/FocusStyle.h"

#include "shell/Contrast.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOption>
#include <QTextDocument>
#include <algorithm>

namespace {

// Between the ring outside a text and the text's box, so that the ring reads as a frame.
constexpr int OutsideGap = 1;
// The frame of the button Return presses, inside its edge.
constexpr int DefaultFrameWidth = 2;
// A push button's ring, from its edge: past the edge, the default button's frame and a pixel
// between the two.
constexpr int PushButtonRingInset = 1 + DefaultFrameWidth + 1;
// What a push button keeps on each side of its text: the ring, and a pixel clear of it, so that
// the ring never touches a letter.
constexpr int PushButtonTextClearance = PushButtonRingInset + FocusStyle::RingWidth + 1;

// A fill as the style shades it: lit along its top, darker towards its bottom.
QColor lit(const QColor& fill)
{
    return QColor::fromRgbF(fill.redF() + (1 - fill.redF()) / 4,
                            fill.greenF() + (1 - fill.greenF()) / 4,
                            fill.blueF() + (1 - fill.blueF()) / 4);
}

QColor shaded(const QColor& fill)
{
    return QColor::fromRgbF(fill.redF() * 0.9F, fill.greenF() * 0.9F, fill.blueF() * 0.9F);
}

QColor ringColour(const QPalette& palette, std::initializer_list<QColor> neighbours)
{
    return contrast::shadeBetween(palette.color(QPalette::Highlight), neighbours);
}

// The edge of a control: a grey that stands out from the window around it and from the control's
// own fill.
QColor edgeColour(const QPalette& palette, const QColor& fill)
{
    return contrast::shadeBetween(palette.color(QPalette::Mid),
                                  {palette.color(QPalette::Window), fill});
}

void fillRing(QPainter* painter, const QRect& outer, int width, const QColor& colour)
{
    if (outer.width() <= 2 * width || outer.height() <= 2 * width) {
        painter->fillRect(outer, colour);
        return;
    }
    painter->fillRect(outer.x(), outer.y(), outer.width(), width, colour);
    painter->fillRect(outer.x(), outer.bottom() - width + 1, outer.width(), width, colour);
    painter->fillRect(outer.x(), outer.y() + width, width, outer.height() - 2 * width, colour);
    painter->fillRect(outer.right() - width + 1, outer.y() + width, width,
                      outer.height() - 2 * width, colour);
}

// The ring on a control's fill, however the style shades it. The window is kept off it by the
// control's edge.
QColor ringOn(const QPalette& palette, const QColor& fill)
{
    return ringColour(palette, {fill, lit(fill), shaded(fill)});
}

// The edge at the control's border, and the focus ring just inside it.
void drawEdgeAndRing(QPainter* painter, const QStyleOption& option, const QColor& fill)
{
    fillRing(painter, option.rect, 1, edgeColour(option.palette, fill));
    if (option.state & QStyle::State_HasFocus)
        fillRing(painter, option.rect.adjusted(1, 1, -1, -1), FocusStyle::RingWidth,
                 ringOn(option.palette, fill));
}

// The colours of a selected row or a highlighted menu item: a fill that stands out from the
// background around it, under text that can be read on it.
void selectionColours(QPalette& palette, std::initializer_list<QColor> around)
{
    // Above what text needs, as the edges of letters are drawn in shades of the two colours.
    constexpr double ForLetters = 5.5;
    QColor fill = contrast::shadeBetween(palette.color(QPalette::Highlight), around);
    QColor text = palette.color(QPalette::HighlightedText);
    if (contrast::ratio(fill, text) < ForLetters) {
        const QColor underText = contrast::readableShade(fill, text, ForLetters);
        bool standsOut = true;
        for (const QColor& colour : around)
            standsOut = standsOut && contrast::ratio(underText, colour) >= contrast::ForGraphics;
        if (standsOut)
            fill = underText;
        else
            text = contrast::readableShade(text, fill, ForLetters);
    }
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, fill);
        palette.setColor(group, QPalette::HighlightedText, text);
    }
}

// A label's text cannot be edited: a caret there would promise what it cannot do, and the ring
// shows where the focus is. The caret is drawn by the text document a label that can be read
// from the keyboard builds; its width is the layout's, which Qt sets from the style when the
// label builds it, without saying for which widget.
// Scaled by a fraction, a caret no wide still fills a column of pixels: the label is also told
// that its caret is off, which its text control does when it stops being editable.
void hideCaret(QWidget* widget)
{
    auto* label = qobject_cast<QLabel*>(widget);
    if (!label)
        return;
    for (QTextDocument* text : widget->findChildren<QTextDocument*>()) {
        if (QAbstractTextDocumentLayout* layout = text->documentLayout())
            layout->setProperty("cursorWidth", 0);
    }
    const Qt::TextInteractionFlags flags = label->textInteractionFlags();
    if (flags & Qt::TextEditable)
        return;
    // Setting the flags sets the label's focus policy too; it stays as it was.
    const Qt::FocusPolicy policy = label->focusPolicy();
    label->setTextInteractionFlags(flags | Qt::TextEditable);
    label->setTextInteractionFlags(flags);
    label->setFocusPolicy(policy);
}

bool wearsRingOutside(const QWidget* widget)
{
    return qobject_cast<const QLabel*>(widget) || qobject_cast<const QCheckBox*>(widget) ||
           qobject_cast<const QRadioButton*>(widget) ||
           widget->property(FocusStyle::RingOutside).toBool();
}

} // namespace

// The ring around a text: a sibling of the text, stacked above it, shaped to the ring alone so
// that the text and the clicks on it stay as they are. It follows the text while it moves, and
// goes when the text goes.
class OutsideRing : public QWidget {
public:
    static constexpr int Margin = FocusStyle::RingWidth + OutsideGap;

    explicit OutsideRing(QWidget* parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setObjectName(QStringLiteral("FocusRing"));
    }

    void follow(QWidget* target)
    {
        if (m_target)
            m_target->removeEventFilter(this);
        m_target = target;
        if (!target) {
            hide();
            return;
        }
        if (parentWidget() != target->parentWidget())
            setParent(target->parentWidget());
        target->installEventFilter(this);
        place();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_target) {
            switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
            case QEvent::ZOrderChange:
                place();
                break;
            default:
                break;
            }
        }
        return false;
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        fillRing(&painter, rect(), FocusStyle::RingWidth,
                 ringColour(palette(), {palette().color(QPalette::Window)}));
    }

private:
    void place()
    {
        if (!m_target || !m_target->isVisible()) {
            hide();
            return;
        }
        const QRect area = m_target->geometry().adjusted(-Margin, -Margin, Margin, Margin);
        setGeometry(area);
        const QRect ring(QPoint(0, 0), area.size());
        setMask(QRegion(ring) -
                QRegion(ring.adjusted(FocusStyle::RingWidth, FocusStyle::RingWidth,
                                      -FocusStyle::RingWidth, -FocusStyle::RingWidth)));
        raise();
        show();
    }

    QPointer<QWidget> m_target;
};

FocusStyle::FocusStyle() = default;
FocusStyle::~FocusStyle() = default;

void FocusStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const
{
    switch (element) {
    case PE_FrameFocusRect: {
        // Drawn wherever the focus is, not only once a key has moved it.
        const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option);
        const QPalette& palette = option->palette;
        QColor behind = palette.color(QPalette::Window);
        QColor inside = palette.color(QPalette::Button);
        if (focus && (focus->state & State_Item)) {
            behind = focus->backgroundColor.isValid() ? focus->backgroundColor
                                                      : palette.color(QPalette::Base);
            inside = (focus->state & State_Selected) ? behind : palette.color(QPalette::Base);
        }
        painter->save();
        const QColor edgeOfInside = (focus && (focus->state & State_Item)) ? inside : lit(inside);
        fillRing(painter, option->rect, RingWidth,
                 ringColour(palette, {behind, inside, edgeOfInside}));
        painter->restore();
        return;
    }
    case PE_PanelButtonCommand: {
        // The style's own focus and default outlines are one and the same: the default frame is
        // drawn here instead, the focus ring with the push button (CE_PushButton).
        bool isDefault = false;
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            isDefault = button->features & QStyleOptionButton::DefaultButton;
            QStyleOptionButton plain(*button);
            plain.state &= ~State_HasFocus;
            plain.features &= ~QStyleOptionButton::DefaultButton;
            QProxyStyle::drawPrimitive(element, &plain, painter, widget);
        } else {
            QStyleOption plain(*option);
            plain.state &= ~State_HasFocus;
            QProxyStyle::drawPrimitive(element, &plain, painter, widget);
        }
        painter->save();
        const QColor fill = option->palette.color(QPalette::Button);
        fillRing(painter, option->rect, 1, edgeColour(option->palette, fill));
        // Just inside the edge, where it stands out from the button's fill whatever the window
        // around is.
        if (isDefault)
            fillRing(painter, option->rect.adjusted(1, 1, -1, -1), DefaultFrameWidth,
                     contrast::shadeBetween(option->palette.color(QPalette::ButtonText),
                                            {fill, lit(fill), shaded(fill)}));
        painter->restore();
        return;
    }
    case PE_PanelLineEdit: {
        QStyleOption plain(*option);
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option)) {
            QStyleOptionFrame plainFrame(*frame);
            plainFrame.state &= ~State_HasFocus;
            QProxyStyle::drawPrimitive(element, &plainFrame, painter, widget);
            if (frame->lineWidth <= 0)
                return;
        } else {
            plain.state &= ~State_HasFocus;
            QProxyStyle::drawPrimitive(element, &plain, painter, widget);
        }
        painter->save();
        drawEdgeAndRing(painter, *option, option->palette.color(QPalette::Base));
        painter->restore();
        return;
    }
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FocusStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const
{
    switch (element) {
    case CE_PushButton: {
        // The ring inside the edge, a pixel clear of the default button's frame.
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            QStyleOptionButton plain(*button);
            plain.state &= ~State_HasFocus;
            QProxyStyle::drawControl(element, &plain, painter, widget);
            if (button->state & State_HasFocus) {
                painter->save();
                const QColor fill = option->palette.color(QPalette::Button);
                const int inset = PushButtonRingInset;
                fillRing(painter, option->rect.adjusted(inset, inset, -inset, -inset), RingWidth,
                         ringOn(option->palette, fill));
                painter->restore();
            }
            return;
        }
        break;
    }
    case CE_TabBarTab: {
        if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option)) {
            QStyleOptionTab plain(*tab);
            plain.state &= ~State_HasFocus;
            QProxyStyle::drawControl(element, &plain, painter, widget);
            // The current tab of a focused tab bar is the one the arrow keys move from.
            if ((tab->state & State_HasFocus) ||
                (widget && widget->hasFocus() && (tab->state & State_Selected))) {
                painter->save();
                fillRing(painter, tab->rect.adjusted(2, 2, -2, -1), RingWidth,
                         ringOn(option->palette, option->palette.color(QPalette::Button)));
                painter->restore();
            }
            return;
        }
        break;
    }
    case CE_CheckBox:
    case CE_RadioButton: {
        // Their ring is drawn outside them (OutsideRing).
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            QStyleOptionButton plain(*button);
            plain.state &= ~State_HasFocus;
            QProxyStyle::drawControl(element, &plain, painter, widget);
            return;
        }
        break;
    }
    case CE_ItemViewItem: {
        if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
            item && (item->state & State_Selected)) {
            QStyleOptionViewItem selected(*item);
            selectionColours(selected.palette, {item->palette.color(QPalette::Base)});
            QProxyStyle::drawControl(element, &selected, painter, widget);
            return;
        }
        break;
    }
    case CE_MenuItem:
    case CE_MenuBarItem: {
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
            item && (item->state & State_Selected) && (item->state & State_Enabled)) {
            QStyleOptionMenuItem highlighted(*item);
            selectionColours(highlighted.palette, {item->palette.color(QPalette::Window),
                                                   item->palette.color(QPalette::Base)});
            // A menu bar reached from the keyboard highlights its item as an open one does:
            // the style leaves it plain until its menu opens.
            highlighted.state |= State_Sunken;
            QProxyStyle::drawControl(element, &highlighted, painter, widget);
            return;
        }
        break;
    }
    default:
        break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void FocusStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                    QPainter* painter, const QWidget* widget) const
{
    if (control == CC_ComboBox) {
        if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
            QStyleOptionComboBox plain(*combo);
            plain.state &= ~State_HasFocus;
            QProxyStyle::drawComplexControl(control, &plain, painter, widget);
            painter->save();
            drawEdgeAndRing(
                painter, *option,
                option->palette.color(combo->editable ? QPalette::Base : QPalette::Button));
            painter->restore();
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QSize FocusStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                   const QSize& contents, const QWidget* widget) const
{
    QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    // A button laid out by its text is wide enough for the text between its rings; the style's
    // own margin would leave the first and last letters under it.
    if (type == CT_PushButton)
        size.setWidth(std::max(size.width(), contents.width() + 2 * PushButtonTextClearance));
    return size;
}

int FocusStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* returnData) const
{
    switch (hint) {
    case SH_MenuBar_AltKeyNavigation:
        return 1;
    default:
        break;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

bool FocusStyle::event(QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        hideCaret(QApplication::focusWidget());
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        ringOutside(QApplication::focusWidget());
    return QProxyStyle::event(event);
}

void FocusStyle::ringOutside(QWidget* widget)
{
    if (!widget || !wearsRingOutside(widget) || !widget->parentWidget()) {
        if (m_outsideRing)
            m_outsideRing->follow(nullptr);
        return;
    }
    if (!m_outsideRing)
        m_outsideRing = new OutsideRing(widget->parentWidget());
    m_outsideRing->follow(widget);
}
