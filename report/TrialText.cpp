#include "report/TrialText.h"

#include "report/RiskText.h"
#include "report/ScoreScale.h"

QString TrialText::heading()
{
    return tr("What if? Try other answers to the six questions you can act on. Your own answers "
              "stay as they are.");
}

QString TrialText::notAnswered()
{
    //: The first entry of a trial list, for a question left unanswered in the questionnaire
    return tr("not answered");
}

QString TrialText::line(const risk::Evaluation& trial, int ownScore)
{
    const int band = risk::bandOf(trial.TotalScore);
    //: %1: the trial score, %2: the most any score can be, %3: the score of the user's own
    //: answers, %4: the trial score's band number, %5: how many bands, %6: the band's range
    //: ("25 to 31"), %7: the trial score's verdict
    return tr("Trial: %1 / %2 points (your answers: %3), band %4 of %5 (%6): %7")
        .arg(trial.TotalScore)
        .arg(risk::MaximumScore)
        .arg(ownScore)
        .arg(band + 1)
        .arg(risk::BandCount)
        .arg(ScoreScale::bandRange(band), risktext::verdict(trial.VerdictText));
}

QString TrialText::announcement(const risk::Evaluation& trial)
{
    //: Told to a screen reader on each change of a trial answer: %1 the trial score, %2 the most
    //: any score can be, %3 its verdict
    return tr("Trial: %1 / %2 points: %3")
        .arg(trial.TotalScore)
        .arg(risk::MaximumScore)
        .arg(risktext::verdict(trial.VerdictText));
}

QString TrialText::backAnnouncement(int ownScore)
{
    //: Told to a screen reader when the trial lists are back at the user's answers: %1 the
    //: score of those answers, %2 the most any score can be
    return tr("Back to your answers: %1 / %2 points").arg(ownScore).arg(risk::MaximumScore);
}

QString TrialText::place(int trialScore)
{
    //: %1: where the trial score lies, "28 lies in band 4 of 6 (25 to 31)."
    return tr("Trial: %1").arg(ScoreScale::placeOf(trialScore));
}
