#include "shell/DeclaredLayout.h"

#include <QEvent>
#include <QLabel>
#include <QWidget>

namespace {

// "MS Sans Serif" is a bitmap face that Linux desktops lack; fontconfig would pick a far wider
// face that overflows the fixed-size labels. Liberation Sans one pixel smaller has the glyph
// widths of its 11-pixel cell. (Arial needs nothing: fontconfig maps it to Liberation Sans,
// which has its metrics.)
struct ClassicFace {
    QLatin1String family;
    QLatin1String substitute;
    int pixelsLess;
};
constexpr ClassicFace ClassicFaces[] = {
    {QLatin1String("MS Sans Serif"), QLatin1String("Liberation Sans"), 1},
};

void applyPixelFont(QWidget* widget)
{
    int pixelSize = widget->property("fontPixelSize").toInt();
    if (pixelSize <= 0)
        return;
    QFont font = widget->font();
    for (const ClassicFace& face : ClassicFaces) {
        if (font.family() == face.family) {
            font.setFamily(face.substitute);
            pixelSize -= face.pixelsLess;
        }
    }
    font.setPixelSize(pixelSize);
    widget->setFont(font);
}

void applyFirstShowSettings(QWidget* widget)
{
    auto* label = qobject_cast<QLabel*>(widget);
    if (!label)
        return;
    if (label->property("autoSize").toBool())
        label->adjustSize();
    if (label->property("keyboardReadable").toBool()) {
        label->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        label->setFocusPolicy(Qt::StrongFocus);
    }
}

// Carries out a window's settings that wait for its first showing, then goes away.
class FirstShowSettings : public QObject {
public:
    explicit FirstShowSettings(QWidget* form)
        : QObject(form)
    {
        form->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == parent()) {
            for (QWidget* child : static_cast<QWidget*>(watched)->findChildren<QWidget*>())
                applyFirstShowSettings(child);
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

} // namespace

void loadDeclaredLayout(QWidget* form, const std::function<void()>& setupUi)
{
    setupUi();
    // A container comes before its children, so each child's own size is applied last.
    applyPixelFont(form);
    for (QWidget* child : form->findChildren<QWidget*>())
        applyPixelFont(child);
    new FirstShowSettings(form);
}
