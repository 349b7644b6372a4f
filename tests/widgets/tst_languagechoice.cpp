/*
 * Installs translations for a list of languages and reads the resulting texts back. The first test
 * probes a single short text to see which language was chosen; the second evaluates a set of
 * answers and looks for one exact line in the summary or the plain text. Both go through
 * installTranslations, whose translators stay with the application object, so cleanup has to
 * remove them between rows.
 */
#include "report/BreakdownText.h"
#include "report/TrialText.h"
#include "risk/Evaluation.h"
#include "translations/Language.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

// Lets a set of answers be stored in a column of test data and fetched again.
Q_DECLARE_METATYPE(risk::Answers)

// The program's language is the first of the desktop's list it can use, and its counts take that
// language's plural forms.
class TestLanguageChoice : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this after each data row. Qt asks the translator installed last first and then
    // the older ones, so one left behind could still answer in the language of an earlier row.
    void cleanup()
    {
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }

    void shouldTakeTheFirstLanguageItCanUse_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("notAnswered");
        const QString english = QStringLiteral("not answered");
        const QString french = QStringLiteral("sans réponse");
        const QString german = QStringLiteral("nicht beantwortet");
        // The expected text stands for the language: "not answered" reads differently in each of
        // the three.
        QTest::newRow("German alone") << QStringList{"de"} << german;
        QTest::newRow("a name it does not know, then German") << QStringList{"xx", "de"} << german;
        // What the desktop's list is for LANGUAGE=xx:de: Qt adds the C locale it reads "xx" as.
        QTest::newRow("a name it does not know as Qt lists it, then German")
            << QStringList{"xx", "C", "de", "de-DE"} << german;
        QTest::newRow("a language it does not speak, then French")
            << QStringList{"pt-BR", "fr"} << french;
        QTest::newRow("a region of French") << QStringList{"fr-CA", "de"} << french;
        QTest::newRow("English before German") << QStringList{"en-GB", "de"} << english;
        // A "C" at the head of the list chooses English, though French follows. In the row above
        // where "C" comes after the unknown "xx", it is passed over and German is taken.
        QTest::newRow("the C locale before French") << QStringList{"C", "fr"} << english;
        QTest::newRow("nothing it can use") << QStringList{"xx", "pt"} << english;
        QTest::newRow("an empty list") << QStringList{} << english;
    }

    void shouldTakeTheFirstLanguageItCanUse()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, notAnswered);
        installTranslations(languages);
        QCOMPARE(TrialText::notAnswered(), notAnswered);
    }

    // One and two of each kind of count, in each language, as the texts of a result say them:
    // the forms come from the translations, English's included.
    void shouldSayOneAndTwoInEachLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<risk::Answers>("answers");
        QTest::addColumn<QString>("line");
        // Keeps the unanswered question visible among the digits of the rows below.
        constexpr int _ = risk::NoAnswer;
        // The lowest answers but the blood pressure's "12", one point above its lowest.
        const risk::Answers saveOne{0, 0, 0, 1, 0, 1, 0, 0, 0};
        // The fourth place is the blood pressure: answer 2 lies two points above the lowest, so
        // the line must say "2 points". The sixth place, the inhaling question, holds 1 because
        // that is its lowest answer.
        const risk::Answers saveTwo{0, 0, 0, 2, 0, 1, 0, 0, 0};
        // And tobacco's "cigar and/or pipe": two changes.
        const risk::Answers twoChanges{0, 0, 0, 1, 1, 1, 0, 0, 0};
        // Unanswered, the inhaling question counts 1 point and the food question 7.
        const risk::Answers oneOpen{0, 0, 0, 0, 0, _, 0, 0, 0};
        const risk::Answers sevenOpen{0, 0, 0, 0, 0, 1, _, 0, 0};
        const struct {
            const char* name;
            const char* language;
            risk::Answers answers;
            const char* line;
        } rows[] = {
            {"a saving of 1", "en", saveOne,
             "- Blood pressure ( systolic ): \"10 cmHg (100 mmHg)\" would save 1 point"},
            {"a saving of 2", "en", saveTwo,
             "- Blood pressure ( systolic ): \"10 cmHg (100 mmHg)\" would save 2 points"},
            {"one change", "en", saveOne, "One change of answer would lower the score."},
            {"two changes", "en", twoChanges, "2 changes of answer would lower the score."},
            {"1 unanswered", "en", oneOpen,
             "do you aspire the smoke of your cigarette or do smoke it until the end?: not "
             "answered: counted at 1 point; an answer counts at most 1 point."},
            {"7 unanswered", "en", sevenOpen,
             "Food & fat content: not answered: counted at 7 points; an answer counts at most 7 "
             "points."},
            {"a saving of 1", "fr", saveOne,
             "- Pression artérielle systolique — répondre «\u00a010 cmHg (100 mmHg)\u00a0» "
             "enlèverait 1 point"},
            {"a saving of 2", "fr", saveTwo,
             "- Pression artérielle systolique — répondre «\u00a010 cmHg (100 mmHg)\u00a0» "
             "enlèverait 2 points"},
            {"one change", "fr", saveOne, "Un changement de réponse ferait baisser le score."},
            {"two changes", "fr", twoChanges,
             "2 changements de réponse feraient baisser le score."},
            {"1 unanswered", "fr", oneOpen,
             "Inhalez-vous la fumée, ou fumez-vous la cigarette jusqu’au bout\u00a0? — sans "
             "réponse\u00a0: compté pour 1 point\u00a0; une réponse compte au plus 1 point."},
            {"7 unanswered", "fr", sevenOpen,
             "Alimentation — sans réponse\u00a0: compté pour 7 points\u00a0; une réponse compte "
             "au plus 7 points."},
            {"a saving of 1", "de", saveOne,
             "- Systolischer Blutdruck: „10 cmHg (100 mmHg)“ würde 1 Punkt sparen"},
            {"a saving of 2", "de", saveTwo,
             "- Systolischer Blutdruck: „10 cmHg (100 mmHg)“ würde 2 Punkte sparen"},
            {"one change", "de", saveOne, "Eine geänderte Antwort würde die Punktzahl senken."},
            {"two changes", "de", twoChanges, "2 geänderte Antworten würden die Punktzahl senken."},
            {"1 unanswered", "de", oneOpen,
             "Inhalieren Sie den Rauch oder rauchen Sie die Zigarette bis zum Ende?: Nicht "
             "beantwortet: mit 1 Punkt gezählt; eine Antwort zählt höchstens 1 Punkt."},
            {"7 unanswered", "de", sevenOpen,
             "Essen und Fett: Nicht beantwortet: mit 7 Punkten gezählt; eine Antwort zählt "
             "höchstens 7 Punkte."},
        };
        // The same names recur for each language, so the language goes in front to tell the rows
        // apart, as in "en, a saving of 1". The lines hold accents and typographic quotes, hence
        // fromUtf8 for them.
        for (const auto& row : rows) {
            QTest::newRow(qPrintable(
                QStringLiteral("%1, %2").arg(QLatin1String(row.language), QLatin1String(row.name))))
                << QString::fromLatin1(row.language) << row.answers << QString::fromUtf8(row.line);
        }
    }

    void shouldSayOneAndTwoInEachLanguage()
    {
        QFETCH(QString, language);
        QFETCH(risk::Answers, answers);
        QFETCH(QString, line);
        // Comes before the texts are made, because a text is translated when it is asked for and
        // not changed afterwards.
        installTranslations({language});
        const BreakdownText text(risk::evaluate(answers));
        // The expected line may stand in either text, so both are split and searched together.
        // contains compares whole lines: "would save 1 points" would not pass for "would save 1
        // point". On failure the message shows all the lines.
        const QStringList lines =
            text.summary().split(QLatin1Char('\n')) + text.plainText().split(QLatin1Char('\n'));
        QVERIFY2(lines.contains(line), qPrintable(lines.join(QLatin1Char('\n'))));
    }
};

// The texts need no window, but the translators need an application object, which this main
// provides.
QTEST_GUILESS_MAIN(TestLanguageChoice)
#include "tst_languagechoice.moc"
