#include "risk/Questionnaire.h"

namespace risk {
namespace {

constexpr Option GeneralOptions[] = {
    {"woman below 40 years", 1},
    {"woman from 40 to 50 years", 2},
    {"woman above 50 years", 3},
    {"man", 5},
    {"squat man", 6},
    {"squat man and bald person", 7},
};

constexpr Option AgeOptions[] = {
    {"from 10 to 20 years old", 1}, {"from 21 to 30 years old", 2}, {"from 31 to 40 years old", 3},
    {"from 41 to 50 years old", 4}, {"from 51 to 60 years old", 6}, {"from 61 to 70 years old", 8},
};

constexpr Option HeredityOptions[] = {
    {"no known cardiac heredity", 1},
    {"one parent with a cardiovascular disease with more than 60 years", 2},
    {"two parents having had a cardiovascular disease with more than 60 years", 3},
    {"one parent having had a cardiovascular disease with less than 60 years", 4},
    {"two parents having had a cardiovascular disease below 60 years", 6},
    {"three parents having had a cardiovascular disease below 60 years", 7},
};

constexpr Option BloodPressureOptions[] = {
    {"10", 1}, {"12", 2}, {"14", 3}, {"16", 4}, {"18", 6}, {"20 or more", 8},
};

constexpr Option TobaccoOptions[] = {
    {"not smoker", 0},
    {"cigar and/or pipe", 1},
    {"10 cigarettes at least per day", 2},
    {"20 cigarettes per day", 4},
    {"30 cigarettes per day", 6},
    {"40 cigarettes per day and more", 10},
};

constexpr Option InhaleOptions[] = {{"yes", 1}, {"no", 0}};

constexpr Option DietOptions[] = {
    {"mode practically without butter neither oil neither eggs", 1},
    {"mode of grills and vegetables, with few eggs and fat content", 2},
    {"normal mode with eggs but without crackling nor sauces", 3},
    {"normal mode with some cracklings and sauces", 4},
    {"rich mode with rather often sauces, cracklings, pastry makings etc", 5},
    {"gastronomical mode with sauce abundance, cracklings, pastry makings", 7},
};

constexpr Option WeightOptions[] = {
    {"less than 2.5 kg below the ideal weight", 0},
    {"less than 2.5 kg to more than 2,5 kg compared to the normal weight", 1},
    {"3 to 10 kg above the normal weight", 2},
    {"10 to 16 kg above the normal weight", 3},
    {"18 to 25 kg above the normal weight", 5},
    {"25 to 32 kg above the normal weight", 7},
};

constexpr Option ExerciseOptions[] = {
    {"active work and intensive exercises", 1},
    {"active work and moderate exercises", 2},
    {"sedentary work and moderate exercises", 3},
    {"sedentary work and few exercises", 5},
    {"miss total exercises", 6},
};

// Question 9 counts 8 when skipped although its worst answer is worth 6: the nine unanswered
// values add up to the 63 points the score line is measured against.
constexpr std::array<Question, QuestionCount> Questions = {{
    {"General", "General informations about you", GeneralOptions, 7},
    {"years", "Your age ?", AgeOptions, 8},
    {"Heredity", "Heredity", HeredityOptions, 7},
    {"TA", "Blood pressure ( systolic )", BloodPressureOptions, 8},
    {"tabacco", "Tobacco", TobaccoOptions, 10},
    {"AspireSmoke", "do you aspire the smoke of your cigarette or do smoke it until the end?",
     InhaleOptions, 1},
    {"Regime", "Food & fat content", DietOptions, 7},
    {"Poids", "Your weight ?", WeightOptions, 7},
    {"Exercice", "Work & sport", ExerciseOptions, 8},
}};

constexpr int sumOfUnansweredPoints()
{
    int sum = 0;
    for (const Question& question : Questions)
        sum += question.UnansweredPoints;
    return sum;
}
static_assert(sumOfUnansweredPoints() == MaximumScore);

} // namespace

const std::array<Question, QuestionCount>& questionnaire()
{
    return Questions;
}

} // namespace risk
