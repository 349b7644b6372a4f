#pragma once

#include <QWidget>
#include <memory>
#include <optional>

class QLabel;

namespace Ui {
class LorentzDetails;
}

// The extension of the ideal-weight window: the current weight, if the user gives it, set
// against the ideal weight computed last, with the body mass index, the healthy weights for the
// height and the answer to the questionnaire's weight question it matches. The window builds it
// when its extension is first opened.
class LorentzDetails : public QWidget {
    Q_OBJECT

public:
    explicit LorentzDetails(QWidget* parent = nullptr);
    ~LorentzDetails() override;

    // The height and the ideal weight of the last computation, which the figures follow.
    void setIdealWeight(double heightCm, double idealKg);
    // The height last given is one no weight is compared for.
    void refuseHeight();
    // Clears the current weight and forgets the height and the ideal weight: nothing is
    // compared until the ideal weight is calculated again. `figuresCleared`: the window still
    // shows the person before's result, which the extension says is to be calculated again.
    void startAnew(bool figuresCleared);

    // The current weight typed, when it is one the window takes.
    std::optional<double> currentWeight() const { return m_currentKg; }

    // The height it needs at this width for what it shows now.
    int heightFor(int width) const;

    // The first control in the tab order.
    QWidget* firstControl() const;

Q_SIGNALS:
    // The user chose to answer the weight question with this option.
    void answerChosen(int option);
    // What the details show changed, and with it maybe their height.
    void contentsChanged();

public Q_SLOTS:
    void UseAnswerClick();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void CurrentWeightEdited();
    void CurrentWeightEntered();
    void showFigures();
    // Shows a line, or hides it when it has nothing to say.
    static void setLine(QLabel* line, const QString& text);
    void tellNewMessage(const QString& before);
    void setMessage(const QString& message);

    std::unique_ptr<Ui::LorentzDetails> ui;
    std::optional<double> m_heightCm;
    bool m_heightRefused = false;
    // Reset fields cleared the figures of the result the window still shows.
    bool m_figuresCleared = false;
    double m_idealKg = 0;
    std::optional<double> m_currentKg;
    std::optional<int> m_answer;
    // The figures last told to a screen reader.
    QString m_figuresSaid;
};
