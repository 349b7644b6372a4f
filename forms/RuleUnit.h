#pragma once

#include "platform/ModalForm.h"
#include "ui_RuleUnit.h"

class TWellDoForm : public ModalForm {
    Q_OBJECT

public:
    explicit TWellDoForm(QWidget* parent = nullptr);

private:
    Ui::TWellDoForm ui;
};
