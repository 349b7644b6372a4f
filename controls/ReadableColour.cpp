#include "controls/ReadableColour.h"

#include "shell/Contrast.h"

#include <QEvent>
#include <QWidget>

namespace {

// Above what text needs: the edges of small letters are drawn in shades between the text colour
// and the background, and the thinnest strokes are all edge.
constexpr double MinimumContrast = 5.5;

class ReadableColour : public QObject {
public:
    explicit ReadableColour(QWidget* widget)
        : QObject(widget)
        , m_hue(widget->palette().color(QPalette::Active, QPalette::WindowText))
    {
        widget->installEventFilter(this);
    }

protected:
    // Nothing to do until the widget is first shown: windows are created hidden at start.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            m_shown = true;
        if (m_shown && (event->type() == QEvent::Show || event->type() == QEvent::PaletteChange))
            apply(static_cast<QWidget*>(watched));
        return false;
    }

private:
    void apply(QWidget* widget) const
    {
        QPalette colours = widget->palette();
        const QColor shade = contrast::readableShade(
            m_hue, colours.color(QPalette::Active, QPalette::Window), MinimumContrast);
        if (colours.color(QPalette::Active, QPalette::WindowText) == shade &&
            colours.color(QPalette::Inactive, QPalette::WindowText) == shade)
            return; // setting it again would send another palette change
        for (auto group : {QPalette::Active, QPalette::Inactive})
            colours.setColor(group, QPalette::WindowText, shade);
        widget->setPalette(colours);
    }

    QColor m_hue;
    bool m_shown = false;
};

} // namespace

void keepColourReadable(QWidget* widget)
{
    new ReadableColour(widget);
}
