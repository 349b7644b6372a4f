#pragma once

#include "platform/ModalForm.h"
#include "ui_LorentzUnit.h"

class TLorentzForm : public ModalForm {
    Q_OBJECT

public:
    explicit TLorentzForm(QWidget* parent = nullptr);

private:
    Ui::TLorentzForm ui;
};
