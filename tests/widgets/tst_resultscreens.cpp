// The result window with its details open on screens of several sizes and pixel densities, in
// each language: the offscreen platform is given the screens below through a configuration
// file, and frames its windows, as a window manager would.

#include "ModalDriver.h"
#include "OffscreenScreens.h"
#include "Oracle.h"
#include "RectText.h"
#include "ResultFormControls.h"
#include "forms/ResultUnit.h"
#include "risk/Evaluation.h"
#include "translations/Language.h"

#include <QApplication>
#include <QJsonArray>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

struct ScreenShape {
    const char* name;
    int width;
    int height;
    int logicalDpi;
};

// Side by side on one desktop, in device pixels.
constexpr ScreenShape Screens[] = {
    {"1024x768", 1024, 768, 96},         {"1280x1024", 1280, 1024, 96},
    {"1024x768 at 1.5", 1024, 768, 144}, {"2048x1536 at 2", 2048, 1536, 192},
    {"1280x1024 at 2", 1280, 1024, 192},
};

QJsonArray sideBySide()
{
    QJsonArray screens;
    int x = 0;
    for (const ScreenShape& shape : Screens) {
        screens.append(offscreenScreen(QString::fromLatin1(shape.name), x, shape.width,
                                       shape.height, shape.logicalDpi));
        x += shape.width;
    }
    return screens;
}

QScreen* screenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

// The window as one opening of its details left it.
struct Opened {
    QRect area;
    QRect frame;
    // The buttons that are not in sight, each named.
    QStringList buttonsOutOfSight;
    bool scrolls = false;
    bool everyLineReachable = false;
};

Opened look(const TVerdictForm& form)
{
    Opened seen;
    seen.area = form.screen()->availableGeometry();
    seen.frame = form.frameGeometry();
    const ResultFormControls controls(form);
    const ResultDetailsControls details(form);
    for (QPushButton* button :
         QList<QPushButton*>{controls.close, controls.details, details.saveAsPdf, details.print}) {
        const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
        if (!button->isVisible() || !form.geometry().contains(onScreen) ||
            !seen.area.contains(onScreen))
            seen.buttonsOutOfSight.append(button->objectName());
    }
    const QScrollArea* scroll = details.scroll;
    seen.scrolls = scroll->verticalScrollBar()->isVisible();
    // What the viewport does not show, the scroll bars reach.
    const QSize hidden = scroll->widget()->size() - scroll->viewport()->size();
    seen.everyLineReachable = hidden.height() <= scroll->verticalScrollBar()->maximum() &&
                              hidden.width() <= scroll->horizontalScrollBar()->maximum();
    return seen;
}

} // namespace

class TestResultScreens : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void shouldKeepTheOpenDetailsOnTheScreen_data();
    void shouldKeepTheOpenDetailsOnTheScreen();
    void shouldStayWhereTheUserMovedIt();
};

void TestResultScreens::cleanup()
{
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>())
        QCoreApplication::removeTranslator(translator);
}

void TestResultScreens::shouldKeepTheOpenDetailsOnTheScreen_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("language");

    for (const ScreenShape& shape : Screens) {
        for (const char* language : {"en", "fr", "de"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(shape.name, language)))
                << QString::fromLatin1(shape.name) << QString::fromLatin1(language);
        }
    }
}

void TestResultScreens::shouldKeepTheOpenDetailsOnTheScreen()
{
    QFETCH(QString, screen);
    QFETCH(QString, language);
    QScreen* shown = screenNamed(screen);
    QVERIFY(shown);
    installTranslations({language});

    TVerdictForm form;
    form.setScreen(shown);
    const risk::Evaluation evaluation = risk::evaluate(
        oracle::toAnswers(oracle::expected().scenario("the longest answers").answers));
    QList<Opened> openings;
    // The closed window's frame before each opening and after it.
    QList<std::pair<QRect, QRect>> closings;
    // Opened, closed and opened again, in two showings of the window.
    for (int showing = 0; showing < 2; ++showing) {
        ModalDriver driver([&](QWidget* modal) {
            QPushButton* details = ResultFormControls(*modal).details;
            for (int opening = 0; opening < 2; ++opening) {
                const QRect before = modal->frameGeometry();
                details->click();
                QCoreApplication::processEvents();
                openings.append(look(form));
                details->click();
                closings.append({before, modal->frameGeometry()});
            }
            modal->close();
            return true;
        });
        form.present(evaluation);
        QVERIFY(!driver.timedOut());
    }

    QCOMPARE(openings.size(), 4);
    for (const Opened& seen : openings) {
        QVERIFY2(seen.area.contains(seen.frame),
                 qPrintable(describe(seen.frame) + " out of " + describe(seen.area)));
        QCOMPARE(seen.buttonsOutOfSight, QStringList());
        QVERIFY(seen.everyLineReachable);
        // Every opening alike.
        QCOMPARE(seen.frame, openings.constFirst().frame);
    }
    // Closed again, the window is back where it was.
    for (const auto& [before, after] : closings)
        QCOMPARE(after, before);
    // Screens 512 pixels high (1.5 and 2 times smaller than their pixels) have no room for the
    // details' 600 and more: the lines scroll there. At the desktop's usual font resolution
    // they scroll only there; with text one and a half times as large, the longest answers and
    // the cautions beside them can take more than a screen of 683 pixels too, and scroll there.
    const int screenHeight = shown->availableGeometry().height();
    const bool largerText = qEnvironmentVariableIntValue("QT_FONT_DPI") > 96;
    if (screenHeight <= 512)
        QVERIFY(openings.constFirst().scrolls);
    else if (!largerText || screenHeight > 683)
        QVERIFY(!openings.constFirst().scrolls);
}

// Moved up to keep the open details on a small screen, the window goes back down when they
// close; moved by the user in between, it stays where the user put it.
void TestResultScreens::shouldStayWhereTheUserMovedIt()
{
    QScreen* shown = screenNamed(QStringLiteral("1024x768"));
    QVERIFY(shown);
    TVerdictForm form;
    form.setScreen(shown);
    const risk::Evaluation evaluation = risk::evaluate(
        oracle::toAnswers(oracle::expected().scenario("the longest answers").answers));
    QPoint closed;
    QPoint opened;
    QPoint moved;
    QPoint afterwards;
    ModalDriver driver([&](QWidget* modal) {
        QPushButton* details = ResultFormControls(*modal).details;
        closed = modal->pos();
        details->click();
        QCoreApplication::processEvents();
        opened = modal->pos();
        moved = opened + QPoint(20, 10);
        modal->move(moved);
        details->click();
        afterwards = modal->pos();
        modal->close();
        return true;
    });
    form.present(evaluation);
    QVERIFY(!driver.timedOut());

    QVERIFY2(opened.y() < closed.y(), "the open details did not need the window to move up");
    QCOMPARE(afterwards, moved);
}

int main(int argc, char* argv[])
{
    QTemporaryDir folder;
    if (!useOffscreenScreens(folder, sideBySide()))
        return 1;
    QApplication app(argc, argv);
    TestResultScreens test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_resultscreens.moc"
