#pragma once

#include "platform/ModalForm.h"
#include "ui_InfoUnit.h"

class TInfoForm : public ModalForm {
    Q_OBJECT

public:
    explicit TInfoForm(QWidget* parent = nullptr);

private:
    Ui::TInfoForm ui;
};
