#include "forms/RuleUnit.h"

#include "platform/DeclaredLayout.h"

TWellDoForm::TWellDoForm(QWidget* parent)
    : ModalForm(parent)
{
    loadDeclaredLayout(this, [this] { ui.setupUi(this); });
    setBorder(Border::Tool, CloseBox::Shown);
}
