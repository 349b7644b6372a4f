#include "LorentzFormControls.h"
#include "MainFormControls.h"
#include "ModalDriver.h"
#include "PdfText.h"
#include "ResultFormControls.h"
#include "app/WindowSet.h"
#include "forms/LorentzUnit.h"
#include "forms/MainUnit.h"
#include "forms/ResultUnit.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every question answered, the weight "more than 32 kg above" included.
const QList<int> EveryAnswer{3, 2, 1, 3, 2, 1, 2, 4, 1};
const QString FirstName = QStringLiteral("Ada Lovelace");

// The program's windows, with the controls a reset concerns at hand.
struct Windows {
    WindowSet set{WindowSet::Splash::Skipped};
    const FormRefs& forms = set.forms();
    MainFormControls questionnaire{*forms.MainForm};
    LorentzFormControls weight{*forms.LorentzForm};

    void answer(const QList<int>& answers) const
    {
        for (qsizetype i = 0; i < answers.size(); ++i)
            questionnaire.lists[std::size_t(i)]->setCurrentIndex(answers[i]);
    }

    // The ideal weight of a woman of 172 cm and a current weight, with the extension open.
    void workOutTheWeight() const
    {
        weight.gender->setCurrentIndex(1);
        weight.height->setText(QStringLiteral("172"));
        forms.LorentzForm->BitBtn2Click();
        weight.more->setChecked(true);
        LorentzDetailsControls(*forms.LorentzForm).currentWeight->setText(QStringLiteral("88.4"));
    }
};

// What one showing of the result window met.
struct Showing {
    QString nameShown; // the name field, as the details opened
    bool saved = false;
};

// Presses "What is the risk ?", opens the details, types the name (unless null), saves the report
// to the path (unless empty), tries another answer to the first question the user can act on
// when asked to, and closes the window.
Showing calculate(const Windows& windows, const QString& name, const QString& path,
                  bool startATrial = false)
{
    Showing showing;
    bool pressed = false;
    ModalDriver driver([&](QWidget* modal) {
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
            static_cast<QDialog*>(dialog)->accept();
            showing.saved = true;
            return false;
        }
        if (modal != windows.forms.VerdictForm)
            return false;
        if (!pressed) {
            pressed = true;
            ResultFormControls(*modal).details->click();
            const ResultDetailsControls details(*modal);
            showing.nameShown = details.nameOnReport->text();
            if (!name.isNull())
                details.nameOnReport->setText(name);
            if (startATrial)
                details.trialLists.constFirst()->setCurrentIndex(0);
            if (!path.isEmpty()) {
                // Queued: the dialog's own loop must not run inside this call.
                QMetaObject::invokeMethod(details.saveAsPdf, &QPushButton::click,
                                          Qt::QueuedConnection);
                return false;
            }
        }
        modal->close();
        return true;
    });
    windows.questionnaire.calculate->click();
    return showing;
}

// A person has filled everything in, worked the weight out, typed a name, saved a report and
// tried another answer; then Reset fields.
void useAndReset(const Windows& windows, const QString& path)
{
    windows.answer(EveryAnswer);
    windows.workOutTheWeight();
    calculate(windows, FirstName, path, true);
    windows.questionnaire.reset->trigger();
}

// What a reset must not let through to the next person.
enum class Kept { NameOnReport, CurrentWeight, WeightLines, WeightFigures, Trial };

} // namespace

Q_DECLARE_METATYPE(Kept)

class TestReset : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldPutNothingOfTheLastPersonOnTheNextReport();
    void shouldForgetWhatWasTypedOrWorkedOutForTheLastPerson_data();
    void shouldForgetWhatWasTypedOrWorkedOutForTheLastPerson();
    void shouldKeepTheIdealWeightWindowsOwnValues();
    void shouldReportWeightFiguresOnceTheIdealWeightIsCalculatedAgain();
    void shouldForgetTheFiguresOfAWindowWhoseExtensionWasNeverOpened();
};

void TestReset::shouldPutNothingOfTheLastPersonOnTheNextReport()
{
    QTemporaryDir folder;
    const QString first = folder.filePath(QStringLiteral("first.pdf"));
    const QString second = folder.filePath(QStringLiteral("second.pdf"));
    Windows windows;
    windows.answer(EveryAnswer);
    windows.workOutTheWeight();
    QVERIFY(calculate(windows, FirstName, first).saved);

    windows.questionnaire.reset->trigger();
    windows.answer({1, 0});
    const Showing next = calculate(windows, QString(), second);

    QVERIFY(next.saved);
    QCOMPARE(next.nameShown, QString());
    // The first report carries it all, so that its absence from the second means something.
    const QString firstText = pdfText(first);
    QVERIFY2(firstText.contains(QStringLiteral("Name: Ada Lovelace")), qPrintable(firstText));
    QVERIFY2(firstText.contains(QStringLiteral("Height: 172 cm. Ideal weight by the Lorentz "
                                               "formula: 61 kg.")),
             qPrintable(firstText));
    QVERIFY2(firstText.contains(QStringLiteral("Current weight: 88.4 kg.")), qPrintable(firstText));
    const QString secondText = pdfText(second);
    QVERIFY2(!secondText.isEmpty(), qPrintable(second));
    for (const QString& lastPersons :
         {FirstName, QStringLiteral("Name:"), QStringLiteral("Lorentz"), QStringLiteral("172 cm"),
          QStringLiteral("88.4"), QStringLiteral("Body mass index"), QStringLiteral("overweight")})
        QVERIFY2(!secondText.contains(lastPersons), qPrintable(lastPersons));
    QVERIFY2(secondText.contains(QStringLiteral("Your weight ? not answered")),
             qPrintable(secondText));
}

void TestReset::shouldForgetWhatWasTypedOrWorkedOutForTheLastPerson_data()
{
    QTest::addColumn<Kept>("what");
    QTest::newRow("the name on the report") << Kept::NameOnReport;
    QTest::newRow("the current weight") << Kept::CurrentWeight;
    QTest::newRow("the lines worked out from the weight") << Kept::WeightLines;
    QTest::newRow("the weight figures for the report") << Kept::WeightFigures;
    QTest::newRow("a trial of other answers") << Kept::Trial;
}

// Each is read before the reset too: a check that found nothing there would prove nothing.
void TestReset::shouldForgetWhatWasTypedOrWorkedOutForTheLastPerson()
{
    QFETCH(Kept, what);
    Windows windows;
    windows.answer(EveryAnswer);
    windows.workOutTheWeight();
    calculate(windows, FirstName, QString(), true);
    const LorentzDetailsControls weight(*windows.forms.LorentzForm);
    const ResultDetailsControls details(*windows.forms.VerdictForm);

    const auto present = [&]() -> bool {
        switch (what) {
        case Kept::NameOnReport:
            return !details.nameOnReport->text().isEmpty();
        case Kept::CurrentWeight:
            return !weight.currentWeight->text().isEmpty();
        case Kept::WeightLines:
            for (const QLabel* line : weight.figureLines()) {
                if (!line->isHidden())
                    return true;
            }
            return !weight.healthyRange->isHidden() || weight.useAnswer->isEnabled();
        case Kept::WeightFigures:
            return windows.forms.LorentzForm->figures().has_value();
        case Kept::Trial:
            return !details.trialLine->isHidden() || !details.backToMyAnswers->isHidden() ||
                   details.trialLists.constFirst()->currentIndex() != EveryAnswer[3];
        }
        return true;
    };
    QVERIFY(present());

    windows.questionnaire.reset->trigger();

    QVERIFY(!present());
    // The window still shows the result worked out before: the extension says it is to be
    // calculated again.
    if (what == Kept::WeightLines)
        QCOMPARE(weight.message->text(),
                 "Reset fields cleared these figures: calculate your ideal weight again.");
}

void TestReset::shouldKeepTheIdealWeightWindowsOwnValues()
{
    Windows windows;
    windows.workOutTheWeight();
    const QString result = windows.weight.result->text();
    QCOMPARE(result, "61 kg");

    windows.questionnaire.reset->trigger();

    QCOMPARE(windows.weight.gender->currentIndex(), 1);
    QCOMPARE(windows.weight.height->text(), "172");
    QCOMPARE(windows.weight.result->text(), result);
    QVERIFY(windows.weight.more->isChecked());
}

void TestReset::shouldReportWeightFiguresOnceTheIdealWeightIsCalculatedAgain()
{
    QTemporaryDir folder;
    Windows windows;
    useAndReset(windows, folder.filePath(QStringLiteral("first.pdf")));
    QVERIFY(!windows.forms.LorentzForm->figures().has_value());

    windows.forms.LorentzForm->BitBtn2Click();
    const std::optional<risk::WeightFigures> figures = windows.forms.LorentzForm->figures();
    QVERIFY(figures.has_value());
    QCOMPARE(figures->heightCm, 172.0);
    QCOMPARE(figures->idealKg, 61.0);
    // The weight typed for the last person is not the next one's.
    QVERIFY(!figures->currentKg.has_value());
    const QString second = folder.filePath(QStringLiteral("second.pdf"));
    QVERIFY(calculate(windows, QString(), second).saved);
    const QString text = pdfText(second);
    QVERIFY2(text.contains(QStringLiteral("Height: 172 cm. Ideal weight by the Lorentz formula: "
                                          "61 kg.")),
             qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("Current weight")), qPrintable(text));
}

// Worked out with the extension closed, the figures still reach the report; a reset forgets them
// all the same, and the extension opened later has nothing to compare.
void TestReset::shouldForgetTheFiguresOfAWindowWhoseExtensionWasNeverOpened()
{
    Windows windows;
    windows.weight.height->setText(QStringLiteral("172"));
    windows.forms.LorentzForm->BitBtn2Click();
    QVERIFY(windows.forms.LorentzForm->figures().has_value());

    windows.questionnaire.reset->trigger();

    QVERIFY(!windows.forms.LorentzForm->figures().has_value());
    windows.weight.more->setChecked(true);
    const LorentzDetailsControls weight(*windows.forms.LorentzForm);
    QCOMPARE(weight.message->text(),
             "Reset fields cleared these figures: calculate your ideal weight again.");
    QVERIFY(weight.healthyRange->isHidden());
}

QTEST_MAIN(TestReset)
#include "tst_reset.moc"
