#include "forms/LorentzUnit.h"

#include "forms/LorentzDetails.h"
#include "shell/DeclaredLayout.h"
#include "shell/Handlers.h"
#include "shell/OnScreenPlacement.h"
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
    m_closedSize = size();
    m_frame = ui->Bevel1->geometry();
    m_placement = new OnScreenPlacement(this, Qt::Vertical);

    bindHandler(ui->BitBtn2, &QPushButton::clicked, this, &TLorentzForm::BitBtn2Click);
    bindHandler(ui->More, &QPushButton::toggled, this, &TLorentzForm::MoreToggled);
}

TLorentzForm::~TLorentzForm() = default;

std::optional<risk::WeightFigures> TLorentzForm::figures() const
{
    if (!m_heightCm)
        return std::nullopt;
    return risk::WeightFigures{*m_heightCm, m_idealKg,
                               m_details ? m_details->currentWeight() : std::nullopt};
}

void TLorentzForm::startAnew()
{
    m_figuresCleared = m_figuresCleared || m_heightCm || m_heightRefused;
    m_heightCm.reset();
    m_heightRefused = false;
    if (m_details)
        m_details->startAnew(m_figuresCleared);
}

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
    // A height the arrows could not give (1000 cm, 84 cm, 1e400 cm) still has its ideal weight
    // shown, but no weight is compared with it, no answer drawn from it and nothing of it
    // reaches the report.
    if (!(height >= risk::ShortestHeightCm && height <= risk::TallestHeightCm)) {
        m_heightCm.reset();
        m_heightRefused = true;
        m_figuresCleared = false;
        if (m_details)
            m_details->refuseHeight();
        return;
    }
    m_heightRefused = false;
    m_figuresCleared = false;
    // The extension works from the weight as shown, rounded to the hundredth as it is: 60.005
    // held as 60.00499... is shown 60.01, which std::round would make 60.
    m_heightCm = double(height);
    m_idealKg = double(textToFloat(FormatFloat(u"0.##", weight)).value_or(weight));
    if (m_details)
        m_details->setIdealWeight(*m_heightCm, m_idealKg);
}

// Each showing opens as declared: the extension closes with the window, and keeps what it holds.
void TLorentzForm::hideEvent(QHideEvent* event)
{
    ModalForm::hideEvent(event);
    ui->More->setChecked(false);
}

void TLorentzForm::MoreToggled()
{
    showDetails(ui->More->isChecked());
}

void TLorentzForm::showDetails(bool open)
{
    if (open && !m_details) {
        m_details = new LorentzDetails(this);
        m_details->hide();
        if (m_heightCm)
            m_details->setIdealWeight(*m_heightCm, m_idealKg);
        else if (m_heightRefused)
            m_details->refuseHeight();
        else if (m_figuresCleared)
            m_details->startAnew(true);
        setTabOrder(ui->More, m_details->firstControl());
        connect(m_details, &LorentzDetails::answerChosen, this, &TLorentzForm::weightAnswerChosen);
        bindHandler(m_details, &LorentzDetails::contentsChanged, this, &TLorentzForm::fitDetails);
    }
    if (!m_details || open == m_details->isVisibleTo(this))
        return;
    if (open) {
        m_details->show();
        fitDetails();
        return;
    }
    // The focus would stay on a hidden control.
    if (m_details->isAncestorOf(focusWidget()))
        ui->More->setFocus();
    m_details->hide();
    ui->Bevel1->setGeometry(m_frame);
    setFixedSize(m_closedSize);
    // Back where it was before it moved for the extension, unless the user has moved it since.
    m_placement->shrank();
}

// The extension goes below the declared controls, as wide as they are, and the frame spans
// both; its height follows what it shows.
void TLorentzForm::fitDetails()
{
    if (!m_details || !m_details->isVisibleTo(this))
        return;
    const int width = m_closedSize.width();
    const int height = m_details->heightFor(width);
    m_details->setGeometry(0, m_closedSize.height(), width, height);
    setFixedSize(width, m_closedSize.height() + height);
    ui->Bevel1->setGeometry(m_frame.adjusted(0, 0, 0, height));
    // The window grows down from where it stood.
    m_placement->grew();
}
