#include "forms/InfoUnit.h"

#include "shell/DeclaredLayout.h"
#include "shell/Handlers.h"
#include "ui_InfoUnit.h"

TInfoForm::TInfoForm(QWidget* parent)
    : ModalForm(parent)
    , ui(std::make_unique<Ui::TInfoForm>())
{
    loadDeclaredLayout(this, [this] { ui->setupUi(this); });
    setBorder(Border::Single, CloseBox::Hidden);
    bindHandler(ui->BitBtn3, &QPushButton::clicked, this, &TInfoForm::BitBtn3Click);
}

TInfoForm::~TInfoForm() = default;

void TInfoForm::BitBtn3Click()
{
    setModalResult(mrOk);
}
