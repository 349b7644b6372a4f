/*
 * Checks the program's windows in English, French and German: which texts a desktop's list of
 * languages brings up, whether each text fits its control with no focus ring over its letters, and
 * how the details button counts unanswered questions. Each test first builds a WindowsIn for its
 * languages and then works on the forms that object hands out, filling the verdict form from
 * risk::evaluate() where it needs a result. The _data() functions supply the rows, which the test
 * of the same name reads back with QFETCH by column name, so the names and types of both must
 * agree.
 */
#include "FilledWindows.h"
#include "LorentzFormControls.h"
#include "MainFormControls.h"
#include "ModalDriver.h"
#include "ResultFormControls.h"
#include "RingClearOfText.h"
#include "TextFit.h"
#include "WindowsIn.h"
#include "app/WindowSet.h"
#include "forms/LorentzUnit.h"
#include "forms/MainUnit.h"
#include "forms/ResultUnit.h"
#include "risk/Evaluation.h"
#include "shell/Application.h"
#include "translations/Language.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>

class TestLanguages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldSpeakTheDesktopsLanguage_data();
    void shouldSpeakTheDesktopsLanguage();
    void shouldFitEveryTextInItsBox_data();
    void shouldFitEveryTextInItsBox();
    void shouldCountTheUnansweredQuestions_data();
    void shouldCountTheUnansweredQuestions();
};

void TestLanguages::shouldSpeakTheDesktopsLanguage_data()
{
    // The desktop's preferences in order. The first one the program can speak wins: en-GB before
    // fr must stay English, although a French translation exists.
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("fourthOption");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("scoreLine");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("message"); // for a height of "abc"

    // The quoted height is set in isolates, U+2068 ... U+2069.
    const QString englishMessage =
        QStringLiteral(u"'\u2068abc\u2069' is not a valid floating point value.");
    QTest::newRow("English, French second")
        << QStringList{"en-GB", "fr"} << "General informations about you"
        << "man"
        << "What is the risk ?"
        << "You have scored 63 / 63 points"
        << "the risks are very great.  See your doctor." << englishMessage;
    QTest::newRow("English") << QStringList{"en"} << "General informations about you"
                             << "man"
                             << "What is the risk ?"
                             << "You have scored 63 / 63 points"
                             << "the risks are very great.  See your doctor."
                             << QStringLiteral(
                                    u"'\u2068abc\u2069' is not a valid floating point value.");
    // A region without a translation of its own falls back to its language. The comparison is
    // exact, so the no-break spaces before the colon and inside the quotation marks count as part
    // of the text.
    QTest::newRow("Canadian French")
        << QStringList{"fr-CA"} << "Informations générales sur vous"
        << "homme"
        << "Évaluer le risque" << QStringLiteral(u"Votre score\u00a0: 63 / 63 points")
        << "Les risques sont très élevés. Consultez votre médecin."
        << QStringLiteral(u"«\u00a0\u2068abc\u2069\u00a0» n\u2019est pas un "
                          u"nombre valide.");
    // Dutch is passed over, not answered with English, and de-AT then selects German.
    QTest::newRow("German, a language without translation first")
        << QStringList{"nl", "de-AT"} << "Allgemeine Angaben zu Ihrer Person"
        << "Mann"
        << "Risiko berechnen"
        << "Sie haben 63 / 63 Punkte erreicht"
        << "Das Risiko ist sehr hoch. Gehen Sie zu Ihrem Arzt."
        << QStringLiteral(u"\u201e\u2068abc\u2069\u201c ist keine gültige Zahl.");
}

void TestLanguages::shouldSpeakTheDesktopsLanguage()
{
    QFETCH(QStringList, languages);
    QFETCH(QString, question);
    QFETCH(QString, fourthOption);
    QFETCH(QString, button);
    QFETCH(QString, scoreLine);
    QFETCH(QString, verdict);
    QFETCH(QString, message);
    const WindowsIn in(languages);
    const FormRefs& forms = in.windows->forms();
    const MainFormControls questionnaire(*forms.MainForm);

    // The question's label is found through its buddy, the list it belongs to. If no label has
    // that buddy the pointer stays null, and the check after the loop ends the test before it is
    // used.
    QLabel* firstLabel = nullptr;
    for (QLabel* label : forms.MainForm->findChildren<QLabel*>()) {
        if (label->buddy() == questionnaire.lists[0])
            firstLabel = label;
    }
    QVERIFY(firstLabel);
    QCOMPARE(firstLabel->text(), question);
    QCOMPARE(questionnaire.lists[0]->itemText(3), fourthOption);
    QCOMPARE(questionnaire.calculate->text(), button);

    // Nine answers of -1 give the full 63 of 63 points, so each row expects the gravest verdict in
    // its language.
    forms.VerdictForm->fill(risk::evaluate({-1, -1, -1, -1, -1, -1, -1, -1, -1}));
    const ResultFormControls result(*forms.VerdictForm);
    QCOMPARE(result.scoreLine->text(), scoreLine);
    QCOMPARE(result.verdict->text(), verdict);

    QStringList shown;
    // The driver has to be in place before the compute button is clicked, because a modal box
    // holds up the click until its OK button is pressed. The whole list is compared below, so no
    // box at all fails as well as a wrong text.
    ModalDriver readMessages([&shown](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            shown.append(box->text());
            box->button(QMessageBox::Ok)->click();
        }
        return false;
    });
    const LorentzFormControls weight(*forms.LorentzForm);
    weight.height->setText(QStringLiteral("abc"));
    weight.compute->click();
    QCOMPARE(shown, QStringList{message});
}

void TestLanguages::shouldFitEveryTextInItsBox_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("French") << "fr";
    QTest::newRow("German") << "de";
}

void TestLanguages::shouldFitEveryTextInItsBox()
{
    QFETCH(QString, language);
    const WindowsIn in({language});

    QStringList found;
    // What does not fit, and the focus rings that cover letters.
    auto faultsOf = [&found](QWidget* window, const QString& view) {
        found += textfit::overflowing(window);
        found += ringfit::ringsOverText(window, view);
    };
    const FormRefs& forms = in.windows->forms();
    for (QWidget* window : in.windows->windows()) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QString name = window->objectName();
        faultsOf(window, name);
        if (window == forms.VerdictForm) {
            ResultFormControls(*window).details->setChecked(true);
            const ResultDetailsControls details(*window);
            for (int page = 0; page < details.tabs->count(); ++page) {
                // A tab page is visible only while it is the current one, so each is brought to
                // the front and measured in turn. The report counts pages from one: index 0 is
                // named "details page 1".
                details.tabs->setCurrentIndex(page);
                faultsOf(window, QStringLiteral("%1, details page %2").arg(name).arg(page + 1));
            }
        } else if (window == forms.LorentzForm) {
            LorentzFormControls(*window).more->click();
            // A current weight, for the lines worked out from it and the button that uses them.
            LorentzDetailsControls(*window).currentWeight->setText(QStringLiteral("85"));
            faultsOf(window, name + QStringLiteral(", More"));
        }
        window->hide();
    }

    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void TestLanguages::shouldCountTheUnansweredQuestions_data()
{
    QTest::addColumn<QString>("language");
    // One and more than one have separate rows because a translation may word them differently.
    QTest::addColumn<int>("unanswered");
    QTest::addColumn<QString>("caption");
    QTest::newRow("English, one") << "en" << 1 << "&Details (1 unanswered)";
    QTest::newRow("English, nine") << "en" << 9 << "&Details (9 unanswered)";
    QTest::newRow("French, one") << "fr" << 1 << QStringLiteral(u"&Détails (1 sans réponse)");
    QTest::newRow("French, two") << "fr" << 2 << QStringLiteral(u"&Détails (2 sans réponse)");
    QTest::newRow("German, one") << "de" << 1 << "&Details (1 unbeantwortet)";
    QTest::newRow("German, two") << "de" << 2 << "&Details (2 unbeantwortet)";
}

void TestLanguages::shouldCountTheUnansweredQuestions()
{
    QFETCH(QString, language);
    QFETCH(int, unanswered);
    QFETCH(QString, caption);
    const WindowsIn in({language});
    // The braces set each answer to zero, so a question counts as unanswered only where the loop
    // puts NoAnswer. With 2 these are answers[0] and answers[1]; a row must not ask for more than
    // there are questions.
    risk::Answers answers{};
    for (int question = 0; question < unanswered; ++question)
        answers[std::size_t(question)] = risk::NoAnswer;

    in.windows->forms().VerdictForm->fill(risk::evaluate(answers));

    QCOMPARE(ResultFormControls(*in.windows->forms().VerdictForm).details->text(), caption);
}

// The application object shows the messages.
int main(int argc, char* argv[])
{
    Application app(argc, argv);
    TestLanguages test;
    // The result is zero only when no test failed, which makes it fit as the exit code.
    return QTest::qExec(&test, argc, argv);
}
#include "tst_languages.moc"
