#include "artwork/Artwork.h"
#include "artwork/ArtworkIcons.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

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
    void shouldReadEachFormatItsNameGives_data();
    void shouldReadEachFormatItsNameGives();
    void shouldGiveNoImageForAFileItCannotRead();
    void shouldDrawIconsAsQtsOwnEngineDoes_data();
    void shouldDrawIconsAsQtsOwnEngineDoes();

private:
    bool m_ownIconEngine = false;
};

void TestArtwork::initTestCase()
{
    QCOMPARE(qApp->devicePixelRatio(), 2.0); // set in main(), so that icons take their twins
    QCOMPARE(installArtworkIcons(), OwnIconEngine);
    m_ownIconEngine = OwnIconEngine;
}

void TestArtwork::shouldReadTheArtworkWithoutImageFormatPlugins()
{
    QVERIFY(!imageFormatPluginLoaded());
    QVERIFY(!readArtwork(QStringLiteral(":/cursors/URLCURSOR_1.xbm")).isNull());
    QVERIFY(!readArtwork(QStringLiteral(":/images/bulb.png")).isNull());
    QVERIFY(!imageFormatPluginLoaded());
    if (!m_ownIconEngine)
        QSKIP("Qt's own icon engine reads the icons on this Qt version");
    const QIcon bulb(QStringLiteral(":/images/bulb.png"));
    QVERIFY(!bulb.pixmap(24).isNull());
    QVERIFY(!bulb.pixmap(QSize(24, 24), QIcon::Disabled).isNull());
    QVERIFY(!imageFormatPluginLoaded());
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

int main(int argc, char* argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    QGuiApplication app(argc, argv);
    TestArtwork test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_artwork.moc"
