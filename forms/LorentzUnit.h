#pragma once

#include "platform/ModalForm.h"
#include "ui_LorentzUnit.h"

// Computes an ideal body weight from gender and height by the Lorentz formula. It keeps its
// gender, height and result between showings.
class TLorentzForm : public ModalForm {
    Q_OBJECT

public:
    explicit TLorentzForm(QWidget* parent = nullptr);

public Q_SLOTS:
    void BitBtn2Click();

private:
    Ui::TLorentzForm ui;
};
