/*
 * Holds the risk test as constant data: one option table per question, and a table of the nine
 * questions that refers to them through spans and adds the points each counts when skipped. An
 * answer is known elsewhere only by its position in its option table, and a question by its
 * position among the nine, so the order of entries is part of the meaning. The compiler checks the
 * unanswered points against the maximum score, and questionnaire() hands out the finished table.
 */
#include "risk/Questionnaire.h"

#include "risk/Translatable.h"

namespace risk {
namespace {

// The position of an entry is the answer index, so inserting or moving one changes what a given
// index counts. Points do not follow from the index: index 2 counts 3, but index 3 counts 5. The
// marked texts are also the keys under which Qt looks up translations, so rewording one detaches
// its existing translations.
constexpr Option GeneralOptions[] = {
    {QT_TRANSLATE_NOOP("Questionnaire", "woman below 40 years"), 1},
    {QT_TRANSLATE_NOOP("Questionnaire", "woman from 40 to 50 years"), 2},
    {QT_TRANSLATE_NOOP("Questionnaire", "woman above 50 years"), 3},
    {QT_TRANSLATE_NOOP("Questionnaire", "man"), 5},
    {QT_TRANSLATE_NOOP("Questionnaire", "squat man"), 6},
    {QT_TRANSLATE_NOOP("Questionnaire", "squat man and bald person"), 7},
};

// The steps widen at the end: index 3 counts 4, index 4 counts 6 and index 5 counts 8. The last
// value equals what the question counts unanswered.
constexpr Option AgeOptions[] = {
    {QT_TRANSLATE_NOOP("Questionnaire", "from 10 to 20 years old"), 1},
    {QT_TRANSLATE_NOOP("Questionnaire", "from 21 to 30 years old"), 2},
    {QT_TRANSLATE_NOOP("Questionnaire", "from 31 to 40 years old"), 3},
    {QT_TRANSLATE_NOOP("Questionnaire", "from 41 to 50 years old"), 4},
    {QT_TRANSLATE_NOOP("Questionnaire", "from 51 to 60 years old"), 6},
    {QT_TRANSLATE_NOOP("Questionnaire", "from 61 to 70 years old"), 8},
};

// No answer here counts 0: even the best one adds 1, which is part of the lowest possible total of
// 6.
constexpr Option HeredityOptions[] = {
    {QT_TRANSLATE_NOOP("Questionnaire", "no known cardiac heredity"), 1},
    {QT_TRANSLATE_NOOP("Questionnaire",
                       "one parent with a cardiovascular disease with more than 60 years"),
     2},
    {QT_TRANSLATE_NOOP("Questionnaire",
                       "two parents having had a cardiovascular disease with more than 60 years"),
     3},
    {QT_TRANSLATE_NOOP("Questionnaire",
                       "one parent having had a cardiovascular disease with less than 60 years"),
     4},
    {QT_TRANSLATE_NOOP("Questionnaire",
                       "two parents having had a cardiovascular disease below 60 years"),
     6},
    {QT_TRANSLATE_NOOP("Questionnaire",
                       "three parents having had a cardiovascular disease below 60 years"),
     7},
};

// The list shows the pressure in centimetres of mercury, as French doctors say it; the details
// and the report give the millimetres beside it.
constexpr Option BloodPressureOptions[] = {
    {QT_TRANSLATE_NOOP("Questionnaire", "10"), 1,
     QT_TRANSLATE_NOOP("Questionnaire", "10 cmHg (100 mmHg)")},
    {QT_TRANSLATE_NOOP("Questionnaire", "12"), 2,
     QT_TRANSLATE_NOOP("Questionnaire", "12 cmHg (120 mmHg)")},
    {QT_TRANSLATE_NOOP("Questionnaire", "14"), 3,
     QT_TRANSLATE_NOOP("Questionnaire", "14 cmHg (140 mmHg)")},
    {QT_TRANSLATE_NOOP("Questionnaire", "16"), 4,
     QT_TRANSLATE_NOOP("Questionnaire", "16 cmHg (160 mmHg)")},
    {QT_TRANSLATE_NOOP("Questionnaire", "18"), 6,
     QT_TRANSLATE_NOOP("Questionnaire", "18 cmHg (180 mmHg)")},
    {QT_TRANSLATE_NOOP("Questionnaire", "20 or more"), 8,
     QT_TRANSLATE_NOOP("Questionnaire", "20 cmHg or more (200 mmHg or more)")},
};

// The widest range of the nine questions, 0 to 10. A non-smoker adds nothing, while skipping the
// question counts the full 10.
constexpr Option TobaccoOptions[] = {
    {QT_TRANSLATE_NOOP("Questionnaire", "not smoker"), 0},
    {QT_TRANSLATE_NOOP("Questionnaire", "cigar and/or pipe"), 1},
    {QT_TRANSLATE_NOOP("Questionnaire", "10 cigarettes at least per day"), 2},
    {QT_TRANSLATE_NOOP("Questionnaire", "20 cigarettes per day"), 4},
    {QT_TRANSLATE_NOOP("Questionnaire", "30 cigarettes per day"), 6},
    {QT_TRANSLATE_NOOP("Questionnaire", "40 cigarettes per day and more"), 10},
};

// The worse answer comes first here, unlike in the other tables: index 0 counts 1 and index 1
// counts 0. Code that looks for the best or worst answer therefore has to compare points rather
// than take the first or last option.
constexpr Option InhaleOptions[] = {{QT_TRANSLATE_NOOP("Questionnaire", "yes"), 1},
                                    {QT_TRANSLATE_NOOP("Questionnaire", "no"), 0}};

// Runs from 1 to 7 and skips 6, so the last answer counts two points more than the one before it.
// Skipping the question also counts 7.
constexpr Option DietOptions[] = {
    {QT_TRANSLATE_NOOP("Questionnaire", "mode practically without butter neither oil neither eggs"),
     1},
    {QT_TRANSLATE_NOOP("Questionnaire",
                       "mode of grills and vegetables, with few eggs and fat content"),
     2},
    {QT_TRANSLATE_NOOP("Questionnaire", "normal mode with eggs but without crackling nor sauces"),
     3},
    {QT_TRANSLATE_NOOP("Questionnaire", "normal mode with some cracklings and sauces"), 4},
    {QT_TRANSLATE_NOOP("Questionnaire",
                       "rich mode with rather often sauces, cracklings, pastry makings etc"),
     5},
    {QT_TRANSLATE_NOOP("Questionnaire",
                       "gastronomical mode with sauce abundance, cracklings, pastry makings"),
     7},
};

// The best answer counts 0, so this question can drop out of the total altogether; the worst
// counts 7, the same as no answer.
constexpr Option WeightOptions[] = {
    {QT_TRANSLATE_NOOP("Questionnaire", "less than 2.5 kg below the ideal weight"), 0},
    {QT_TRANSLATE_NOOP("Questionnaire",
                       "less than 2.5 kg to more than 2,5 kg compared to the normal weight"),
     1},
    {QT_TRANSLATE_NOOP("Questionnaire", "3 to 10 kg above the normal weight"), 2},
    {QT_TRANSLATE_NOOP("Questionnaire", "10 to 16 kg above the normal weight"), 3},
    {QT_TRANSLATE_NOOP("Questionnaire", "18 to 25 kg above the normal weight"), 5},
    {QT_TRANSLATE_NOOP("Questionnaire", "25 to 32 kg above the normal weight"), 7},
};

// Five options where most tables have six, so index 5 names none of them. The span in the question
// table takes its length from the array, so no count has to be kept in step.
constexpr Option ExerciseOptions[] = {
    {QT_TRANSLATE_NOOP("Questionnaire", "active work and intensive exercises"), 1},
    {QT_TRANSLATE_NOOP("Questionnaire", "active work and moderate exercises"), 2},
    {QT_TRANSLATE_NOOP("Questionnaire", "sedentary work and moderate exercises"), 3},
    {QT_TRANSLATE_NOOP("Questionnaire", "sedentary work and few exercises"), 5},
    {QT_TRANSLATE_NOOP("Questionnaire", "miss total exercises"), 6},
};

// Question 9 counts 8 when skipped although its worst answer is worth 6: the nine unanswered
// values add up to the 63 points the score line is measured against.
constexpr std::array<Question, QuestionCount> Questions = {{
    {"General", QT_TRANSLATE_NOOP("Questionnaire", "General informations about you"),
     GeneralOptions, 7},
    {"years", QT_TRANSLATE_NOOP("Questionnaire", "Your age ?"), AgeOptions, 8},
    {"Heredity", QT_TRANSLATE_NOOP("Questionnaire", "Heredity"), HeredityOptions, 7},
    {"TA", QT_TRANSLATE_NOOP("Questionnaire", "Blood pressure ( systolic )"), BloodPressureOptions,
     8,
     QT_TRANSLATE_NOOP("Questionnaire",
                       "In centimetres of mercury (cmHg): 14 stands for 140 mmHg.")},
    {"tabacco", QT_TRANSLATE_NOOP("Questionnaire", "Tobacco"), TobaccoOptions, 10},
    {"AspireSmoke",
     QT_TRANSLATE_NOOP("Questionnaire",
                       "do you aspire the smoke of your cigarette or do smoke it until the end?"),
     InhaleOptions, 1},
    {"Regime", QT_TRANSLATE_NOOP("Questionnaire", "Food & fat content"), DietOptions, 7},
    {"Poids", QT_TRANSLATE_NOOP("Questionnaire", "Your weight ?"), WeightOptions, 7},
    {"Exercice", QT_TRANSLATE_NOOP("Questionnaire", "Work & sport"), ExerciseOptions, 8},
}};

// Works at compile time on the table above: 7+8+7+8+10+1+7+7+8 = 63. An entry left out of the
// table would be filled with zeros and would make the sum fall short.
constexpr int sumOfUnansweredPoints()
{
    int sum = 0;
    for (const Question& question : Questions)
        sum += question.UnansweredPoints;
    return sum;
}
// Changing one question's unanswered points stops the build until MaximumScore matches, and the
// last verdict band has to end at that same maximum.
static_assert(sumOfUnansweredPoints() == MaximumScore);

} // namespace

// Every call returns the same table, which is a compile-time constant, so the reference and the
// texts and spans in it stay valid for the whole run. The first three entries must remain the
// fixed factors, because the subtotals are split by position.
const std::array<Question, QuestionCount>& questionnaire()
{
    return Questions;
}

} // namespace risk
