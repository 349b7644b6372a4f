#pragma once

#include "risk/Evaluation.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace risk {

// The most points a question can count: what it counts unanswered, which no answer exceeds.
int mostPoints(const Question& question);
// The points of the question's worst answer; below what it counts unanswered for the last
// question.
int worstAnswerPoints(const Question& question);
// The answer that counts the fewest points; the first of them when several do.
int bestAnswer(const Question& question);

// What one question adds to the score.
struct QuestionShare {
    int answer = NoAnswer; // the option counted, or NoAnswer
    int points = 0;
    int mostPoints = 0;        // unanswered included: the subtotals are measured against these
    int worstAnswerPoints = 0; // the most an answer can count
};

// What the best answer to a question would take off the score.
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
    // Only the answered questions whose best answer saves points; the largest saving first,
    // equal savings in question order. A question left unanswered is no habit to change.
    std::vector<Saving> savings;
    // Every unanswered question, in question order, with what its best answer would take off
    // the points it counts unanswered. The lowest score within reach assumes that answer for
    // those the user can act on.
    std::vector<Saving> unanswered;
    int unansweredModifiableCount = 0;
};

Breakdown breakdownOf(const Evaluation& evaluation);

} // namespace risk
