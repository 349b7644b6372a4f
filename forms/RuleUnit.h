#pragma once

#include "shell/ModalForm.h"

#include <memory>

namespace Ui {
class TWellDoForm;
}

// How to fill in the test well. Closed with its close box.
class TWellDoForm : public ModalForm {
    Q_OBJECT

public:
    explicit TWellDoForm(QWidget* parent = nullptr);
    ~TWellDoForm() override;

private:
    std::unique_ptr<Ui::TWellDoForm> ui;
};
