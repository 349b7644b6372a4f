/*
 * Turns the nine answer indexes into points, two subtotals, a total, a verdict and a score line.
 * evaluate() drives it: each index is first reduced to a valid option or NoAnswer, then priced,
 * and the sum is looked up in one constant table of score bands. The same table feeds the public
 * band lookups, so the verdict, the band number and the band limits agree. No state is kept
 * between calls.
 */
#include "risk/Evaluation.h"

#include "risk/Translatable.h"

#include <numeric>

namespace risk {
namespace {

struct VerdictBand {
    int lowest;
    int highest;
    std::string_view text;
};

// Both limits are inclusive. The first one, 6, is the sum of the fewest points of the nine
// questions, 1+1+1+1+0+0+1+0+1, so it depends on the option tables.
constexpr std::array<VerdictBand, BandCount> VerdictBands = {{
    {6, 11, QT_TRANSLATE_NOOP("Verdicts", "the risks are very weak")},
    {12, 17, QT_TRANSLATE_NOOP("Verdicts", "the risks are weak")},
    {18, 24, QT_TRANSLATE_NOOP("Verdicts", "the risks are real but still not very worrying")},
    {25, 31,
     QT_TRANSLATE_NOOP("Verdicts", "should pay attention to you. The risks are rather clear.")},
    {32, 40, QT_TRANSLATE_NOOP("Verdicts", "the risks are great.")},
    {41, 63, QT_TRANSLATE_NOOP("Verdicts", "the risks are very great.  See your doctor.")},
}};

// Every score from the lowest to the highest has one band: a band left out of the table above
// would be filled with zeros rather than refused.
constexpr bool bandsCoverEveryScore()
{
    for (std::size_t i = 1; i < BandCount; ++i) {
        if (VerdictBands[i].lowest != VerdictBands[i - 1].highest + 1 ||
            VerdictBands[i].text.empty())
            return false;
    }
    // The loop starts at the second band, so the first band's text is checked here.
    return !VerdictBands[0].text.empty() && VerdictBands[BandCount - 1].highest == MaximumScore;
}
static_assert(bandsCoverEveryScore());

// The answer a question counts: the index when it names one of the question's options.
int countedAnswer(const Question& question, int answer)
{
    const bool namesAnOption =
        answer >= 0 && static_cast<std::size_t>(answer) < question.options.size();
    return namesAnOption ? answer : NoAnswer;
}

// The index is not checked again here: counted must have come through countedAnswer().
int pointsFor(const Question& question, int counted)
{
    if (counted == NoAnswer)
        return question.UnansweredPoints;
    return question.options[static_cast<std::size_t>(counted)].points;
}

} // namespace

std::string scoreLine(int totalScore, std::string_view lineTemplate)
{
    std::string line(lineTemplate);
    // Each number once, where its marker stands: a translation may put them in either order.
    for (const auto& [marker, number] : {std::pair{"%1", totalScore}, {"%2", MaximumScore}}) {
        // A template that lacks a marker simply goes without that number.
        if (const auto at = line.find(marker); at != std::string::npos)
            line.replace(at, 2, std::to_string(number));
    }
    return line;
}

// The view points at a string literal, so it stays valid for the whole run.
std::string_view verdictFor(int totalScore)
{
    const int band = bandOf(totalScore);
    return band == NoBand ? std::string_view() : VerdictBands[band].text;
}

const std::array<ScoreBand, BandCount>& scoreBands()
{
    static constexpr std::array<ScoreBand, BandCount> Bands = [] {
        std::array<ScoreBand, BandCount> bands{};
        for (std::size_t i = 0; i < BandCount; ++i)
            bands[i] = {VerdictBands[i].lowest, VerdictBands[i].highest};
        return bands;
    }();
    return Bands;
}

int bandOf(int totalScore)
{
    // 24 gives band 2 and 25 gives band 3; 5 and 64 give NoBand.
    for (std::size_t i = 0; i < BandCount; ++i) {
        if (totalScore >= VerdictBands[i].lowest && totalScore <= VerdictBands[i].highest)
            return static_cast<int>(i);
    }
    return NoBand;
}

Evaluation evaluate(const Answers& answers)
{
    const auto& questions = questionnaire();
    Evaluation result;
    for (std::size_t i = 0; i < QuestionCount; ++i) {
        // The array starts out filled with 0, which is a real answer, so every entry has to be
        // written.
        result.CountedAnswers[i] = countedAnswer(questions[i], answers[i]);
        result.QuestionPoints[i] = pointsFor(questions[i], result.CountedAnswers[i]);
    }

    // With nothing answered the split is 22 + 41 = 63.
    const auto fixedEnd = result.QuestionPoints.begin() + FixedFactorCount;
    result.FixedSubtotal = std::accumulate(result.QuestionPoints.begin(), fixedEnd, 0);
    result.ModifiableSubtotal = std::accumulate(fixedEnd, result.QuestionPoints.end(), 0);
    result.TotalScore = result.FixedSubtotal + result.ModifiableSubtotal;
    result.VerdictText = verdictFor(result.TotalScore);
    result.ScoreLine = scoreLine(result.TotalScore);
    return result;
}

} // namespace risk
