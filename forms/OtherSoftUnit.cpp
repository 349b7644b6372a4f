#include "forms/OtherSoftUnit.h"

#include "platform/DeclaredLayout.h"

TOtherSoftForm::TOtherSoftForm(QWidget* parent)
    : ModalForm(parent)
{
    ui.setupUi(this);
    applyDeclaredLayout(this);
    setBorder(Border::Tool, CloseBox::Shown);
}
