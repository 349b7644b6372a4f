#pragma once

#include "risk/BodyWeight.h"
#include "risk/Questionnaire.h"

#include <QString>
#include <string_view>

// The questionnaire's texts as the user reads them: translated into the program's language, in
// the contexts the questionnaire marks them with. In English they are the table's own.
namespace risktext {

QString question(const risk::Question& question);
QString option(const risk::Option& option);
// The option as the details and the report show it: with its units where the list leaves them
// out.
QString optionWithUnits(const risk::Option& option);
// What the question's answers are measured in; empty when they need no unit.
QString unitNote(const risk::Question& question);
// One of the verdict sentences; an empty verdict stays empty.
QString verdict(std::string_view verdict);
// "You have scored TOTAL / 63 points".
QString scoreLine(int totalScore);
// The name of a body mass index's category, as the ideal-weight window and the report say it.
QString bmiCategory(risk::BmiCategory category);

} // namespace risktext
