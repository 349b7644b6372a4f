#include "forms/InfoUnit.h"

#include "BuildSettings.h"
#include "shell/DeclaredLayout.h"
#include "shell/Handlers.h"
#include "ui_InfoUnit.h"

#include <QTabBar>

TInfoForm::TInfoForm(QWidget* parent)
    : ModalForm(parent)
    , ui(std::make_unique<Ui::TInfoForm>())
{
    loadDeclaredLayout(this, [this] { ui->setupUi(this); });
    setBorder(Border::Single, CloseBox::Hidden);
    bindHandler(ui->BitBtn3, &QPushButton::clicked, this, &TInfoForm::BitBtn3Click);
    // OK comes first in the tab order; the tab bar, created first, would take the focus.
    ui->BitBtn3->setFocus();
    // One page: the tab bar has nothing to switch to, so Tab passes it by. A screen reader still
    // finds the page and its name.
    ui->PageControl1->tabBar()->setFocusPolicy(Qt::NoFocus);
    // The version is for the doctor and the maker to know which program gave a result.
    //: %1 is the program's version, as 1.0.0.
    ui->Label7->setText(tr("Pulsora %1 © 2026 the Pulsora developers. Visit our web site for "
                           "other programs, news and updates:")
                            .arg(QLatin1String(build::Version)));
    // The notice ends in the web address, which the link beside it shows: screen readers speak
    // the window's labels when it opens, and a link is not one.
    ui->Label7->setAccessibleName(ui->Label7->text() + QLatin1Char(' ') + ui->URLLabel1->text());
}

TInfoForm::~TInfoForm() = default;

void TInfoForm::BitBtn3Click()
{
    setModalResult(mrOk);
}
