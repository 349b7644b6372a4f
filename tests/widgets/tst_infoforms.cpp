/*
 * Drives three modal windows as a user would, by closing them, pressing Tab and switching the
 * theme, and checks their text, colours, focus order and accessible names. The tests build their
 * own forms and reach the child widgets through the matching controls wrapper. The two closing
 * tests go through attemptToClose, which acts on a form from inside its modal show. The
 * application palette is the one state that outlives a form, so tests that change it affect what
 * is created later.
 */
#include "BuildSettings.h"
#include "ContrastMeasure.h"
#include "DarkPalette.h"
#include "InfoFormControls.h"
#include "ModalDriver.h"
#include "OtherSoftFormControls.h"
#include "TextFit.h"
#include "WellDoFormControls.h"
#include "forms/InfoUnit.h"
#include "forms/OtherSoftUnit.h"
#include "forms/RuleUnit.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <functional>

namespace {

// A strong red of any lightness.
bool isRed(const QColor& colour)
{
    // Hue is a circle, so red lies at both ends: 355 and 5 both pass, 20 does not. Qt gives greys
    // a hue of -1, which passes the first test, so the saturation bound is what rejects black,
    // white and grey.
    const QColor hsl = colour.toHsl();
    return (hsl.hslHue() <= 10 || hsl.hslHue() >= 350) && hsl.hslSaturation() >= 200;
}

// Shows a window modally, tries to close it the given way, then ends the show with `finish`.
struct CloseAttempt {
    // Read straight after the attempt, before `finish` can hide the window.
    bool stillShown = false;
    int result = -1;
};

// showModal blocks until the window ends, so the driver has to exist before that call. Its
// callback runs during the show and writes into `outcome` by reference; the result is added once
// showModal returns.
CloseAttempt attemptToClose(ModalForm& form, const std::function<void(QWidget*)>& attempt,
                            const std::function<void(QWidget*)>& finish)
{
    CloseAttempt outcome;
    ModalDriver driver([&](QWidget* modal) {
        attempt(modal);
        outcome.stillShown = modal->isVisible();
        // A window that refused the attempt would keep showModal from returning and hang the test,
        // so it is ended here. One that has already closed is left alone, and its result comes
        // from the attempt itself.
        if (modal->isVisible())
            finish(modal);
        return true;
    });
    outcome.result = form.showModal();
    return outcome;
}

} // namespace

// Qt Test runs a slot ending in _data first, then calls the slot of the same name once per row it
// added.
class TestInfoForms : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldShowTheAboutWindowAsDeclared();
    void shouldNameTheVersionInTheNotice();
    void shouldCloseTheAboutWindowOnlyThroughOk();
    void shouldCloseTheOtherWindowsThroughTheirCloseBox_data();
    void shouldCloseTheOtherWindowsThroughTheirCloseBox();
    void shouldShowTheGuidanceTexts_data();
    void shouldShowTheGuidanceTexts();
    void shouldKeepEveryTextInsideItsBox();
    void shouldStayReadableUnderADarkPalette();
    void shouldShowTheHeredityNoteInARedThatCanBeRead();
    void shouldOpenTheAboutWindowOnOkWithItsWholeNoticeSpoken();
    void shouldLetTheKeyboardMoveThroughTheGuidance();
    void shouldTabOnlyBetweenTheAboutWindowsControls();
};

void TestInfoForms::shouldShowTheAboutWindowAsDeclared()
{
    TInfoForm about;
    const InfoFormControls controls(about);
    QCOMPARE(about.windowTitle(), "Info...");
    QCOMPARE(about.size(), QSize(434, 222));
    // The mask is non-zero if either hint is set, so both must be absent.
    QVERIFY(!(about.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint)));

    QCOMPARE(controls.pages->count(), 1);
    QCOMPARE(controls.pages->tabText(0), "About");
    QVERIFY(!controls.pages->tabIcon(0).isNull());

    QCOMPARE(controls.link->text(), build::WebAddress);
    QCOMPARE(controls.link->URLType(), TURLLabel::utHTTP);
    QAccessibleInterface* logo = QAccessible::queryAccessibleInterface(controls.logo);
    QCOMPARE(logo->role(), QAccessible::Graphic);
    QCOMPARE(logo->text(QAccessible::Description), "Pulsora");

    QCOMPARE(controls.ok->text(), "OK");
    QCOMPARE(controls.ok->font().pixelSize(), 15);
    QVERIFY(controls.ok->font().bold());
    // Compares the direct neighbour in the chain, so a widget inserted between OK and the link
    // fails here even if it takes no Tab focus.
    QCOMPARE(controls.ok->nextInFocusChain(), controls.link);
}

// A doctor reading a result asks which program gave it: the notice names the version the build
// was made as, after the program's name.
void TestInfoForms::shouldNameTheVersionInTheNotice()
{
    TInfoForm about;
    const QString notice = InfoFormControls(about).notice->text();
    // The space after %1 closes the version: with version 1.2, a notice starting "Pulsora 1.25 "
    // does not match.
    const QString named = QStringLiteral("Pulsora %1 ").arg(QLatin1String(build::Version));
    QVERIFY2(notice.startsWith(named), qPrintable(notice));
}

void TestInfoForms::shouldCloseTheAboutWindowOnlyThroughOk()
{
    TInfoForm about;
    // Both ways of closing are tried in one show, so the window has to survive Escape and then
    // close() for stillShown to be true. The finishing step clicks OK, which is where the expected
    // mrOk comes from.
    const CloseAttempt byEscapeAndCloseBox = attemptToClose(
        about,
        [](QWidget* modal) {
            QTest::keyClick(modal, Qt::Key_Escape);
            modal->close();
        },
        [](QWidget* modal) { InfoFormControls(*modal).ok->click(); });

    QVERIFY(byEscapeAndCloseBox.stillShown);
    QCOMPARE(byEscapeAndCloseBox.result, int(mrOk));
    QVERIFY(!about.isVisible());
}

void TestInfoForms::shouldCloseTheOtherWindowsThroughTheirCloseBox_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");

    QTest::newRow("other programs") << "OtherSoftForm"
                                    << "Other Softwares . . ." << QSize(412, 303);
    QTest::newRow("guidance") << "WellDoForm"
                              << "For a better comprehension ..." << QSize(323, 235);
}

void TestInfoForms::shouldCloseTheOtherWindowsThroughTheirCloseBox()
{
    QFETCH(QString, window);
    QFETCH(QString, title);
    QFETCH(QSize, size);

    std::unique_ptr<ModalForm> form;
    // Any name other than "OtherSoftForm" builds the guidance window, so a row for a third window
    // needs its own branch here.
    if (window == "OtherSoftForm")
        form = std::make_unique<TOtherSoftForm>();
    else
        form = std::make_unique<TWellDoForm>();
    QCOMPARE(form->windowTitle(), title);
    QCOMPARE(form->size(), size);
    QVERIFY(form->windowFlags() & Qt::WindowCloseButtonHint);
    // With no push button in the window, mrCancel below can't have come from one.
    QVERIFY(form->findChildren<QPushButton*>().isEmpty());

    // The hide() is a way out for a window that ignores close(); when the close works,
    // attemptToClose skips it.
    const CloseAttempt byCloseBox = attemptToClose(
        *form, [](QWidget* modal) { modal->close(); }, [](QWidget* modal) { modal->hide(); });
    QVERIFY(!byCloseBox.stillShown);
    QCOMPARE(byCloseBox.result, int(mrCancel));
}

void TestInfoForms::shouldShowTheGuidanceTexts_data()
{
    QTest::addColumn<int>("line"); // from the top
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("red");

    QTest::newRow("Label1")
        << 0 << "This test enables you to establish your \" cardiovascular profile \" :" << false;
    QTest::newRow("Label2") << 1
                            << "First, there are factors that you cannot modify: age, heredity... "
                               "In the other side, the factors on which yourself and/or your "
                               "doctor can act:  diet, weight, tobacco, exercise, blood pressure."
                            << false;
    QTest::newRow("Label5") << 2 << "NOTE about heredity field :" << true;
    QTest::newRow("Label4") << 3
                            << "Heredity concerns only the parents, grand-parents, sisters and "
                               "brothers having had an infarction or an attack. Do not take in "
                               "consederation the distant parents."
                            << true;
    QTest::newRow("Label3") << 4
                            << "It is up to you to count and decide.  Know that these estimations "
                               "are only indicative but they are very revealing."
                            << false;
    QTest::newRow("Label6") << 5 << "Remember that regular visits to your doctor is imperative."
                            << false;
}

void TestInfoForms::shouldShowTheGuidanceTexts()
{
    QFETCH(int, line);
    QFETCH(QString, text);
    QFETCH(bool, red);

    TWellDoForm guidance;
    const QLabel* shown = WellDoFormControls(guidance).lines.at(line);
    QCOMPARE(shown->objectName(), QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(shown->text(), text);
    // Compared with the flag in both directions: a plain line that turns red fails just as a note
    // that loses its red does.
    QCOMPARE(isRed(shown->palette().color(QPalette::Active, QPalette::WindowText)), red);
}

void TestInfoForms::shouldKeepEveryTextInsideItsBox()
{
    TInfoForm about;
    TOtherSoftForm others;
    TWellDoForm guidance;
    // The list type is spelled out because the three addresses have different pointer types, from
    // which no common element type can be deduced.
    for (QWidget* form : std::initializer_list<QWidget*>{&about, &others, &guidance}) {
        for (const QLabel* label : form->findChildren<QLabel*>()) {
            QVERIFY2(textfit::fitsItsBox(label),
                     qPrintable(form->objectName() + QLatin1Char('.') + label->objectName()));
        }
    }
    QCOMPARE(OtherSoftFormControls(others).heading->text(),
             "Here are the softwares (Some are Sharewares, the others are Freewares) : ");
}

void TestInfoForms::shouldStayReadableUnderADarkPalette()
{
    // Set before the form is built, so that the constructor already sees the dark palette, and
    // kept until the test returns.
    DarkThemeScope darkTheme;
    TInfoForm about;

    const QLabel* notice = InfoFormControls(about).notice;
    // The notice keeps a white ground under the dark theme, so its text colour must not follow the
    // theme's light text.
    QCOMPARE(notice->palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(contrast(notice->palette().color(QPalette::WindowText), Qt::white) >= 4.5);
}

// The heredity note stays red, in a shade that reads on the theme's background, and follows a
// change of theme while the window exists.
void TestInfoForms::shouldShowTheHeredityNoteInARedThatCanBeRead()
{
    TWellDoForm guidance;
    const WellDoFormControls controls(guidance);
    guidance.show();
    QVERIFY(QTest::qWaitForWindowExposed(&guidance));
    const QPalette light = QApplication::style()->standardPalette();
    // The second pass tests the change to dark on a window already shown, the third the way back.
    // Ending on light also leaves the application with the style's standard palette.
    for (const QPalette& theme : {light, darkPalette(), light}) {
        QApplication::setPalette(theme);
        // Indexes 2 and 3 are the lines marked red in the guidance data.
        for (const QLabel* red : {controls.lines[2], controls.lines[3]}) {
            // Fetched again after each setPalette, since a QPalette taken earlier is a copy and
            // would keep the old theme's colours.
            const QPalette colours = red->palette();
            const QColor text = colours.color(QPalette::Active, QPalette::WindowText);
            const QString what = red->objectName() + QLatin1Char(' ') + text.name();
            QVERIFY2(isRed(text), qPrintable(what));
            QVERIFY2(contrast(text, colours.color(QPalette::Active, QPalette::Window)) >= 4.5,
                     qPrintable(what));
            // The inactive group must match, or the note would change colour when the window loses
            // activation.
            QCOMPARE(colours.color(QPalette::Inactive, QPalette::WindowText), text);
        }
    }
}

void TestInfoForms::shouldOpenTheAboutWindowOnOkWithItsWholeNoticeSpoken()
{
    TInfoForm about;
    const InfoFormControls controls(about);
    about.show();
    // Waits for activation, not just exposure: until the window is active, focusWidget() does not
    // report its focused control.
    QVERIFY(QTest::qWaitForWindowActive(&about));

    QCOMPARE(QApplication::focusWidget(), controls.ok);
    // The expected name joins the notice and the address with one space, so a screen reader that
    // lands on the notice also speaks the link.
    QCOMPARE(QAccessible::queryAccessibleInterface(controls.notice)->text(QAccessible::Name),
             controls.notice->text() + QLatin1Char(' ') + build::WebAddress);
}

void TestInfoForms::shouldLetTheKeyboardMoveThroughTheGuidance()
{
    TWellDoForm guidance;
    const WellDoFormControls controls(guidance);
    guidance.show();
    QVERIFY(QTest::qWaitForWindowActive(&guidance));

    // The widget focused on opening counts as the first stop, so the loop sends one Tab fewer than
    // there are lines: six lines take five Tabs.
    QList<QWidget*> visited{QApplication::focusWidget()};
    for (std::size_t step = 1; step < controls.lines.size(); ++step) {
        // Sent to whichever widget has the focus now, because the previous Tab has moved it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget());
    }

    // Equality covers order as well as membership, so a skipped or repeated line fails.
    QCOMPARE(visited, QList<QWidget*>(controls.lines.begin(), controls.lines.end()));
}

// The single page's tab bar is no Tab stop: Tab goes from OK to the link and back.
void TestInfoForms::shouldTabOnlyBetweenTheAboutWindowsControls()
{
    TInfoForm about;
    const InfoFormControls controls(about);
    about.show();
    QVERIFY(QTest::qWaitForWindowActive(&about));

    QList<QWidget*> visited{QApplication::focusWidget()};
    // Three Tabs after the starting focus give four stops: OK, link, OK, link. The third proves
    // that the chain wraps round, and a tab bar taking focus would shift the sequence.
    for (int step = 0; step < 3; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget());
    }

    const QList<QWidget*> chain{controls.ok, controls.link};
    QCOMPARE(visited, chain + chain);
}

// The test class is declared in a source file, so its moc output must be included below for the
// meta-object code to be compiled.
QTEST_MAIN(TestInfoForms)
#include "tst_infoforms.moc"
