#include "report/BreakdownText.h"
#include "report/TrialText.h"
#include "risk/Evaluation.h"
#include "translations/Language.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

// The program's language is the first of the desktop's list it can use, and its counts take that
// language's plural forms.
class TestLanguageChoice : public QObject {
    Q_OBJECT

private Q_SLOTS:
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
        QTest::newRow("German alone") << QStringList{"de"} << german;
        QTest::newRow("a name it does not know, then German") << QStringList{"xx", "de"} << german;
        QTest::newRow("a language it does not speak, then French")
            << QStringList{"pt-BR", "fr"} << french;
        QTest::newRow("a region of French") << QStringList{"fr-CA", "de"} << french;
        QTest::newRow("English before German") << QStringList{"en-GB", "de"} << english;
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

    // One and two of each kind of count, in each language: the forms come from the
    // translations, English's included.
    void shouldSayOneAndTwoInEachLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("context");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("said");
        const QByteArray breakdown = "BreakdownText";
        const QByteArray counted = "not answered: counted at %n point(s)";
        const QByteArray changes = "%n change(s) of answer would lower the score.";
        const QByteArray details = "&Details (%n unanswered)";
        const struct {
            const char* language;
            QByteArray context;
            QByteArray text;
            int count;
            const char* said;
        } rows[] = {
            {"en", breakdown, counted, 1, "not answered: counted at 1 point"},
            {"en", breakdown, counted, 2, "not answered: counted at 2 points"},
            {"en", breakdown, changes, 1, "One change of answer would lower the score."},
            {"en", breakdown, changes, 2, "2 changes of answer would lower the score."},
            {"en", "TVerdictForm", details, 1, "&Details (1 unanswered)"},
            {"en", "TVerdictForm", details, 2, "&Details (2 unanswered)"},
            {"fr", breakdown, counted, 1, "sans réponse\u00a0: compté pour 1 point"},
            {"fr", breakdown, counted, 2, "sans réponse\u00a0: compté pour 2 points"},
            {"fr", breakdown, changes, 1, "Un changement de réponse ferait baisser le score."},
            {"fr", breakdown, changes, 2, "2 changements de réponse feraient baisser le score."},
            {"fr", "TVerdictForm", details, 1, "&Détails (1 sans réponse)"},
            {"fr", "TVerdictForm", details, 2, "&Détails (2 sans réponse)"},
            {"de", breakdown, counted, 1, "Nicht beantwortet: mit 1 Punkt gezählt"},
            {"de", breakdown, counted, 2, "Nicht beantwortet: mit 2 Punkten gezählt"},
            {"de", breakdown, changes, 1, "Eine geänderte Antwort würde die Punktzahl senken."},
            {"de", breakdown, changes, 2, "2 geänderte Antworten würden die Punktzahl senken."},
            {"de", "TVerdictForm", details, 1, "&Details (1 unbeantwortet)"},
            {"de", "TVerdictForm", details, 2, "&Details (2 unbeantwortet)"},
        };
        for (const auto& row : rows) {
            QTest::newRow(
                qPrintable(QStringLiteral("%1, %2, %3")
                               .arg(QLatin1String(row.language), QString::fromLatin1(row.text))
                               .arg(row.count)))
                << QString::fromLatin1(row.language) << row.context << row.text << row.count
                << QString::fromUtf8(row.said);
        }
    }

    void shouldSayOneAndTwoInEachLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QByteArray, context);
        QFETCH(QByteArray, text);
        QFETCH(int, count);
        QFETCH(QString, said);
        installTranslations({language});
        QCOMPARE(QCoreApplication::translate(context.constData(), text.constData(), nullptr, count),
                 said);
    }
};

QTEST_GUILESS_MAIN(TestLanguageChoice)
#include "tst_languagechoice.moc"
