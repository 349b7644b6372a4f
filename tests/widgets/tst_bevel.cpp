/*
 * Renders a Bevel over a parent of known colours and checks single pixels of the result. Each data
 * row gives a shape, a style and a list of probes; the test function builds a new parent and bevel
 * for that row, grabs the parent as an image and compares the colour at every probe. The bevel
 * lies at the parent's origin, so a probe's point is valid in both the bevel and the image.
 */
#include "controls/Bevel.h"

#include <QImage>
#include <QTest>

Q_DECLARE_METATYPE(Bevel::Shape)
Q_DECLARE_METATYPE(Bevel::Style)

namespace {

// Which rows and columns of the rendered bevel hold the dark and the light shade.
struct Probe {
    QPoint point;
    QPalette::ColorRole role; // QPalette::NoRole: left untouched
};

} // namespace

// Has to stand at global scope and after Probe is complete, hence outside the unnamed namespace.
Q_DECLARE_METATYPE(QList<Probe>)

class TestBevel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldDrawItsShapeInTheShades_data();
    void shouldDrawItsShapeInTheShades();
};

void TestBevel::shouldDrawItsShapeInTheShades_data()
{
    QTest::addColumn<Bevel::Shape>("shape");
    QTest::addColumn<Bevel::Style>("style");
    QTest::addColumn<QList<Probe>>("probes");

    constexpr auto dark = QPalette::Dark;
    constexpr auto light = QPalette::Light;
    constexpr auto none = QPalette::NoRole;
    // The bevel is 40 by 20 pixels.
    QTest::newRow("lowered box") << Bevel::Box << Bevel::Lowered
                                 << QList<Probe>{{{10, 0}, dark},
                                                 {{0, 10}, dark},
                                                 {{10, 19}, light},
                                                 {{39, 10}, light},
                                                 {{20, 10}, none}};
    QTest::newRow("raised box") << Bevel::Box << Bevel::Raised
                                << QList<Probe>{{{10, 0}, light}, {{10, 19}, dark}};
    // The frame is two one-pixel lines side by side: dark on row 0 and light on row 1 at the top,
    // dark on column 38 and light on column 39 at the right.
    QTest::newRow("lowered frame") << Bevel::Frame << Bevel::Lowered
                                   << QList<Probe>{{{10, 0}, dark},
                                                   {{10, 1}, light},
                                                   {{38, 10}, dark},
                                                   {{39, 10}, light},
                                                   {{20, 10}, none}};
    QTest::newRow("top line") << Bevel::TopLine << Bevel::Lowered
                              << QList<Probe>{{{10, 0}, dark},
                                              {{10, 1}, light},
                                              {{10, 19}, none},
                                              {{0, 10}, none}};
    // With a height of 20, the last two rows are 18 and 19.
    QTest::newRow("bottom line") << Bevel::BottomLine << Bevel::Lowered
                                 << QList<Probe>{{{10, 18}, dark},
                                                 {{10, 19}, light},
                                                 {{10, 0}, none},
                                                 {{0, 10}, none}};
}

void TestBevel::shouldDrawItsShapeInTheShades()
{
    QFETCH(Bevel::Shape, shape);
    QFETCH(Bevel::Style, style);
    QFETCH(QList<Probe>, probes);

    QWidget parent;
    QPalette palette;
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Dark, Qt::darkGray);
    palette.setColor(QPalette::Light, Qt::yellow);
    // Set on the parent alone: the child inherits it, and the expected colours are looked up in
    // this same palette.
    parent.setPalette(palette);
    parent.setAutoFillBackground(true);
    parent.resize(40, 20);
    Bevel bevel(&parent);
    bevel.setGeometry(0, 0, 40, 20);
    bevel.setShape(shape);
    bevel.setStyle(style);

    // The parent is grabbed, not the bevel, so that pixels the bevel leaves untouched show the
    // parent's white.
    const QImage image = parent.grab().toImage();
    for (const Probe& probe : probes) {
        const QColor expected =
            probe.role == QPalette::NoRole ? QColor(Qt::white) : palette.color(probe.role);
        QVERIFY2(image.pixelColor(probe.point) == expected,
                 qPrintable(QStringLiteral("at %1,%2").arg(probe.point.x()).arg(probe.point.y())));
    }
}

QTEST_MAIN(TestBevel)
#include "tst_bevel.moc"
