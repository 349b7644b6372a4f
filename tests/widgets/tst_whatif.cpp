// The trial of other answers in the result window's details, and the scale of the verdict bands
// it marks: what the details say of a trial comes from the oracle, never from the code that
// scores it.

#include "ContrastMeasure.h"
#include "DarkPalette.h"
#include "DetailsText.h"
#include "ModalDriver.h"
#include "Oracle.h"
#include "ResultFormControls.h"
#include "TextFit.h"
#include "forms/ResultUnit.h"
#include "report/ScoreScale.h"
#include "report/TrialText.h"
#include "risk/Evaluation.h"
#include "translations/Language.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QStyle>
#include <QTest>
#include <QTranslator>

namespace {

using detailstext::bandOf;
using detailstext::bandRange;
using detailstext::placeLine;

const oracle::Scenario& scenarioNamed(const QString& name)
{
    return oracle::expected().scenario(name);
}

// Named by a literal: a reference bound to the result of a call given a temporary QString is
// taken for a dangling one by GCC 14.
const oracle::Scenario& scenarioNamed(const char* name)
{
    return scenarioNamed(QString::fromUtf8(name));
}

qsizetype fixedCount()
{
    return oracle::expected().fixedFactorCount;
}

// The text a trial list shows for an answer.
QString answerShown(qsizetype question, int answer)
{
    if (answer < 0)
        return QStringLiteral("not answered");
    return oracle::expected().questions.at(question).options.at(answer).textWithUnits;
}

// What each trial list shows: the answers of a scenario, as they count.
QStringList answersShown(const oracle::Scenario& scenario)
{
    QStringList shown;
    for (qsizetype question = fixedCount(); question < scenario.counted.size(); ++question)
        shown.append(answerShown(question, scenario.counted.at(question)));
    return shown;
}

QStringList shownIn(const ResultDetailsControls& details)
{
    QStringList shown;
    for (const QComboBox* list : details.trialLists)
        shown.append(list->currentText());
    return shown;
}

QString trialLine(const oracle::Scenario& trial, int ownScore)
{
    const int band = bandOf(trial.totalScore);
    return QStringLiteral("Trial: %1 / %2 points (your answers: %3), band %4 of %5 (%6): %7")
        .arg(trial.totalScore)
        .arg(oracle::expected().maximumScore)
        .arg(ownScore)
        .arg(band + 1)
        .arg(oracle::expected().verdicts.size())
        .arg(bandRange(band), trial.verdict);
}

QString accessibleText(QObject* object, QAccessible::Text text)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(text) : QString();
}

// Chooses in every trial list the answer of another scenario that shares the fixed factors;
// false where a list has no such entry.
bool chooseTrial(const ResultDetailsControls& details, const oracle::Scenario& own,
                 const oracle::Scenario& trial)
{
    for (qsizetype question = 0; question < fixedCount(); ++question) {
        if (own.counted.at(question) != trial.counted.at(question))
            return false;
    }
    for (qsizetype question = fixedCount(); question < own.counted.size(); ++question) {
        const int answer = trial.counted.at(question);
        const bool open = own.counted.at(question) < 0;
        QComboBox* list = details.trialLists.at(question - fixedCount());
        // A list begins with "not answered" only where its question is unanswered.
        const int row = open ? answer + 1 : answer;
        if (row < 0 || row >= list->count())
            return false;
        list->setCurrentIndex(row);
    }
    return true;
}

// What the details show of the user's own answers, which a trial must leave as it is.
struct OwnAnswers {
    QString scoreLine;
    QString verdict;
    QStringList rows;
    QString lowestScore;
    QString scorePlace;
    int scaleScore = -1;
    QString copied;

    bool operator==(const OwnAnswers&) const = default;
};

OwnAnswers ownAnswersIn(TVerdictForm& form)
{
    const ResultFormControls controls(form);
    const ResultDetailsControls details(form);
    OwnAnswers seen{
        controls.scoreLine->text(), controls.verdict->text(), {}, details.lowestScore->text(),
        details.scorePlace->text(), details.scale->score(),   {}};
    for (int row = 0; row < details.table->rowCount(); ++row)
        seen.rows.append(details.table->verticalHeaderItem(row)->text());
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&form, Qt::Key_C, Qt::ControlModifier);
    seen.copied = QGuiApplication::clipboard()->text();
    return seen;
}

ResultDetailsControls openDetails(TVerdictForm& form)
{
    ResultFormControls(form).details->click();
    return ResultDetailsControls(form);
}

// Shown and active, as the copy shortcut needs.
bool showActive(TVerdictForm& form)
{
    form.show();
    form.activateWindow();
    return QTest::qWaitForWindowActive(&form);
}

// No trial: the lists show the answers, the trial line and the trial marker are gone.
struct NoTrial {
    QStringList lists;
    bool lineHidden = false;
    bool markerGone = false;
    bool backHidden = false;
    QString scaleDescription;
};

NoTrial noTrialIn(const ResultDetailsControls& details)
{
    return {shownIn(details), details.trialLine->isHidden(), !details.scale->trialScore(),
            details.backToMyAnswers->isHidden(),
            accessibleText(details.scale, QAccessible::Description)};
}

void addTrialRows()
{
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("trial");

    QTest::newRow("across the foot of the real band") << "the top of the weak band"
                                                      << "the foot of the real band";
    QTest::newRow("two answers, across two bands") << "the foot of the real band"
                                                   << "the foot of the clear band";
    QTest::newRow("across the foot of the great band")
        << "the longest verdict, at the top of its band"
        << "the foot of the great band";
    QTest::newRow("across the foot of the very great band") << "the top of the great band"
                                                            << "the foot of the very great band";
    QTest::newRow("within the lowest band") << "first option everywhere"
                                            << "lowest answers";
    // Lower: the list of an unanswered question begins with "not answered".
    QTest::newRow("an answer to a question left open") << "six answered, the last three left open"
                                                       << "food and work and sport left open";
    QTest::newRow("an answer where the index named no option") << "an index that names no option"
                                                               << "lowest answers";
}

} // namespace

class TestWhatIf : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void shouldShowTheTrialOfOtherAnswers_data();
    void shouldShowTheTrialOfOtherAnswers();
    void shouldEndTheTrialWhenEveryListIsBackAtTheAnswer();
    void shouldStartWithoutATrialOnANewEvaluation_data();
    void shouldStartWithoutATrialOnANewEvaluation();
    void shouldTryAndGoBackFromTheKeyboard();
    void shouldSayWhereAScoreLies_data();
    void shouldSayWhereAScoreLies();
    void shouldShowTheScoreInContextReadablyAndWhole_data();
    void shouldShowTheScoreInContextReadablyAndWhole();

private:
    QPalette m_palette;
};

void TestWhatIf::initTestCase()
{
    m_palette = QApplication::palette();
}

// A test that changes the theme or the language leaves the next one the program's own.
void TestWhatIf::cleanup()
{
    QApplication::setPalette(m_palette);
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>())
        QCoreApplication::removeTranslator(translator);
}

void TestWhatIf::shouldShowTheTrialOfOtherAnswers_data()
{
    addTrialRows();
}

void TestWhatIf::shouldShowTheTrialOfOtherAnswers()
{
    QFETCH(QString, own);
    QFETCH(QString, trial);
    const oracle::Scenario& ownScenario = scenarioNamed(own);
    const oracle::Scenario& trialScenario = scenarioNamed(trial);

    TVerdictForm form;
    form.fill(risk::evaluate(oracle::toAnswers(ownScenario.answers)));
    const ResultDetailsControls details = openDetails(form);
    QVERIFY(showActive(form));
    const OwnAnswers before = ownAnswersIn(form);
    QCOMPARE(noTrialIn(details).lists, answersShown(ownScenario));

    QVERIFY(before.copied.startsWith(ownScenario.scoreLine));
    QVERIFY(chooseTrial(details, ownScenario, trialScenario));

    QVERIFY(!details.trialLine->isHidden());
    QCOMPARE(details.trialLine->text(), trialLine(trialScenario, ownScenario.totalScore));
    QCOMPARE(details.scale->trialScore(), std::optional<int>(trialScenario.totalScore));
    QCOMPARE(accessibleText(details.scale, QAccessible::Name), "Score scale");
    QCOMPARE(accessibleText(details.scale, QAccessible::Description),
             placeLine(ownScenario.totalScore) + " Trial: " + placeLine(trialScenario.totalScore));
    QVERIFY(!details.backToMyAnswers->isHidden());
    QCOMPARE(shownIn(details), answersShown(trialScenario));
    // The evaluation the window shows is the user's own.
    QCOMPARE(ownAnswersIn(form), before);

    details.backToMyAnswers->click();

    const NoTrial back = noTrialIn(details);
    QCOMPARE(back.lists, answersShown(ownScenario));
    QVERIFY(back.lineHidden);
    QVERIFY(back.markerGone);
    QVERIFY(back.backHidden);
    QCOMPARE(back.scaleDescription, placeLine(ownScenario.totalScore));
    QCOMPARE(ownAnswersIn(form), before);
}

void TestWhatIf::shouldEndTheTrialWhenEveryListIsBackAtTheAnswer()
{
    const oracle::Scenario& own = scenarioNamed("the foot of the real band");
    TVerdictForm form;
    form.fill(risk::evaluate(oracle::toAnswers(own.answers)));
    const ResultDetailsControls details = openDetails(form);
    QVERIFY(chooseTrial(details, own, scenarioNamed("the foot of the clear band")));
    QVERIFY(!details.trialLine->isHidden());

    // One of the two answers back: still a trial.
    QVERIFY(chooseTrial(details, own, scenarioNamed("the top of the real band")));
    QCOMPARE(details.trialLine->text(),
             trialLine(scenarioNamed("the top of the real band"), own.totalScore));
    QVERIFY(chooseTrial(details, own, own));

    const NoTrial back = noTrialIn(details);
    QCOMPARE(back.lists, answersShown(own));
    QVERIFY(back.lineHidden);
    QVERIFY(back.markerGone);
    QVERIFY(back.backHidden);
}

void TestWhatIf::shouldStartWithoutATrialOnANewEvaluation_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("trial");
    QTest::addColumn<QString>("next");

    // "not answered" comes and goes with the unanswered questions of each evaluation.
    QTest::newRow("to one with questions left open") << "the top of the weak band"
                                                     << "the foot of the real band"
                                                     << "food and work and sport left open";
    QTest::newRow("from one with questions left open") << "six answered, the last three left open"
                                                       << "food and work and sport left open"
                                                       << "a middle profile";
}

void TestWhatIf::shouldStartWithoutATrialOnANewEvaluation()
{
    QFETCH(QString, first);
    QFETCH(QString, trial);
    QFETCH(QString, next);
    const oracle::Scenario& nextScenario = scenarioNamed(next);

    TVerdictForm form;
    form.fill(risk::evaluate(oracle::toAnswers(scenarioNamed(first).answers)));
    const ResultDetailsControls details = openDetails(form);
    QVERIFY(chooseTrial(details, scenarioNamed(first), scenarioNamed(trial)));
    QVERIFY(!details.trialLine->isHidden());

    form.fill(risk::evaluate(oracle::toAnswers(nextScenario.answers)));

    const NoTrial fresh = noTrialIn(details);
    QCOMPARE(fresh.lists, answersShown(nextScenario));
    QVERIFY(fresh.lineHidden);
    QVERIFY(fresh.markerGone);
    QVERIFY(fresh.backHidden);
    QCOMPARE(fresh.scaleDescription, placeLine(nextScenario.totalScore));
    QCOMPARE(details.scale->score(), nextScenario.totalScore);
    for (qsizetype question = fixedCount(); question < nextScenario.counted.size(); ++question) {
        const QComboBox* list = details.trialLists.at(question - fixedCount());
        const qsizetype options = oracle::expected().questions.at(question).options.size();
        QCOMPARE(list->count(), options + (nextScenario.counted.at(question) < 0 ? 1 : 0));
    }
}

void TestWhatIf::shouldTryAndGoBackFromTheKeyboard()
{
    const oracle::Scenario& own = scenarioNamed("six answered, the last three left open");
    const oracle::Scenario& trial = scenarioNamed("food and work and sport left open");
    TVerdictForm form;
    QString tried;
    bool openAfterReturn = false;
    QString focusAfterBack;
    NoTrial back;
    ModalDriver driver([&](QWidget* modal) {
        const ResultDetailsControls details = openDetails(form);
        // The weight, unanswered: "not answered", then its answers.
        QComboBox* weight = details.trialLists.at(4);
        weight->setFocus(Qt::TabFocusReason);
        for (int step = 0; step <= trial.counted.at(fixedCount() + 4); ++step)
            QTest::keyClick(weight, Qt::Key_Down);
        tried = details.trialLine->isHidden() ? QString() : details.trialLine->text();
        QTest::keyClick(weight, Qt::Key_Return);
        details.backToMyAnswers->setFocus(Qt::TabFocusReason);
        QTest::keyClick(details.backToMyAnswers, Qt::Key_Return);
        openAfterReturn = form.isVisible();
        back = noTrialIn(details);
        if (QApplication::focusWidget())
            focusAfterBack = QApplication::focusWidget()->objectName();
        modal->close();
        return true;
    });
    form.present(risk::evaluate(oracle::toAnswers(own.answers)));

    QCOMPARE(tried, trialLine(trial, own.totalScore));
    // Return on a list or on the button leaves the window open; the button takes it.
    QVERIFY(openAfterReturn);
    QCOMPARE(back.lists, answersShown(own));
    QVERIFY(back.lineHidden);
    QVERIFY(back.backHidden);
    // Gone with the trial, the button hands the focus to the first list.
    QCOMPARE(focusAfterBack, "WhatIfTA");
}

void TestWhatIf::shouldSayWhereAScoreLies_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("band");
    QTest::addColumn<QString>("range");

    // Both edges of every band.
    for (qsizetype band = 0; band < oracle::expected().verdicts.size(); ++band) {
        const oracle::Verdict& verdict = oracle::expected().verdicts.at(band);
        for (int score : {verdict.lowest, verdict.highest}) {
            QTest::newRow(qPrintable(QString::number(score)))
                << score << int(band + 1)
                << QStringLiteral("%1 to %2").arg(verdict.lowest).arg(verdict.highest);
        }
    }
}

void TestWhatIf::shouldSayWhereAScoreLies()
{
    QFETCH(int, score);
    QFETCH(int, band);
    QFETCH(QString, range);

    const QString place = QStringLiteral("%1 lies in band %2 of %3 (%4).")
                              .arg(score)
                              .arg(band)
                              .arg(oracle::expected().verdicts.size())
                              .arg(range);
    QCOMPARE(ScoreScale::placeOf(score), place);
    QCOMPARE(TrialText::place(score), "Trial: " + place);
    QCOMPARE(risk::bandOf(score), band - 1);
}

void TestWhatIf::shouldShowTheScoreInContextReadablyAndWhole_data()
{
    QTest::addColumn<QPalette>("theme");
    QTest::addColumn<QString>("language");
    const QPalette light = QApplication::style()->standardPalette();
    QTest::newRow("light") << light << "en";
    QTest::newRow("dark") << darkPalette() << "en";
    QTest::newRow("Breeze Dark") << breezeDarkPalette() << "en";
    // The questions and the answers in the lists are longer there.
    QTest::newRow("light, French") << light << "fr";
    QTest::newRow("light, German") << light << "de";
}

// The page of the score in context, with a trial on it: every text fits its box and stands out
// from what it is drawn on, the drawn scale included.
void TestWhatIf::shouldShowTheScoreInContextReadablyAndWhole()
{
    QFETCH(QPalette, theme);
    QFETCH(QString, language);
    QApplication::setPalette(theme);
    installTranslations({language});
    const oracle::Scenario& own = scenarioNamed("six answered, the last three left open");

    TVerdictForm form;
    form.fill(risk::evaluate(oracle::toAnswers(own.answers)));
    const ResultDetailsControls details = openDetails(form);
    details.tabs->setCurrentIndex(1);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Its line takes one more line of text than the room kept for it, and gets it.
    const int before = details.trialLine->height();
    QVERIFY(chooseTrial(details, own, scenarioNamed("food and work and sport left open")));
    QVERIFY(details.trialLine->height() > before);

    const QStringList overflowing = textfit::overflowing(&form);
    QStringList unreadable;
    int read = 0;
    const QImage shown = form.grab().toImage();
    for (QWidget* widget : details.tabs->currentWidget()->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&form))
            continue;
        QMargins inside;
        if (auto* list = qobject_cast<QComboBox*>(widget)) {
            const int arrow = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
            inside = QMargins(3, 3, arrow, 3);
        } else if (qobject_cast<QPushButton*>(widget)) {
            inside = QMargins(3, 3, 3, 3);
        } else if (!qobject_cast<QLabel*>(widget) && widget != details.scale) {
            continue;
        }
        const QRect area(widget->mapTo(&form, QPoint(0, 0)), widget->size());
        const Patch patch = measure(shown.copy(area.marginsRemoved(inside)));
        ++read;
        if (patch.contrast() < 4.5)
            unreadable.append(
                QStringLiteral("%1: %2 on %3")
                    .arg(widget->objectName(), patch.ink.name(), patch.background.name()));
    }

    QCOMPARE(overflowing, QStringList());
    // The headings, the scale, what the score is not, six lists and their questions, the trial
    // line and its button.
    QVERIFY(read >= 19);
    QCOMPARE(unreadable, QStringList());
}

QTEST_MAIN(TestWhatIf)
#include "tst_whatif.moc"
