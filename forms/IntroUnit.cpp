/*
 * Shows a modal window that its own timer closes: present() starts the timer, and the timeout
 * handler sets the result that ends showModal().
 */
#include "forms/IntroUnit.h"

#include "shell/DeclaredLayout.h"
#include "shell/Handlers.h"
#include "ui_IntroUnit.h"

#include <QTimer>

TIntroForm::TIntroForm(QWidget* parent)
    : ModalForm(parent)
    , ui(std::make_unique<Ui::TIntroForm>())
    , WaitingTimer(new QTimer(this))
{
    loadDeclaredLayout(this, [this] { ui->setupUi(this); });
    setBorder(Border::None, CloseBox::Hidden);

    WaitingTimer->setObjectName(QStringLiteral("WaitingTimer"));
    WaitingTimer->setInterval(5000);
    bindHandler(WaitingTimer, &QTimer::timeout, this, &TIntroForm::WaitingTimerTimer);
}

TIntroForm::~TIntroForm() = default;

void TIntroForm::present()
{
    // Must come before showModal(), which blocks until the timeout closes the window.
    WaitingTimer->start();
    showModal();
}

void TIntroForm::WaitingTimerTimer()
{
    // A QTimer repeats until stopped, and one timeout is enough.
    WaitingTimer->stop();
    setModalResult(mrOk);
}
