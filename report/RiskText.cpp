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

QString bmiCategory(risk::BmiCategory category)
{
    switch (category) {
    case risk::BmiCategory::Underweight:
        //: A category of the body mass index: below 18.5
        return QCoreApplication::translate("BodyWeight", "underweight");
    case risk::BmiCategory::Healthy:
        //: A category of the body mass index: 18.5 to 24.9
        return QCoreApplication::translate("BodyWeight", "healthy weight");
    case risk::BmiCategory::Overweight:
        //: A category of the body mass index: 25 to 29.9
        return QCoreApplication::translate("BodyWeight", "overweight");
    case risk::BmiCategory::Obese:
        //: A category of the body mass index: 30 and above
        return QCoreApplication::translate("BodyWeight", "obesity");
    }
    return {};
}

} // namespace risktext
