#include "artwork/PixelFile.h"

#include <QColorSpace>
#include <QTest>
#include <cstring>

namespace {

QImage sample(QImage::Format format)
{
    QImage image(5, 3, format);
    const bool indexed = format == QImage::Format_MonoLSB || format == QImage::Format_Indexed8;
    if (indexed)
        image.setColorTable({qRgb(0, 0, 0), qRgba(255, 255, 255, 0)});
    image.fill(0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (indexed)
                image.setPixel(x, y, (x + y) % 2);
            else
                image.setPixelColor(x, y, QColor(40 * x, 80 * y, 200, 50 + 40 * x));
        }
    }
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(2835);
    return image;
}

// The header's field at `offset` (see PixelFile.cpp), set to `value`.
QByteArray withField(QByteArray file, int offset, quint32 value)
{
    std::memcpy(file.data() + offset, &value, sizeof value);
    return file;
}

constexpr int HeaderBytes = 36;

} // namespace

class TestPixelFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldGiveBackTheImageItKeeps_data();
    void shouldGiveBackTheImageItKeeps();
    void shouldRefuseWhatIsNotOneOfItsFiles_data();
    void shouldRefuseWhatIsNotOneOfItsFiles();
    void shouldKeepNoImageItCannotGiveBack();
    void shouldLeaveTheResolutionToTheScreenWhereTheFileGaveNone();
};

void TestPixelFile::shouldGiveBackTheImageItKeeps_data()
{
    QTest::addColumn<QImage>("image");
    QTest::newRow("with alpha, as a PNG is read") << sample(QImage::Format_ARGB32);
    QTest::newRow("premultiplied") << sample(QImage::Format_ARGB32_Premultiplied);
    QTest::newRow("two colours, as an XBM is read") << sample(QImage::Format_MonoLSB);
    QTest::newRow("a colour table of bytes") << sample(QImage::Format_Indexed8);
}

void TestPixelFile::shouldGiveBackTheImageItKeeps()
{
    QFETCH(QImage, image);
    const QByteArray file = pixelFile(image);
    const QImage kept = fromPixelFile(file);
    QCOMPARE(kept, image);
    QCOMPARE(kept.format(), image.format());
    QCOMPARE(kept.colorTable(), image.colorTable());
    QCOMPARE(kept.dotsPerMeterX(), image.dotsPerMeterX());
    QCOMPARE(kept.dotsPerMeterY(), image.dotsPerMeterY());
    QCOMPARE(pixelFileSize(file), image.size());
}

void TestPixelFile::shouldRefuseWhatIsNotOneOfItsFiles_data()
{
    QTest::addColumn<QByteArray>("data");
    const QByteArray file = pixelFile(sample(QImage::Format_ARGB32));
    const QByteArray mono = pixelFile(sample(QImage::Format_MonoLSB));
    QTest::newRow("nothing") << QByteArray();
    QTest::newRow("half a header") << file.left(10);
    QTest::newRow("another kind of file") << QByteArray("\x89PNG\r\n\x1a\n").append(file.mid(8));
    QTest::newRow("the other byte order") << withField(file, 4, 0x04030201);
    QTest::newRow("no format") << withField(file, 8, QImage::Format_Invalid);
    QTest::newRow("a format beyond Qt's") << withField(file, 8, QImage::NImageFormats);
    QTest::newRow("no width") << withField(file, 12, 0);
    QTest::newRow("a negative height") << withField(file, 16, quint32(-3));
    QTest::newRow("a side larger than any artwork") << withField(file, 12, 100000);
    QTest::newRow("a negative resolution") << withField(file, 28, quint32(-1));
    QTest::newRow("a resolution across only") << withField(file, 28, 0);
    // Each of these holds as many bytes as its header asks for: 4 more on each of 3 rows, or 2
    // colours of 4 bytes more or fewer.
    constexpr qsizetype RowsLonger = 12;
    constexpr qsizetype TwoColours = 8;
    QTest::newRow("rows of another length")
        << withField(file, 20, 24).append(QByteArray(RowsLonger, '\0'));
    const QByteArray indexed = pixelFile(sample(QImage::Format_Indexed8));
    QTest::newRow("an indexed image without colours")
        << withField(indexed, 32, 0).remove(HeaderBytes, TwoColours);
    QTest::newRow("colours for an image that indexes none")
        << withField(file, 32, 2).insert(HeaderBytes, QByteArray(TwoColours, '\0'));
    QTest::newRow("a colour table longer than any") << withField(mono, 32, 100000);
    QTest::newRow("one byte short") << file.chopped(1);
    QTest::newRow("one byte more") << QByteArray(file).append('\0');
}

void TestPixelFile::shouldRefuseWhatIsNotOneOfItsFiles()
{
    QFETCH(QByteArray, data);
    QVERIFY(fromPixelFile(data).isNull());
    QVERIFY(pixelFileSize(data).isEmpty());
}

void TestPixelFile::shouldKeepNoImageItCannotGiveBack()
{
    QVERIFY(pixelFile(QImage()).isEmpty());
    QImage described = sample(QImage::Format_ARGB32);
    described.setText(QStringLiteral("Title"), QStringLiteral("icon"));
    QVERIFY(pixelFile(described).isEmpty());
    QImage inColourSpace = sample(QImage::Format_ARGB32);
    inColourSpace.setColorSpace(QColorSpace::SRgb);
    QVERIFY(pixelFile(inColourSpace).isEmpty());
}

void TestPixelFile::shouldLeaveTheResolutionToTheScreenWhereTheFileGaveNone()
{
    const QImage image = sample(QImage::Format_MonoLSB);
    const QImage fresh(image.size(), image.format());
    const QImage kept = fromPixelFile(pixelFile(image, Resolution::LeftToTheScreen));
    QCOMPARE(kept, image);
    QCOMPARE(kept.dotsPerMeterX(), fresh.dotsPerMeterX());
    QCOMPARE(kept.dotsPerMeterY(), fresh.dotsPerMeterY());
    QVERIFY(kept.dotsPerMeterY() != image.dotsPerMeterY()); // the sample's own is not the default
}

QTEST_GUILESS_MAIN(TestPixelFile)
#include "tst_pixelfile.moc"
