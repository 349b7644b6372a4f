#include "forms/OtherSoftUnit.h"

#include "platform/DeclaredLayout.h"

TOtherSoftForm::TOtherSoftForm(QWidget* parent)
    : ModalForm(parent)
{
    loadDeclaredLayout(this, [this] { ui.setupUi(this); });
    setBorder(Border::Tool, CloseBox::Shown);
}
