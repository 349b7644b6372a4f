#pragma once

#include "shell/ModalForm.h"

#include <memory>

namespace Ui {
class TInfoForm;
}

// The About window. It has no close box: its OK button is the one way out.
class TInfoForm : public ModalForm {
    Q_OBJECT

public:
    explicit TInfoForm(QWidget* parent = nullptr);
    ~TInfoForm() override;

public Q_SLOTS:
    void BitBtn3Click();
    // Escape and close requests are ignored.
    void reject() override {}

private:
    std::unique_ptr<Ui::TInfoForm> ui;
};
