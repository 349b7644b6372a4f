/*
 * Compares the position and size of the controls in each listed window with the geometry declared
 * in its .ui file. The data rows name a window and its layout file; the test fills and shows the
 * window, reads the file as XML and looks up each declared widget by its object name. Differences
 * are gathered and reported together, so one run lists every misplaced control of a window. An
 * unreadable or malformed layout file ends the whole program through qFatal.
 */
#include "FilledWindows.h"
#include "RectText.h"
#include "app/WindowSet.h"
#include "shell/Application.h"

#include <QFile>
#include <QLabel>
#include <QRect>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// A control's place as its window's declared layout gives it.
struct DeclaredPlace {
    QString name;
    // Relative to the parent widget, as QWidget::geometry() is, so the two can be compared
    // directly.
    QRect geometry;
};

// Expects the reader on the opening rect tag and leaves it on the closing one. The four values may
// come in any order: moveLeft and moveTop keep the size, and setWidth and setHeight keep the
// corner.
QRect readRect(QXmlStreamReader& reader)
{
    QRect rect;
    while (reader.readNextStartElement()) {
        // Reading the text moves the reader to the closing tag, which has the same name, so the
        // tests below still see the right element.
        const int value = reader.readElementText().toInt();
        if (reader.name() == QLatin1String("x"))
            rect.moveLeft(value);
        else if (reader.name() == QLatin1String("y"))
            rect.moveTop(value);
        else if (reader.name() == QLatin1String("width"))
            rect.setWidth(value);
        else if (reader.name() == QLatin1String("height"))
            rect.setHeight(value);
    }
    return rect;
}

// Every widget of a layout file that has a geometry of its own, but the window: its size is
// tested with each window, and its place is the desktop's business.
QList<DeclaredPlace> declaredPlaces(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QList<DeclaredPlace> places;
    // The names of the widget elements now open, outermost first. With only the window open the
    // size is 1 and its geometry is skipped; inside a child the size is at least 2 and the last
    // name owns the property.
    QStringList widgets;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        reader.readNext();
        // In the last branch readNextStartElement() moves the reader on, so it must come after the
        // tests of the property's own name and attribute.
        if (reader.isStartElement() && reader.name() == QLatin1String("widget"))
            widgets.append(reader.attributes().value(QLatin1String("name")).toString());
        else if (reader.isEndElement() && reader.name() == QLatin1String("widget"))
            widgets.removeLast();
        else if (widgets.size() > 1 && reader.isStartElement() &&
                 reader.name() == QLatin1String("property") &&
                 reader.attributes().value(QLatin1String("name")) == QLatin1String("geometry") &&
                 reader.readNextStartElement() && reader.name() == QLatin1String("rect"))
            places.append({widgets.constLast(), readRect(reader)});
    }
    // atEnd() is also true after an error, so without this check a broken file would pass as a
    // shorter list of places.
    if (reader.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(reader.errorString()));
    return places;
}

} // namespace

// Whatever Qt version draws them, the windows' controls stand where their layouts declare them.
class TestPlacement : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldShowEveryControlWhereItsLayoutPutsIt_data();
    void shouldShowEveryControlWhereItsLayoutPutsIt();
};

void TestPlacement::shouldShowEveryControlWhereItsLayoutPutsIt_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("layout");
    // Controls that the window itself places or sizes when it is shown.
    QTest::addColumn<QStringList>("placedByTheWindow");
    QTest::newRow("questionnaire") << "MainForm"
                                   << "MainUnit.ui" << QStringList{};
    QTest::newRow("splash") << "IntroForm"
                            << "IntroUnit.ui" << QStringList{};
    // Close and Details stand side by side in the middle, below the bar.
    QTest::newRow("result") << "VerdictForm"
                            << "ResultUnit.ui" << QStringList{"BitBtn1", "Details"};
    QTest::newRow("ideal weight") << "LorentzForm"
                                  << "LorentzUnit.ui" << QStringList{};
    QTest::newRow("about") << "InfoForm"
                           << "InfoUnit.ui" << QStringList{};
    QTest::newRow("other programs") << "OtherSoftForm"
                                    << "OtherSoftUnit.ui" << QStringList{};
    QTest::newRow("guidance") << "WellDoForm"
                              << "RuleUnit.ui" << QStringList{};
}

void TestPlacement::shouldShowEveryControlWhereItsLayoutPutsIt()
{
    QFETCH(QString, window);
    QFETCH(QString, layout);
    QFETCH(QStringList, placedByTheWindow);
    WindowSet windows(WindowSet::Splash::Skipped);
    // Done before showing and measuring, so that the geometry is read with the texts in place.
    fillEveryText(windows.forms());
    QWidget* shown = nullptr;
    for (QWidget* candidate : windows.windows()) {
        if (candidate->objectName() == window)
            shown = candidate;
    }
    // Stops here if the row's name matches no window, before the pointer is used.
    QVERIFY(shown);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));

    QStringList misplaced;
    const QList<DeclaredPlace> places =
        declaredPlaces(QStringLiteral(PULSORA_FORMS_DIR "/") + layout);
    // With no places the loop would check nothing and the test would pass.
    QVERIFY(!places.isEmpty());
    for (const DeclaredPlace& place : places) {
        if (placedByTheWindow.contains(place.name))
            continue;
        // Searches all levels below the window, so controls inside panels are found too.
        auto* control = shown->findChild<QWidget*>(place.name);
        if (!control) {
            misplaced.append(place.name + QStringLiteral(": missing"));
            continue;
        }
        // A label sized to its text keeps its corner.
        const QRect actual = control->geometry();
        // A control without the autoSize property yields an invalid QVariant, which reads as
        // false, so its whole rectangle must match. Declared at 10,20 with size 80 by 15 but shown
        // 96 wide, a control passes with autoSize set and is reported without it.
        const bool inPlace = control->property("autoSize").toBool()
                                 ? actual.topLeft() == place.geometry.topLeft()
                                 : actual == place.geometry;
        if (!inPlace)
            misplaced.append(QStringLiteral("%1: %2, declared %3")
                                 .arg(place.name, describe(actual), describe(place.geometry)));
    }
    QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join(QLatin1Char('\n'))));
}

// The windows need the application object.
int main(int argc, char* argv[])
{
    // A main of its own instead of QTEST_MAIN, so that the windows run under the program's
    // Application class.
    Application app(argc, argv);
    TestPlacement test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_placement.moc"
