#include "artwork/Artwork.h"

#include <QFileInfo>
#include <QImageReader>

QImage readArtwork(const QString& path, const QSize& scaledSize)
{
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    if (!scaledSize.isEmpty())
        reader.setScaledSize(scaledSize);
    return reader.read();
}
