#pragma once

#include "risk/Questionnaire.h"
#include "risk/Translatable.h"

#include <array>
#include <string>
#include <string_view>

namespace risk {

// The answer index of a question: the selected option's position from 0, or NoAnswer.
inline constexpr int NoAnswer = -1;

using Answers = std::array<int, QuestionCount>;

struct Evaluation {
    // The answer each question counted: its option's index, or NoAnswer where the index named
    // none of its options.
    Answers CountedAnswers{};
    std::array<int, QuestionCount> QuestionPoints{};
    int FixedSubtotal = 0;
    int ModifiableSubtotal = 0;
    int TotalScore = 0;
    std::string VerdictText;
    std::string ScoreLine;
};

// Any index that names none of a question's options counts as unanswered.
Evaluation evaluate(const Answers& answers);

// The score line with its two numbers, the total as %1 and the maximum as %2.
inline constexpr char ScoreLineTemplate[] =
    QT_TRANSLATE_NOOP("Score", "You have scored %1 / %2 points");

// "You have scored TOTAL / 63 points": the template, or a translation of it, with the numbers in.
std::string scoreLine(int totalScore, std::string_view lineTemplate = ScoreLineTemplate);

// The verdict sentence for a total; empty outside the range a questionnaire can produce.
std::string_view verdictFor(int totalScore);

// The scores that share one verdict, from the lowest a questionnaire can produce to the highest.
struct ScoreBand {
    int lowest;
    int highest;
};

inline constexpr std::size_t BandCount = 6;

const std::array<ScoreBand, BandCount>& scoreBands();

// The band a total lies in, counted from 0; NoBand outside the range a questionnaire can
// produce.
inline constexpr int NoBand = -1;
int bandOf(int totalScore);

} // namespace risk
