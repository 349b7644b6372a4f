#pragma once

#include "risk/Evaluation.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace risk {

// The most points a question can count: what it counts unanswered, which no answer exceeds.
int mostPoints(const Question& question);
// The answer that counts the fewest points; the first of them when several do.
int bestAnswer(const Question& question);

// What one question adds to the score.
struct QuestionShare {
    int answer = NoAnswer; // the option counted, or NoAnswer
    int points = 0;
    int mostPoints = 0;
};

// What the best answer to a question the user can act on would take off the score.
struct Saving {
    std::size_t question = 0;
    int bestAnswer = 0;
    int points = 0;

    bool operator==(const Saving&) const = default;
};

// Where the points of an evaluation come from, and how low the score could go by changing only
// the answers the user and the doctor can act on (questions 4 to 9).
struct Breakdown {
    std::array<QuestionShare, QuestionCount> shares{};
    int unansweredCount = 0;
    int fixedMost = 0;
    int modifiableMost = 0;
    int lowestReachableScore = 0;
    std::string_view lowestReachableVerdict;
    // Only the questions whose best answer saves points; the largest saving first, equal
    // savings in question order.
    std::vector<Saving> savings;
};

Breakdown breakdownOf(const Evaluation& evaluation);

} // namespace risk
