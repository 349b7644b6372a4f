#pragma once

#include "risk/BodyWeight.h"
#include "shell/ModalForm.h"

#include <QRect>
#include <memory>
#include <optional>

class BreakdownText;
class OnScreenPlacement;
class QVBoxLayout;
class ResultDetails;

namespace Ui {
class TVerdictForm;
}

namespace risk {
struct Evaluation;
}

// Shows the outcome of one evaluation: the score line, the verdict and a bar for the score. Its
// details, closed whenever the window opens, explain where the points come from.
class TVerdictForm : public ModalForm {
    Q_OBJECT

public:
    explicit TVerdictForm(QWidget* parent = nullptr);
    ~TVerdictForm() override;

    // Replaces the score line, the verdict, the bar and the details with the evaluation's.
    void fill(const risk::Evaluation& evaluation);
    // Fills the window, then shows it modally with its details closed.
    void present(const risk::Evaluation& evaluation);
    // The ideal-weight window's figures of this run, for the report; none by default.
    void setWeightFigures(std::optional<risk::WeightFigures> figures);
    // Forgets what belongs to the person who used the program before: the name for the report,
    // the weight figures and a trial. The last evaluation stays shown until the next one.
    void startAnew();

public Q_SLOTS:
    // Puts the score line and the verdict on the clipboard, one line each, and the breakdown
    // after them while the details are open.
    void CopyResult();
    // Opens or closes the details, as the Details button says. Bound to its toggling, which a
    // click, the keyboard and a screen reader's toggle action all go through.
    void DetailsToggled();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showDetails(bool open);
    // Fits the open details to the screen the window is on, spans the declared controls across
    // the window they have widened, and keeps the window on the screen.
    void fitDetails();
    // The details' contents changed size (a status line appeared): they are fitted again.
    void detailsResized();
    // The declared places for the declared size; in a larger window the frame fills it and the
    // line and the bar span it. The buttons stay side by side in the middle.
    void placeControls(const QSize& size);
    void centreButtons(int width);

    std::unique_ptr<Ui::TVerdictForm> ui;
    std::unique_ptr<BreakdownText> m_text;
    std::optional<risk::WeightFigures> m_weightFigures;
    // Built when the details are first opened.
    ResultDetails* m_details = nullptr;
    QVBoxLayout* m_layout = nullptr;
    bool m_detailsOpen = false;
    bool m_showingDetails = false;
    QSize m_closedSize;
    // Keeps the open details on the screen.
    OnScreenPlacement* m_placement = nullptr;
    QRect m_frame;
    QRect m_line;
    QRect m_bar;
};
