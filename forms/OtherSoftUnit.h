#pragma once

#include "shell/ModalForm.h"

#include <memory>

namespace Ui {
class TOtherSoftForm;
}

// The maker's other programs, and a link to the web site. Closed with its close box.
class TOtherSoftForm : public ModalForm {
    Q_OBJECT

public:
    explicit TOtherSoftForm(QWidget* parent = nullptr);
    ~TOtherSoftForm() override;

private:
    std::unique_ptr<Ui::TOtherSoftForm> ui;
};
