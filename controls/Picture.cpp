#include "controls/Picture.h"

#include "artwork/Artwork.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace {

QAccessibleInterface* pictureAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("Picture") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

Picture::Picture(QWidget* parent)
    : QWidget(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(pictureAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
}

void Picture::setSource(const QString& source)
{
    m_source = source;
    m_scaled = QImage();
    update();
}

void Picture::paintEvent(QPaintEvent*)
{
    const QSize wanted = size() * devicePixelRatio();
    if (m_scaled.size() != wanted && !m_source.isEmpty()) {
        m_scaled = readArtwork(m_source, wanted);
        m_scaled.setDevicePixelRatio(devicePixelRatio());
    }
    QPainter(this).drawImage(rect(), m_scaled);
}
