#pragma once

#include "risk/Questionnaire.h"

#include <QString>
#include <string_view>

// The questionnaire's texts as the user reads them: translated into the program's language, in
// the contexts the questionnaire marks them with. In English they are the table's own.
namespace risktext {

QString question(const risk::Question& question);
QString option(const risk::Option& option);
// One of the verdict sentences; an empty verdict stays empty.
QString verdict(std::string_view verdict);
// "You have scored TOTAL / 63 points".
QString scoreLine(int totalScore);

} // namespace risktext
