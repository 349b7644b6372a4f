#pragma once

#include "platform/ModalForm.h"
#include "ui_IntroUnit.h"

class TIntroForm : public ModalForm {
    Q_OBJECT

public:
    explicit TIntroForm(QWidget* parent = nullptr);

private:
    Ui::TIntroForm ui;
};
