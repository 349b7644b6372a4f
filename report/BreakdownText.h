#pragma once

#include "risk/Breakdown.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The words that explain a score: where its points come from and how low it could go. The
// result window, its copy on the clipboard and the printed report all say it the same way.
class BreakdownText {
    Q_DECLARE_TR_FUNCTIONS(BreakdownText)

public:
    enum Column { QuestionColumn, AnswerColumn, PointsColumn, MostColumn, ColumnCount };

    explicit BreakdownText(const risk::Evaluation& evaluation);

    const risk::Evaluation& evaluation() const { return m_evaluation; }
    const risk::Breakdown& breakdown() const { return m_breakdown; }

    QString scoreLine() const;
    QString verdict() const;

    static QString columnHeading(Column column);
    // The text of one cell of the table of questions. The answers keep their units.
    QString cell(std::size_t question, Column column) const;
    // One question with its answer and points, in one sentence: what a screen reader reads of
    // its row.
    QString row(std::size_t question) const;
    bool isAnswered(std::size_t question) const;

    // Says how many questions are not answered and how they count; empty when all are.
    QString incompleteLine() const;

    QString fixedSubtotal() const;
    QString modifiableSubtotal() const;
    QString lowestScore() const;
    QString lowestVerdict() const;
    // Introduces the savings, or says that there are none.
    QString savingsHeading() const;
    QStringList savings() const;
    // Introduces the questions left unanswered; empty when there are none.
    QString unansweredHeading() const;
    // Each unanswered question with what its best answer would change.
    QStringList unanswered() const;

    // Said wherever answers that would lower the score are listed: they are the test's, not
    // health targets.
    static QString caution();
    // Whom the test was made for, and who should see a doctor instead of relying on it.
    static QString whoTheTestIsFor();

    // Introduces the scale of the verdict bands.
    static QString scaleHeading();
    // "34 lies in band 5 of 6 (32 to 40).": where the score lies among the verdict bands.
    QString scorePlace() const;

    // The score line, where it lies among the bands, the incomplete line, the subtotals, the
    // lowest score and how many changes would lower it: what a screen reader says when the
    // details open.
    QString summary() const;

    // Everything above but the score line and the verdict, as plain text, with the caution
    // about the answers, what the score is not and whom the test is for.
    QString plainText() const;

private:
    QString answer(std::size_t question) const;
    // Unanswered, the question counts more than any of its answers.
    bool countsMoreUnanswered(std::size_t question) const;
    QString withMostExplained(const QString& subtotal, std::size_t first, std::size_t end,
                              int most) const;

    risk::Evaluation m_evaluation;
    risk::Breakdown m_breakdown;
};
