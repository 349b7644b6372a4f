#pragma once

#include "platform/ModalForm.h"
#include "ui_IntroUnit.h"

#include <QTimer>

// The splash window: the logo and the credits, shown once for five seconds after start. It
// closes itself; nothing the user does closes it early.
class TIntroForm : public ModalForm {
    Q_OBJECT

public:
    explicit TIntroForm(QWidget* parent = nullptr);

    QTimer WaitingTimer;

public Q_SLOTS:
    void WaitingTimerTimer();
    // Escape and close requests are ignored.
    void reject() override {}

private:
    Ui::TIntroForm ui;
};
