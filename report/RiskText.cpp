#include "report/RiskText.h"

#include "risk/Evaluation.h"
#include "risk/Translatable.h"

#include <QCoreApplication>
#include <string>

namespace risktext {
namespace {

// The table's texts are string literals, so their views end where the literal does.
QString translated(const char* context, std::string_view text)
{
    if (text.empty())
        return {};
    return QCoreApplication::translate(context, std::string(text).c_str());
}

} // namespace

QString question(const risk::Question& question)
{
    return translated(risk::QuestionnaireContext, question.label);
}

QString option(const risk::Option& option)
{
    return translated(risk::QuestionnaireContext, option.text);
}

QString optionWithUnits(const risk::Option& option)
{
    return option.textWithUnits.empty()
               ? risktext::option(option)
               : translated(risk::QuestionnaireContext, option.textWithUnits);
}

QString unitNote(const risk::Question& question)
{
    return translated(risk::QuestionnaireContext, question.unitNote);
}

QString verdict(std::string_view verdict)
{
    return translated(risk::VerdictContext, verdict);
}

QString scoreLine(int totalScore)
{
    const QByteArray translated =
        QCoreApplication::translate(risk::ScoreContext, risk::ScoreLineTemplate).toUtf8();
    return QString::fromStdString(risk::scoreLine(
        totalScore, std::string_view(translated.constData(), std::size_t(translated.size()))));
}

} // namespace risktext
