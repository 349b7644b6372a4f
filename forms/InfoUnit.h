#pragma once

#include "platform/ModalForm.h"
#include "ui_InfoUnit.h"

// The About window. It has no close box: its OK button is the one way out.
class TInfoForm : public ModalForm {
    Q_OBJECT

public:
    explicit TInfoForm(QWidget* parent = nullptr);

public Q_SLOTS:
    void BitBtn3Click();
    // Escape and close requests are ignored.
    void reject() override {}

private:
    Ui::TInfoForm ui;
};
