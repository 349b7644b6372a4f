/*
 * Builds a modal window from its declared layout and gives it a close box.
 */
#include "forms/OtherSoftUnit.h"

#include "shell/DeclaredLayout.h"
#include "ui_OtherSoftUnit.h"

TOtherSoftForm::TOtherSoftForm(QWidget* parent)
    : ModalForm(parent)
    , ui(std::make_unique<Ui::TOtherSoftForm>())
{
    loadDeclaredLayout(this, [this] { ui->setupUi(this); });
    setBorder(Border::Tool, CloseBox::Shown);
}

// Defined here because unique_ptr needs the complete Ui class to delete it.
TOtherSoftForm::~TOtherSoftForm() = default;
