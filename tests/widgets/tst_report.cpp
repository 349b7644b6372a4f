#include "DetailsText.h"
#include "Oracle.h"
#include "PdfText.h"
#include "report/BreakdownText.h"
#include "report/PaperSize.h"
#include "report/PdfReport.h"
#include "report/ReportPage.h"
#include "text/Exceptions.h"
#include "translations/Language.h"

#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMarginsF>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <algorithm>
#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>

Q_DECLARE_METATYPE(risk::Answers)
Q_DECLARE_METATYPE(std::optional<risk::WeightFigures>)

namespace {

constexpr int _ = risk::NoAnswer;
const QDate ReportDate(2026, 3, 5);

// Lets no file of this process grow beyond a few bytes while it lives, the way a full disk
// refuses what does not fit.
class FullDisk {
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = m_previous;
        small.rlim_cur = 512;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};

// A PDF writer that counts its pages.
class PageCountingWriter : public QPdfWriter {
public:
    using QPdfWriter::QPdfWriter;
    int pages = 1;
    bool newPage() override
    {
        ++pages;
        return QPdfWriter::newPage();
    }
};

// A PDF writer that takes one page and refuses the next, as a printer that has run out of
// paper or been switched off.
class OnePageOnlyWriter : public QPdfWriter {
public:
    using QPdfWriter::QPdfWriter;
    bool newPage() override { return false; }
};

// The first word of the PDF file outside the printable area of its page or over another word,
// said with its page; empty when there is none. A piece painted past the bottom or a word wider
// than its column shows here, though the text is all there.
QString misplacedWord(const PdfLayout& layout)
{
    constexpr qreal PointsPerMillimetre = 72 / 25.4;
    constexpr qreal Tolerance = 1;
    const QMarginsF margins(
        20 * PointsPerMillimetre - Tolerance, 16 * PointsPerMillimetre - Tolerance,
        20 * PointsPerMillimetre - Tolerance, 16 * PointsPerMillimetre - Tolerance);
    for (qsizetype i = 0; i < layout.words.size(); ++i) {
        const PdfWord& word = layout.words.at(i);
        QString where = QStringLiteral("\"%1\" on page %2").arg(word.text).arg(word.page + 1);
        if (!layout.pages.at(word.page).marginsRemoved(margins).contains(word.box))
            return where;
        // The boxes of neighbouring lines may touch or, in some fonts, overlap a little; a word
        // spilling over its column's edge overlaps another over the whole line's height.
        const qreal quarter = word.box.height() / 4;
        const QRectF inner = word.box.adjusted(0.1, quarter, -0.1, -quarter);
        for (qsizetype j = i + 1; j < layout.words.size(); ++j) {
            const PdfWord& other = layout.words.at(j);
            if (other.page == word.page && inner.intersects(other.box))
                return where + QStringLiteral(" and \"%1\"").arg(other.text);
        }
    }
    return {};
}

// The first character of the text that the font check was not given; empty when there is none.
QString uncheckedCharacter(const QString& text, const QString& checked)
{
    for (const QChar character : text) {
        if (!character.isSpace() && !checked.contains(character))
            return {character};
    }
    return {};
}

// The program's texts in one language alone.
void speak(const QString& language)
{
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    installTranslations({language});
}

} // namespace

class TestReport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The dates are written as the C locale writes them, whatever the desktop running the test.
    void initTestCase()
    {
        QLocale::setDefault(QLocale::c());
        // The counts in the texts take their English plural forms, as the program's start gives
        // them.
        installTranslations({QStringLiteral("en")});
    }
    void shouldWriteEveryAnswerAsText_data();
    void shouldWriteEveryAnswerAsText();
    void shouldSayWhatTheScoreMeansAndWhoseReportItIs_data();
    void shouldSayWhatTheScoreMeansAndWhoseReportItIs();
    void shouldTakeOnePageOfLetterWhateverIsLeftOpen_data();
    void shouldTakeOnePageOfLetterWhateverIsLeftOpen();
    void shouldStopWhenTheDeviceRefusesANewPage();
    void shouldTakeThePaperFromTheLocale_data();
    void shouldTakeThePaperFromTheLocale();
    void shouldFindThePaperLocaleAsTheCLibraryDoes_data();
    void shouldFindThePaperLocaleAsTheCLibraryDoes();
    void shouldLeaveNoFileWhenTheWriteFails_data();
    void shouldLeaveNoFileWhenTheWriteFails();
};

void TestReport::shouldWriteEveryAnswerAsText_data()
{
    QTest::addColumn<risk::Answers>("answers");
    QTest::addColumn<QString>("scoreLine");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("lowest");
    QTest::addColumn<QString>("incomplete");
    QTest::addColumn<QStringList>("unanswered");
    QTest::addColumn<QStringList>("savings");
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::addColumn<bool>("onePage");

    // The text comes back with single blanks, the verdict's two after "great." included.
    const auto scenarioRow = [](const char* rowName, const char* name) -> QTestData& {
        const oracle::Scenario& scenario = oracle::expected().scenario(QString::fromUtf8(name));
        return QTest::newRow(rowName)
               << oracle::toAnswers(scenario.answers) << scenario.scoreLine
               << QString(scenario.verdict).replace(QStringLiteral("  "), QStringLiteral(" "))
               << detailstext::lowestScoreLine(scenario) << detailstext::incompleteLine(scenario)
               << detailstext::unansweredLines(scenario) << detailstext::savingLines(scenario);
    };
    scenarioRow("nothing answered", "nothing answered") << QPageSize::A4 << true;
    // The longest answers, which take two lines in the table.
    const auto longestAnswers = [&](const char* paperName) -> QTestData& {
        return scenarioRow(paperName, "the longest answers");
    };
    longestAnswers("the longest answers on A4") << QPageSize::A4 << true;
    longestAnswers("the longest answers on Letter, the shorter sheet") << QPageSize::Letter << true;
    // Smaller paper takes more pages, and loses nothing at their edges.
    longestAnswers("the longest answers on A5") << QPageSize::A5 << false;
    longestAnswers("the longest answers on an A6 card") << QPageSize::A6 << false;
    longestAnswers("the longest answers on a postcard") << QPageSize::Postcard << false;
    longestAnswers("the longest answers on an envelope") << QPageSize::Envelope10 << false;
    scenarioRow("two questions skipped", "food and work and sport left open")
        << QPageSize::A4 << true;
    scenarioRow("a fixed factor skipped", "only the first question skipped")
        << QPageSize::A4 << true;
    scenarioRow("one of the six skipped", "only work and sport skipped") << QPageSize::A4 << true;
}

void TestReport::shouldWriteEveryAnswerAsText()
{
    QFETCH(risk::Answers, answers);
    QFETCH(QString, scoreLine);
    QFETCH(QString, verdict);
    QFETCH(QString, lowest);
    QFETCH(QString, incomplete);
    QFETCH(QStringList, unanswered);
    QFETCH(QStringList, savings);
    QFETCH(QPageSize::PageSizeId, paper);
    QFETCH(bool, onePage);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    const risk::Evaluation evaluation = risk::evaluate(answers);
    saveReportAsPdf(path, BreakdownText(evaluation), ReportDate, paper);

    const QString text = pdfText(path);
    QVERIFY2(!text.isEmpty(), "pdftotext read no text");
    // The font is checked against what the report paints: a text painted but left out of the
    // check could come out as boxes unnoticed.
    const QString unchecked =
        uncheckedCharacter(text, reportTexts(BreakdownText(evaluation), ReportDate));
    QVERIFY2(unchecked.isEmpty(), qPrintable(unchecked));
    QVERIFY(text.startsWith(QStringLiteral("Pulsora ")));
    QVERIFY(text.contains(QStringLiteral("Date: Thursday, 5 March 2026")));
    QVERIFY(text.contains(scoreLine));
    QVERIFY(text.contains(verdict));
    QVERIFY(text.contains(lowest));
    QVERIFY(text.contains(QStringLiteral("regular visits to your doctor matter.")));
    // An incomplete score says so at the top, before the score itself.
    QCOMPARE(text.contains(QStringLiteral("Incomplete")), !incomplete.isEmpty());
    if (!incomplete.isEmpty()) {
        QVERIFY2(text.contains(incomplete), qPrintable(incomplete));
        QVERIFY(text.indexOf(incomplete) < text.indexOf(scoreLine));
    }
    // The questions left unanswered are to be answered first, never changes to make.
    const auto withoutBlanks = [](QString blanked) { return blanked.remove(QLatin1Char(' ')); };
    const QString allWithoutBlanks = withoutBlanks(text);
    QCOMPARE(text.contains(QStringLiteral("Answer these first")), !unanswered.isEmpty());
    for (const QString& line : unanswered)
        QVERIFY2(allWithoutBlanks.contains(withoutBlanks(line)), qPrintable(line));
    const qsizetype savingsAt = text.indexOf(QRegularExpression(
        QStringLiteral("would lower the score|can count fewer points|the fewest points they can|"
                       "is answered yet")));
    QVERIFY(savingsAt > 0);
    const QString savingsPart = withoutBlanks(text.mid(savingsAt));
    for (const QString& line : savings)
        QVERIFY2(savingsPart.contains(withoutBlanks(line)), qPrintable(line));
    for (const QString& line : unanswered)
        QVERIFY2(!savingsPart.contains(withoutBlanks(line.section(QLatin1Char(':'), 0, 0)) +
                                       QLatin1String(":\"")),
                 qPrintable(line));

    const QStringList pages = pdfPageTexts(path);
    QCOMPARE(pages.size() == 1, onePage);
    // Narrow columns break a word that does not fit them, so the rows are compared without
    // their blanks.
    QStringList pagesWithoutBlanks;
    for (const QString& page : pages)
        pagesWithoutBlanks.append(withoutBlanks(page));
    const QString headings = QStringLiteral("QuestionAnswerPointsAtmost");
    // Each question's row on some page, below the headings of that page: its label, the answer,
    // the points and the most it could count.
    QList<bool> showsARow(pages.size(), false);
    const auto& questions = oracle::expected().questions;
    for (std::size_t i = 0; i < risk::QuestionCount; ++i) {
        const oracle::Question& question = questions.at(qsizetype(i));
        const int answer = answers[i];
        const QString answerText = answer == _ ? detailstext::unansweredAnswer(question)
                                               : question.options.at(answer).textWithUnits;
        // At most: what the worst answer counts, below the unanswered points for work and sport.
        const QString row = withoutBlanks(QStringLiteral("%1 %2 %3 %4")
                                              .arg(question.label, answerText)
                                              .arg(oracle::pointsFor(qsizetype(i), answer))
                                              .arg(oracle::worstAnswerPointsOf(qsizetype(i))));
        const auto page =
            std::find_if(pagesWithoutBlanks.cbegin(), pagesWithoutBlanks.cend(),
                         [&row](const QString& onPage) { return onPage.contains(row); });
        QVERIFY2(page != pagesWithoutBlanks.cend(), qPrintable(row));
        const qsizetype headingsAt = page->indexOf(headings);
        QVERIFY2(headingsAt >= 0 && headingsAt < page->indexOf(row), qPrintable(row));
        showsARow[page - pagesWithoutBlanks.cbegin()] = true;
    }
    // Nor are the headings left alone at the bottom of a page.
    for (qsizetype i = 0; i < pages.size(); ++i)
        QVERIFY2(!pagesWithoutBlanks.at(i).contains(headings) || showsARow.at(i),
                 qPrintable(QStringLiteral("page %1").arg(i + 1)));

    // Every word inside the printable area, and clear of every other.
    const PdfLayout layout = pdfLayout(path);
    QCOMPARE(layout.pages.size(), pages.size());
    // Each page of the table shows its headings whole, however narrow the paper.
    for (qsizetype page = 0; page < pages.size(); ++page) {
        if (!pagesWithoutBlanks.at(page).contains(headings))
            continue;
        QStringList words;
        for (const PdfWord& word : layout.words) {
            if (word.page == page)
                words.append(word.text);
        }
        for (const char* heading : {"Question", "Answer", "Points", "most"})
            QVERIFY2(words.contains(QLatin1String(heading)),
                     qPrintable(QStringLiteral("%1 on page %2").arg(heading).arg(page + 1)));
    }
    const QString misplaced = misplacedWord(layout);
    QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));
}

void TestReport::shouldSayWhatTheScoreMeansAndWhoseReportItIs_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("nameLine"); // empty: no name line
    QTest::addColumn<std::optional<risk::WeightFigures>>("figures");
    QTest::addColumn<QStringList>("weightLines"); // empty: no weight figures
    QTest::addColumn<QPageSize::PageSizeId>("paper");

    const QString longest(LongestReportName, QLatin1Char('W'));
    const std::optional<risk::WeightFigures> none;
    const risk::WeightFigures heavy{172, 65.2, 88.4};
    // 88.4 / 1.72^2 = 29.88. The healthy weights are those, to 100 g, whose index shows 18.5 to
    // 24.9: 54.6 (18.46) to 73.8 (24.95), as 54.5 is 18.42 and 73.9 is 24.98.
    const QStringList heavyLines{
        "Weight", "Height: 172 cm. Ideal weight by the Lorentz formula: 65.2 kg.",
        "Current weight: 88.4 kg. Body mass index: 29.9 (overweight).",
        "A healthy body mass index, 18.5 to 24.9, is a weight of 54.6 to 73.8 kg at this height."};

    QTest::newRow("no name, no figures") << "nothing answered"
                                         << "63 lies in band 6 of 6 (41 to 63)." << QString()
                                         << QString() << none << QStringList() << QPageSize::A4;
    QTest::newRow("a name") << "a middle profile"
                            << "22 lies in band 3 of 6 (18 to 24)."
                            << "Ada Lovelace"
                            << "Name: Ada Lovelace" << none << QStringList() << QPageSize::A4;
    QTest::newRow("a name of blanks only")
        << "a middle profile"
        << "22 lies in band 3 of 6 (18 to 24)."
        << "   " << QString() << none << QStringList() << QPageSize::A4;
    QTest::newRow("a name longer than the field takes, cut")
        << "a middle profile"
        << "22 lies in band 3 of 6 (18 to 24)." << longest + "XYZ"
        << "Name: " + longest << none << QStringList() << QPageSize::A4;
    // 47.3 / 1.6^2 = 18.48 and 63.8 / 1.6^2 = 24.92, while 47.2 is 18.44 and 63.9 is 24.96; no
    // index without a current weight.
    QTest::newRow("the figures without a current weight")
        << "the foot of the great band"
        << "32 lies in band 5 of 6 (32 to 40)." << QString() << QString()
        << std::optional(risk::WeightFigures{160, 52.5, std::nullopt})
        << QStringList{"Weight", "Height: 160 cm. Ideal weight by the Lorentz formula: 52.5 kg.",
                       "A healthy body mass index, 18.5 to 24.9, is a weight of 47.3 to 63.8 kg "
                       "at this height."}
        << QPageSize::A4;
    // 60 / 1.805^2 = 18.42; 60.2 / 1.805^2 = 18.48 and 81.2 / 1.805^2 = 24.92, while 60.1 is 18.45
    // (shown 18.4: 18.447) and 81.3 is 24.95 (24.954).
    QTest::newRow("a height with a decimal, an index below the healthy range")
        << "the top of the weak band"
        << "17 lies in band 2 of 6 (12 to 17)." << QString() << QString()
        << std::optional(risk::WeightFigures{180.5, 72.1, 60.0})
        << QStringList{"Weight", "Height: 180.5 cm. Ideal weight by the Lorentz formula: 72.1 kg.",
                       "Current weight: 60 kg. Body mass index: 18.4 (underweight).",
                       "A healthy body mass index, 18.5 to 24.9, is a weight of 60.2 to 81.2 kg "
                       "at this height."}
        << QPageSize::A4;
    // 99.8 / 2^2 = 24.95 exactly, shown 25.0 and so overweight, as the window says: the index is
    // written as its category reads it, not rounded again; 73.8 (18.45) is the lightest healthy.
    QTest::newRow("an index on the edge of overweight")
        << "a middle profile"
        << "22 lies in band 3 of 6 (18 to 24)." << QString() << QString()
        << std::optional(risk::WeightFigures{200, 87.5, 99.8})
        << QStringList{"Weight", "Height: 200 cm. Ideal weight by the Lorentz formula: 87.5 kg.",
                       "Current weight: 99.8 kg. Body mass index: 25.0 (overweight).",
                       "A healthy body mass index, 18.5 to 24.9, is a weight of 73.8 to 99.7 kg "
                       "at this height."}
        << QPageSize::A4;
    // Everything the report can hold, on one page of either sheet.
    for (const auto& [paperName, paper] :
         {std::pair("A4", QPageSize::A4),
          std::pair("Letter, the shorter sheet", QPageSize::Letter)})
        QTest::addRow("the longest answers, the longest name and the figures on %s", paperName)
            << "the longest answers"
            << "48 lies in band 6 of 6 (41 to 63)." << longest << "Name: " + longest
            << std::optional(heavy) << heavyLines << paper;
}

void TestReport::shouldSayWhatTheScoreMeansAndWhoseReportItIs()
{
    QFETCH(QString, scenario);
    QFETCH(QString, place);
    QFETCH(QString, name);
    QFETCH(QString, nameLine);
    QFETCH(std::optional<risk::WeightFigures>, figures);
    QFETCH(QStringList, weightLines);
    QFETCH(QPageSize::PageSizeId, paper);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    const BreakdownText text(
        risk::evaluate(oracle::toAnswers(oracle::expected().scenario(scenario).answers)));
    const ReportExtras extras{name, figures};
    saveReportAsPdf(path, text, ReportDate, paper, extras);

    const QStringList pages = pdfPageTexts(path);
    QCOMPARE(pages.size(), 1);
    const QString& page = pages.constFirst();
    const QString unchecked = uncheckedCharacter(page, reportTexts(text, ReportDate, extras));
    QVERIFY2(unchecked.isEmpty(), qPrintable(unchecked));
    const QString misplaced = misplacedWord(pdfLayout(path));
    QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));

    // Whose report it is, under the date.
    QCOMPARE(page.contains(QStringLiteral("Name:")), !nameLine.isEmpty());
    if (!nameLine.isEmpty()) {
        // A name wider than the page breaks where it must: compared without the blanks.
        const QString joined = QString(page).remove(QLatin1Char(' '));
        const QString wanted =
            QStringLiteral("Thursday,5March2026") + QString(nameLine).remove(QLatin1Char(' '));
        QVERIFY2(joined.contains(wanted + QStringLiteral("Incomplete")) ||
                     joined.contains(wanted + QStringLiteral("Youhavescored")),
                 qPrintable(page));
    }
    // The score on the scale: its place in words after the verdict, and the key of the bands.
    QVERIFY2(page.contains(place), qPrintable(place));
    QVERIFY(page.indexOf(place) > page.indexOf(QStringLiteral("You have scored")));
    for (int band = 0; band < oracle::expected().verdicts.size(); ++band) {
        const oracle::Verdict& verdict = oracle::expected().verdicts.at(band);
        const QString line = singleBlanks(QStringLiteral("Band %1, %2 to %3: %4")
                                              .arg(band + 1)
                                              .arg(verdict.lowest)
                                              .arg(verdict.highest)
                                              .arg(verdict.text));
        QVERIFY2(page.contains(line), qPrintable(line));
    }
    QVERIFY(page.contains(QStringLiteral(
        "The score is an indicative total of points, not a probability of a heart attack or a "
        "stroke. It does not take cholesterol, diabetes or a measured blood sugar into account. "
        "Only a doctor can give a clinical estimate of your risk.")));
    // The answers with the fewest points are no targets, said after them; whom the test is for.
    QVERIFY(page.indexOf(singleBlanks(detailstext::caution())) >
            page.indexOf(QStringLiteral("The changes that would lower the score")));
    QVERIFY(page.contains(singleBlanks(detailstext::whoTheTestIsFor())));
    // The weight figures of the run, in their order, only when there are any.
    QCOMPARE(page.contains(QStringLiteral("Lorentz")), !weightLines.isEmpty());
    qsizetype after = page.indexOf(QStringLiteral("The changes that would lower the score"));
    for (const QString& line : weightLines) {
        const qsizetype at = page.indexOf(line, after);
        QVERIFY2(at > after, qPrintable(line));
        after = at;
    }
    if (weightLines.size() < 4)
        QVERIFY(!page.contains(QStringLiteral("Body mass index:")));
    // The version at the foot: the last text of the page.
    static const QRegularExpression footer(QStringLiteral("Pulsora \\d+\\.\\d+\\.\\d+ ?$"));
    QVERIFY2(page.contains(footer), qPrintable(page.right(40)));
}

// Each question left open adds a line of what to answer first, each answer that is not the
// lowest a line of savings, and the longest answers take two lines of the table: every mix of
// them, with the longest name and the weight figures, on the shorter of the two sheets.
void TestReport::shouldTakeOnePageOfLetterWhateverIsLeftOpen_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : {"en", "fr", "de"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TestReport::shouldTakeOnePageOfLetterWhateverIsLeftOpen()
{
    QFETCH(QString, language);
    speak(language);
    // The tests after this one read English again.
    const auto english = qScopeGuard([] { speak(QStringLiteral("en")); });
    const risk::Answers longest =
        oracle::toAnswers(oracle::expected().scenario("the longest answers").answers);
    const ReportExtras extras{QString(LongestReportName, QLatin1Char('W')),
                              risk::WeightFigures{172, 65.2, 88.4}};
    // The longest date in English.
    const QDate date(2026, 9, 30);
    QStringList overflowing;
    for (int open = 0; open < 1 << risk::QuestionCount; ++open) {
        risk::Answers answers = longest;
        for (std::size_t question = 0; question < risk::QuestionCount; ++question) {
            if (open & (1 << question))
                answers[question] = _;
        }
        QBuffer file;
        QVERIFY(file.open(QIODevice::WriteOnly));
        PageCountingWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        QVERIFY(paintReport(writer, BreakdownText(risk::evaluate(answers)), date, extras));
        if (writer.pages != 1)
            overflowing.append(QStringLiteral("open: %1").arg(open, 9, 2, QLatin1Char('0')));
    }
    QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(QStringLiteral(", "))));
}

void TestReport::shouldStopWhenTheDeviceRefusesANewPage()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    bool painted = true;
    {
        OnePageOnlyWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::A6));
        painted = paintReport(writer, BreakdownText(risk::evaluate({})), ReportDate);
    }

    QVERIFY(!painted);
    // What did not fit is not painted over the first page either.
    const QStringList pages = pdfPageTexts(path);
    QCOMPARE(pages.size(), 1);
    QVERIFY(pages.constFirst().startsWith(QStringLiteral("Pulsora ")));
    QVERIFY(!pages.constFirst().contains(QStringLiteral("regular visits to your doctor")));
}

void TestReport::shouldTakeThePaperFromTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::addColumn<QString>("pageSize");

    QTest::newRow("the United States") << "en_US" << QPageSize::Letter << "612 x 792 pts (letter)";
    QTest::newRow("Canada, in French") << "fr_CA" << QPageSize::Letter << "612 x 792 pts (letter)";
    QTest::newRow("Mexico") << "es_MX" << QPageSize::Letter << "612 x 792 pts (letter)";
    QTest::newRow("Britain") << "en_GB" << QPageSize::A4 << "595 x 842 pts (A4)";
    QTest::newRow("Germany") << "de_DE" << QPageSize::A4 << "595 x 842 pts (A4)";
    QTest::newRow("the C locale") << "C" << QPageSize::A4 << "595 x 842 pts (A4)";
}

void TestReport::shouldTakeThePaperFromTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QPageSize::PageSizeId, paper);
    QFETCH(QString, pageSize);

    QCOMPARE(paperSizeFor(QLocale(locale)), paper);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    saveReportAsPdf(path, BreakdownText(risk::evaluate({})), ReportDate, paper);
    QCOMPARE(pdfInfo(path, QStringLiteral("Page size")), pageSize);
    // What the file says of itself, as a print of the report to a file says it.
    QCOMPARE(pdfInfo(path, QStringLiteral("Title")), QStringLiteral("Pulsora report"));
    QCOMPARE(pdfInfo(path, QStringLiteral("Creator")), QStringLiteral("Pulsora 1.0.0"));
    QCOMPARE(reportDocument().title, QStringLiteral("Pulsora report"));
    QCOMPARE(reportDocument().creator, QStringLiteral("Pulsora 1.0.0"));
    QVERIFY(!pdfInfo(path, QStringLiteral("CreationDate")).isEmpty());
}

void TestReport::shouldFindThePaperLocaleAsTheCLibraryDoes_data()
{
    QTest::addColumn<QString>("all");
    QTest::addColumn<QString>("paper");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QPageSize::PageSizeId>("size");

    QTest::newRow("LC_ALL before the rest") << "de_DE.UTF-8"
                                            << "en_US.UTF-8"
                                            << "en_US.UTF-8" << QPageSize::A4;
    QTest::newRow("LC_PAPER before LANG") << ""
                                          << "en_US.UTF-8"
                                          << "de_DE.UTF-8" << QPageSize::Letter;
    QTest::newRow("LANG alone") << ""
                                << ""
                                << "es_MX.UTF-8" << QPageSize::Letter;
}

void TestReport::shouldFindThePaperLocaleAsTheCLibraryDoes()
{
    QFETCH(QString, all);
    QFETCH(QString, paper);
    QFETCH(QString, lang);
    QFETCH(QPageSize::PageSizeId, size);

    const auto set = [](const char* name, const QByteArray& value) {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    const char* const names[] = {"LC_ALL", "LC_PAPER", "LANG"};
    const QString values[] = {all, paper, lang};
    QByteArray saved[3];
    for (int i = 0; i < 3; ++i) {
        saved[i] = qgetenv(names[i]);
        set(names[i], values[i].toLatin1());
    }
    const QPageSize::PageSizeId found = paperSizeFor(paperLocale());
    for (int i = 0; i < 3; ++i)
        set(names[i], saved[i]);

    QCOMPARE(found, size);
}

void TestReport::shouldLeaveNoFileWhenTheWriteFails_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<QString>("reason");

    QTest::newRow("a folder that does not exist")
        << "missing/report.pdf" << false << "No such file";
    QTest::newRow("a file where the folder should be")
        << "file/report.pdf" << false << "Not a directory";
    QTest::newRow("the name of a folder") << "folder" << false << "it is not a file";
    QTest::newRow("a folder that cannot be written")
        << "locked/report.pdf" << false << "ermission denied";
    QTest::newRow("a full disk") << "report.pdf" << true << "File too large";
}

void TestReport::shouldLeaveNoFileWhenTheWriteFails()
{
    QFETCH(QString, name);
    QFETCH(bool, fullDisk);
    QFETCH(QString, reason);

    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder")));
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("locked")));
    QFile file(folder.filePath(QStringLiteral("file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString locked = folder.filePath(QStringLiteral("locked"));
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (name.startsWith(QLatin1String("locked/")) && access(qPrintable(locked), W_OK) == 0)
        QSKIP("this user writes into any folder");
    const auto contents = [&folder] {
        QStringList names;
        for (const QString& sub : {QString(), QStringLiteral("folder"), QStringLiteral("locked")})
            names += QDir(folder.filePath(sub))
                         .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        return names;
    };
    const QStringList before = contents();

    const QString path = folder.filePath(name);
    QString message;
    try {
        std::optional<FullDisk> full;
        if (fullDisk)
            full.emplace();
        saveReportAsPdf(path, BreakdownText(risk::evaluate({})), ReportDate, QPageSize::A4);
    } catch (const Exception& error) {
        message = error.message();
    }

    // The path is quoted as the user typed it, in isolates.
    QVERIFY2(message.startsWith(QStringLiteral("The report could not be saved as ") +
                                QChar(0x2068) + path + QChar(0x2069) + ": "),
             qPrintable(message));
    QVERIFY2(message.contains(reason), qPrintable(message));
    QCOMPARE(contents(), before);
    QFile::setPermissions(locked,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QTEST_MAIN(TestReport)
#include "tst_report.moc"
