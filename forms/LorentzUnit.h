#pragma once

#include "risk/BodyWeight.h"
#include "shell/ModalForm.h"

#include <QRect>
#include <QSize>
#include <memory>
#include <optional>

class LorentzDetails;
class OnScreenPlacement;

namespace Ui {
class TLorentzForm;
}

// Computes an ideal body weight from gender and height by the Lorentz formula. It keeps its
// gender, height and result between showings. Its extension (More) sets a current weight against
// the ideal one and finds the questionnaire's answer to the weight question that matches it.
class TLorentzForm : public ModalForm {
    Q_OBJECT

public:
    explicit TLorentzForm(QWidget* parent = nullptr);
    ~TLorentzForm() override;

    // The height, the ideal weight and the current weight (when one was typed that the window
    // takes) of the last computation in this run; nothing before the first.
    std::optional<risk::WeightFigures> figures() const;
    // Forgets the figures of the person who used the program before, the current weight typed
    // among them, until the ideal weight is calculated again. The gender, the height and the
    // result shown stay, as between showings.
    void startAnew();

Q_SIGNALS:
    // The user chose this option of the weight question for the questionnaire.
    void weightAnswerChosen(int option);

public Q_SLOTS:
    void BitBtn2Click();
    void MoreToggled();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void showDetails(bool open);
    void fitDetails();

    std::unique_ptr<Ui::TLorentzForm> ui;
    LorentzDetails* m_details = nullptr;
    QSize m_closedSize;
    QRect m_frame;
    // Keeps the open extension on the screen.
    OnScreenPlacement* m_placement = nullptr;
    // The height and the ideal weight, as shown, of the last computation.
    std::optional<double> m_heightCm;
    // The last height given was one no weight is compared for.
    bool m_heightRefused = false;
    // Reset fields forgot a result the window still shows, until it is calculated again.
    bool m_figuresCleared = false;
    double m_idealKg = 0;
};
