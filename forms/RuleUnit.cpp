#include "forms/RuleUnit.h"

#include "controls/ReadableColour.h"
#include "shell/DeclaredLayout.h"
#include "ui_RuleUnit.h"

TWellDoForm::TWellDoForm(QWidget* parent)
    : ModalForm(parent)
    , ui(std::make_unique<Ui::TWellDoForm>())
{
    loadDeclaredLayout(this, [this] { ui->setupUi(this); });
    setBorder(Border::Tool, CloseBox::Shown);
    // The heredity note is red, in the shade that can be read on the theme's background.
    keepColourReadable(ui->Label5);
    keepColourReadable(ui->Label4);
}

TWellDoForm::~TWellDoForm() = default;
