#include "forms/IntroUnit.h"

#include "platform/DeclaredLayout.h"

TIntroForm::TIntroForm(QWidget* parent)
    : ModalForm(parent)
{
    ui.setupUi(this);
    applyDeclaredLayout(this);
    setBorder(Border::None, CloseBox::Hidden);
}
