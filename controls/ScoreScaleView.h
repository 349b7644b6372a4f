#pragma once

#include <QWidget>
#include <optional>

// The verdict bands drawn on one scale with the score marked on it, and a trial score when
// there is one, in the widget's font and palette. Assistive tools see an image: give it a name
// and a description that says in words where the score lies.
class ScoreScaleView : public QWidget {
    Q_OBJECT

public:
    explicit ScoreScaleView(QWidget* parent = nullptr);

    int score() const { return m_score; }
    std::optional<int> trialScore() const { return m_trialScore; }
    void setScore(int score);
    // No trial: only the score is marked.
    void setTrialScore(std::optional<int> trialScore);

    // Always as high as with a trial score: the room is kept for one, so that the details do not
    // change size when a trial begins or ends.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int m_score = 0;
    std::optional<int> m_trialScore;
};
