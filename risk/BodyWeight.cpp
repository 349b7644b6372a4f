#include "risk/BodyWeight.h"

#include <cmath>
#include <iterator>
#include <limits>
#include <span>

namespace risk {
namespace {

// The weight question's answers in the table's order, each with the highest difference it
// covers; the last covers everything above.
struct WeightAnswer {
    int option;
    double upToKg;
};
constexpr WeightAnswer WeightAnswers[] = {
    {0, -2.5}, // "less than 2.5 kg below the ideal weight": more than 2.5 kg below
    {1, 2.5},  // within 2.5 kg either way
    {2, 10},   // "3 to 10 kg above"
    {3, 16},   // "10 to 16 kg above"
    {4, 25},   // "18 to 25 kg above"
    {5, std::numeric_limits<double>::infinity()}, // "25 to 32 kg above", and beyond
};

double metres(double heightCm)
{
    return heightCm / 100;
}

} // namespace

double bodyMassIndex(double weightKg, double heightCm)
{
    return weightKg / (metres(heightCm) * metres(heightCm));
}

double shownIndex(double bodyMassIndex)
{
    return std::round(bodyMassIndex * 10) / 10;
}

BmiCategory bmiCategory(double bodyMassIndex)
{
    const double shown = shownIndex(bodyMassIndex);
    if (shown < LowestHealthyIndex)
        return BmiCategory::Underweight;
    if (shown < 25)
        return BmiCategory::Healthy;
    if (shown < 30)
        return BmiCategory::Overweight;
    return BmiCategory::Obese;
}

WeightRange healthyRange(double heightCm)
{
    // The weights, to 100 g, whose index shows as 18.5 to 24.9: 18.5 × h² itself would leave out
    // weights whose index shows 18.5, and 24.9 × h² some whose index shows 24.9, which the
    // category calls healthy. A few steps of 100 g from those products find the edges.
    const auto tenths = [](double kg) { return std::round(kg * 10) / 10; };
    const auto healthy = [heightCm](double kg) {
        return bmiCategory(bodyMassIndex(kg, heightCm)) == BmiCategory::Healthy;
    };
    const double square = metres(heightCm) * metres(heightCm);
    constexpr int MostSteps = 10;
    double lowest = tenths(LowestHealthyIndex * square);
    for (int step = 0; step < MostSteps && healthy(tenths(lowest - 0.1)); ++step)
        lowest = tenths(lowest - 0.1);
    for (int step = 0; step < MostSteps && !healthy(lowest); ++step)
        lowest = tenths(lowest + 0.1);
    double highest = tenths(HighestHealthyIndex * square);
    for (int step = 0; step < MostSteps && healthy(tenths(highest + 0.1)); ++step)
        highest = tenths(highest + 0.1);
    for (int step = 0; step < MostSteps && !healthy(highest); ++step)
        highest = tenths(highest - 0.1);
    return {lowest, highest};
}

int weightAnswerFor(double typedDifferenceKg)
{
    // A difference of two weights carries the binary rounding of both: 64.01 - 61.51 comes out
    // a little above 2.5, which would leave the middle answer although the user reads 2.5 kg.
    const double differenceKg = std::round(typedDifferenceKg * 100) / 100;
    // The first answer is "below" only beyond 2.5 kg; the edge itself is the middle answer's.
    if (differenceKg < WeightAnswers[0].upToKg)
        return WeightAnswers[0].option;
    for (const WeightAnswer& answer : std::span(WeightAnswers).subspan(1)) {
        if (differenceKg <= answer.upToKg)
            return answer.option;
    }
    return WeightAnswers[std::size(WeightAnswers) - 1].option;
}

} // namespace risk
