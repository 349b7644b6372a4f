#include "forms/LorentzUnit.h"

#include "shell/DeclaredLayout.h"
#include "shell/Handlers.h"
#include "text/Exceptions.h"
#include "text/TextConversion.h"
#include "text/UserText.h"
#include "ui_LorentzUnit.h"

namespace {

enum Gender { Male = 0, Female = 1 };

// Lorentz: the weight in kilograms for a height in centimetres.
long double idealWeight(long double height, Gender gender)
{
    const long double divisor = gender == Female ? 2.0L : 4.0L;
    return (height - 100.0L) - (height - 150.0L) / divisor;
}

} // namespace

TLorentzForm::TLorentzForm(QWidget* parent)
    : ModalForm(parent)
    , ui(std::make_unique<Ui::TLorentzForm>())
{
    loadDeclaredLayout(this, [this] { ui->setupUi(this); });
    setBorder(Border::Tool, CloseBox::Hidden);
    setCloseKind(ui->BitBtn1);
    ui->UpDown1->setBuddy(ui->Edit1);

    bindHandler(ui->BitBtn2, &QPushButton::clicked, this, &TLorentzForm::BitBtn2Click);
}

TLorentzForm::~TLorentzForm() = default;

void TLorentzForm::BitBtn2Click()
{
    const QString typed = ui->Edit1->text();
    const long double height = StrToFloat(typed);
    const long double weight =
        idealWeight(height, static_cast<Gender>(ui->ComboBox->currentIndex()));
    // Heights up to 83 1/3 cm for a man and 50 cm for a woman give no weight at all.
    if (!(weight > 0))
        //: %1: the height as the user typed it
        throw EConvertError(tr("'%1' is not a valid height").arg(isolated(typed)));
    ui->Label1->setResult(FormatFloat(u"###.##", weight) + QStringLiteral(" kg"));
    ui->Label1->adjustSize();
}
