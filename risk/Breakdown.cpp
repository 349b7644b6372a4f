/*
 * Splits an evaluation's score into a share per question and works out what better answers would
 * save. One pass over the questionnaire compares the points each question counted with those of
 * its cheapest option; the first FixedFactorCount questions only add to the fixed total, the rest
 * also feed the lowest reachable score and the savings.
 */
#include "risk/Breakdown.h"

#include <algorithm>

namespace risk {

int mostPoints(const Question& question)
{
    // Starts from the unanswered points, since leaving a question open can cost more than its
    // worst option.
    int most = question.UnansweredPoints;
    for (const Option& option : question.options)
        most = std::max(most, option.points);
    return most;
}

int worstAnswerPoints(const Question& question)
{
    int worst = 0;
    for (const Option& option : question.options)
        worst = std::max(worst, option.points);
    return worst;
}

int bestAnswer(const Question& question)
{
    // On a tie the first option wins. The caller indexes the options with the result, so the list
    // must not be empty.
    const auto best =
        std::min_element(question.options.begin(), question.options.end(),
                         [](const Option& a, const Option& b) { return a.points < b.points; });
    return static_cast<int>(best - question.options.begin());
}

Breakdown breakdownOf(const Evaluation& evaluation)
{
    const auto& questions = questionnaire();
    Breakdown result;
    result.lowestReachableScore = evaluation.FixedSubtotal;
    for (std::size_t i = 0; i < QuestionCount; ++i) {
        const Question& question = questions[i];
        QuestionShare& share = result.shares[i];
        share.answer = evaluation.CountedAnswers[i];
        share.points = evaluation.QuestionPoints[i];
        share.mostPoints = mostPoints(question);
        share.worstAnswerPoints = worstAnswerPoints(question);
        const int best = bestAnswer(question);
        const int bestPoints = question.options[static_cast<std::size_t>(best)].points;
        const bool answered = share.answer != NoAnswer;
        // Comes before the split below, so unanswered fixed questions are listed too.
        if (!answered) {
            ++result.unansweredCount;
            result.unanswered.push_back({i, best, share.points - bestPoints});
        }
        if (i < FixedFactorCount) {
            result.fixedMost += share.mostPoints;
            continue;
        }
        result.modifiableMost += share.mostPoints;
        result.lowestReachableScore += bestPoints;
        if (!answered)
            ++result.unansweredModifiableCount;
        else if (share.points > bestPoints)
            result.savings.push_back({i, best, share.points - bestPoints});
    }
    // Stable, so equal savings keep questionnaire order: 2, 5, 2 becomes 5, then both 2s as they
    // stood.
    std::stable_sort(result.savings.begin(), result.savings.end(),
                     [](const Saving& a, const Saving& b) { return a.points > b.points; });
    result.lowestReachableVerdict = verdictFor(result.lowestReachableScore);
    return result;
}

} // namespace risk
