/*
 * Drives the ideal weight window through its controls, as a user would, and compares the texts it
 * shows and the figures it hands out. Most tests build a LorentzWindow, calculate through
 * computeAndCollectMessages(), which also answers any message box, and open the extension with
 * computeAndOpen(). LorentzDetailsControls is created after that, since the panel is built when
 * the extension first opens. The figures of the extension hang on the last successful calculation
 * and on the current weight typed, so the order of these steps matters in each test. The last
 * tests follow a chosen answer into the questionnaire.
 */
#include "LorentzFormControls.h"
#include "MainFormControls.h"
#include "MessageText.h"
#include "ModalDriver.h"
#include "Oracle.h"
#include "TextFit.h"
#include "forms/FormRefs.h"
#include "forms/LorentzUnit.h"
#include "forms/MainUnit.h"
#include "risk/BodyWeight.h"
#include "shell/Application.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

// The window and its controls.
struct LorentzWindow {
    // The form must stay declared before the controls: members are initialised in the order of
    // declaration, and the controls are looked up in a finished form.
    TLorentzForm form;
    LorentzFormControls controls{form};
};

// Clicks the compute button and returns the text of every message box it brought up.
QStringList computeAndCollectMessages(LorentzWindow& window)
{
    QStringList messages;
    // The lambda keeps a reference to the list, so the list is declared first and outlives the
    // driver.
    ModalDriver driver([&messages](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            // The title goes in front of the text, so a test that compares the list checks both.
            messages.append(box->windowTitle() + QLatin1String(": ") + shownText(box));
            box->button(QMessageBox::Ok)->click();
        }
        return false;
    });
    // A modal box opened by this click is answered while mouseClick() is still running. The list
    // is therefore complete when the call returns, and an empty list means that the calculation
    // raised no message.
    QTest::mouseClick(window.controls.compute, Qt::LeftButton);
    return messages;
}

// Types the keys into a line as the user would, collecting the message boxes they bring up.
QStringList typeAndCollectMessages(QLineEdit* line, const QString& text)
{
    QStringList messages;
    ModalDriver driver([&messages](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messages.append(shownText(box));
            box->button(QMessageBox::Ok)->click();
        }
        return false;
    });
    // Selecting and deleting with a key empties the line even when no text follows, so passing ""
    // stands for a user who clears it.
    line->selectAll();
    QTest::keyClick(line, Qt::Key_Backspace);
    // Each key is a change of its own, unlike setText(). On the way to "80" the line holds "8",
    // which is below the lightest weight taken, and even that must bring up no box.
    QTest::keyClicks(line, text);
    return messages;
}

// Computes the ideal weight for a height, then opens the extension.
void computeAndOpen(LorentzWindow& window, const QString& height, int gender = 0)
{
    // The calculation comes before the extension opens, so the panel has an ideal weight to work
    // with from the start. Gender 0 is male and 1 is female.
    window.controls.height->setText(height);
    window.controls.gender->setCurrentIndex(gender);
    QCOMPARE(computeAndCollectMessages(window), QStringList());
    window.controls.more->setChecked(true);
}

// A line's text as read, its non-breaking spaces read as spaces; nothing when it is hidden.
QString shown(const QLabel* line)
{
    // Visibility is asked relative to the window, not to the screen. A line that is not hidden
    // itself counts as shown even in the tests that never show the form.
    if (!line->isVisibleTo(line->window()))
        return {};
    return line->text().replace(QChar::Nbsp, QLatin1Char(' '));
}

} // namespace

class TestLorentzForm : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void shouldStartWithItsDeclaredValues();
    void shouldComputeTheIdealWeight_data();
    void shouldComputeTheIdealWeight();
    void shouldReportAHeightItCannotUse_data();
    void shouldReportAHeightItCannotUse();
    void shouldStepTheHeightWithinItsRange_data();
    void shouldStepTheHeightWithinItsRange();
    void shouldStepOnFromTheLastPositionWhenTheTextIsNoWholeNumber();
    void shouldKeepItsStateBetweenShowings();
    void shouldTabInItsDeclaredOrder();
    void shouldShowTheHeightToScreenReadersAsASpinButton();
    void shouldPlaceMoreInFreeRoomOfTheDeclaredLayout();
    void shouldGrowForTheExtensionAndShrinkBack();
    void shouldSayACalculationComesFirst();
    void shouldShowTheHealthyRangeAloneWithoutACurrentWeight();
    void shouldRefuseACurrentWeightItCannotUse_data();
    void shouldRefuseACurrentWeightItCannotUse();
    void shouldSetTheCurrentWeightAgainstTheIdealOne_data();
    void shouldSetTheCurrentWeightAgainstTheIdealOne();
    void shouldFollowTheLastSuccessfulCalculation();
    void shouldCompareNoWeightForAHeightTheArrowsCouldNotGive_data();
    void shouldCompareNoWeightForAHeightTheArrowsCouldNotGive();
    void shouldKeepTheExtensionOnTheScreen();
    void shouldTabThroughTheExtension();
    void shouldSetTheQuestionnairesWeightAnswer();
    void shouldShowWhichAnswerTheWeightQuestionNowHolds_data();
    void shouldShowWhichAnswerTheWeightQuestionNowHolds();
};

void TestLorentzForm::init()
{
    // Runs before each test and each data row. The default locale belongs to the whole process,
    // and a row that sets de_DE would otherwise leave the next one reading "63.5" by German rules.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestLorentzForm::shouldStartWithItsDeclaredValues()
{
    LorentzWindow window;
    QCOMPARE(window.form.windowTitle(), "What is your ideal weight ?");
    // The size of the closed window. The tests of the extension measure its growth from this
    // height of 217 and expect exactly this size again after closing.
    QCOMPARE(window.form.size(), QSize(227, 217));
    QVERIFY(!(window.form.windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(window.controls.gender->currentText(), "male");
    QCOMPARE(window.controls.gender->count(), 2);
    QCOMPARE(window.controls.height->text(), "151");
    // The text before any calculation, with three zeros and a capital K; calculated weights end in
    // "kg".
    QCOMPARE(window.controls.result->text(), "000.00 Kg");
    QCOMPARE(window.controls.more->text(), "&More");
}

void TestLorentzForm::shouldComputeTheIdealWeight_data()
{
    // The locale decides both how the typed height is read and how the weight is written.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("height");
    QTest::addColumn<int>("gender");
    QTest::addColumn<QString>("shown");

    // The rows follow Lorentz's formula: height - 100 - (height - 150) / 4 for a man, with / 2 in
    // place of / 4 for a woman. For 151 cm that is 51 - 0.25 = 50.75 and 51 - 0.5 = 50.5. At 150
    // cm the last term vanishes and both get 50.
    QTest::newRow("151 male") << "en_US"
                              << "151" << 0 << "50.75 kg";
    QTest::newRow("151 female") << "en_US"
                                << "151" << 1 << "50.5 kg";
    QTest::newRow("150 male") << "en_US"
                              << "150" << 0 << "50 kg";
    QTest::newRow("150 female") << "en_US"
                                << "150" << 1 << "50 kg";
    QTest::newRow("300 male") << "en_US"
                              << "300" << 0 << "162.5 kg";
    QTest::newRow("300 female") << "en_US"
                                << "300" << 1 << "125 kg";
    QTest::newRow("170 male") << "en_US"
                              << "170" << 0 << "65 kg";
    QTest::newRow("170 female") << "en_US"
                                << "170" << 1 << "60 kg";
    // The range from 151 to 300 binds the arrows, not the calculation: 40 + 2.5 = 42.5.
    QTest::newRow("typed below the arrows' range") << "en_US"
                                                   << "140" << 0 << "42.5 kg";
    // 70.33 - 5.0825 = 65.2475, shown to the hundredth as 65.25.
    QTest::newRow("decimals rounded for display") << "en_US"
                                                  << "170.33" << 0 << "65.25 kg";
    // 70.01 - 10.005 = 60.005, exactly between two hundredths. A binary fraction can lie just
    // below such a value, so plain rounding of a double might give 60 instead.
    QTest::newRow("halfway rounds up") << "en_US"
                                       << "170.01" << 1 << "60.01 kg";
    // -16.64 + 16.66 = 0.02, just above zero and so still accepted. The display drops the zero
    // before the separator.
    QTest::newRow("a very short man") << "en_US"
                                      << "83.36" << 0 << ".02 kg";
    QTest::newRow("German decimals") << "de_DE"
                                     << "170,33" << 0 << "65,25 kg";
    // At this size the constants no longer count and a man's weight is three quarters of his
    // height. The display changes to an exponent instead of writing thirty digits.
    QTest::newRow("huge") << "en_US"
                          << "1e30" << 0 << "7.5E29 kg";
}

void TestLorentzForm::shouldComputeTheIdealWeight()
{
    QFETCH(QString, locale);
    QFETCH(QString, height);
    QFETCH(int, gender);
    QFETCH(QString, shown);

    // Set before the window is built, so that everything in it starts under the row's locale.
    QLocale::setDefault(QLocale(locale));
    LorentzWindow window;
    window.controls.height->setText(height);
    window.controls.gender->setCurrentIndex(gender);

    const QStringList messages = computeAndCollectMessages(window);

    QCOMPARE(messages, QStringList());
    QCOMPARE(window.controls.result->text(), shown);
    // The label has to stay inside the window with each of these texts, "7.5E29 kg" as well as "50
    // kg".
    QVERIFY(window.form.rect().contains(window.controls.result->geometry()));
}

void TestLorentzForm::shouldReportAHeightItCannotUse_data()
{
    QTest::addColumn<QString>("height");
    QTest::addColumn<int>("gender");
    QTest::addColumn<QString>("message"); // after the quoted height

    // The messages quote the height set in isolates, U+2068 ... U+2069.
    const QString notANumber = QStringLiteral("is not a valid floating point value.");
    // Given for a number whose ideal weight is not above zero. A man's weight is 0.75 * height -
    // 62.5, so 83.33 cm gives -0.0025 and is refused. A woman's is 0.5 * height - 25, which is
    // exactly zero at 50 cm and refused too.
    const QString notAHeight = QStringLiteral("is not a valid height.");
    QTest::newRow("letters") << "abc" << 0 << notANumber;
    QTest::newRow("empty") << "" << 0 << notANumber;
    QTest::newRow("the other decimal separator") << "170,33" << 0 << notANumber;
    // Number parsers commonly accept this word, so it needs a row of its own: it must end in the
    // message and not in an infinite weight.
    QTest::newRow("infinity") << "inf" << 1 << notANumber;
    // U+202E reverses the direction of what follows it. The isolates around the quoted height keep
    // that from spreading to the rest of the sentence.
    QTest::newRow("typed right to left") << QStringLiteral(u"\u202e170") << 0 << notANumber;
    // Shown as typed, never as markup.
    QTest::newRow("markup") << R"(<h1 style="color:red">HEART ATTACK</h1><a href="x">click</a>)"
                            << 0 << notANumber;
    // Rich text would show the entities as angle brackets. The message has to repeat the
    // characters that were typed.
    QTest::newRow("an entity") << "&lt;170&gt;" << 1 << notANumber;
    QTest::newRow("an isolate of its own") << QStringLiteral(u"\u2067170\u2069") << 0 << notANumber;
    QTest::newRow("a man of 50 cm") << "50" << 0 << notAHeight;
    QTest::newRow("a man of 83.33 cm") << "83.33" << 0 << notAHeight;
    QTest::newRow("a woman of 50 cm") << "50" << 1 << notAHeight;
    QTest::newRow("a negative height") << "-170" << 1 << notAHeight;
}

void TestLorentzForm::shouldReportAHeightItCannotUse()
{
    QFETCH(QString, height);
    QFETCH(int, gender);
    QFETCH(QString, message);

    LorentzWindow window;
    // A successful calculation comes first, 65 kg for a man of 170 cm, so the end of the test can
    // tell a result that was kept from one that was cleared or overwritten.
    window.controls.height->setText("170");
    QCOMPARE(computeAndCollectMessages(window), QStringList());
    window.controls.height->setText(height);
    window.controls.gender->setCurrentIndex(gender);

    // An empty height is quoted as two bare quotation marks, without isolates around nothing.
    const QString quoted = height.isEmpty() ? QString() : QChar(0x2068) + height + QChar(0x2069);
    QCOMPARE(computeAndCollectMessages(window),
             QStringList{QStringLiteral("Pulsora: '%1' %2").arg(quoted, message)});
    // A refused height changes neither the last result nor the text in the edit box, so the user
    // can correct what was typed.
    QCOMPARE(window.controls.result->text(), "65 kg");
    QCOMPARE(window.controls.height->text(), height);
}

void TestLorentzForm::shouldStepTheHeightWithinItsRange_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("steps"); // u/d: arrow clicks, U/D: arrow keys in the edit box
    QTest::addColumn<QString>("shown");

    QTest::newRow("up from the start") << "151"
                                       << "u"
                                       << "152";
    QTest::newRow("down stops at the minimum") << "151"
                                               << "d"
                                               << "151";
    QTest::newRow("up stops at the maximum") << "300"
                                             << "u"
                                             << "300";
    QTest::newRow("down from the maximum") << "300"
                                           << "d"
                                           << "299";
    // Two steps up and one down: 170, 171, 172, 171.
    QTest::newRow("keys in the edit box") << "170"
                                          << "UUD"
                                          << "171";
    QTest::newRow("key down stops at the minimum") << "152"
                                                   << "DDD"
                                                   << "151";
    // The typed number is first brought into the range and then stepped. 400 becomes 300, where a
    // step up has nowhere to go; in the next row 100 becomes 151, where a step down stops as well.
    QTest::newRow("typed above the range is clamped first") << "400"
                                                            << "u"
                                                            << "300";
    QTest::newRow("typed below the range is clamped first") << "100"
                                                            << "d"
                                                            << "151";
    // Blanks around the number do not count, so 200 is read and stepped to 201.
    QTest::newRow("typed with blanks") << " 200 "
                                       << "u"
                                       << "201";
}

void TestLorentzForm::shouldStepTheHeightWithinItsRange()
{
    QFETCH(QString, typed);
    QFETCH(QString, steps);
    QFETCH(QString, shown);

    LorentzWindow window;
    window.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window.form));
    window.controls.height->setText(typed);
    // Lower case clicks an arrow and upper case sends a key to the edit box, so both ways of
    // stepping are held to the same range.
    for (QChar step : steps) {
        if (step == 'u')
            QTest::mouseClick(window.controls.arrow(Qt::UpArrow), Qt::LeftButton);
        else if (step == 'd')
            QTest::mouseClick(window.controls.arrow(Qt::DownArrow), Qt::LeftButton);
        else
            QTest::keyClick(window.controls.height, step == 'U' ? Qt::Key_Up : Qt::Key_Down);
    }

    QCOMPARE(window.controls.height->text(), shown);
}

void TestLorentzForm::shouldStepOnFromTheLastPositionWhenTheTextIsNoWholeNumber()
{
    // The arrows keep a position of their own beside the text. 200 is a whole number and the step
    // up makes both 201. "tall" gives nothing to start from, so the next step goes from 201 to
    // 202. "170.5" is a number but not a whole one, so the step down starts from 202 and gives
    // 201, not 169 or 170.
    LorentzWindow window;
    window.controls.height->setText("200");
    QTest::keyClick(window.controls.height, Qt::Key_Up);
    window.controls.height->setText("tall");
    QTest::keyClick(window.controls.height, Qt::Key_Up);
    QCOMPARE(window.controls.height->text(), "202");
    window.controls.height->setText("170.5");
    QTest::keyClick(window.controls.height, Qt::Key_Down);
    QCOMPARE(window.controls.height->text(), "201");
}

void TestLorentzForm::shouldKeepItsStateBetweenShowings()
{
    LorentzWindow window;
    // showModal() does not return before the window is closed, so the steps are handed over
    // beforehand and run while it waits. The handler has to close the window itself, or the call
    // would go on waiting.
    ModalDriver firstShowing([&window](QWidget*) {
        window.controls.gender->setCurrentIndex(1);
        window.controls.height->setText("170");
        window.controls.compute->click();
        window.controls.close->click();
        return true;
    });
    // Leaving by the close button counts as cancelling, even after a calculation.
    QCOMPARE(window.form.showModal(), int(mrCancel));

    QString seen;
    ModalDriver secondShowing([&](QWidget*) {
        // Read before the close button is clicked, so these are the values the window opens with
        // the second time. 60 kg is the result for a woman of 170 cm from the first showing: 70 -
        // 10.
        seen = window.controls.gender->currentText() + '|' + window.controls.height->text() + '|' +
               window.controls.result->text();
        window.controls.close->click();
        return true;
    });
    window.form.showModal();
    QCOMPARE(seen, "female|170|60 kg");
}

void TestLorentzForm::shouldTabInItsDeclaredOrder()
{
    LorentzWindow window;
    window.form.show();
    // Waits for the window to be active and not merely exposed: without an active window
    // focusWidget() is null, and the next lines use it at once.
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    window.controls.close->setFocus();

    QStringList visited{QApplication::focusWidget()->objectName()};
    // Six controls take the focus, so the sixth Tab must arrive back at the first. This also
    // proves that nothing else stands in the order.
    for (int step = 0; step < 6; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget()->objectName());
    }

    // The extension's button comes last, after the declared order.
    QCOMPARE(visited, (QStringList{"BitBtn1", "Edit1", "ComboBox", "BitBtn2", "UpDown1", "More",
                                   "BitBtn1"}));
}

void TestLorentzForm::shouldShowTheHeightToScreenReadersAsASpinButton()
{
    LorentzWindow window;
    // The interface is asked of the arrows, not of the edit box: they stand for the height as one
    // control with a value, a range and a name.
    QAccessibleInterface* height = QAccessible::queryAccessibleInterface(window.controls.arrows);
    QCOMPARE(height->role(), QAccessible::SpinBox);
    QCOMPARE(height->text(QAccessible::Name), "Height");
    QCOMPARE(height->childCount(), 0); // the arrows are parts of it, not words of their own
    QAccessibleValueInterface* value = height->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), 151);
    QCOMPARE(value->minimumValue().toInt(), 151);
    QCOMPARE(value->maximumValue().toInt(), 300);

    // The announcement of a change goes through the accessibility bus: the end-to-end tests
    // listen for it.
    height->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(window.controls.height->text(), "152");
    // A value from outside is held to the arrows' range, so 999 becomes 300.
    value->setCurrentValue(999);
    QCOMPARE(window.controls.height->text(), "300");
    // What the edit box shows, as the computation takes it, within the range or not.
    for (const auto& [typed, read] :
         {std::pair{"170", 170.0}, std::pair{"140", 140.0}, std::pair{"170.5", 170.5}}) {
        window.controls.height->setText(typed);
        QCOMPARE(value->currentValue().toDouble(), read);
        QCOMPARE(height->text(QAccessible::Value), typed);
    }
    // Without a number there, the arrows' position.
    window.controls.height->setText("tall");
    // Still the 300 set through the interface above. The texts put in by the loop were reported as
    // the value but did not move the arrows.
    QCOMPARE(value->currentValue().toInt(), 300);
}

void TestLorentzForm::shouldPlaceMoreInFreeRoomOfTheDeclaredLayout()
{
    LorentzWindow window;
    window.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window.form));
    QCOMPARE(window.form.size(), QSize(227, 217));
    // The button's checked state is the state of the extension, which is why the tests open and
    // close it with setChecked().
    QVERIFY(window.controls.more->isCheckable());
    QVERIFY(!window.controls.more->isChecked());
    QVERIFY(window.form.rect().contains(window.controls.more->geometry()));
    // Geometries are given in the coordinates of the parent, so the comparison holds for controls
    // that share a parent with the More button.
    const QList<QWidget*> declared{window.controls.gender, window.controls.height,
                                   window.controls.arrows, window.controls.compute,
                                   window.controls.result, window.controls.close};
    for (QWidget* control : declared)
        QVERIFY2(!control->geometry().intersects(window.controls.more->geometry()),
                 qPrintable(control->objectName()));
    // Built only when first opened.
    QVERIFY(!window.form.findChild<QWidget*>("WeightPanel"));
    QCOMPARE(textfit::overflowing(&window.form), QStringList());
}

void TestLorentzForm::shouldGrowForTheExtensionAndShrinkBack()
{
    LorentzWindow window;
    window.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window.form));
    // Remembered before the window grows: the extension may add room below but must not move what
    // is already there.
    const QRect compute = window.controls.compute->geometry();
    computeAndOpen(window, "170");
    const LorentzDetailsControls details(window.form);
    // 63.5 kg is 1.5 kg below the ideal 65 and falls to the middle answer, whose text is the
    // longest and puts the wrapping to the test.
    QCOMPARE(typeAndCollectMessages(details.currentWeight, "63.5"), QStringList());

    QVERIFY(details.panel->isVisible());
    QCOMPARE(window.form.width(), 227);
    QVERIFY(window.form.height() > 217);
    // The panel starts right below the declared 217 pixels and fills the full width down to the
    // new bottom edge, without a gap or an overlap.
    QCOMPARE(details.panel->geometry(), QRect(0, 217, 227, window.form.height() - 217));
    QCOMPARE(window.controls.compute->geometry(), compute);
    // The longest answer of the list wraps inside the window; nothing is cut.
    QCOMPARE(shown(details.answer),
             "Answer to the weight question: less than 2.5 kg to more than 2,5 kg compared to "
             "the normal weight");
    QCOMPARE(textfit::overflowing(&window.form), QStringList());

    // A longer line takes more room, a shorter one gives it back.
    const int withFigures = window.form.height();
    // An emptied line means that no weight is given. The lines worked out from it are hidden, and
    // the window must shrink by their height.
    typeAndCollectMessages(details.currentWeight, "");
    QVERIFY(window.form.height() < withFigures);
    QCOMPARE(textfit::overflowing(&window.form), QStringList());

    window.controls.more->setChecked(false);
    QVERIFY(!details.panel->isVisible());
    QCOMPARE(window.form.size(), QSize(227, 217));
    // Equal minimum and maximum sizes fix the window again. Left at the values of the open window,
    // they would keep the user or the layout from the declared size.
    QCOMPARE(window.form.minimumSize(), QSize(227, 217));
    QCOMPARE(window.form.maximumSize(), QSize(227, 217));

    // The window opens closed each time, with what the extension held.
    window.controls.more->setChecked(true);
    details.currentWeight->setText("80");
    window.form.hide();
    QVERIFY(!window.controls.more->isChecked());
    QCOMPARE(window.form.size(), QSize(227, 217));
    QCOMPARE(window.form.figures()->currentKg.value_or(-1), 80.0);
}

void TestLorentzForm::shouldSayACalculationComesFirst()
{
    LorentzWindow window;
    // Before the first calculation there are no figures at all, rather than figures filled with
    // zeros.
    QVERIFY(!window.form.figures());
    window.controls.more->setChecked(true);
    const LorentzDetailsControls details(window.form);
    // A usable weight, typed so that the missing calculation is the only reason left for the
    // message and the disabled button.
    details.currentWeight->setText("80");

    QCOMPARE(shown(details.message), "Calculate your ideal weight first.");
    QCOMPARE(shown(details.healthyRange), QString());
    for (const QLabel* line : details.figureLines())
        QCOMPARE(shown(line), QString());
    QVERIFY(!details.useAnswer->isEnabled());
    QVERIFY(!window.form.figures());
}

void TestLorentzForm::shouldShowTheHealthyRangeAloneWithoutACurrentWeight()
{
    LorentzWindow window;
    computeAndOpen(window, "170");
    const LorentzDetailsControls details(window.form);

    QCOMPARE(shown(details.message), QString());
    // The limits are the outermost tenths of a kilogram whose index, rounded to one decimal, lies
    // from 18.5 to 24.9. At 1.70 m, 53.4 / 2.89 = 18.48 is shown as 18.5 while 53.3 gives 18.4;
    // 72.1 / 2.89 = 24.95 is shown as 24.9 while 72.2 gives 25.0.
    QCOMPARE(shown(details.healthyRange), "Healthy weight for your height: 53.4 to 72.1 kg");
    for (const QLabel* line : details.figureLines())
        QCOMPARE(shown(line), QString());
    QVERIFY(!details.useAnswer->isEnabled());
    const std::optional<risk::WeightFigures> figures = window.form.figures();
    QVERIFY(figures);
    QCOMPARE(figures->heightCm, 170.0);
    QCOMPARE(figures->idealKg, 65.0);
    // The figures exist as soon as an ideal weight does. Whoever reads them has to test the
    // current weight separately.
    QVERIFY(!figures->currentKg);
}

void TestLorentzForm::shouldRefuseACurrentWeightItCannotUse_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");

    const QString english = QStringLiteral("Type your weight in kg, from 20 to 350.");
    QTest::newRow("letters") << "en_US"
                             << "heavy" << english;
    QTest::newRow("a number and letters") << "en_US"
                                          << "80kg" << english;
    // Blanks count as an empty line: the figures go away, but no message asks for a weight.
    QTest::newRow("blanks alone: not given") << "en_US"
                                             << "   " << QString();
    QTest::newRow("negative") << "en_US"
                              << "-70" << english;
    QTest::newRow("zero") << "en_US"
                          << "0" << english;
    // This row and the next stand a hundredth outside the limits. The limits themselves, 20 and
    // 350, are accepted by rows of the comparison test further down.
    QTest::newRow("just below the lightest") << "en_US"
                                             << "19.99" << english;
    QTest::newRow("just above the heaviest") << "en_US"
                                             << "350.01" << english;
    QTest::newRow("a thousand") << "en_US"
                                << "1000" << english;
    // In the grouped rows the separator must not turn the text into an acceptable weight. Read as
    // a thousand or as one, it lies outside 20 to 350.
    QTest::newRow("a thousand, grouped") << "en_US"
                                         << "1,000" << english;
    QTest::newRow("a thousand, grouped in French") << "fr_FR"
                                                   << "1 000" << english;
    QTest::newRow("a thousand, grouped in German") << "de_DE"
                                                   << "1.000" << english;
    // In German the point groups thousands and the comma marks decimals, so this must be taken
    // neither as 80.5 nor as 805.
    QTest::newRow("the other decimal separator") << "de_DE"
                                                 << "80.5" << english;
    QTest::newRow("huge") << "en_US"
                          << "1e30" << english;
    // Too large for any floating point type in use here, so the conversion itself overflows. The
    // user gets the same message as for any other weight out of range.
    QTest::newRow("beyond a long double") << "en_US"
                                          << "1e99999" << english;
    QTest::newRow("infinity") << "en_US"
                              << "inf" << english;
}

void TestLorentzForm::shouldRefuseACurrentWeightItCannotUse()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(QString, message);

    QLocale::setDefault(QLocale(locale));
    LorentzWindow window;
    window.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window.form));
    computeAndOpen(window, "170");
    const LorentzDetailsControls details(window.form);
    // From a weight that worked, so that nothing of it may stay.
    QCOMPARE(typeAndCollectMessages(details.currentWeight, "80"), QStringList());
    QVERIFY(details.useAnswer->isEnabled());

    // The text arrives key by key, so passing states are tried as well: "80kg" is a usable 80
    // before the k makes it unusable, and the figures must vanish again.
    QCOMPARE(typeAndCollectMessages(details.currentWeight, typed), QStringList());

    // The line keeps what was typed, blanks included; only the figures react to it.
    QCOMPARE(details.currentWeight->text(), typed);
    QCOMPARE(shown(details.message), message);
    for (const QLabel* line : details.figureLines())
        QCOMPARE(shown(line), QString());
    QVERIFY(!details.useAnswer->isEnabled());
    // The ideal weight's own figures stay.
    QVERIFY(!shown(details.healthyRange).isEmpty());
    QCOMPARE(window.controls.result->text(), "65 kg");
    // The refused weight leaves the figures while the ideal weight stays, so a report would not
    // get the earlier 80 kg.
    QVERIFY(!window.form.figures()->currentKg);
    QCOMPARE(window.form.figures()->idealKg, 65.0);
    QCOMPARE(textfit::overflowing(&window.form), QStringList());
}

void TestLorentzForm::shouldSetTheCurrentWeightAgainstTheIdealOne_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("height");
    QTest::addColumn<int>("gender");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("current");
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("difference");
    QTest::addColumn<QString>("index");
    // The position of the expected option in the weight question, counted from zero.
    QTest::addColumn<int>("answer");

    // Worked out by hand: the ideal weight by Lorentz, the index as kg / m².
    QTest::newRow("170 cm man, 80 kg: 10 to 16 above")
        << "en_US"
        << "170" << 0 << "80" << 80.0 << "Healthy weight for your height: 53.4 to 72.1 kg"
        << "15 kg above the ideal weight"
        << "Body mass index: 27.7 (overweight)" << 3;
    // The ideal is 60 kg, so the difference is exactly 2.5. The edge still belongs to the middle
    // answer and not to the next one up.
    QTest::newRow("170 cm woman, 62.5 kg: the middle answer's edge")
        << "en_US"
        << "170" << 1 << "62.5" << 62.5 << "Healthy weight for your height: 53.4 to 72.1 kg"
        << "2.5 kg above the ideal weight"
        << "Body mass index: 21.6 (healthy weight)" << 1;
    // The same edge from below: 50.75 - 48.25 = 2.5 also counts as the middle answer, so that
    // range includes both of its ends.
    QTest::newRow("151 cm man, 48.25 kg: 2.5 below")
        << "en_US"
        << "151" << 0 << "48.25" << 48.25 << "Healthy weight for your height: 42.1 to 56.8 kg"
        << "2.5 kg below the ideal weight"
        << "Body mass index: 21.2 (healthy weight)" << 1;
    QTest::newRow("160 cm woman, 50 kg: more than 2.5 below")
        << "en_US"
        << "160" << 1 << "50" << 50.0 << "Healthy weight for your height: 47.3 to 63.8 kg"
        << "5 kg below the ideal weight"
        << "Body mass index: 19.5 (healthy weight)" << 0;
    // The ideal is 80 - 7.5 = 72.5, and 37.5 above it is past 32, hence the last answer. The
    // blanks around the weight are ignored. The index 110 / 3.24 = 33.95 rounds to 34.0 and keeps
    // its zero, unlike the weights.
    QTest::newRow("180 cm man, 110 kg: beyond the last")
        << "en_US"
        << "180" << 0 << " 110 " << 110.0 << "Healthy weight for your height: 59.8 to 80.8 kg"
        << "37.5 kg above the ideal weight"
        << "Body mass index: 34.0 (obesity)" << 5;
    // A difference of zero is neither above nor below and has a sentence of its own.
    QTest::newRow("170 cm man at the ideal weight")
        << "en_US"
        << "170" << 0 << "65" << 65.0 << "Healthy weight for your height: 53.4 to 72.1 kg"
        << "Exactly the ideal weight"
        << "Body mass index: 22.5 (healthy weight)" << 1;
    QTest::newRow("the lightest weight taken")
        << "en_US"
        << "170" << 0 << "20" << 20.0 << "Healthy weight for your height: 53.4 to 72.1 kg"
        << "45 kg below the ideal weight"
        << "Body mass index: 6.9 (underweight). An index below 18.5 is a risk too: see a doctor "
           "about your weight."
        << 0;
    // The best weight answer for a weight too low for health: the index line cautions, from
    // 18.4 shown (53.3 / 1.7^2 = 18.44) and not at 18.5 (53.4 / 1.7^2 = 18.48).
    QTest::newRow("an index shown 18.4, underweight and cautioned")
        << "en_US"
        << "170" << 0 << "53.3" << 53.3 << "Healthy weight for your height: 53.4 to 72.1 kg"
        << "11.7 kg below the ideal weight"
        << "Body mass index: 18.4 (underweight). An index below 18.5 is a risk too: see a doctor "
           "about your weight."
        << 0;
    QTest::newRow("an index shown 18.5, healthy and not cautioned")
        << "en_US"
        << "170" << 0 << "53.4" << 53.4 << "Healthy weight for your height: 53.4 to 72.1 kg"
        << "11.6 kg below the ideal weight"
        << "Body mass index: 18.5 (healthy weight)" << 0;
    QTest::newRow("the heaviest weight taken")
        << "en_US"
        << "170" << 0 << "350" << 350.0 << "Healthy weight for your height: 53.4 to 72.1 kg"
        << "285 kg above the ideal weight"
        << "Body mass index: 121.1 (obesity)" << 5;
    // Only the numbers follow the locale. The sentences stay English because the language of the
    // texts is chosen apart from it.
    QTest::newRow("German decimals")
        << "de_DE"
        << "170" << 0 << "77,3" << 77.3 << "Healthy weight for your height: 53,4 to 72,1 kg"
        << "12,3 kg above the ideal weight"
        << "Body mass index: 26,7 (overweight)" << 3;
}

void TestLorentzForm::shouldSetTheCurrentWeightAgainstTheIdealOne()
{
    QFETCH(QString, locale);
    QFETCH(QString, height);
    QFETCH(int, gender);
    QFETCH(QString, typed);
    QFETCH(double, current);
    QFETCH(QString, range);
    QFETCH(QString, difference);
    QFETCH(QString, index);
    QFETCH(int, answer);

    QLocale::setDefault(QLocale(locale));
    LorentzWindow window;
    window.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window.form));
    computeAndOpen(window, height, gender);
    const LorentzDetailsControls details(window.form);
    QCOMPARE(typeAndCollectMessages(details.currentWeight, typed), QStringList());

    QCOMPARE(shown(details.message), QString());
    QCOMPARE(shown(details.healthyRange), range);
    QCOMPARE(shown(details.difference), difference);
    QCOMPARE(shown(details.bodyMassIndex), index);
    // The text comes from the oracle's list of questions at the expected position, so the row
    // needs only the number and the window's wording must match the questionnaire's.
    const QString answerText =
        oracle::expected().questions.at(qsizetype(risk::WeightQuestion)).options.at(answer).text;
    QCOMPARE(shown(details.answer), "Answer to the weight question: " + answerText);
    QCOMPARE(shown(details.rule), "A difference between two answers' ranges counts with the "
                                  "higher one, and more than 32 kg with the last.");
    QVERIFY(details.useAnswer->isEnabled());
    QCOMPARE(window.form.figures()->currentKg.value_or(-1), current);
    QCOMPARE(textfit::overflowing(&window.form), QStringList());

    // The spy has to listen before the click. One click must send the signal exactly once, with
    // the option's position as its argument.
    QSignalSpy chosen(&window.form, &TLorentzForm::weightAnswerChosen);
    QTest::mouseClick(details.useAnswer, Qt::LeftButton);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).toInt(), answer);
    // Choosing an answer leaves the window open; closing it is a separate step for the user.
    QVERIFY(window.form.isVisible());
}

// A height no one has still gets its ideal weight, as before, but no weight is compared with it,
// no answer is drawn from it and the report gets nothing of it.
void TestLorentzForm::shouldCompareNoWeightForAHeightTheArrowsCouldNotGive_data()
{
    QTest::addColumn<QString>("height");
    QTest::newRow("a typing slip, 1000 cm") << "1000";
    QTest::newRow("just below 100 cm") << "99.9";
    // 0.75 * 84 - 62.5 = 0.5: positive and so a valid result, but far too small to compare a real
    // weight with.
    QTest::newRow("84 cm, half a kilogram") << "84";
    // Past the largest double, about 1.8e308, yet the calculation must still end in a weight and
    // not in an error message.
    QTest::newRow("beyond a double") << "1e400";
}

void TestLorentzForm::shouldCompareNoWeightForAHeightTheArrowsCouldNotGive()
{
    QFETCH(QString, height);
    LorentzWindow window;
    computeAndOpen(window, "170");
    const LorentzDetailsControls details(window.form);
    details.currentWeight->setText("80");
    // Makes sure that there were figures to lose, or their absence further down would prove
    // nothing.
    QVERIFY(window.form.figures().has_value());

    window.controls.height->setText(height);
    QCOMPARE(computeAndCollectMessages(window), QStringList());
    QVERIFY(window.controls.result->text().endsWith(" kg"));
    QCOMPARE(shown(details.message), "A weight is compared for heights from 100 to 300 cm.");
    QCOMPARE(shown(details.healthyRange), QString());
    for (const QLabel* line : details.figureLines())
        QCOMPARE(shown(line), QString());
    QVERIFY(!details.useAnswer->isEnabled());
    QVERIFY(!window.form.figures().has_value());

    // A height within the range brings the figures back.
    window.controls.height->setText("170");
    // The 80 kg typed at the start was left in its line, and the new calculation alone must bring
    // the comparison back.
    QCOMPARE(computeAndCollectMessages(window), QStringList());
    QCOMPARE(shown(details.message), QString());
    QVERIFY(details.useAnswer->isEnabled());
}

void TestLorentzForm::shouldFollowTheLastSuccessfulCalculation()
{
    LorentzWindow window;
    // Opened before any calculation, so this test shows that a later one fills a panel that is
    // already in view.
    window.controls.more->setChecked(true);
    const LorentzDetailsControls details(window.form);
    details.currentWeight->setText("80");

    window.controls.height->setText("170");
    QCOMPARE(computeAndCollectMessages(window), QStringList());
    QCOMPARE(shown(details.message), QString());
    QCOMPARE(shown(details.difference), "15 kg above the ideal weight");

    // A height it cannot use keeps the last ideal weight and its figures.
    window.controls.height->setText("tall");
    // Exactly one message proves that the calculation was tried and refused, and not simply
    // skipped.
    QCOMPARE(computeAndCollectMessages(window).size(), 1);
    QCOMPARE(shown(details.difference), "15 kg above the ideal weight");
    QCOMPARE(window.form.figures()->heightCm, 170.0);

    // The gender counts as it was at the computation, not as it is now.
    window.controls.gender->setCurrentIndex(1);
    QCOMPARE(shown(details.difference), "15 kg above the ideal weight");
    // The edit box still holds "tall", so this attempt fails as well and the new gender does not
    // come into force with it. Only the next calculation, with 170, uses it: 60 kg, and 80 is then
    // 20 above.
    QCOMPARE(computeAndCollectMessages(window).size(), 1);
    window.controls.height->setText("170");
    QCOMPARE(computeAndCollectMessages(window), QStringList());
    QCOMPARE(shown(details.difference), "20 kg above the ideal weight");
    QCOMPARE(shown(details.answer),
             "Answer to the weight question: 18 to 25 kg above the normal weight");

    // The ideal weight as shown, to the hundredth: 170.01 cm gives 60.005, shown 60.01.
    window.controls.height->setText("170.01");
    QCOMPARE(computeAndCollectMessages(window), QStringList());
    QCOMPARE(window.controls.result->text(), "60.01 kg");
    // 62.51 - 60.01 is 2.5, still the middle answer. Against the unrounded 60.005 it would be
    // 2.505 and count with the next one, which contradicts the weight on display.
    details.currentWeight->setText("62.51");
    QCOMPARE(shown(details.difference), "2.5 kg above the ideal weight");
    QCOMPARE(shown(details.answer), "Answer to the weight question: less than 2.5 kg to more "
                                    "than 2,5 kg compared to the normal weight");
    QCOMPARE(window.form.figures()->idealKg, 60.01);
}

void TestLorentzForm::shouldKeepTheExtensionOnTheScreen()
{
    LorentzWindow window;
    window.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window.form));
    const QRect area = window.form.screen()->availableGeometry();
    // Near the bottom of the screen, where the open extension would reach below it.
    const QPoint low(area.left() + 20, area.bottom() - window.form.frameGeometry().height() - 20);
    window.form.move(low);
    // A window system may carry out a move later than the call, so the test waits until the window
    // stands there. Otherwise it might open the extension from the old place.
    QVERIFY(QTest::qWaitFor([&] { return window.form.pos() == low; }));
    computeAndOpen(window, "170");
    LorentzDetailsControls(window.form).currentWeight->setText("63.5");
    // Only 20 pixels are free below the window. Growing by more than that makes sure the window
    // really had to move up, or the check that follows would pass without testing anything.
    QVERIFY(window.form.height() > 217 + 20);

    QVERIFY2(area.contains(window.form.frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(window.form.x())
                            .arg(window.form.y())
                            .arg(window.form.width())
                            .arg(window.form.height())));
    window.controls.more->setChecked(false);
    // The way up was made for the extension alone, so closing it takes the window back to where
    // the user had put it.
    QCOMPARE(window.form.pos(), low);
}

void TestLorentzForm::shouldTabThroughTheExtension()
{
    LorentzWindow window;
    window.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    computeAndOpen(window, "170");
    const LorentzDetailsControls details(window.form);
    // Tab passes over hidden and disabled widgets. A usable weight brings out the lines of figures
    // and enables the button, so that all of them take part in the order.
    details.currentWeight->setText("80");
    window.controls.close->setFocus();

    QStringList visited{QApplication::focusWidget()->objectName()};
    // Thirteen stops, the six of the closed window and seven of the extension, so the last step
    // returns to the first. The lines of figures take the focus too, which lets the keyboard reach
    // what they say.
    for (int step = 0; step < 13; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(visited, (QStringList{"BitBtn1", "Edit1", "ComboBox", "BitBtn2", "UpDown1", "More",
                                   "CurrentWeight", "HealthyRange", "Difference", "BodyMassIndex",
                                   "WeightAnswer", "AnswerRule", "UseAnswer", "BitBtn1"}));
    // The buddy's access key reaches the weight.
    QTest::keyClick(&window.form, Qt::Key_W, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), details.currentWeight);

    // Closed with the focus inside, the focus goes back to the button that opens it.
    window.controls.more->setChecked(false);
    QCOMPARE(QApplication::focusWidget(), window.controls.more);
}

void TestLorentzForm::shouldSetTheQuestionnairesWeightAnswer()
{
    FormRefs forms;
    TMainForm questionnaire(forms);
    questionnaire.skipSplash();
    TLorentzForm weight;
    // Filled in once both windows exist, and before the menu action that opens the weight window
    // through the questionnaire is triggered.
    forms.MainForm = &questionnaire;
    forms.LorentzForm = &weight;
    const MainFormControls lists(questionnaire);
    QComboBox* weightList = lists.lists[risk::WeightQuestion];
    QCOMPARE(weightList->objectName(), "Poids");
    // Nothing is selected at first, so an option found later can only come from the weight window.
    QCOMPARE(weightList->currentIndex(), -1);

    // Twice: the window opened again still sets the list, and the second answer replaces the
    // first.
    for (const auto& [typed, option] : {std::pair{"80", 3}, std::pair{"66", 1}}) {
        bool stayedOpen = false;
        // A structured binding cannot be captured directly by a lambda in C++17, so the weight
        // gets a copy of its own, converted to the string that the line takes.
        ModalDriver driver([&, typed = QString::fromLatin1(typed)](QWidget* modal) {
            if (modal != &weight)
                return false;
            LorentzFormControls controls(weight);
            controls.height->setText("170");
            controls.compute->click();
            controls.more->setChecked(true);
            LorentzDetailsControls details(weight);
            details.currentWeight->setText(typed);
            details.useAnswer->click();
            // Noted between choosing the answer and closing the window. After the loop's close
            // click it would be false in either case.
            stayedOpen = weight.isVisible();
            controls.close->click();
            return true;
        });
        // The call comes back once the handler has closed the window, so the list can be read
        // right after it.
        lists.idealWeight->trigger();
        QVERIFY(!driver.timedOut());
        QVERIFY(stayedOpen);
        // The ideal weight is 65 kg: 80 is 15 above and sets option 3, 66 is 1 above and sets
        // option 1.
        QCOMPARE(weightList->currentIndex(), option);
    }
}

void TestLorentzForm::shouldShowWhichAnswerTheWeightQuestionNowHolds_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("option");
    // What takes the line away: 0 another weight typed, 1 the ideal weight calculated again,
    // 2 the window closed (the questionnaire's answer may change before it opens again).
    QTest::addColumn<int>("then");

    QTest::newRow("15 kg above, then another weight") << "80" << 3 << 0;
    QTest::newRow("1 kg above, then calculated again") << "66" << 1 << 1;
    // 120 - 65 = 55, past the 32 kg where the last answer begins.
    QTest::newRow("more than 32 kg above, then another weight") << "120" << 5 << 0;
    QTest::newRow("5 kg above, then the window closed") << "70" << 2 << 2;
}

// The window covers the questionnaire: the change of its list is told here, in sight.
void TestLorentzForm::shouldShowWhichAnswerTheWeightQuestionNowHolds()
{
    QFETCH(QString, typed);
    QFETCH(int, option);
    QFETCH(int, then);
    LorentzWindow window;
    window.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window.form));
    computeAndOpen(window, "170");
    const LorentzDetailsControls details(window.form);
    details.currentWeight->setText(typed);
    QCOMPARE(shown(details.answerTaken), QString());

    QTest::mouseClick(details.useAnswer, Qt::LeftButton);

    const QString answer =
        oracle::expected().questions.at(qsizetype(risk::WeightQuestion)).options.at(option).text;
    QCOMPARE(shown(details.answerTaken), "The questionnaire's weight answer is now: " + answer);
    // The line's geometry is relative to the panel it sits in. Adding the panel's position gives
    // the form's coordinates, in which the form's rectangle is expressed.
    QVERIFY(window.form.rect().contains(
        details.answerTaken->geometry().translated(details.answerTaken->parentWidget()->pos())));
    QCOMPARE(textfit::overflowing(&window.form), QStringList());

    if (then == 0) {
        // Differs from the weights of the rows that come this way, 80 and 120. Setting the same
        // text again would be no change, and the line edit would not report one.
        details.currentWeight->setText("70");
    } else if (then == 1) {
        QCOMPARE(computeAndCollectMessages(window), QStringList());
    } else {
        window.form.hide();
        window.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window.form));
        // Hiding the window has closed the extension. It is opened again here because a closed
        // panel would hide the line anyway, and the last check would then pass even if the line
        // had been kept.
        window.controls.more->setChecked(true);
    }
    QCOMPARE(shown(details.answerTaken), QString());
}

int main(int argc, char* argv[])
{
    // Has to come before the tests run, since Qt allows no widget without an application object
    // and each test builds its own windows.
    Application app(argc, argv);
    TestLorentzForm test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_lorentzform.moc"
