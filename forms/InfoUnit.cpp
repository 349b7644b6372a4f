#include "forms/InfoUnit.h"

#include "platform/DeclaredLayout.h"
#include "platform/Handlers.h"

TInfoForm::TInfoForm(QWidget* parent)
    : ModalForm(parent)
{
    loadDeclaredLayout(this, [this] { ui.setupUi(this); });
    setBorder(Border::Single, CloseBox::Hidden);
    bindHandler(ui.BitBtn3, &QPushButton::clicked, this, &TInfoForm::BitBtn3Click);
}

void TInfoForm::BitBtn3Click()
{
    setModalResult(mrOk);
}
