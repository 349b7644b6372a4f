#include "platform/DeclaredLayout.h"

#include <QLabel>
#include <QWidget>

namespace {

void applyPixelFont(QWidget* widget)
{
    const int pixelSize = widget->property("fontPixelSize").toInt();
    if (pixelSize <= 0)
        return;
    QFont font = widget->font();
    font.setPixelSize(pixelSize);
    widget->setFont(font);
}

void applyAutoSize(QWidget* widget)
{
    if (auto* label = qobject_cast<QLabel*>(widget); label && label->property("autoSize").toBool())
        label->adjustSize();
}

} // namespace

void applyDeclaredLayout(QWidget* form)
{
    // Fonts first, parents before their children, so that every label measures its final font.
    applyPixelFont(form);
    const QList<QWidget*> children = form->findChildren<QWidget*>();
    for (QWidget* child : children)
        applyPixelFont(child);
    for (QWidget* child : children)
        applyAutoSize(child);
}
