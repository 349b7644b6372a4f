#pragma once

#include <cstddef>
#include <optional>

namespace risk {

// The weight question's place in the questionnaire, counted from 0.
inline constexpr std::size_t WeightQuestion = 7;

// What the ideal-weight window worked out in this run: the height it was given, the ideal weight
// for it and, when the user typed one, the current weight.
struct WeightFigures {
    double heightCm = 0;
    double idealKg = 0;
    std::optional<double> currentKg;
};

// The healthy range of the body mass index for adults, as it is shown, to one decimal.
inline constexpr double LowestHealthyIndex = 18.5;
inline constexpr double HighestHealthyIndex = 24.9;

// The adult categories of the body mass index.
enum class BmiCategory { Underweight, Healthy, Overweight, Obese };

// kg / m², unrounded.
double bodyMassIndex(double weightKg, double heightCm);

// The index as it is shown, rounded half up to one decimal: the category goes by it, so that an
// index shown as 25.0 is never called a healthy weight.
double shownIndex(double bodyMassIndex);

// The category of an index as it is shown, rounded to one decimal: below 18.5, 18.5 to 24.9,
// 25 to 29.9, 30 and above.
BmiCategory bmiCategory(double bodyMassIndex);

// The lowest and highest weights, to 100 g, whose index shows as healthy (18.5 to 24.9) at a
// height: the range and the category agree at its edges.
struct WeightRange {
    double lowestKg;
    double highestKg;
};
WeightRange healthyRange(double heightCm);

// The answer to the weight question, as an index of its options, for a current weight this far
// above the ideal one (negative: below). The answers leave gaps between their ranges (2.5 to 3
// kg, 16 to 18 kg) and stop at 32 kg above; a difference in a gap counts with the higher answer,
// and one beyond the last with the last, so that a gap never makes the score look better. A
// difference on the edge of two answers counts with the one that names that edge: 2.5 kg either
// way with the middle answer, 10 kg with "3 to 10", 25 kg with "18 to 25". The difference is
// taken to the hundredth of a kilogram, as the weights it comes from are typed and shown.
int weightAnswerFor(double differenceKg);

// The heights the ideal-weight window compares a weight for, in cm: the up-down arrows' range
// begins at 151 and ends at 300, and below 100 cm the formula's weights stop meaning anything.
inline constexpr double ShortestHeightCm = 100;
inline constexpr double TallestHeightCm = 300;

// The current weights the ideal-weight window takes, in kg: anything outside is taken for a
// typing mistake.
inline constexpr double LightestWeightKg = 20;
inline constexpr double HeaviestWeightKg = 350;

} // namespace risk
