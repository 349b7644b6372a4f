#include "forms/IntroUnit.h"

#include "platform/DeclaredLayout.h"
#include "platform/Handlers.h"

TIntroForm::TIntroForm(QWidget* parent)
    : ModalForm(parent)
{
    loadDeclaredLayout(this, [this] { ui.setupUi(this); });
    setBorder(Border::None, CloseBox::Hidden);

    WaitingTimer.setObjectName(QStringLiteral("WaitingTimer"));
    WaitingTimer.setInterval(5000);
    bindHandler(&WaitingTimer, &QTimer::timeout, this, &TIntroForm::WaitingTimerTimer);
}

void TIntroForm::WaitingTimerTimer()
{
    WaitingTimer.stop();
    setModalResult(mrOk);
}
