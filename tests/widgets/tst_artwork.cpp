#include "artwork/Artwork.h"
#include "artwork/ArtworkIcons.h"
#include "artwork/PixelFile.h"
#include "artwork/PngReader.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <limits>

namespace {

// What the build decided for this Qt version (cmake/QtVersions.cmake).
#ifdef PULSORA_PNG_ICON_ENGINE
constexpr bool OwnIconEngine = true;
#else
constexpr bool OwnIconEngine = false;
#endif

bool imageFormatPluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    return maps.readAll().contains("/imageformats/");
}

// The same icon twice: through the artwork engine, and through Qt's own engine, which does not
// know the copies' suffix ".qtpng". Each file comes with its "@2x" twin.
struct IconPair {
    IconPair(const QTemporaryDir& folder, const QString& name, const QString& disabledName)
    {
        add(folder, name, QIcon::Normal);
        if (!disabledName.isEmpty())
            add(folder, disabledName, QIcon::Disabled);
    }

    void add(const QTemporaryDir& folder, const QString& name, QIcon::Mode mode)
    {
        artwork.addFile(QStringLiteral(":/images/%1.png").arg(name), {}, mode);
        for (const QString& twin : {name, name + QStringLiteral("@2x")})
            QFile::copy(QStringLiteral(":/images/%1.png").arg(twin),
                        folder.filePath(twin + QStringLiteral(".qtpng")));
        qt.addFile(folder.filePath(name + QStringLiteral(".qtpng")), {}, mode);
    }

    QIcon artwork;
    QIcon qt;
};

// The window icon's files and their "@2x" twins, copied into a folder of the test's own, where
// a file can be replaced by other pixels of the same size to show when the icon reads it.
struct WindowIconFiles {
    static constexpr int Sizes[] = {16, 32, 48, 64};

    explicit WindowIconFiles(const QTemporaryDir& folder)
        : m_folder(folder)
    {
        for (int size : Sizes) {
            for (const QString& twin : {QString(), QStringLiteral("@2x")})
                QFile::copy(QStringLiteral(":/icons/MAINICON-%1%2.png").arg(size).arg(twin),
                            path(size, twin));
        }
    }

    QString path(int size, const QString& twin = {}, const QString& suffix = {}) const
    {
        return m_folder.filePath(QStringLiteral("MAINICON-%1%2.%3")
                                     .arg(size)
                                     .arg(twin, suffix.isEmpty() ? QStringLiteral("png") : suffix));
    }

    // Copies another image over the plain file of this size.
    bool put(int size, const QString& from) const
    {
        QFile::remove(path(size));
        return QFile::copy(from, path(size));
    }

    // The icon as the application makes it, each file with its size.
    QIcon icon() const
    {
        QIcon icon;
        for (int size : Sizes)
            icon.addFile(path(size), QSize(size, size));
        return icon;
    }

    // The same files for Qt's own engine, under a suffix it does not know, without their sizes.
    QIcon qtIcon() const
    {
        QIcon icon;
        const QString suffix = QStringLiteral("qtpng");
        for (int size : Sizes) {
            for (const QString& twin : {QString(), QStringLiteral("@2x")})
                QFile::copy(path(size, twin), path(size, twin, suffix));
            icon.addFile(path(size, {}, suffix));
        }
        return icon;
    }

private:
    const QTemporaryDir& m_folder;
};

QList<QSize> sorted(QList<QSize> sizes)
{
    std::sort(sizes.begin(), sizes.end(),
              [](const QSize& one, const QSize& other) { return one.width() < other.width(); });
    return sizes;
}

QImage painted(const QIcon& icon, const QSize& size, qreal ratio, QIcon::Mode mode)
{
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, QRect(QPoint(0, 0), size), Qt::AlignCenter, mode);
    return image;
}

} // namespace

class TestArtwork : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // First: the other tests read files through Qt's own engine, which loads the plugins.
    void shouldReadTheArtworkWithoutImageFormatPlugins();
    void shouldReadPngAsQtsReaderAloneDoes_data();
    void shouldReadPngAsQtsReaderAloneDoes();
    void shouldReadEachFormatItsNameGives_data();
    void shouldReadEachFormatItsNameGives();
    void shouldGiveNoImageForAFileItCannotRead();
    void shouldDrawIconsAsQtsOwnEngineDoes_data();
    void shouldDrawIconsAsQtsOwnEngineDoes();
    void shouldGiveTheSizeAskedFirstAsQtsOwnEngineDoes_data();
    void shouldGiveTheSizeAskedFirstAsQtsOwnEngineDoes();
    void shouldReadAFileOnlyWhenItsPixmapIsFirstTaken_data();
    void shouldReadAFileOnlyWhenItsPixmapIsFirstTaken();
    void shouldGiveTheLargestFileForAHugeRequest_data();
    void shouldGiveTheLargestFileForAHugeRequest();
    void shouldBoundDevicePixels_data();
    void shouldBoundDevicePixels();
    void shouldKeepTheStoredImagesUncompressed();
    void shouldReadEachStoredImageFromItsPixelsAsTheDecoderWould();
    void shouldReadTheKeptPixelsInPlaceOfTheFile();
    void shouldHandTheKeptPixelsOfAPngToQtsReader();

private:
    bool m_ownIconEngine = false;
};

void TestArtwork::initTestCase()
{
    QCOMPARE(qApp->devicePixelRatio(), 2.0); // set in main(), so that icons take their twins
    QCOMPARE(installArtworkIcons(), OwnIconEngine);
    QCOMPARE(installPngReader(), !OwnIconEngine);
    m_ownIconEngine = OwnIconEngine;
}

// Through the program's icon engine, or Qt's with the PNG reader, as the windows make them: the
// window icon with its sizes named, a button's icon with a disabled file, and a style's own icon.
void TestArtwork::shouldReadTheArtworkWithoutImageFormatPlugins()
{
    QVERIFY(!imageFormatPluginLoaded());
    QVERIFY(!readArtwork(QStringLiteral(":/cursors/URLCURSOR_1.xbm")).isNull());
    QVERIFY(!readArtwork(QStringLiteral(":/images/bulb.png")).isNull());
    QVERIFY(!imageFormatPluginLoaded());

    QIcon window;
    for (int size : {16, 32, 48, 64})
        window.addFile(QStringLiteral(":/icons/MAINICON-%1.png").arg(size), QSize(size, size));
    QVERIFY(!window.availableSizes().isEmpty());
    QCOMPARE(window.pixmap(QSize(32, 32), 1.0).size(), QSize(32, 32));
    QIcon bulb;
    bulb.addFile(QStringLiteral(":/images/bulb.png"), {}, QIcon::Normal);
    bulb.addFile(QStringLiteral(":/images/bulb-disabled.png"), {}, QIcon::Disabled);
    QVERIFY(!bulb.pixmap(24).isNull());
    QVERIFY(!bulb.pixmap(QSize(24, 24), QIcon::Disabled).isNull());
    const QIcon page(QStringLiteral(":/images/menu-page.png"));
    QVERIFY(!page.pixmap(16).isNull());
    QVERIFY(!imageFormatPluginLoaded());
}

// What Qt's image reader makes of a file through the PNG reader, against what it makes of it
// alone: every PNG of the resources, asked the ways the icons and the windows ask.
void TestArtwork::shouldReadPngAsQtsReaderAloneDoes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("scaledTo");
    for (const QString& folder : {QStringLiteral(":/images"), QStringLiteral(":/icons")}) {
        QDirIterator files(folder, {QStringLiteral("*.png")});
        while (files.hasNext()) {
            const QString path = files.next();
            QTest::newRow(qPrintable(path)) << path << QSize();
            QTest::newRow(qPrintable(path + QStringLiteral(", scaled"))) << path << QSize(10, 7);
        }
    }
    // Pixels of another format, and a PNG cut short.
    QTest::newRow("an XBM named .png") << QStringLiteral("xbm") << QSize();
    QTest::newRow("a PNG cut short") << QStringLiteral("cut") << QSize();
}

void TestArtwork::shouldReadPngAsQtsReaderAloneDoes()
{
    QFETCH(QString, path);
    QFETCH(QSize, scaledTo);
    if (m_ownIconEngine)
        QSKIP("The program's icon engine reads the icons on this Qt version");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    if (path == QLatin1String("xbm")) {
        path = folder.filePath(QStringLiteral("cursor.png"));
        QVERIFY(QFile::copy(QStringLiteral(":/cursors/URLCURSOR_1.xbm"), path));
    } else if (path == QLatin1String("cut")) {
        QFile whole(QStringLiteral(":/images/bulb.png"));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        path = folder.filePath(QStringLiteral("cut.png"));
        QFile cut(path);
        QVERIFY(cut.open(QIODevice::WriteOnly));
        QVERIFY(cut.write(whole.read(whole.size() / 2)) > 0);
    }
    struct Read {
        QByteArray format;
        QSize size;
        QImage::Format imageFormat = QImage::Format_Invalid;
        QStringList texts;
        QImage image;
        // After the image: whether the reader still can read, and what a second read gives.
        bool canReadAfter = false;
        bool secondImage = false;
    };
    const auto read = [&] {
        QImageReader reader(path);
        reader.setScaledSize(scaledTo);
        Read seen;
        seen.format = reader.format();
        seen.size = reader.size();
        seen.imageFormat = reader.imageFormat();
        seen.texts = reader.textKeys();
        seen.image = reader.read();
        seen.canReadAfter = reader.canRead();
        seen.secondImage = !reader.read().isNull();
        return seen;
    };
    const Read through = read();
    Read alone;
    {
        const QtPngReaderOnly qtAlone;
        alone = read();
    }
    QCOMPARE(through.format, alone.format);
    QCOMPARE(through.size, alone.size);
    QCOMPARE(through.imageFormat, alone.imageFormat);
    QCOMPARE(through.texts, alone.texts);
    QCOMPARE(through.image.textKeys(), alone.image.textKeys());
    QCOMPARE(through.canReadAfter, alone.canReadAfter);
    QCOMPARE(through.secondImage, alone.secondImage);
    QCOMPARE(through.image.isNull(), alone.image.isNull());
    QCOMPARE(through.image.devicePixelRatio(), alone.image.devicePixelRatio());
    QCOMPARE(through.image, alone.image);
    if (!path.startsWith(folder.path()))
        QVERIFY(!through.image.isNull());
}

void TestArtwork::shouldReadEachFormatItsNameGives_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("scaledTo");
    QTest::addColumn<QSize>("size");
    QTest::newRow("PNG") << ":/images/question.png" << QSize() << QSize(16, 16);
    QTest::newRow("PNG, high density") << ":/images/question@2x.png" << QSize() << QSize(32, 32);
    QTest::newRow("XBM") << ":/cursors/URLCURSOR_1_mask.xbm" << QSize() << QSize(32, 32);
    QTest::newRow("SVG, scaled") << ":/images/logo.svg" << QSize(632, 112) << QSize(632, 112);
}

void TestArtwork::shouldReadEachFormatItsNameGives()
{
    QFETCH(QString, path);
    QFETCH(QSize, scaledTo);
    QFETCH(QSize, size);
    const QImage image = readArtwork(path, scaledTo);
    QCOMPARE(image.size(), size);
}

void TestArtwork::shouldGiveNoImageForAFileItCannotRead()
{
    QVERIFY(readArtwork(QStringLiteral(":/images/none.png")).isNull());
    QVERIFY(QIcon(QStringLiteral(":/images/none.png")).isNull());
}

void TestArtwork::shouldDrawIconsAsQtsOwnEngineDoes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("disabledName");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QIcon::Mode>("mode");
    const QString none;
    const QString bulb = QStringLiteral("bulb");
    const QString bulbOff = QStringLiteral("bulb-disabled");
    const QString door = QStringLiteral("menu-door");
    const QString page = QStringLiteral("menu-page");
    const QString question = QStringLiteral("question");
    QTest::newRow("button bulb") << bulb << bulbOff << QSize(24, 24) << 1.0 << QIcon::Normal;
    QTest::newRow("button bulb, high density")
        << bulb << bulbOff << QSize(24, 24) << 2.0 << QIcon::Normal;
    QTest::newRow("button bulb, disabled")
        << bulb << bulbOff << QSize(24, 24) << 1.0 << QIcon::Disabled;
    QTest::newRow("button bulb, disabled, high density")
        << bulb << bulbOff << QSize(24, 24) << 2.0 << QIcon::Disabled;
    QTest::newRow("button bulb, selected")
        << bulb << bulbOff << QSize(24, 24) << 2.0 << QIcon::Selected;
    QTest::newRow("button bulb, tiny, disabled")
        << bulb << bulbOff << QSize(8, 8) << 2.0 << QIcon::Disabled;
    QTest::newRow("window icon size") << bulb << none << QSize(64, 64) << 2.0 << QIcon::Normal;
    QTest::newRow("menu icon") << door << none << QSize(16, 16) << 1.0 << QIcon::Normal;
    QTest::newRow("menu icon, made disabled")
        << door << none << QSize(16, 16) << 1.0 << QIcon::Disabled;
    QTest::newRow("menu icon, selected") << page << none << QSize(16, 16) << 2.0 << QIcon::Selected;
    QTest::newRow("tab icon, smaller") << question << none << QSize(12, 12) << 1.0 << QIcon::Normal;
    QTest::newRow("tab icon, larger") << question << none << QSize(40, 40) << 2.0 << QIcon::Active;
    QTest::newRow("tab icon, a little larger")
        << question << none << QSize(20, 20) << 1.0 << QIcon::Normal;
    QTest::newRow("tab icon, wide request")
        << question << none << QSize(20, 12) << 2.0 << QIcon::Normal;
}

void TestArtwork::shouldDrawIconsAsQtsOwnEngineDoes()
{
    QFETCH(QString, name);
    QFETCH(QString, disabledName);
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    QFETCH(QIcon::Mode, mode);
    if (!m_ownIconEngine)
        QSKIP("Qt's own icon engine reads the icons on this Qt version");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const IconPair icons(folder, name, disabledName);

    QCOMPARE(icons.artwork.availableSizes(mode), icons.qt.availableSizes(mode));
    QCOMPARE(icons.artwork.actualSize(size, mode), icons.qt.actualSize(size, mode));
    const QPixmap ours = icons.artwork.pixmap(size, ratio, mode);
    const QPixmap theirs = icons.qt.pixmap(size, ratio, mode);
    QVERIFY(!theirs.isNull());
    QCOMPARE(ours.devicePixelRatio(), theirs.devicePixelRatio());
    QCOMPARE(ours.toImage(), theirs.toImage());
    QCOMPARE(painted(icons.artwork, size, ratio, mode), painted(icons.qt, size, ratio, mode));
}

void TestArtwork::shouldGiveTheSizeAskedFirstAsQtsOwnEngineDoes_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QIcon::Mode>("mode");
    QTest::newRow("title bar") << QSize(16, 16) << 1.0 << QIcon::Normal;
    QTest::newRow("between two sizes") << QSize(24, 24) << 1.0 << QIcon::Normal;
    QTest::newRow("high density, from a larger file") << QSize(24, 24) << 2.0 << QIcon::Normal;
    QTest::newRow("high density, the largest file") << QSize(32, 32) << 2.0 << QIcon::Normal;
    QTest::newRow("larger than every file") << QSize(128, 128) << 1.0 << QIcon::Normal;
    QTest::newRow("smaller than every file") << QSize(8, 8) << 2.0 << QIcon::Normal;
    QTest::newRow("made disabled") << QSize(48, 48) << 1.0 << QIcon::Disabled;
    QTest::newRow("made active, wide") << QSize(40, 20) << 1.0 << QIcon::Active;
}

// Each row on a new icon, so that the size asked is the first pixmap it makes. The window icon
// is made as the application makes it, with the files' sizes, which QIcon passes on to the
// twins; Qt's own engine is given the same files without them, and reads each.
void TestArtwork::shouldGiveTheSizeAskedFirstAsQtsOwnEngineDoes()
{
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    QFETCH(QIcon::Mode, mode);
    if (!m_ownIconEngine)
        QSKIP("Qt's own icon engine reads the icons on this Qt version");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const WindowIconFiles files(folder);
    const QIcon ours = files.icon();
    const QIcon theirs = files.qtIcon();

    const QPixmap first = ours.pixmap(size, ratio, mode);
    const QPixmap expected = theirs.pixmap(size, ratio, mode);
    QVERIFY(!expected.isNull());
    QCOMPARE(first.devicePixelRatio(), expected.devicePixelRatio());
    QCOMPARE(first.toImage(), expected.toImage());
    // In another order: the plain files' sizes first, then the twins', as the window manager has
    // always received them.
    QCOMPARE(sorted(ours.availableSizes(mode)), sorted(theirs.availableSizes(mode)));
    QCOMPARE(ours.actualSize(size, mode), theirs.actualSize(size, mode));
}

void TestArtwork::shouldReadAFileOnlyWhenItsPixmapIsFirstTaken_data()
{
    QTest::addColumn<QString>("before");
    QTest::newRow("the icon only made") << "";
    // What the X11 platform asks when a window is shown: the sizes, then a pixmap of each.
    QTest::newRow("its sizes asked") << "sizes";
    QTest::newRow("its size for a request measured") << "actual size";
    QTest::newRow("another size drawn") << "other pixmap";
}

// The 16-pixel file is replaced by other pixels of its size after the icon is made: a pixmap of
// the old pixels means the file was read before that pixmap was asked for. Once read, it is not
// read again, by the icon or by a copy that has become an icon of its own.
void TestArtwork::shouldReadAFileOnlyWhenItsPixmapIsFirstTaken()
{
    QFETCH(QString, before);
    if (!m_ownIconEngine)
        QSKIP("Qt's own icon engine reads the icons on this Qt version");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const WindowIconFiles files(folder);
    const QImage replacement = readArtwork(QStringLiteral(":/images/menu-door.png"));
    QCOMPARE(replacement.size(), QSize(16, 16));
    const QIcon icon = files.icon();
    if (before == QLatin1String("sizes"))
        QCOMPARE(icon.availableSizes(), QList<QSize>({{16, 16},
                                                      {32, 32},
                                                      {48, 48},
                                                      {64, 64},
                                                      {32, 32},
                                                      {64, 64},
                                                      {96, 96},
                                                      {128, 128}}));
    else if (before == QLatin1String("actual size"))
        QCOMPARE(icon.actualSize(QSize(20, 20)), QSize(20, 20));
    else if (before == QLatin1String("other pixmap"))
        QVERIFY(!icon.pixmap(QSize(64, 64), 1.0).isNull());

    QVERIFY(files.put(16, QStringLiteral(":/images/menu-door.png")));
    const QPixmap first = icon.pixmap(QSize(16, 16), 1.0);
    QCOMPARE(first.toImage(), replacement.convertToFormat(first.toImage().format()));

    QVERIFY(files.put(16, QStringLiteral(":/images/question.png")));
    QIcon detached = icon;
    detached.addFile(folder.filePath(QStringLiteral("none.png"))); // makes it a copy of its own
    for (const QIcon& again : {icon, detached})
        QCOMPARE(again.pixmap(QSize(16, 16), 1.0).toImage(), first.toImage());
}

// Screens at odd scale factors (QT_SCALE_FACTOR=1000) ask the window icon for pixmaps far
// larger than any of its files: the largest file of the set that serves the density is given,
// whatever the size. Qt's own engine is no guide there, since its areas overflow an int.
void TestArtwork::shouldGiveTheLargestFileForAHugeRequest_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("given");
    QTest::newRow("the title bar at a scale of 1000")
        << QSize(16, 16) << 1000.0 << "MAINICON-64@2x" << QSize(128, 128);
    QTest::newRow("the window icon at a scale of 1000")
        << QSize(48, 48) << 1000.0 << "MAINICON-64@2x" << QSize(128, 128);
    QTest::newRow("48000 pixels at a scale of 1")
        << QSize(48000, 48000) << 1.0 << "MAINICON-64" << QSize(64, 64);
    QTest::newRow("the largest size there is")
        << QSize(std::numeric_limits<int>::max(), std::numeric_limits<int>::max()) << 1.0
        << "MAINICON-64" << QSize(64, 64);
}

void TestArtwork::shouldGiveTheLargestFileForAHugeRequest()
{
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    QFETCH(QString, file);
    QFETCH(QSize, given);
    if (!m_ownIconEngine)
        QSKIP("Qt's own icon engine reads the icons on this Qt version");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const WindowIconFiles files(folder);
    QImageReader reader(folder.filePath(file + QStringLiteral(".png")), "png");
    const QImage expected = reader.read().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(expected.size(), given);

    QImage shown = files.icon().pixmap(size, ratio).toImage();
    QCOMPARE(shown.size(), given);
    // The ratio Qt gives the pixmap says how large it is drawn, not which file it holds.
    shown.setDevicePixelRatio(expected.devicePixelRatio());
    QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32), expected);
}

void TestArtwork::shouldBoundDevicePixels_data()
{
    constexpr int Largest = std::numeric_limits<int>::max();
    QTest::addColumn<QSize>("logical");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("device");
    QTest::newRow("one and a half, rounded") << QSize(3, 5) << 1.5 << QSize(5, 8);
    QTest::newRow("a scale of 1000") << QSize(48, 16) << 1000.0 << QSize(48000, 16000);
    QTest::newRow("the largest widget at a scale of 1000")
        << QSize(16777215, 16777215) << 1000.0 << QSize(16777216, 16777216);
    QTest::newRow("the largest size at 2") << QSize(Largest, 1) << 2.0 << QSize(16777216, 2);
    QTest::newRow("an invalid size stays invalid") << QSize(-1, -1) << 2.0 << QSize(-2, -2);
    QTest::newRow("the smallest size at 2")
        << QSize(std::numeric_limits<int>::min(), 0) << 2.0 << QSize(-16777216, 0);
    QTest::newRow("no ratio") << QSize(10, 20) << 0.0 << QSize(10, 20);
    QTest::newRow("a ratio that is no number")
        << QSize(10, 20) << std::numeric_limits<qreal>::quiet_NaN() << QSize(10, 20);
    QTest::newRow("an endless ratio")
        << QSize(10, 20) << std::numeric_limits<qreal>::infinity() << QSize(10, 20);
}

void TestArtwork::shouldBoundDevicePixels()
{
    QFETCH(QSize, logical);
    QFETCH(qreal, ratio);
    QFETCH(QSize, device);
    QCOMPARE(devicePixels(logical, ratio), device);
}

// Compressed, a PNG would be inflated twice: by the resource system, then by the PNG reader.
void TestArtwork::shouldKeepTheStoredImagesUncompressed()
{
    QStringList images;
    for (const QString& folder : {QStringLiteral(":/icons"), QStringLiteral(":/images")}) {
        QDirIterator found(folder, {QStringLiteral("*.png")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (found.hasNext())
            images.append(found.next());
    }
    QVERIFY(images.contains(QStringLiteral(":/icons/MAINICON-16.png")));
    QVERIFY(images.contains(QStringLiteral(":/images/bulb@2x.png")));
    for (const QString& image : std::as_const(images)) {
        const QResource stored(image);
        QVERIFY2(stored.compressionAlgorithm() == QResource::NoCompression, qPrintable(image));
    }
}

// What the first showing reads (the link cursor; where the program's icon engine reads the icons,
// the window icon's sizes and the calculate button's glyph) is read from the pixels the build
// keeps of it, and gives the image that decoding the file gives: the same pixels, format,
// colours, resolution and ratio.
void TestArtwork::shouldReadEachStoredImageFromItsPixelsAsTheDecoderWould()
{
    QStringList kept;
    for (const QString& folder :
         {QStringLiteral(":/icons"), QStringLiteral(":/images"), QStringLiteral(":/cursors")}) {
        QDirIterator found(folder, {QStringLiteral("*.png"), QStringLiteral("*.xbm")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (found.hasNext()) {
            const QString path = found.next();
            if (QResource(path + QLatin1String(PixelsSuffix)).isValid())
                kept.append(path);
        }
    }
    QStringList readAtStart{QStringLiteral(":/cursors/URLCURSOR_1.xbm"),
                            QStringLiteral(":/cursors/URLCURSOR_1_mask.xbm"),
                            QStringLiteral(":/icons/MAINICON-16.png"),
                            QStringLiteral(":/icons/MAINICON-32.png"),
                            QStringLiteral(":/icons/MAINICON-48.png"),
                            QStringLiteral(":/icons/MAINICON-64.png"),
                            QStringLiteral(":/images/bulb.png")};
    std::sort(kept.begin(), kept.end());
    std::sort(readAtStart.begin(), readAtStart.end());
    QCOMPARE(kept, readAtStart);
    for (const QString& path : std::as_const(kept)) {
        // Decoded by Qt's reader alone: the PNG reader would hand it the kept pixels.
        const QtPngReaderOnly decoderOnly;
        QImageReader reader(path);
        reader.setFormat(QFileInfo(path).suffix().toLatin1());
        const QImage decoded = reader.read();
        QVERIFY2(!decoded.isNull(), qPrintable(path));
        const QImage image = readArtwork(path);
        QVERIFY2(image == decoded, qPrintable(path));
        QCOMPARE(image.format(), decoded.format());
        QCOMPARE(image.colorTable(), decoded.colorTable());
        QCOMPARE(image.devicePixelRatio(), decoded.devicePixelRatio());
        QCOMPARE(image.dotsPerMeterX(), decoded.dotsPerMeterX());
        QCOMPARE(image.dotsPerMeterY(), decoded.dotsPerMeterY());
        QCOMPARE(readArtworkSize(path), decoded.size());
    }
}

// A file kept with pixels is read from them: here the file itself is not an image at all.
void TestArtwork::shouldReadTheKeptPixelsInPlaceOfTheFile()
{
    QVERIFY(readArtwork(QStringLiteral(":/proof/alone.xbm")).isNull());
    QVERIFY(readArtworkSize(QStringLiteral(":/proof/alone.xbm")).isEmpty());
    const QImage cursor = readArtwork(QStringLiteral(":/cursors/URLCURSOR_1.xbm"));
    QVERIFY(!cursor.isNull());
    QCOMPARE(readArtwork(QStringLiteral(":/proof/kept.xbm")), cursor);
    QCOMPARE(readArtworkSize(QStringLiteral(":/proof/kept.xbm")), cursor.size());
}

// Qt's reader, left to recognise the file as Qt's icon engine leaves it, reads what is kept of a
// PNG through the PNG reader; asked for another size, it decodes the file, which holds no image.
void TestArtwork::shouldHandTheKeptPixelsOfAPngToQtsReader()
{
    if (m_ownIconEngine)
        QSKIP("The program's icon engine reads the icons on this Qt version");
    const QImage icon = readArtwork(QStringLiteral(":/icons/MAINICON-16.png"));
    QVERIFY(!icon.isNull());
    QImageReader kept(QStringLiteral(":/proof/kept.png"));
    QCOMPARE(kept.format(), QByteArray("png"));
    QCOMPARE(kept.size(), icon.size());
    QCOMPARE(kept.read(), icon);

    QImageReader scaled(QStringLiteral(":/proof/kept.png"));
    scaled.setScaledSize(QSize(8, 8));
    QVERIFY(scaled.read().isNull());

    QIcon window;
    window.addFile(QStringLiteral(":/proof/kept.png"), QSize(16, 16));
    QCOMPARE(window.pixmap(QSize(16, 16), 1.0).toImage(), QPixmap::fromImage(icon).toImage());
}

int main(int argc, char* argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    QGuiApplication app(argc, argv);
    TestArtwork test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_artwork.moc"
