/*
 * Paints a resource picture from a cached scaled image, which the paint event reads again whenever
 * its size differs from the widget's size in device pixels.
 */
#include "controls/Picture.h"

#include "artwork/Artwork.h"
#include "controls/AccessibleFactory.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace {

class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(Picture* picture)
        : QAccessibleWidget(picture, QAccessible::Graphic)
    {}
};

} // namespace

Picture::Picture(QWidget* parent)
    : QWidget(parent)
{
    installAccessibleFactory<Picture, PictureAccessible>();
}

void Picture::setSource(const QString& source)
{
    m_source = source;
    // Paint compares sizes only, so without this a new source would leave the old picture showing
    // until the widget's size changed.
    m_scaled = QImage();
    update();
}

void Picture::paintEvent(QPaintEvent*)
{
    const QSize wanted = devicePixels(size(), devicePixelRatio());
    if (m_scaled.size() != wanted && !m_source.isEmpty()) {
        m_scaled = readArtwork(m_source, wanted);
        m_scaled.setDevicePixelRatio(devicePixelRatio());
    }
    QPainter(this).drawImage(rect(), m_scaled);
}
