// Renders an SVG file to a square PNG: render-svg IN.svg OUT.png SIZE. Used by the build to
// make the hicolor icon sizes from the one scalable icon.

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    bool sizeOk = false;
    const int size = arguments.value(3).toInt(&sizeOk);
    if (arguments.size() != 4 || !sizeOk || size <= 0) {
        QTextStream(stderr) << "usage: render-svg IN.svg OUT.png SIZE" << Qt::endl;
        return 2;
    }
    QImageReader reader(arguments.at(1));
    reader.setScaledSize(QSize(size, size));
    const QImage image = reader.read();
    if (image.isNull() || !image.save(arguments.at(2))) {
        QTextStream(stderr) << "render-svg: " << arguments.at(1) << ": " << reader.errorString()
                            << Qt::endl;
        return 1;
    }
    return 0;
}
