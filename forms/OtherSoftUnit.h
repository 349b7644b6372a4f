#pragma once

#include "platform/ModalForm.h"
#include "ui_OtherSoftUnit.h"

class TOtherSoftForm : public ModalForm {
    Q_OBJECT

public:
    explicit TOtherSoftForm(QWidget* parent = nullptr);

private:
    Ui::TOtherSoftForm ui;
};
