#pragma once

#include <QPointer>
#include <QProxyStyle>

class OutsideRing;

// The desktop's style, with the keyboard focus always in sight, whatever the theme: the control
// that has the focus wears a solid ring RingWidth pixels wide, in a shade of the theme's
// highlight that stands out by 3:1 from what it is drawn between, from the moment a window opens
// and not only once a key has moved the focus. A control with a frame of its own (button, list,
// edit box, tab, table cell) wears it just inside that frame; a text without one (a label that
// can be read from the keyboard, a link, a check box) and the up-down arrows wear it just
// outside, where it does not cross the letters. The default button, the one Return presses, is
// marked by a second frame two pixels wide just inside its edge, with the focus ring apart from
// it further in, so that the two are told apart by where they are, not by colour. The edges of
// lists, edit boxes and arrow buttons, selected rows and highlighted menu items stand out by 3:1
// too, read-only texts show no caret, and Alt pressed alone reaches the menu bar.
class FocusStyle : public QProxyStyle {
    Q_OBJECT

public:
    static constexpr int RingWidth = 2;
    // A control made of others, with no frame of its own around them all, sets this property
    // true to wear the ring outside, as texts do.
    static constexpr const char* RingOutside = "focusRingOutside";

    FocusStyle();
    ~FocusStyle() override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

protected:
    // Qt tells the application's style of every change of focus: the ring outside a text
    // follows it there.
    bool event(QEvent* event) override;

private:
    void ringOutside(QWidget* widget);

    QPointer<OutsideRing> m_outsideRing;
};
