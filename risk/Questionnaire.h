#pragma once

#include <array>
#include <span>
#include <string_view>

namespace risk {

struct Option {
    std::string_view text;
    int points;
    // The answer with its units, where the list's short text leaves them out; empty otherwise.
    std::string_view textWithUnits = {};
};

// One question of the risk test. Questions 1 to 3 are the fixed factors, 4 to 9 the ones the
// user or a doctor can act on.
struct Question {
    std::string_view listName; // object name of the question's list in the questionnaire window
    std::string_view label;
    std::span<const Option> options;
    // Counted when nothing is selected; never lower than the worst answer, so that skipping a
    // question cannot make the result look better.
    int UnansweredPoints;
    // What the list's answers are measured in, for the answers that do not say it; empty when
    // they need no unit.
    std::string_view unitNote = {};
};

inline constexpr std::size_t QuestionCount = 9;
inline constexpr std::size_t FixedFactorCount = 3;
inline constexpr int MaximumScore = 63;

const std::array<Question, QuestionCount>& questionnaire();

} // namespace risk
