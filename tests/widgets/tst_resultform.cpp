#include "ModalDriver.h"
#include "Oracle.h"
#include "ResultFormControls.h"
#include "forms/ResultUnit.h"
#include "risk/Evaluation.h"

#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

Q_DECLARE_METATYPE(risk::Answers)

namespace {

constexpr int _ = risk::NoAnswer;

risk::Answers answersOf(const char* scenario)
{
    return oracle::toAnswers(oracle::expected().scenario(QString::fromUtf8(scenario)).answers);
}

struct Shown {
    QString scoreLine;
    QString verdict;
    int bar = -1;
    bool fitsInWindow = false;
};

// Presents an evaluation and closes the window with its Close button once it is up.
Shown present(TVerdictForm& form, const risk::Answers& answers, int* result = nullptr)
{
    Shown shown;
    ModalDriver driver([&](QWidget* modal) {
        const ResultFormControls controls(*modal);
        shown.scoreLine = controls.scoreLine->text();
        shown.verdict = controls.verdict->text();
        shown.bar = controls.bar->value();
        shown.fitsInWindow = modal->rect().contains(controls.scoreLine->geometry()) &&
                             modal->rect().contains(controls.verdict->geometry());
        controls.close->click();
        return true;
    });
    form.present(risk::evaluate(answers));
    if (result)
        *result = form.result();
    return shown;
}

// What a question's row should say of its answer.
QString answerText(std::size_t question, int answer)
{
    const oracle::Question& asked = oracle::expected().questions.at(qsizetype(question));
    if (answer < 0 || answer >= asked.options.size()) {
        return asked.unansweredPoints == 1 ? QStringLiteral("not answered: counted at 1 point")
                                           : QStringLiteral("not answered: counted at %1 points")
                                                 .arg(asked.unansweredPoints);
    }
    return asked.options.at(answer).text;
}

// The window's state while its details are closed: nothing but the buttons has moved.
struct ClosedLayout {
    bool sizeAsDeclared = false;
    bool sizeable = false;
    bool controlsAsDeclared = false;
    bool buttonsSideBySide = false;
    int leftMargin = -1;
    int rightMargin = -2;
    bool noDetailsShown = false;
};

ClosedLayout closedLayout(const TVerdictForm& form)
{
    const ResultFormControls controls(form);
    ClosedLayout seen;
    seen.sizeAsDeclared = form.size() == QSize(366, 146);
    seen.sizeable = form.minimumSize() == QSize(366, 146) && form.maximumWidth() > 366 &&
                    form.maximumHeight() > 146;
    seen.controlsAsDeclared = controls.frame->geometry() == QRect(0, 0, 366, 146) &&
                              controls.line->geometry() == QRect(10, 5, 346, 66) &&
                              controls.scoreLine->pos() == QPoint(15, 15) &&
                              controls.verdict->pos() == QPoint(15, 42) &&
                              controls.bar->geometry() == QRect(10, 75, 346, 21) &&
                              controls.close->size() == QSize(81, 31);
    const QRect close = controls.close->geometry();
    const QRect details = controls.details->geometry();
    seen.buttonsSideBySide = close.top() == 110 && details.top() == 110 && details.height() == 31 &&
                             details.width() >= 81 && details.left() == close.right() + 1 + 8;
    seen.leftMargin = close.left();
    seen.rightMargin = form.width() - 1 - details.right();
    const QWidget* panel = ResultDetailsControls::panelIn(form);
    seen.noDetailsShown = !panel || panel->isHidden();
    return seen;
}

// Opens the details of a filled window that is not shown.
ResultDetailsControls openDetails(TVerdictForm& form)
{
    ResultFormControls(form).details->click();
    return ResultDetailsControls(form);
}

// What happened to the window before it is looked at.
enum class Before { AllAnswered, NothingAnswered, DetailsOpenedAndClosed };

QString accessibleText(QObject* object, QAccessible::Text text)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(text) : QString();
}

} // namespace

Q_DECLARE_METATYPE(Before)

class TestResultForm : public QObject {
    Q_OBJECT

private Q_SLOTS:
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
    void shouldTabFromCloseToDetailsToTheExtension();
    void shouldReadTheRowsToAScreenReader();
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
    const Shown shown = present(form, answers);

    QCOMPARE(shown.scoreLine, scoreLine);
    QCOMPARE(shown.verdict, verdict);
    QCOMPARE(shown.bar, bar);
    QVERIFY(shown.fitsInWindow);
    QVERIFY(!form.isVisible());
}

void TestResultForm::shouldReplaceEverythingOnTheNextEvaluation()
{
    TVerdictForm form;
    const oracle::Scenario& lowest = oracle::expected().scenario("lowest answers");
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
    QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                       Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(form.maximumSize().width() > form.minimumSize().width());
}

void TestResultForm::shouldCopyScoreLineAndVerdict()
{
    TVerdictForm form;
    QString copied;
    ModalDriver driver([&copied](QWidget* modal) {
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(modal, Qt::Key_C, Qt::ControlModifier);
        copied = QGuiApplication::clipboard()->text();
        modal->close();
        return true;
    });
    const oracle::Scenario& expected = oracle::expected().scenario("nothing answered");
    form.present(risk::evaluate(oracle::toAnswers(expected.answers)));

    QCOMPARE(copied, expected.scoreLine + QLatin1Char('\n') + expected.verdict);
}

void TestResultForm::shouldKeepTheDeclaredPlacesWhileTheDetailsAreClosed_data()
{
    QTest::addColumn<Before>("before");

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
    if (before == Before::NothingAnswered || before == Before::DetailsOpenedAndClosed)
        form.fill(risk::evaluate({_, _, _, _, _, _, _, _, _}));
    if (before == Before::DetailsOpenedAndClosed) {
        openDetails(form);
        ResultFormControls(form).details->click();
    }
    const ClosedLayout seen = closedLayout(form);

    QVERIFY(seen.sizeAsDeclared);
    QVERIFY(seen.sizeable);
    QVERIFY(seen.controlsAsDeclared);
    QVERIFY(seen.buttonsSideBySide);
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
    QVERIFY(form.width() >= 366);
    QCOMPARE(details.panel->y(), 146);
    QCOMPARE(form.height(), 146 + details.panel->height());
    QVERIFY(form.rect().contains(details.panel->geometry()));
    QVERIFY(details.panel->rect().contains(details.table->geometry()));
    QVERIFY(details.panel->rect().contains(details.print->geometry()));
    // Open, the window takes the size of what it shows; the frame, line and bar span it.
    QCOMPARE(form.minimumSize(), form.size());
    QCOMPARE(form.maximumSize(), form.size());
    QCOMPARE(controls.frame->geometry(), form.rect());
    QCOMPARE(controls.line->geometry(), QRect(10, 5, form.width() - 20, 66));
    QCOMPARE(controls.bar->geometry(), QRect(10, 75, form.width() - 20, 21));
    QVERIFY(qAbs(controls.close->x() - (form.width() - 1 - controls.details->geometry().right())) <=
            1);
}

void TestResultForm::shouldBuildTheDetailsOnlyWhenFirstOpened()
{
    TVerdictForm form;
    form.fill(risk::evaluate({_, _, _, _, _, _, _, _, _}));
    QVERIFY(!ResultDetailsControls::panelIn(form));

    openDetails(form);
    QVERIFY(ResultDetailsControls::panelIn(form));
}

void TestResultForm::shouldOpenWithTheDetailsClosed()
{
    TVerdictForm form;
    ModalDriver opener([](QWidget* modal) {
        ResultFormControls(*modal).details->click();
        modal->close();
        return true;
    });
    form.present(risk::evaluate({_, _, _, _, _, _, _, _, _}));
    QVERIFY(!ResultDetailsControls(form).panel->isHidden());

    bool checked = true;
    ClosedLayout seen;
    ModalDriver reader([&](QWidget* modal) {
        checked = ResultFormControls(*modal).details->isChecked();
        seen = closedLayout(form);
        modal->close();
        return true;
    });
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

    QTest::newRow("every question answered")
        << risk::Answers{3, 1, 0, 2, 0, 1, 2, 2, 1} << "&Details";
    QTest::newRow("two skipped") << risk::Answers{3, 1, 0, 2, 0, 1, _, 2, _}
                                 << "&Details (2 unanswered)";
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
    const ResultFormControls controls(form);
    form.fill(risk::evaluate({3, 1, 0, 2, 0, 1, _, 2, _}));
    const int noted = controls.details->width();

    form.fill(risk::evaluate({3, 1, 0, 2, 0, 1, 2, 2, 1}));

    QCOMPARE(controls.details->text(), "&Details");
    QVERIFY(controls.details->width() < noted);
    const ClosedLayout seen = closedLayout(form);
    QVERIFY(seen.buttonsSideBySide);
    QVERIFY(qAbs(seen.leftMargin - seen.rightMargin) <= 1);
}

void TestResultForm::shouldShowWhereThePointsComeFrom_data()
{
    QTest::addColumn<risk::Answers>("answers");
    QTest::addColumn<QString>("lowestScore");
    QTest::addColumn<QString>("lowestVerdict");
    QTest::addColumn<int>("savings");

    for (const char* name :
         {"nothing answered", "tobacco and work and sport skipped", "lowest answers"}) {
        const oracle::Scenario& scenario = oracle::expected().scenario(QString::fromUtf8(name));
        QTest::newRow(name) << oracle::toAnswers(scenario.answers)
                            << QStringLiteral(
                                   "Lowest score within reach by changing only those six answers: "
                                   "%1 / %2 points")
                                   .arg(scenario.lowestReachableScore)
                                   .arg(oracle::expected().maximumScore)
                            << QStringLiteral("At that score: ") + scenario.lowestReachableVerdict
                            << int(scenario.savings.size());
    }
}

void TestResultForm::shouldShowWhereThePointsComeFrom()
{
    QFETCH(risk::Answers, answers);
    QFETCH(QString, lowestScore);
    QFETCH(QString, lowestVerdict);
    QFETCH(int, savings);

    TVerdictForm form;
    const risk::Evaluation evaluation = risk::evaluate(answers);
    form.fill(evaluation);
    const ResultDetailsControls details = openDetails(form);
    form.show();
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
        const int row = static_cast<int>(i);
        const auto question = qsizetype(i);
        QCOMPARE(table->item(row, 0)->text(), questions.at(question).label);
        QCOMPARE(table->item(row, 1)->text(), answerText(i, answers[i]));
        QCOMPARE(table->item(row, 2)->text(),
                 QString::number(oracle::pointsFor(question, answers[i])));
        QCOMPARE(table->item(row, 3)->text(), QString::number(oracle::mostPointsOf(question)));
        // Every row is shown whole, with no scrolling.
        for (int column : {0, 3}) {
            const QRect cell = table->visualRect(table->model()->index(row, column));
            QVERIFY(table->viewport()->rect().contains(cell));
        }
    }
    const qsizetype fixedCount = oracle::expected().fixedFactorCount;
    const qsizetype questionCount = oracle::expected().questions.size();
    int fixed = 0;
    int modifiable = 0;
    for (qsizetype question = 0; question < questionCount; ++question)
        (question < fixedCount ? fixed : modifiable) +=
            oracle::pointsFor(question, answers[std::size_t(question)]);
    QCOMPARE(details.fixedSubtotal->text(),
             QStringLiteral("What cannot be changed (the first three questions): %1 of %2 points")
                 .arg(fixed)
                 .arg(oracle::mostPointsOf(0, fixedCount)));
    QCOMPARE(details.modifiableSubtotal->text(),
             QStringLiteral("What you and your doctor can act on (the other six): %1 of %2 points")
                 .arg(modifiable)
                 .arg(oracle::mostPointsOf(fixedCount, questionCount)));
    QCOMPARE(details.lowestScore->text(), lowestScore);
    QCOMPARE(details.lowestVerdict->text(), lowestVerdict);
    QCOMPARE(details.savings->isHidden(), savings == 0);
    QCOMPARE(details.savings->text().isEmpty() ? 0 : details.savings->text().count('\n') + 1,
             savings);
}

void TestResultForm::shouldCopyTheBreakdownWhileTheDetailsAreOpen_data()
{
    QTest::addColumn<QString>("focus");

    QTest::newRow("from the Details button") << "Details";
    QTest::newRow("from the table") << "BreakdownTable";
}

void TestResultForm::shouldCopyTheBreakdownWhileTheDetailsAreOpen()
{
    QFETCH(QString, focus);

    TVerdictForm form;
    QString copied;
    QStringList shown;
    ModalDriver driver([&](QWidget* modal) {
        const ResultDetailsControls details = openDetails(*static_cast<TVerdictForm*>(modal));
        for (int row = 0; row < details.table->rowCount(); ++row)
            shown.append(details.table->verticalHeaderItem(row)->text());
        shown << details.fixedSubtotal->text() << details.modifiableSubtotal->text()
              << details.lowestScore->text() << details.lowestVerdict->text()
              << details.savingsHeading->text();
        auto* focused = modal->findChild<QWidget*>(focus);
        focused->setFocus();
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(focused, Qt::Key_C, Qt::ControlModifier);
        copied = QGuiApplication::clipboard()->text();
        modal->close();
        return true;
    });
    form.present(risk::evaluate({3, 1, 0, 2, 0, 1, _, 2, _}));

    QVERIFY2(copied.startsWith("You have scored 28 / 63 points\n"
                               "should pay attention to you. The risks are rather clear.\n\n"),
             qPrintable(copied));
    qsizetype from = 0;
    for (const QString& line : shown) {
        const qsizetype at = copied.indexOf(line, from);
        QVERIFY2(at > from, qPrintable(line));
        from = at + line.size();
    }
    QVERIFY(copied.contains("- Food & fat content: \"mode practically without butter neither oil "
                            "neither eggs\" would save 6 points"));
}

void TestResultForm::shouldTabFromCloseToDetailsToTheExtension()
{
    TVerdictForm form;
    QStringList order;
    ModalDriver driver([&order](QWidget* modal) {
        openDetails(*static_cast<TVerdictForm*>(modal));
        ResultFormControls(*modal).close->setFocus();
        for (int step = 0; step < 5; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order.append(QApplication::focusWidget()->objectName());
        }
        modal->close();
        return true;
    });
    form.present(risk::evaluate({_, _, _, _, _, _, _, _, _}));

    QCOMPARE(order, (QStringList{"Details", "BreakdownTable", "SaveAsPdf", "Print", "BitBtn1"}));
}

void TestResultForm::shouldReadTheRowsToAScreenReader()
{
    TVerdictForm form;
    const risk::Answers answers{3, 1, 0, 2, 0, 1, _, 2, _};
    const risk::Evaluation evaluation = risk::evaluate(answers);
    form.fill(evaluation);
    const ResultDetailsControls details = openDetails(form);

    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(details.table);
    QVERIFY(table && table->tableInterface());
    QCOMPARE(table->role(), QAccessible::Table);
    QVERIFY(!table->text(QAccessible::Name).isEmpty());
    QAccessibleTableInterface* cells = table->tableInterface();
    QCOMPARE(cells->rowCount(), 9);
    QStringList headings;
    for (int column = 0; column < cells->columnCount(); ++column)
        headings.append(cells->columnDescription(column));
    QCOMPARE(headings, (QStringList{"Question", "Answer", "Points", "At most"}));

    const auto& questions = oracle::expected().questions;
    for (std::size_t i = 0; i < risk::QuestionCount; ++i) {
        const int row = static_cast<int>(i);
        const auto question = qsizetype(i);
        const QString said = cells->rowDescription(row);
        QVERIFY2(said.startsWith(questions.at(question).label + ": " + answerText(i, answers[i])),
                 qPrintable(said));
        QVERIFY2(said.endsWith(QStringLiteral("Points: %1 of %2.")
                                   .arg(oracle::pointsFor(question, answers[i]))
                                   .arg(oracle::mostPointsOf(question))),
                 qPrintable(said));
        QCOMPARE(cells->cellAt(row, 1)->text(QAccessible::Name), answerText(i, answers[i]));
    }
    QCOMPARE(cells->rowDescription(4), "Tobacco: not smoker. Points: 0 of 10.");
}

void TestResultForm::shouldTellAScreenReaderWhatTheScoreBarShows_data()
{
    QTest::addColumn<risk::Answers>("answers");
    QTest::addColumn<QString>("description");

    for (const char* name : {"nothing answered", "lowest answers", "a middle profile"}) {
        const oracle::Scenario& scenario = oracle::expected().scenario(QString::fromUtf8(name));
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
    form.fill(risk::evaluate(answers));
    const ResultFormControls controls(form);

    QCOMPARE(accessibleText(controls.bar, QAccessible::Name), "Score");
    QCOMPARE(accessibleText(controls.bar, QAccessible::Description), description);
}

QTEST_MAIN(TestResultForm)
#include "tst_resultform.moc"
