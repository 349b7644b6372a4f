#include "forms/LorentzUnit.h"

#include "platform/DeclaredLayout.h"

TLorentzForm::TLorentzForm(QWidget* parent)
    : ModalForm(parent)
{
    ui.setupUi(this);
    applyDeclaredLayout(this);
    setBorder(Border::Tool, CloseBox::Hidden);
}
