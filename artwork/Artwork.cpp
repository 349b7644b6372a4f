/*
 * Reads images and their sizes in the format the path's suffix names; content of another format
 * fails rather than being detected.
 */
#include "artwork/Artwork.h"

#include <QFileInfo>
#include <QImageReader>

namespace {

void nameFormat(QImageReader& reader, const QString& path)
{
    reader.setFormat(QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
}

} // namespace

QImage readArtwork(const QString& path, const QSize& scaledSize)
{
    QImageReader reader(path);
    nameFormat(reader, path);
    // Either side at zero, as in 0x40, keeps the natural size.
    if (!scaledSize.isEmpty())
        reader.setScaledSize(scaledSize);
    return reader.read();
}

QSize readArtworkSize(const QString& path)
{
    QImageReader reader(path);
    nameFormat(reader, path);
    const QSize size = reader.size();
    return size.isValid() ? size : QSize();
}
