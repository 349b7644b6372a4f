#include "forms/RuleUnit.h"

#include "shell/DeclaredLayout.h"
#include "ui_RuleUnit.h"

TWellDoForm::TWellDoForm(QWidget* parent)
    : ModalForm(parent)
    , ui(std::make_unique<Ui::TWellDoForm>())
{
    loadDeclaredLayout(this, [this] { ui->setupUi(this); });
    setBorder(Border::Tool, CloseBox::Shown);
}

TWellDoForm::~TWellDoForm() = default;
