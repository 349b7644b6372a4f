#pragma once

#include "shell/ModalForm.h"

#include <memory>

class QTimer;

namespace Ui {
class TIntroForm;
}

// The splash window: the logo and the credits, shown once for five seconds after start. It
// closes itself; nothing the user does closes it early.
class TIntroForm : public ModalForm {
    Q_OBJECT

public:
    explicit TIntroForm(QWidget* parent = nullptr);
    ~TIntroForm() override;

    // Shows the splash modally and returns once it has closed itself, five seconds later.
    void present();

public Q_SLOTS:
    void WaitingTimerTimer();
    // Escape and close requests are ignored.
    void reject() override {}

private:
    std::unique_ptr<Ui::TIntroForm> ui;
    QTimer* WaitingTimer;
};
