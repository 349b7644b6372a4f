#pragma once

#include "shell/ModalForm.h"

#include <memory>

namespace Ui {
class TLorentzForm;
}

// Computes an ideal body weight from gender and height by the Lorentz formula. It keeps its
// gender, height and result between showings.
class TLorentzForm : public ModalForm {
    Q_OBJECT

public:
    explicit TLorentzForm(QWidget* parent = nullptr);
    ~TLorentzForm() override;

public Q_SLOTS:
    void BitBtn2Click();

private:
    std::unique_ptr<Ui::TLorentzForm> ui;
};
