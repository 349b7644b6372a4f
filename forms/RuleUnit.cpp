#include "forms/RuleUnit.h"

#include "platform/DeclaredLayout.h"

TWellDoForm::TWellDoForm(QWidget* parent)
    : ModalForm(parent)
{
    ui.setupUi(this);
    applyDeclaredLayout(this);
    setBorder(Border::Tool, CloseBox::Shown);
}
