#include "forms/ResultUnit.h"

#include "risk/Evaluation.h"
#include "shell/DeclaredLayout.h"
#include "shell/Handlers.h"
#include "ui_ResultUnit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QShortcut>

TVerdictForm::TVerdictForm(QWidget* parent)
    : ModalForm(parent)
    , ui(std::make_unique<Ui::TVerdictForm>())
{
    loadDeclaredLayout(this, [this] { ui->setupUi(this); });
    setBorder(Border::Sizeable, CloseBox::Hidden);
    setCloseKind(ui->BitBtn1);

    auto* copy = new QShortcut(QKeySequence::Copy, this);
    bindHandler(copy, &QShortcut::activated, this, &TVerdictForm::CopyResult);
}

TVerdictForm::~TVerdictForm() = default;

void TVerdictForm::fill(const risk::Evaluation& evaluation)
{
    ui->Label1->setText(QString::fromStdString(evaluation.ScoreLine));
    ui->Label1->adjustSize();
    ui->Label2->setText(QString::fromStdString(evaluation.VerdictText));
    ui->Label2->adjustSize();
    ui->ProgressBar1->setValue(evaluation.TotalScore);
}

void TVerdictForm::present(const risk::Evaluation& evaluation)
{
    fill(evaluation);
    showModal();
}

void TVerdictForm::CopyResult()
{
    QGuiApplication::clipboard()->setText(ui->Label1->text() + QLatin1Char('\n') +
                                          ui->Label2->text());
}
