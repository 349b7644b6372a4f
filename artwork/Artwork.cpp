/*
 * Reads images and their sizes, from pixels kept in the resources where there are some and through
 * QImageReader otherwise. Both readers try storedPixels() first, and an empty view from it ends in
 * the decoder path. Before a QImageReader is used, nameFormat() ties it to the file's suffix.
 */
#include "artwork/Artwork.h"

#include "artwork/PixelFile.h"

#include <QByteArrayView>
#include <QFileInfo>
#include <QImageReader>
#include <QResource>
#include <cmath>

namespace {

void nameFormat(QImageReader& reader, const QString& path)
{
    reader.setFormat(QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
}

// The pixels the build keeps beside an image of the resources, or nothing.
QByteArrayView storedPixels(const QString& path)
{
    if (!path.startsWith(QLatin1String(":/")))
        return {};
    const QResource stored(path + QLatin1String(PixelsSuffix));
    // data() hands out a compressed resource's bytes still compressed, so such an entry counts as
    // not kept.
    if (!stored.isValid() || stored.compressionAlgorithm() != QResource::NoCompression)
        return {};
    // The view points at the registered resource's bytes, not into `stored`, so it may outlive
    // this function.
    return {reinterpret_cast<const char*>(stored.data()), stored.size()};
}

// The image reader's rule: "name@2x.png" holds a picture for twice the density.
void giveTwinRatio(QImage& image, const QString& path)
{
    static const bool twinsIgnored =
        !qEnvironmentVariableIsEmpty("QT_HIGHDPI_DISABLE_2X_IMAGE_LOADING");
    if (!twinsIgnored)
        image.setDevicePixelRatio(twinScale(path));
}

} // namespace

int twinScale(const QString& fileName)
{
    const QString base = QFileInfo(fileName).baseName();
    if (base.size() < 3 || base.at(base.size() - 3) != QLatin1Char('@') ||
        base.at(base.size() - 1) != QLatin1Char('x'))
        return 1;
    // digitValue() is -1 for a non-digit, so "@ax", like "@0x" and "@1x", gives 1.
    const int scale = base.at(base.size() - 2).digitValue();
    return scale >= 2 ? scale : 1;
}

QImage readKeptPixels(const QString& path)
{
    QImage image = fromPixelFile(storedPixels(path));
    if (!image.isNull())
        giveTwinRatio(image, path);
    return image;
}

QSize keptPixelsSize(const QString& path)
{
    return pixelFileSize(storedPixels(path));
}

QImage readArtwork(const QString& path, const QSize& scaledSize)
{
    // Kept pixels serve unscaled requests only; a size with either side at 0 or below counts as
    // unscaled.
    if (scaledSize.isEmpty()) {
        if (QImage image = readKeptPixels(path); !image.isNull())
            return image;
    }
    QImageReader reader(path);
    nameFormat(reader, path);
    if (!scaledSize.isEmpty())
        reader.setScaledSize(scaledSize);
    return reader.read();
}

QSize readArtworkSize(const QString& path)
{
    if (const QSize stored = keptPixelsSize(path); !stored.isEmpty())
        return stored;
    QImageReader reader(path);
    nameFormat(reader, path);
    const QSize size = reader.size();
    return size.isValid() ? size : QSize();
}

QSize devicePixels(const QSize& logical, qreal ratio)
{
    const double factor = std::isfinite(ratio) && ratio > 0 ? ratio : 1.0;
    const auto side = [factor](int length) {
        const double scaled = std::round(double(length) * factor);
        // Compared while still a double, since casting one beyond int's range is undefined. 33 at
        // 1.5 is 49.5 and gives 50; 48 at 1e9 gives LargestDeviceSide.
        if (std::abs(scaled) <= LargestDeviceSide)
            return static_cast<int>(scaled);
        return scaled < 0 ? -LargestDeviceSide : LargestDeviceSide;
    };
    return {side(logical.width()), side(logical.height())};
}
