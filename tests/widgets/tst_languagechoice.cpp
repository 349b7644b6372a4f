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
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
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

    // One point and two: the inhaling question's saving, 1, and what the tobacco question
    // counts unanswered against its best answer. French and German need their translator's
    // plural forms.
    void shouldSayOneAndTwoInEachLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("counted");
        QTest::newRow("English, 1") << "en" << 1 << "not answered: counted at 1 point";
        QTest::newRow("English, 2") << "en" << 2 << "not answered: counted at 2 points";
        QTest::newRow("French, 1") << "fr" << 1 << "sans réponse : compté 1 point";
        QTest::newRow("French, 2") << "fr" << 2 << "sans réponse : compté 2 points";
        QTest::newRow("German, 1") << "de" << 1 << "nicht beantwortet: mit 1 Punkt gezählt";
        QTest::newRow("German, 2") << "de" << 2 << "nicht beantwortet: mit 2 Punkten gezählt";
    }

    void shouldSayOneAndTwoInEachLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, points);
        QFETCH(QString, counted);
        installTranslations({language});
        QCOMPARE(QCoreApplication::translate(
                     "BreakdownText", "not answered: counted at %n point(s)", nullptr, points),
                 counted);
    }
};

QTEST_GUILESS_MAIN(TestLanguageChoice)
#include "tst_languagechoice.moc"
