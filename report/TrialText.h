#pragma once

#include "risk/Evaluation.h"

#include <QCoreApplication>
#include <QString>

// The words of a trial in the result window's details: other answers to the six questions the
// user can act on, tried there while the questionnaire keeps the user's own.
class TrialText {
    Q_DECLARE_TR_FUNCTIONS(TrialText)

public:
    static QString heading();
    // The first entry of a trial list whose question the user left unanswered.
    static QString notAnswered();
    // The trial's score, band and verdict, beside the score of the user's own answers.
    static QString line(const risk::Evaluation& trial, int ownScore);
    // What a screen reader is told of each change of a trial answer: the trial score and verdict.
    static QString announcement(const risk::Evaluation& trial);
    // What a screen reader is told when the lists are back at the user's own answers.
    static QString backAnnouncement(int ownScore);
    // Where the trial score lies among the bands, after where the score itself lies.
    static QString place(int trialScore);
};
