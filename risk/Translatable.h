#pragma once

// Marks a text of the questionnaire for the translators: in this code the text stays what it is,
// and the windows translate it, in the context given, where they show it. The marker is Qt's own
// name, which its translation tools look for, spelled as Qt spells it, so the two can meet in one
// source file; the risk code itself uses nothing of Qt.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace risk {

// The contexts of the marked texts.
inline constexpr char QuestionnaireContext[] = "Questionnaire";
inline constexpr char VerdictContext[] = "Verdicts";
inline constexpr char ScoreContext[] = "Score";

} // namespace risk
