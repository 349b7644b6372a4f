#include "ModalDriver.h"
#include "ResultFormControls.h"
#include "forms/ResultUnit.h"
#include "risk/Evaluation.h"

#include <QClipboard>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

Q_DECLARE_METATYPE(risk::Answers)

namespace {

constexpr int _ = risk::NoAnswer;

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

} // namespace

class TestResultForm : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldReadItsPlaceholdersBeforeTheFirstEvaluation();
    void shouldShowAnEvaluation_data();
    void shouldShowAnEvaluation();
    void shouldReplaceEverythingOnTheNextEvaluation();
    void shouldHaveNoTitleBarButtons();
    void shouldCopyScoreLineAndVerdict();
};

void TestResultForm::shouldReadItsPlaceholdersBeforeTheFirstEvaluation()
{
    TVerdictForm form;
    const ResultFormControls controls(form);
    QCOMPARE(form.windowTitle(), "Result of the test...");
    QCOMPARE(controls.scoreLine->text(), "Label1");
    QCOMPARE(controls.verdict->text(), "Label2");
    QCOMPARE(controls.bar->minimum(), 0);
    QCOMPARE(controls.bar->maximum(), 63);
}

void TestResultForm::shouldShowAnEvaluation_data()
{
    QTest::addColumn<risk::Answers>("answers");
    QTest::addColumn<QString>("scoreLine");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<int>("bar");

    QTest::newRow("63: the bar is full")
        << risk::Answers{_, _, _, _, _, _, _, _, _} << "You have scored 63 / 63 points"
        << "the risks are very great.  See your doctor." << 63;
    QTest::newRow("6: the lowest score")
        << risk::Answers{0, 0, 0, 0, 0, 1, 0, 0, 0} << "You have scored 6 / 63 points"
        << "the risks are very weak" << 6;
    QTest::newRow("31: the longest verdict")
        << risk::Answers{3, 3, 3, 2, 2, 1, 2, 2, _} << "You have scored 31 / 63 points"
        << "should pay attention to you. The risks are rather clear." << 31;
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
    present(form, {_, _, _, _, _, _, _, _, _});
    const Shown second = present(form, {0, 0, 0, 0, 0, 1, 0, 0, 0});

    QCOMPARE(second.scoreLine, "You have scored 6 / 63 points");
    QCOMPARE(second.verdict, "the risks are very weak");
    QCOMPARE(second.bar, 6);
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
    form.present(risk::evaluate({_, _, _, _, _, _, _, _, _}));

    QCOMPARE(copied, "You have scored 63 / 63 points\nthe risks are very great.  See your doctor.");
}

QTEST_MAIN(TestResultForm)
#include "tst_resultform.moc"
