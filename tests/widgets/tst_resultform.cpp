/*
 * Checks what TVerdictForm shows, copies to the clipboard and tells a screen reader, against
 * values from the oracle and detailstext helpers. Tests that need a live window set up a
 * ModalDriver first and then call form.present(), which does not return until the window is
 * closed. The driver's callback works the window, saves what it saw in locals and closes it. The
 * checks on those locals follow present(), because the Qt Test macros contain a bare return that
 * does not fit a callback returning bool. Other tests call form.fill() and look at the widgets
 * without a modal loop.
 */
#include "DetailsText.h"
#include "ModalDriver.h"
#include "Oracle.h"
#include "ResultFormControls.h"
#include "forms/ResultUnit.h"
#include "risk/Evaluation.h"
#include "translations/Language.h"

#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

// Lets risk::Answers be the type of a test data column, written in the _data slots and read back
// with QFETCH.
Q_DECLARE_METATYPE(risk::Answers)

namespace {

// Stands for a skipped question, so a list of nine answers stays readable: {3, 1, 0, 2, 0, 1, _,
// 2, _} leaves the seventh and the ninth open.
constexpr int _ = risk::NoAnswer;

// Finds a scenario by its name and turns its answers into the form risk::evaluate() takes. The
// name must be spelt as the oracle has it.
risk::Answers answersOf(const char* scenario)
{
    return oracle::toAnswers(oracle::expected().scenario(QString::fromUtf8(scenario)).answers);
}

// Values copied out of the window while it is up, to be checked after it has closed. The defaults
// stand for a callback that did not run: -1 lies below the bar's minimum of 0, so it cannot pass
// for a real score.
struct Shown {
    QString scoreLine;
    QString verdict;
    int bar = -1;
    bool fitsInWindow = false;
};

// Presents an evaluation and closes the window with its Close button once it is up.
Shown present(TVerdictForm& form, const risk::Answers& answers, int* result = nullptr)
{
    // Filled by reference from inside the callback, and complete once form.present() has returned.
    Shown shown;
    // The driver has to exist before form.present() is called, since that call blocks until
    // something closes the window.
    ModalDriver driver([&](QWidget* modal) {
        const ResultFormControls controls(*modal);
        shown.scoreLine = controls.scoreLine->text();
        shown.verdict = controls.verdict->text();
        shown.bar = controls.bar->value();
        // contains() asks for the whole rectangle, so a label that reaches one pixel past the
        // window's edge gives false. This is what catches a verdict too long for the window.
        shown.fitsInWindow = modal->rect().contains(controls.scoreLine->geometry()) &&
                             modal->rect().contains(controls.verdict->geometry());
        // The click ends the window, so it comes after all the readings.
        controls.close->click();
        // True ends the driver's work. The one callback below that must also handle a second
        // window returns false instead.
        return true;
    });
    form.present(risk::evaluate(answers));
    // The dialog's result code is handed over only to callers that pass a pointer.
    if (result)
        *result = form.result();
    return shown;
}

// What a question's row should say of its answer: the option with its units.
QString answerText(std::size_t question, int answer)
{
    // The answers are indexed with std::size_t and the oracle's lists with qsizetype, hence the
    // cast here and in the helpers below.
    const oracle::Question& asked = oracle::expected().questions.at(qsizetype(question));
    // An index outside the question's options counts as unanswered on both sides: a negative one,
    // and one too high. With four options, 0 to 3 name an option and 4 does not.
    if (answer < 0 || answer >= asked.options.size())
        return detailstext::unansweredAnswer(asked);
    return asked.options.at(answer).textWithUnits;
}

// Uses the same bounds as answerText(). The two must agree, or rowSentence() would join the text
// for an open question with the points of an option.
bool answered(std::size_t question, int answer)
{
    return answer >= 0 &&
           answer < oracle::expected().questions.at(qsizetype(question)).options.size();
}

// The sentence a screen reader reads for a row.
QString rowSentence(std::size_t question, int answer)
{
    const oracle::Question& asked = oracle::expected().questions.at(qsizetype(question));
    // Must come before the sentence below, which reads asked.options.at(answer) and so needs a
    // valid index.
    if (!answered(question, answer))
        return detailstext::unansweredRow(asked);
    // The first arg() fills %1 and %2 in one pass, then each further call fills the lowest marker
    // left: the points, then the maximum with its word. For the option "man" with 5 points out of
    // 7 this gives "General informations about you: man, 5 of 7 points."
    return QStringLiteral("%1: %2, %3 of %4.")
        .arg(asked.label, answerText(question, answer))
        .arg(asked.options.at(answer).points)
        .arg(detailstext::pointsWord(asked.worstAnswerPoints));
}

// Puts each line behind a bullet and joins them with line breaks, without one at the end. An empty
// list gives an empty string, so the result can also be compared with a label that has nothing to
// show.
QString bullets(const QStringList& lines)
{
    QStringList shown;
    for (const QString& line : lines)
        shown.append(QStringLiteral("\u2022 ") + line);
    return shown.join(QLatin1Char('\n'));
}

using detailstext::incompleteLine;
using detailstext::lowestScoreLine;
using detailstext::savingLines;
using detailstext::unansweredLines;

// Makes one row for each scenario and passes only its name. The test looks the scenario up again
// and so has all its expected values at hand.
void addScenarioRows()
{
    QTest::addColumn<QString>("scenario");
    for (const oracle::Scenario& scenario : oracle::expected().scenarios)
        QTest::newRow(qPrintable(scenario.name)) << scenario.name;
}

// The window's state while its details are closed: nothing but the buttons has moved.
struct ClosedLayout {
    // The size is exactly 366 by 146.
    bool sizeAsDeclared = false;
    // The declared size is also the minimum, and the maximum leaves room in both directions.
    bool sizeable = false;
    bool controlsAsDeclared = false;
    bool buttonsSideBySide = false;
    // Free pixels to the left of Close and to the right of Details. Tests allow a difference of
    // one, because an odd rest cannot be halved: 177 free pixels split into 88 and 89.
    int leftMargin = -1;
    int rightMargin = -2;
    // True when the details panel was not built yet, and also when it exists but is hidden.
    bool noDetailsShown = false;
};

// Reads geometry and hidden flags only, so it works on a window that was filled but not shown as
// well as on one that is up. It gathers the facts and leaves the judging to the tests, which check
// different parts of them.
ClosedLayout closedLayout(const TVerdictForm& form)
{
    const ResultFormControls controls(form);
    ClosedLayout seen;
    seen.sizeAsDeclared = form.size() == QSize(366, 146);
    seen.sizeable = form.minimumSize() == QSize(366, 146) && form.maximumWidth() > 366 &&
                    form.maximumHeight() > 146;
    // The two labels are held to their position and Close to its size. Where Close stands sideways
    // depends on the width of the Details caption and is checked through the margins.
    seen.controlsAsDeclared = controls.frame->geometry() == QRect(0, 0, 366, 146) &&
                              controls.line->geometry() == QRect(10, 5, 346, 66) &&
                              controls.scoreLine->pos() == QPoint(15, 15) &&
                              controls.verdict->pos() == QPoint(15, 42) &&
                              controls.bar->geometry() == QRect(10, 75, 346, 21) &&
                              controls.close->size() == QSize(81, 31);
    const QRect close = controls.close->geometry();
    const QRect details = controls.details->geometry();
    // QRect::right() is the last pixel inside, so + 1 steps out of the button and + 8 is the gap.
    // With Close at 90 and 81 wide, right() is 170 and Details must start at 179, leaving pixels
    // 171 to 178 free.
    seen.buttonsSideBySide = close.top() == 110 && details.top() == 110 && details.height() == 31 &&
                             details.width() >= 81 && details.left() == close.right() + 1 + 8;
    seen.leftMargin = close.left();
    // The last pixel column of the window is width() - 1. At 366 wide, a Details button that ends
    // at pixel 275 leaves 365 - 275 = 90, the same as a Close button that starts at 90.
    seen.rightMargin = form.width() - 1 - details.right();
    const QWidget* panel = ResultDetailsControls::panelIn(form);
    // isHidden() tells whether the panel itself was hidden. isVisible() would be false for every
    // child of a window that is not on screen and so would prove nothing here.
    seen.noDetailsShown = !panel || panel->isHidden();
    return seen;
}

// Opens the details of a filled window that is not shown.
ResultDetailsControls openDetails(TVerdictForm& form)
{
    // The click has to come before the controls are looked up, because the panel is built on the
    // first opening. The button is a toggle, so a second call on the same window would close the
    // details again. Callbacks use this on a window that is up, too.
    ResultFormControls(form).details->click();
    return ResultDetailsControls(form);
}

// What happened to the window before it is looked at.
enum class Before { AllAnswered, NothingAnswered, DetailsOpenedAndClosed };

// Reads a name or description the way a screen reader gets it. Without an accessible interface the
// result is an empty string, so a comparison with real text fails cleanly instead of following a
// null pointer.
QString accessibleText(QObject* object, QAccessible::Text text)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(text) : QString();
}

} // namespace

// The macro has to stand at global scope, so it follows the unnamed namespace that holds the enum.
// It lets Before be the type of a data column.
Q_DECLARE_METATYPE(Before)

class TestResultForm : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The counts in the texts take their English plural forms, as the program's start gives them.
    void initTestCase() { installTranslations({QStringLiteral("en")}); }
    // Qt Test runs these slots in the order they are declared. One whose name ends in _data is not
    // a test but fills the rows for the test of the same name. Each test makes its own form, so
    // what carries over between them is the clipboard and the installed translation.
    void shouldReadItsPlaceholdersBeforeTheFirstEvaluation();
    void shouldShowAnEvaluation_data();
    void shouldShowAnEvaluation();
    void shouldReplaceEverythingOnTheNextEvaluation();
    void shouldHaveNoTitleBarButtons();
    void shouldCopyScoreLineAndVerdict();

    void shouldKeepTheDeclaredPlacesWhileTheDetailsAreClosed_data();
    void shouldKeepTheDeclaredPlacesWhileTheDetailsAreClosed();
    void shouldGrowWithTheDetails();
    void shouldBuildTheDetailsOnlyWhenFirstOpened();
    void shouldOpenWithTheDetailsClosed();
    void shouldSayHowManyQuestionsAreUnanswered_data();
    void shouldSayHowManyQuestionsAreUnanswered();
    void shouldDropTheNoteOnceEveryQuestionIsAnswered();
    void shouldShowWhereThePointsComeFrom_data();
    void shouldShowWhereThePointsComeFrom();
    void shouldCopyTheBreakdownWhileTheDetailsAreOpen_data();
    void shouldCopyTheBreakdownWhileTheDetailsAreOpen();
    void shouldCopyFromTheButtonBesideTheReportsAndSaySo();
    void shouldTabFromCloseToDetailsToTheExtension_data();
    void shouldTabFromCloseToDetailsToTheExtension();
    void shouldReadTheRowsToAScreenReader();
    void shouldStartOnTheFirstRowWhenEnteringTheTable();
    void shouldCarryTheIncompleteLineOnce_data();
    void shouldCarryTheIncompleteLineOnce();
    void shouldNotCloseOnReturnInTheDetails_data();
    void shouldNotCloseOnReturnInTheDetails();
    void shouldStillCloseOnReturnOnClose();
    void shouldTellAScreenReaderWhatTheScoreBarShows_data();
    void shouldTellAScreenReaderWhatTheScoreBarShows();
};

void TestResultForm::shouldReadItsPlaceholdersBeforeTheFirstEvaluation()
{
    TVerdictForm form;
    const ResultFormControls controls(form);
    QCOMPARE(form.windowTitle(), "Result of the test...");
    QCOMPARE(controls.scoreLine->text(), "Label1");
    QCOMPARE(controls.verdict->text(), "Label2");
    QCOMPARE(controls.bar->minimum(), 0);
    // The bar runs up to the highest possible score, so its value is the score itself and not a
    // percentage.
    QCOMPARE(controls.bar->maximum(), oracle::expected().maximumScore);
}

void TestResultForm::shouldShowAnEvaluation_data()
{
    QTest::addColumn<risk::Answers>("answers");
    QTest::addColumn<QString>("scoreLine");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<int>("bar");

    // Among them the full bar, the lowest score and the longest verdict.
    for (const oracle::Scenario& scenario : oracle::expected().scenarios) {
        // The total score serves as the expected bar value without conversion, because the bar
        // counts in points from 0.
        QTest::newRow(qPrintable(scenario.name))
            << oracle::toAnswers(scenario.answers) << scenario.scoreLine << scenario.verdict
            << scenario.totalScore;
    }
}

void TestResultForm::shouldShowAnEvaluation()
{
    QFETCH(risk::Answers, answers);
    QFETCH(QString, scoreLine);
    QFETCH(QString, verdict);
    QFETCH(int, bar);

    TVerdictForm form;
    // By the time this returns the window is closed, so the checks use the copied values and not
    // the widgets.
    const Shown shown = present(form, answers);

    QCOMPARE(shown.scoreLine, scoreLine);
    QCOMPARE(shown.verdict, verdict);
    QCOMPARE(shown.bar, bar);
    QVERIFY(shown.fitsInWindow);
    // The click on Close must have taken the window off the screen, not merely ended the call.
    QVERIFY(!form.isVisible());
}

void TestResultForm::shouldReplaceEverythingOnTheNextEvaluation()
{
    TVerdictForm form;
    const oracle::Scenario& lowest = oracle::expected().scenario("lowest answers");
    // The first evaluation counts every question at its highest points, the second at its lowest
    // answers. Whatever the window failed to refresh would show up as a leftover in the score
    // line, the verdict or the bar.
    present(form, answersOf("nothing answered"));
    const Shown second = present(form, oracle::toAnswers(lowest.answers));

    QCOMPARE(second.scoreLine, lowest.scoreLine);
    QCOMPARE(second.verdict, lowest.verdict);
    QCOMPARE(second.bar, lowest.totalScore);
}

void TestResultForm::shouldHaveNoTitleBarButtons()
{
    TVerdictForm form;
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(flags & Qt::WindowTitleHint);
    // The four flags are joined before the test, so a single one of them is enough to fail it.
    QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                       Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // Missing title bar buttons do not mean a fixed size: the closed window can still be made
    // wider.
    QVERIFY(form.maximumSize().width() > form.minimumSize().width());
}

void TestResultForm::shouldCopyScoreLineAndVerdict()
{
    TVerdictForm form;
    QString copied;
    ModalDriver driver([&copied](QWidget* modal) {
        // Emptied first, so text that an earlier test left on the clipboard cannot pass for a copy
        // made here.
        QGuiApplication::clipboard()->clear();
        // The key goes to the window itself, not to a particular control. Copying from single
        // controls is tested further down.
        QTest::keyClick(modal, Qt::Key_C, Qt::ControlModifier);
        copied = QGuiApplication::clipboard()->text();
        modal->close();
        return true;
    });
    const oracle::Scenario& expected = oracle::expected().scenario("nothing answered");
    form.present(risk::evaluate(oracle::toAnswers(expected.answers)));

    // With nothing answered, the line that says the score is incomplete comes after them.
    QCOMPARE(copied, expected.scoreLine + QLatin1Char('\n') + expected.verdict +
                         "\nIncomplete: 9 of the 9 questions not answered, each counted at its "
                         "highest points.");
}

void TestResultForm::shouldKeepTheDeclaredPlacesWhileTheDetailsAreClosed_data()
{
    QTest::addColumn<Before>("before");

    // Each row brings the window into a state that could have moved something: no note in the
    // caption, the longest note, or a panel that exists but is hidden.
    QTest::newRow("every question answered") << Before::AllAnswered;
    QTest::newRow("nine unanswered: the widest caption") << Before::NothingAnswered;
    QTest::newRow("the details opened and closed again") << Before::DetailsOpenedAndClosed;
}

void TestResultForm::shouldKeepTheDeclaredPlacesWhileTheDetailsAreClosed()
{
    QFETCH(Before, before);

    TVerdictForm form;
    if (before == Before::AllAnswered)
        form.fill(risk::evaluate({0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // The window that is opened and closed again is filled first as well, here with nothing
    // answered, so it also has the widest caption.
    if (before == Before::NothingAnswered || before == Before::DetailsOpenedAndClosed)
        form.fill(risk::evaluate({_, _, _, _, _, _, _, _, _}));
    if (before == Before::DetailsOpenedAndClosed) {
        openDetails(form);
        // A second click on the same button closes the details. The panel still exists after that,
        // so this row goes through the isHidden() half of noDetailsShown, the other two through
        // the null half.
        ResultFormControls(form).details->click();
    }
    const ClosedLayout seen = closedLayout(form);

    QVERIFY(seen.sizeAsDeclared);
    QVERIFY(seen.sizeable);
    QVERIFY(seen.controlsAsDeclared);
    QVERIFY(seen.buttonsSideBySide);
    // The pair of buttons is centred to within one pixel. The message gives both margins, since
    // the bare condition would not say which way they are off.
    QVERIFY2(
        qAbs(seen.leftMargin - seen.rightMargin) <= 1,
        qPrintable(QStringLiteral("%1 left, %2 right").arg(seen.leftMargin).arg(seen.rightMargin)));
    QVERIFY(seen.noDetailsShown);
}

void TestResultForm::shouldGrowWithTheDetails()
{
    TVerdictForm form;
    form.fill(risk::evaluate({_, _, _, _, _, _, _, _, _}));
    const ResultDetailsControls details = openDetails(form);
    const ResultFormControls controls(form);

    QVERIFY(!details.panel->isHidden());
    // The details may make the window wider than its declared width but not narrower.
    QVERIFY(form.width() >= 366);
    // The closed window covers the pixel rows 0 to 145, so the panel starts directly below it at
    // 146 and its height adds to the window's without a gap.
    QCOMPARE(details.panel->y(), 146);
    QCOMPARE(form.height(), 146 + details.panel->height());
    QVERIFY(form.rect().contains(details.panel->geometry()));
    QVERIFY(details.panel->rect().contains(details.table->geometry()));
    QVERIFY(details.panel->rect().contains(details.print->geometry()));
    // Open, the window takes the size of what it shows; the frame, line and bar span it.
    QCOMPARE(form.minimumSize(), form.size());
    // With minimum and maximum both equal to the size, the open window cannot be resized, unlike
    // the closed one.
    QCOMPARE(form.maximumSize(), form.size());
    QCOMPARE(controls.frame->geometry(), form.rect());
    // The margins of 10 on each side stay the same at any width. At the closed width this is 366 -
    // 20 = 346, the number closedLayout() checks.
    QCOMPARE(controls.line->geometry(), QRect(10, 5, form.width() - 20, 66));
    QCOMPARE(controls.bar->geometry(), QRect(10, 75, form.width() - 20, 21));
    QVERIFY(qAbs(controls.close->x() - (form.width() - 1 - controls.details->geometry().right())) <=
            1);
}

void TestResultForm::shouldBuildTheDetailsOnlyWhenFirstOpened()
{
    TVerdictForm form;
    form.fill(risk::evaluate({_, _, _, _, _, _, _, _, _}));
    // Filling the window alone must not build the panel. The same lookup after the click shows
    // that it can find one.
    QVERIFY(!ResultDetailsControls::panelIn(form));

    openDetails(form);
    QVERIFY(ResultDetailsControls::panelIn(form));
}

void TestResultForm::shouldOpenWithTheDetailsClosed()
{
    TVerdictForm form;
    ModalDriver opener([](QWidget* modal) {
        // Leaves the details open when the window closes, which is the state the second
        // presentation has to undo.
        ResultFormControls(*modal).details->click();
        modal->close();
        return true;
    });
    form.present(risk::evaluate({_, _, _, _, _, _, _, _, _}));
    // Holds after closing as well, because isHidden() concerns the panel's own flag and not the
    // closed window. It proves that the second presentation starts from open details.
    QVERIFY(!ResultDetailsControls(form).panel->isHidden());

    // Starts as true, the value that fails, so only a real reading from the second window can
    // pass.
    bool checked = true;
    ClosedLayout seen;
    ModalDriver reader([&](QWidget* modal) {
        checked = ResultFormControls(*modal).details->isChecked();
        seen = closedLayout(form);
        modal->close();
        return true;
    });
    // Must be the same form object as before: a new one would have closed details anyway.
    form.present(risk::evaluate({_, _, _, _, _, _, _, _, _}));

    QVERIFY(!checked);
    QVERIFY(seen.noDetailsShown);
    QVERIFY(seen.sizeAsDeclared);
    QVERIFY(seen.sizeable);
}

void TestResultForm::shouldSayHowManyQuestionsAreUnanswered_data()
{
    QTest::addColumn<risk::Answers>("answers");
    QTest::addColumn<QString>("caption");

    // No note appears when the count is zero. The & marks the shortcut letter and is part of what
    // text() returns.
    QTest::newRow("every question answered")
        << risk::Answers{3, 1, 0, 2, 0, 1, 2, 2, 1} << "&Details";
    QTest::newRow("two skipped") << risk::Answers{3, 1, 0, 2, 0, 1, _, 2, _}
                                 << "&Details (2 unanswered)";
    // The last index, 5, is beyond the ninth question's options. It counts as one unanswered
    // question, just like a skipped one.
    QTest::newRow("one index that names no option")
        << risk::Answers{3, 1, 0, 2, 0, 1, 2, 2, 5} << "&Details (1 unanswered)";
    QTest::newRow("nothing answered")
        << risk::Answers{_, _, _, _, _, _, _, _, _} << "&Details (9 unanswered)";
}

void TestResultForm::shouldSayHowManyQuestionsAreUnanswered()
{
    QFETCH(risk::Answers, answers);
    QFETCH(QString, caption);

    TVerdictForm form;
    QString shown;
    ModalDriver driver([&shown](QWidget* modal) {
        shown = ResultFormControls(*modal).details->text();
        modal->close();
        return true;
    });
    form.present(risk::evaluate(answers));

    QCOMPARE(shown, caption);
}

void TestResultForm::shouldDropTheNoteOnceEveryQuestionIsAnswered()
{
    TVerdictForm form;
    // Taken once before both fills and used after them, so the test relies on the form updating
    // its widgets and not replacing them.
    const ResultFormControls controls(form);
    form.fill(risk::evaluate({3, 1, 0, 2, 0, 1, _, 2, _}));
    // The width with "(2 unanswered)" in the caption, to be compared with the width once the note
    // is gone.
    const int noted = controls.details->width();

    form.fill(risk::evaluate({3, 1, 0, 2, 0, 1, 2, 2, 1}));

    QCOMPARE(controls.details->text(), "&Details");
    QVERIFY(controls.details->width() < noted);
    // A narrower Details button shifts the centre of the pair, so both buttons must have been
    // placed again.
    const ClosedLayout seen = closedLayout(form);
    QVERIFY(seen.buttonsSideBySide);
    QVERIFY(qAbs(seen.leftMargin - seen.rightMargin) <= 1);
}

void TestResultForm::shouldShowWhereThePointsComeFrom_data()
{
    addScenarioRows();
}

void TestResultForm::shouldShowWhereThePointsComeFrom()
{
    QFETCH(QString, scenario);
    const oracle::Scenario& expected = oracle::expected().scenario(scenario);
    const risk::Answers answers = oracle::toAnswers(expected.answers);

    TVerdictForm form;
    form.fill(risk::evaluate(answers));
    const ResultDetailsControls details = openDetails(form);
    form.show();
    // The table is measured below, and its cells and viewport have their final places only once
    // the window is laid out on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    const QTableWidget* table = details.table;
    QCOMPARE(table->rowCount(), 9);
    QCOMPARE(table->columnCount(), 4);
    QStringList headings;
    for (int column = 0; column < table->columnCount(); ++column)
        headings.append(table->horizontalHeaderItem(column)->text());
    QCOMPARE(headings, (QStringList{"Question", "Answer", "Points", "At most"}));
    const auto& questions = oracle::expected().questions;
    for (std::size_t i = 0; i < risk::QuestionCount; ++i) {
        // One question needs three index types: std::size_t for the answers, int for the table and
        // qsizetype for the oracle's lists.
        const int row = static_cast<int>(i);
        const auto question = qsizetype(i);
        QCOMPARE(table->item(row, 0)->text(), questions.at(question).label);
        QCOMPARE(table->item(row, 1)->text(), answerText(i, answers[i]));
        // For an open question these are the points it is counted at, which can be more than the
        // "At most" column beside them: "Work & sport" counts 8 while unanswered, though an answer
        // gives at most 6.
        QCOMPARE(table->item(row, 2)->text(), QString::number(expected.points.at(question)));
        QCOMPARE(table->item(row, 3)->text(),
                 QString::number(questions.at(question).worstAnswerPoints));
        // The table never scrolls by itself: every row is shown whole.
        for (int column : {0, 3}) {
            // Checking the first and the last column is enough, as the other two lie between them.
            const QRect cell = table->visualRect(table->model()->index(row, column));
            QVERIFY(table->viewport()->rect().contains(cell));
        }
    }
    QCOMPARE(details.fixedSubtotal->text(), detailstext::fixedSubtotalLine(expected));
    QCOMPARE(details.modifiableSubtotal->text(), detailstext::modifiableSubtotalLine(expected));
    QCOMPARE(details.lowestScore->text(), lowestScoreLine(expected));
    QCOMPARE(details.lowestVerdict->text(), "At that score: " + expected.lowestReachableVerdict);

    QCOMPARE(details.incompleteLine->text(), incompleteLine(expected));
    // With every question answered the line is both empty and hidden, so the comparison of its
    // text holds in that case too.
    QCOMPARE(details.incompleteLine->isHidden(), expected.unanswered == 0);
    const QStringList open = unansweredLines(expected);
    // Heading and list appear and vanish together, so no heading is left standing over nothing.
    QCOMPARE(details.unansweredHeading->isHidden(), open.isEmpty());
    QCOMPARE(details.unanswered->isHidden(), open.isEmpty());
    if (!open.isEmpty()) {
        QCOMPARE(details.unansweredHeading->text(),
                 "Answer these first: each counts its highest points until it is answered.");
        // Before the savings, never among them.
        QVERIFY(details.unanswered->y() < details.savingsHeading->y());
    }
    // Checked for an empty list as well: bullets() then gives an empty string, and the label must
    // not keep old lines.
    QCOMPARE(details.unanswered->text(), bullets(open));
    const QStringList savings = savingLines(expected);
    QCOMPARE(details.savings->isHidden(), savings.isEmpty());
    QCOMPARE(details.savings->text(), bullets(savings));
    // The answers with the fewest points are not to be taken for targets: said under them and
    // beside the trial, and whom the test is for (after what the score is not, as the tab order
    // shows).
    QCOMPARE(details.caution->text(), detailstext::caution());
    QVERIFY(details.caution->y() > details.savingsHeading->y());
    QCOMPARE(details.whatIfCaution->text(), detailstext::caution());
    QCOMPARE(details.whoTheTestIsFor->text(), detailstext::whoTheTestIsFor());
    // isHidden() and not isVisible(), because some of these lines are on the tab page that is not
    // in front and count as not visible there.
    for (const QLabel* line : {details.caution, details.whatIfCaution, details.whoTheTestIsFor})
        QVERIFY2(!line->isHidden(), qPrintable(line->objectName()));

    // Where the score lies among the verdicts, in words, on the drawn scale and to a screen
    // reader; no trial before the user tries one.
    const QString place = detailstext::placeLine(expected.totalScore);
    QCOMPARE(details.scorePlace->text(), place);
    QCOMPARE(details.scale->score(), expected.totalScore);
    // Tells apart "no trial yet" from a trial that happens to give the same score.
    QVERIFY(!details.scale->trialScore());
    QCOMPARE(accessibleText(details.scale, QAccessible::Name), "Score scale");
    QCOMPARE(accessibleText(details.scale, QAccessible::Description), place);
    QVERIFY(details.trialLine->isHidden());
}

void TestResultForm::shouldCopyTheBreakdownWhileTheDetailsAreOpen_data()
{
    QTest::addColumn<QString>("focus");

    // The second column is an object name, which the test hands to findChild() to get the widget
    // that receives Ctrl+C.
    QTest::newRow("from the Details button") << "Details";
    QTest::newRow("from the table") << "BreakdownTable";
    // A line that can be read from the keyboard, with nothing selected in it.
    QTest::newRow("from a line of the details") << "FixedSubtotal";
    // The button's own key would make Ctrl+C ambiguous there, and nothing would be copied.
    QTest::newRow("from the Copy button") << "CopyResult";
}

void TestResultForm::shouldCopyTheBreakdownWhileTheDetailsAreOpen()
{
    QFETCH(QString, focus);

    TVerdictForm form;
    QString copied;
    QStringList shown;
    bool hadFocus = false;
    ModalDriver driver([&](QWidget* modal) {
        const ResultDetailsControls details = openDetails(*static_cast<TVerdictForm*>(modal));
        // The row headers are added first and the labels after them, in the order the copy must
        // have. The search below only moves forward, so the order of this list matters.
        for (int row = 0; row < details.table->rowCount(); ++row)
            shown.append(details.table->verticalHeaderItem(row)->text());
        shown << details.fixedSubtotal->text() << details.modifiableSubtotal->text()
              << details.lowestScore->text() << details.lowestVerdict->text()
              << details.unansweredHeading->text() << details.savingsHeading->text()
              << details.scorePlace->text() << details.scoreIsNot->text();
        auto* focused = modal->findChild<QWidget*>(focus);
        focused->setFocus();
        // Focus can arrive late, after the window has become active, so this waits for it. The
        // result is checked later, so that a failed copy is not confused with a widget that did
        // not get the focus.
        hadFocus = QTest::qWaitFor([focused] { return focused->hasFocus(); });
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(focused, Qt::Key_C, Qt::ControlModifier);
        copied = QGuiApplication::clipboard()->text();
        modal->close();
        return true;
    });
    // Seven answers and two open questions, so the copy has both savings and questions to answer
    // first.
    form.present(risk::evaluate({3, 1, 0, 2, 0, 1, _, 2, _}));

    QVERIFY(hadFocus);
    QVERIFY2(copied.startsWith("You have scored 28 / 63 points\n"
                               "should pay attention to you. The risks are rather clear.\n\n"),
             qPrintable(copied));
    qsizetype from = 0;
    for (const QString& line : shown) {
        const qsizetype at = copied.indexOf(line, from);
        // Each line must come after the end of the one before, with at least one character
        // between. If a line of 40 characters is found at 120, the next search starts at 160 and
        // must hit at 161 or later. A missing line gives -1 and fails the same check.
        QVERIFY2(at > from, qPrintable(line));
        from = at + line.size();
    }
    // A question left open is among the questions to answer first, not among the savings.
    QVERIFY(copied.contains("- Food & fat content: its lowest answer, \"mode practically without "
                            "butter neither oil neither eggs\", would count 6 points fewer"));
    // The two lists use different words for a gain, "would count ... fewer" and "would save",
    // which makes it possible to tell which list a question went into.
    QVERIFY(!copied.contains("would save 6 points"));
    QVERIFY(copied.contains("- Your weight ?: \"less than 2.5 kg below the ideal weight\" would "
                            "save 2 points"));
    // The caution follows the savings; whom the test is for ends the copy.
    QVERIFY(copied.indexOf(detailstext::caution()) > copied.indexOf("would save 2 points"));
    QVERIFY(copied.endsWith(detailstext::whoTheTestIsFor()));
}

void TestResultForm::shouldCopyFromTheButtonBesideTheReportsAndSaySo()
{
    TVerdictForm form;
    QString copied;
    QString status;
    QString tooltip;
    QString focus;
    bool besideTheReports = false;
    ModalDriver driver([&](QWidget* modal) {
        const ResultDetailsControls details = openDetails(*static_cast<TVerdictForm*>(modal));
        tooltip = details.copy->toolTip();
        // Positions are relative to the parent, so the shared parent has to be established before
        // y and x of the two buttons can be compared.
        besideTheReports = details.copy->isVisible() &&
                           details.copy->parentWidget() == details.saveAsPdf->parentWidget() &&
                           details.copy->y() == details.saveAsPdf->y() &&
                           details.copy->geometry().right() < details.saveAsPdf->x();
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(details.copy, Qt::LeftButton);
        copied = QGuiApplication::clipboard()->text();
        // Text in a hidden status line is no message to the user, so it is recorded as empty and
        // fails the comparison.
        status = details.reportStatus->isVisible() ? details.reportStatus->text() : QString();
        // The focus must stay on the Copy button, so that someone using the keyboard is not thrown
        // elsewhere by copying.
        focus = modal->focusWidget() ? modal->focusWidget()->objectName() : QString();
        modal->close();
        return true;
    });
    form.present(risk::evaluate({3, 1, 0, 2, 0, 1, _, 2, _}));

    QVERIFY(besideTheReports);
    QCOMPARE(tooltip, "Copy the result to the clipboard (Ctrl+C)");
    QVERIFY2(copied.startsWith("You have scored 28 / 63 points\n"
                               "should pay attention to you. The risks are rather clear.\n\n"),
             qPrintable(copied));
    QVERIFY(copied.contains("- Your weight ?: \"less than 2.5 kg below the ideal weight\" would "
                            "save 2 points"));
    QCOMPARE(status, "The result is copied to the clipboard.");
    QCOMPARE(focus, "CopyResult");
}

void TestResultForm::shouldTabFromCloseToDetailsToTheExtension_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("trial");
    QTest::addColumn<QStringList>("order");

    // The names are object names, listed in the order in which Tab must reach them.
    const QStringList lists{"WhatIfTA",     "WhatIftabacco", "WhatIfAspireSmoke",
                            "WhatIfRegime", "WhatIfPoids",   "WhatIfExercice"};
    // Whichever page is in front, tabbing ends with these controls, so each row appends the same
    // list.
    const QStringList end{"NameOnReport", "CopyResult", "SaveAsPdf", "Print", "BitBtn1"};
    // Every line of the details can be read from the keyboard; the savings are hidden, as there
    // are none with nothing answered.
    QTest::newRow("the points") << 0 << false
                                << QStringList{"Details",           "qt_tabwidget_tabbar",
                                               "IncompleteLine",    "BreakdownTable",
                                               "FixedSubtotal",     "ModifiableSubtotal",
                                               "LowestScore",       "LowestVerdict",
                                               "UnansweredHeading", "Unanswered",
                                               "SavingsHeading",    "Caution"} +
                                       end;
    const QStringList context{"Details",    "qt_tabwidget_tabbar", "ScaleHeading", "ScorePlace",
                              "ScoreIsNot", "WhoTheTestIsFor",     "WhatIfHeading"};
    // The trial line and its button come only with a trial; the caution before the button
    // stays.
    QTest::newRow("the score in context")
        << 1 << false << context + lists + QStringList{"WhatIfCaution"} + end;
    // A trial adds two stops: its line before the caution and the button after it.
    QTest::newRow("the score in context, with a trial")
        << 1 << true
        << context + lists + QStringList{"TrialLine", "WhatIfCaution", "BackToMyAnswers"} + end;
}

void TestResultForm::shouldTabFromCloseToDetailsToTheExtension()
{
    QFETCH(int, page);
    QFETCH(bool, trial);
    QFETCH(QStringList, order);

    TVerdictForm form;
    QStringList seen;
    bool readable = false;
    ModalDriver driver([&](QWidget* modal) {
        const ResultDetailsControls details = openDetails(*static_cast<TVerdictForm*>(modal));
        // The lines take the focus once the details have been shown.
        readable = QTest::qWaitFor(
            [&details] { return details.incompleteLine->focusPolicy() == Qt::StrongFocus; });
        // The page has to be in front before tabbing starts, because Tab skips controls on a
        // hidden page.
        details.tabs->setCurrentIndex(page);
        if (trial)
            details.trialLists.constFirst()->setCurrentIndex(1);
        // A fixed starting point: the first Tab from here must land on the first name of the
        // expected order.
        ResultFormControls(*modal).close->setFocus();
        for (qsizetype step = 0; step < order.size(); ++step) {
            // The focus moves with every step, so the widget is asked for anew each time. There
            // are as many steps as expected names, which lets the two lists be compared as a
            // whole.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen.append(QApplication::focusWidget()->objectName());
        }
        modal->close();
        return true;
    });
    // With nothing answered, the note on the incomplete score and the list of open questions are
    // both there to be reached.
    form.present(risk::evaluate({_, _, _, _, _, _, _, _, _}));

    QVERIFY(readable);
    QCOMPARE(seen, order);
}

void TestResultForm::shouldReadTheRowsToAScreenReader()
{
    TVerdictForm form;
    const risk::Answers answers =
        oracle::toAnswers(oracle::expected().scenario("food and work and sport left open").answers);
    form.fill(risk::evaluate(answers));
    const ResultDetailsControls details = openDetails(form);

    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(details.table);
    // Both pointers must hold before the table interface is used, and QVERIFY leaves the test if
    // one is null.
    QVERIFY(table && table->tableInterface());
    QCOMPARE(table->role(), QAccessible::Table);
    QVERIFY(!table->text(QAccessible::Name).isEmpty());
    QAccessibleTableInterface* cells = table->tableInterface();
    QCOMPARE(cells->rowCount(), 9);
    QCOMPARE(cells->columnCount(), 4);
    QStringList headings;
    for (int column = 0; column < cells->columnCount(); ++column)
        headings.append(cells->columnDescription(column));
    QCOMPARE(headings, (QStringList{"Question", "Answer", "Points", "At most"}));

    for (std::size_t i = 0; i < risk::QuestionCount; ++i) {
        const int row = static_cast<int>(i);
        // The same sentence must come from the row and from each of its cells, so it does not
        // matter which cell a screen reader lands on.
        const QString sentence = rowSentence(i, answers[i]);
        QCOMPARE(cells->rowDescription(row), sentence);
        for (int column = 0; column < cells->columnCount(); ++column) {
            QAccessibleInterface* cell = cells->cellAt(row, column);
            QVERIFY(cell && cell->tableCellInterface());
            // Each cell tells its whole row, and which column it is in (AT-SPI's column header).
            QCOMPARE(cell->text(QAccessible::Description), sentence);
            const QList<QAccessibleInterface*> header =
                cell->tableCellInterface()->columnHeaderCells();
            QCOMPARE(header.size(), 1);
            // Made for the caller and left to it on Qt 6.4: handed to Qt's cache of accessible
            // objects, which deletes it with the rest, as Qt's own bridge does.
            QAccessible::uniqueId(header.constFirst());
            QCOMPARE(header.constFirst()->text(QAccessible::Name), headings.at(column));
        }
        QCOMPARE(cells->cellAt(row, 1)->text(QAccessible::Name), answerText(i, answers[i]));
    }
    // Two sentences in full, one for an answered and one for an open question. They pin the
    // wording without rowSentence(), which builds the expected text for the loop above.
    QCOMPARE(cells->rowDescription(0), "General informations about you: man, 5 of 7 points.");
    QCOMPARE(cells->rowDescription(8),
             "Work & sport: not answered: counted at 8; an answer counts at most 6.");
}

void TestResultForm::shouldStartOnTheFirstRowWhenEnteringTheTable()
{
    TVerdictForm form;
    // -1 is also what currentRow() returns when there is no current row, so a table entered
    // without one fails in the same way as a table not reached.
    int entered = -1;
    QList<int> selected;
    int afterDown = -1;
    bool onTheTab = false;
    ModalDriver driver([&](QWidget* modal) {
        const ResultDetailsControls details = openDetails(*static_cast<TVerdictForm*>(modal));
        // Every question answered: the table comes right after the Details button and the tab
        // of its page.
        ResultFormControls(*modal).details->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Checked separately, so a failure shows at which of the two Tab presses the way to the
        // table was lost.
        onTheTab = QApplication::focusWidget() == details.tabs->tabBar();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // If the focus went elsewhere, nothing is recorded and the starting values fail the checks
        // after the window has closed.
        if (QApplication::focusWidget() == details.table) {
            entered = details.table->currentRow();
            for (const QModelIndex& index : details.table->selectionModel()->selectedRows())
                selected.append(index.row());
            // One step down has to end on the second row. This shows that the first row was really
            // the current one and not just highlighted.
            QTest::keyClick(details.table, Qt::Key_Down);
            afterDown = details.table->currentRow();
        }
        modal->close();
        return true;
    });
    form.present(risk::evaluate(
        oracle::toAnswers(oracle::expected().scenario("the longest answers").answers)));

    QVERIFY(onTheTab);
    QCOMPARE(entered, 0);
    QCOMPARE(selected, QList<int>{0});
    QCOMPARE(afterDown, 1);
}

void TestResultForm::shouldTellAScreenReaderWhatTheScoreBarShows_data()
{
    QTest::addColumn<risk::Answers>("answers");
    QTest::addColumn<QString>("description");

    for (const char* name : {"nothing answered", "lowest answers", "a middle profile"}) {
        const oracle::Scenario& scenario = oracle::expected().scenario(QString::fromUtf8(name));
        // The expected text gives the points out of the maximum, so a score of 28 out of 63 reads
        // "28 of 63" and not as a percentage.
        QTest::newRow(name) << oracle::toAnswers(scenario.answers)
                            << QStringLiteral("%1 of %2")
                                   .arg(scenario.totalScore)
                                   .arg(oracle::expected().maximumScore);
    }
}

void TestResultForm::shouldTellAScreenReaderWhatTheScoreBarShows()
{
    QFETCH(risk::Answers, answers);
    QFETCH(QString, description);

    TVerdictForm form;
    // Filling is enough here, as the bar's accessible texts can be read without showing the
    // window.
    form.fill(risk::evaluate(answers));
    const ResultFormControls controls(form);

    QCOMPARE(accessibleText(controls.bar, QAccessible::Name), "Score");
    QCOMPARE(accessibleText(controls.bar, QAccessible::Description), description);
}

void TestResultForm::shouldCarryTheIncompleteLineOnce_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<bool>("open");
    // Three scenarios have open questions. In "the longest answers" every question is answered, so
    // there the line must be missing. Each scenario is run with the details closed and with them
    // open.
    for (const char* name : {"nothing answered", "an index that names no option",
                             "food and work and sport left open", "the longest answers"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, closed").arg(name)))
            << QString::fromUtf8(name) << false;
        QTest::newRow(qPrintable(QStringLiteral("%1, open").arg(name)))
            << QString::fromUtf8(name) << true;
    }
}

void TestResultForm::shouldCarryTheIncompleteLineOnce()
{
    QFETCH(QString, scenario);
    QFETCH(bool, open);
    const oracle::Scenario& expected = oracle::expected().scenario(scenario);

    TVerdictForm form;
    QString description;
    QString copied;
    ModalDriver driver([&](QWidget* modal) {
        // Must come before the description is read and the copy is made, so that both reflect the
        // chosen state.
        if (open)
            openDetails(*static_cast<TVerdictForm*>(modal));
        description = accessibleText(modal, QAccessible::Description);
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(modal, Qt::Key_C, Qt::ControlModifier);
        copied = QGuiApplication::clipboard()->text();
        modal->close();
        return true;
    });
    form.present(risk::evaluate(oracle::toAnswers(expected.answers)));

    const QString incomplete = incompleteLine(expected);
    // With every question answered both sides are empty, so the window must then have no
    // description at all.
    QCOMPARE(description, incomplete);
    const QString head = expected.scoreLine + QLatin1Char('\n') + expected.verdict;
    if (!open) {
        // With the details closed the parts are separated by single line breaks, and without open
        // questions nothing follows the verdict, not even an empty line.
        QCOMPARE(copied, incomplete.isEmpty() ? head : head + QLatin1Char('\n') + incomplete);
    } else {
        QVERIFY2(
            copied.startsWith(head + "\n\n" + (incomplete.isEmpty() ? "" : incomplete + "\n\n")),
            qPrintable(copied));
    }
    // Counts over the whole copy and so finds a second occurrence that the comparison of the
    // beginning above would let through.
    QCOMPARE(copied.count(QStringLiteral("Incomplete:")), incomplete.isEmpty() ? 0 : 1);
}

void TestResultForm::shouldNotCloseOnReturnInTheDetails_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");

    // Return and the Enter of the number pad are different keys in Qt, so both are tried. The
    // names are object names of controls on and around the tab pages.
    for (const auto& [name, key] :
         {std::pair{"BreakdownTable", Qt::Key_Return}, std::pair{"BreakdownTable", Qt::Key_Enter},
          std::pair{"LowestScore", Qt::Key_Return}, std::pair{"IncompleteLine", Qt::Key_Enter},
          std::pair{"qt_tabwidget_tabbar", Qt::Key_Return}, std::pair{"WhatIfTA", Qt::Key_Return},
          std::pair{"WhatIfRegime", Qt::Key_Enter}, std::pair{"NameOnReport", Qt::Key_Return},
          std::pair{"SaveAsPdf", Qt::Key_Return}}) {
        QTest::newRow(qPrintable(
            QStringLiteral("%1 on %2").arg(key == Qt::Key_Return ? "Return" : "Enter", name)))
            << QString::fromUtf8(name) << int(key);
    }
}

void TestResultForm::shouldNotCloseOnReturnInTheDetails()
{
    QFETCH(QString, control);
    QFETCH(int, key);

    TVerdictForm form;
    // Set on the first call with the form, because this callback keeps returning false and can be
    // called again for the same window.
    bool started = false;
    bool focused = false;
    bool stillOpen = false;
    QStringList dialogs;
    ModalDriver driver([&](QWidget* modal) {
        if (modal != &form) {
            // What the report button opens: the file dialog.
            dialogs.append(QString::fromUtf8(modal->metaObject()->className()));
            modal->close();
            // False keeps the driver going, as the form below this dialog is still open.
            return false;
        }
        if (started)
            return false;
        started = true;
        const ResultDetailsControls details = openDetails(form);
        auto* target = modal->findChild<QWidget*>(control);
        // On the page it is on.
        for (int page = 0; page < details.tabs->count(); ++page) {
            // A control that is on none of the pages, such as the tab bar itself, matches nothing
            // here and leaves the current page as it is.
            if (details.tabs->widget(page)->isAncestorOf(target))
                details.tabs->setCurrentIndex(page);
        }
        target->setFocus(Qt::TabFocusReason);
        focused = QApplication::focusWidget() == target;
        // Queued: a dialog the key opens runs its own loop, where the driver must act.
        QMetaObject::invokeMethod(
            &form,
            [&form, &stillOpen, target, key] {
                QTest::keyClick(target, Qt::Key(key));
                // Has to be read before close() below, which would make it false in every case.
                stillOpen = form.isVisible();
                form.close();
            },
            Qt::QueuedConnection);
        // False although the key is already queued: the driver is still needed for the file dialog
        // that the key may open.
        return false;
    });
    form.present(
        risk::evaluate(oracle::toAnswers(oracle::expected().scenario("nothing answered").answers)));

    QVERIFY(focused);
    QVERIFY(stillOpen);
    // The report button takes the key itself.
    QCOMPARE(dialogs, control == "SaveAsPdf" ? QStringList{"QFileDialog"} : QStringList());
}

void TestResultForm::shouldStillCloseOnReturnOnClose()
{
    TVerdictForm form;
    bool closed = false;
    ModalDriver driver([&](QWidget* modal) {
        openDetails(form);
        ResultFormControls(form).close->setFocus(Qt::TabFocusReason);
        QTest::keyClick(ResultFormControls(form).close, Qt::Key_Return);
        // Read right after the key, before the close() below could be the reason for it.
        closed = !form.isVisible();
        // Lets present() return even when the key did not close the window, so the test fails on
        // its check instead of hanging.
        modal->close();
        return true;
    });
    form.present(
        risk::evaluate(oracle::toAnswers(oracle::expected().scenario("nothing answered").answers)));

    QVERIFY(closed);
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the generated moc
// code is included after it.
QTEST_MAIN(TestResultForm)
#include "tst_resultform.moc"
