#include "DarkPalette.h"
#include "ModalDriver.h"
#include "controls/URLLabel.h"
#include "forms/InfoUnit.h"
#include "forms/OtherSoftUnit.h"
#include "forms/RuleUnit.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <cmath>
#include <functional>

namespace {

// Whether a label's text, wrapped to its width, stays inside its box.
bool fitsItsBox(const QLabel* label)
{
    if (!label->wordWrap())
        return label->sizeHint().width() <= label->width();
    return label->heightForWidth(label->width()) <= label->height();
}

double luminance(const QColor& colour)
{
    auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Shows a window modally, tries to close it the given way, then ends the show with `finish`.
struct CloseAttempt {
    bool stillShown = false;
    int result = -1;
};

CloseAttempt attemptToClose(ModalForm& form, const std::function<void(QWidget*)>& attempt,
                            const std::function<void(QWidget*)>& finish)
{
    CloseAttempt outcome;
    ModalDriver driver([&](QWidget* modal) {
        attempt(modal);
        outcome.stillShown = modal->isVisible();
        if (modal->isVisible())
            finish(modal);
        return true;
    });
    outcome.result = form.showModal();
    return outcome;
}

} // namespace

class TestInfoForms : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldShowTheAboutWindowAsDeclared();
    void shouldCloseTheAboutWindowOnlyThroughOk();
    void shouldCloseTheOtherWindowsThroughTheirCloseBox_data();
    void shouldCloseTheOtherWindowsThroughTheirCloseBox();
    void shouldShowTheGuidanceTexts_data();
    void shouldShowTheGuidanceTexts();
    void shouldKeepEveryTextInsideItsBox();
    void shouldStayReadableUnderADarkPalette();
};

void TestInfoForms::shouldShowTheAboutWindowAsDeclared()
{
    TInfoForm about;
    QCOMPARE(about.windowTitle(), "Info...");
    QCOMPARE(about.size(), QSize(434, 222));
    QVERIFY(!(about.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint)));

    auto* pages = about.findChild<QTabWidget*>("PageControl1");
    QCOMPARE(pages->count(), 1);
    QCOMPARE(pages->tabText(0), "About");
    QVERIFY(!pages->tabIcon(0).isNull());

    auto* link = about.findChild<TURLLabel*>("URLLabel1");
    QCOMPARE(link->text(), QStringLiteral(PULSORA_WEB_ADDRESS));
    QCOMPARE(link->URLType(), TURLLabel::utHTTP);
    auto* logo = about.findChild<QWidget*>("Image1");
    QCOMPARE(QAccessible::queryAccessibleInterface(logo)->role(), QAccessible::Graphic);
    QCOMPARE(QAccessible::queryAccessibleInterface(logo)->text(QAccessible::Description),
             "Pulsora");

    auto* ok = about.findChild<QPushButton*>("BitBtn3");
    QCOMPARE(ok->text(), "OK");
    QCOMPARE(ok->font().pixelSize(), 15);
    QVERIFY(ok->font().bold());
    QCOMPARE(ok->nextInFocusChain(), link);
}

void TestInfoForms::shouldCloseTheAboutWindowOnlyThroughOk()
{
    TInfoForm about;
    const CloseAttempt byEscapeAndCloseBox = attemptToClose(
        about,
        [](QWidget* modal) {
            QTest::keyClick(modal, Qt::Key_Escape);
            modal->close();
        },
        [](QWidget* modal) { modal->findChild<QPushButton*>("BitBtn3")->click(); });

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
    if (window == "OtherSoftForm")
        form = std::make_unique<TOtherSoftForm>();
    else
        form = std::make_unique<TWellDoForm>();
    QCOMPARE(form->windowTitle(), title);
    QCOMPARE(form->size(), size);
    QVERIFY(form->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(form->findChildren<QPushButton*>().isEmpty());

    const CloseAttempt byCloseBox = attemptToClose(
        *form, [](QWidget* modal) { modal->close(); }, [](QWidget* modal) { modal->hide(); });
    QVERIFY(!byCloseBox.stillShown);
    QCOMPARE(byCloseBox.result, int(mrCancel));
}

void TestInfoForms::shouldShowTheGuidanceTexts_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("red");

    QTest::newRow("Label1")
        << "Label1"
        << "This test enables you to establish your \" cardiovascular profile \" :" << false;
    QTest::newRow("Label2") << "Label2"
                            << "First, there are factors that you cannot modify: age, heredity... "
                               "In the other side, the factors on which yourself and/or your "
                               "doctor can act:  diet, weight, tobacco, exercise, blood pressure."
                            << false;
    QTest::newRow("Label5") << "Label5"
                            << "NOTE about heredity field :" << true;
    QTest::newRow("Label4") << "Label4"
                            << "Heredity concerns only the parents, grand-parents, sisters and "
                               "brothers having had an infarction or an attack. Do not take in "
                               "consederation the distant parents."
                            << true;
    QTest::newRow("Label3") << "Label3"
                            << "It is up to you to count and decide.  Know that these estimations "
                               "are only indicative but they are very revealing."
                            << false;
    QTest::newRow("Label6") << "Label6"
                            << "Remember that regular visits to your doctor is imperative."
                            << false;
}

void TestInfoForms::shouldShowTheGuidanceTexts()
{
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(bool, red);

    TWellDoForm guidance;
    auto* shown = guidance.findChild<QLabel*>(label);
    QVERIFY(shown);
    QCOMPARE(shown->text(), text);
    QCOMPARE(shown->palette().color(QPalette::Active, QPalette::WindowText) == QColor(Qt::red),
             red);
}

void TestInfoForms::shouldKeepEveryTextInsideItsBox()
{
    TInfoForm about;
    TOtherSoftForm others;
    TWellDoForm guidance;
    for (QWidget* form : std::initializer_list<QWidget*>{&about, &others, &guidance}) {
        for (const QLabel* label : form->findChildren<QLabel*>()) {
            QVERIFY2(fitsItsBox(label),
                     qPrintable(form->objectName() + QLatin1Char('.') + label->objectName()));
        }
    }
    QCOMPARE(others.findChild<QLabel*>("Label7")->text(),
             "Here are the softwares (Some are Sharewares, the others are Freewares) : ");
}

void TestInfoForms::shouldStayReadableUnderADarkPalette()
{
    DarkThemeScope darkTheme;
    TInfoForm about;
    TWellDoForm guidance;

    auto* notice = about.findChild<QLabel*>("Label7");
    QCOMPARE(notice->palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(contrast(notice->palette().color(QPalette::WindowText), Qt::white) >= 4.5);
    for (const char* name : {"Label4", "Label5"}) {
        const QPalette colours = guidance.findChild<QLabel*>(name)->palette();
        QVERIFY2(contrast(colours.color(QPalette::WindowText), colours.color(QPalette::Window)) >=
                     3,
                 name);
    }
}

QTEST_MAIN(TestInfoForms)
#include "tst_infoforms.moc"
