#include "risk/Breakdown.h"

#include <algorithm>

namespace risk {

int mostPoints(const Question& question)
{
    int most = question.UnansweredPoints;
    for (const Option& option : question.options)
        most = std::max(most, option.points);
    return most;
}

int bestAnswer(const Question& question)
{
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
        if (share.answer == NoAnswer)
            ++result.unansweredCount;
        if (i < FixedFactorCount) {
            result.fixedMost += share.mostPoints;
            continue;
        }
        result.modifiableMost += share.mostPoints;
        const int best = bestAnswer(question);
        const int bestPoints = question.options[static_cast<std::size_t>(best)].points;
        result.lowestReachableScore += bestPoints;
        if (share.points > bestPoints)
            result.savings.push_back({i, best, share.points - bestPoints});
    }
    std::stable_sort(result.savings.begin(), result.savings.end(),
                     [](const Saving& a, const Saving& b) { return a.points > b.points; });
    result.lowestReachableVerdict = verdictFor(result.lowestReachableScore);
    return result;
}

} // namespace risk
