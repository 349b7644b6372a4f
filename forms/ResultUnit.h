#pragma once

#include "shell/ModalForm.h"

#include <memory>

namespace Ui {
class TVerdictForm;
}

namespace risk {
struct Evaluation;
}

// Shows the outcome of one evaluation: the score line, the verdict and a bar for the score.
class TVerdictForm : public ModalForm {
    Q_OBJECT

public:
    explicit TVerdictForm(QWidget* parent = nullptr);
    ~TVerdictForm() override;

    // Replaces the score line, the verdict and the bar with the evaluation's.
    void fill(const risk::Evaluation& evaluation);
    // Fills the window, then shows it modally.
    void present(const risk::Evaluation& evaluation);

public Q_SLOTS:
    // Puts the score line and the verdict on the clipboard, one line each.
    void CopyResult();

private:
    std::unique_ptr<Ui::TVerdictForm> ui;
};
