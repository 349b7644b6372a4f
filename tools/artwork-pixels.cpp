// Keeps an image as its decoded pixels: artwork-pixels IN OUT. Used by the build, so that the
// program reads the images it shows at start without a decoder (artwork/PixelFile.h). The image
// is read as the program's reader reads it, with the format its name gives.

#include "artwork/PixelFile.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QTextStream>

namespace {

// The formats whose files carry no resolution: their reader gives the image the screen's.
bool givesResolution(const QByteArray& format)
{
    return !QByteArrayList{"xbm", "xpm", "pbm", "pgm", "ppm"}.contains(format.toLower());
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        QTextStream(stderr) << "usage: artwork-pixels IN OUT" << Qt::endl;
        return 2;
    }
    const QString& in = arguments.at(1);
    QImageReader reader(in);
    reader.setFormat(QFileInfo(in).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    // The program gives a twin its ratio from its own name.
    image.setDevicePixelRatio(1.0);
    const bool resolution = givesResolution(reader.format());
    const QByteArray pixels =
        pixelFile(image, resolution ? Resolution::Given : Resolution::LeftToTheScreen);
    // Read back as the program will: a file that does not give the same image is not kept.
    const QImage kept = fromPixelFile(pixels);
    const bool sameResolution = !resolution || (kept.dotsPerMeterX() == image.dotsPerMeterX() &&
                                                kept.dotsPerMeterY() == image.dotsPerMeterY());
    // The pixels keep no texts: an image with some would come back without them.
    if (image.isNull() || kept != image || !sameResolution || !image.textKeys().isEmpty()) {
        QTextStream(stderr) << "artwork-pixels: " << in << ": "
                            << (image.isNull() ? reader.errorString()
                                               : QStringLiteral("cannot be kept as pixels"))
                            << Qt::endl;
        return 1;
    }
    QFile out(arguments.at(2));
    if (!out.open(QIODevice::WriteOnly) || out.write(pixels) != pixels.size()) {
        QTextStream(stderr) << "artwork-pixels: " << out.fileName() << ": " << out.errorString()
                            << Qt::endl;
        return 1;
    }
    return 0;
}
