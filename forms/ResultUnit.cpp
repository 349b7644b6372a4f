#include "forms/ResultUnit.h"

#include "controls/Announcement.h"
#include "forms/ResultDetails.h"
#include "report/BreakdownText.h"
#include "report/RiskText.h"
#include "risk/Evaluation.h"
#include "shell/DeclaredLayout.h"
#include "shell/Handlers.h"
#include "shell/OnScreenPlacement.h"
#include "ui_ResultUnit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

constexpr int ButtonGap = 8;

} // namespace

TVerdictForm::TVerdictForm(QWidget* parent)
    : ModalForm(parent)
    , ui(std::make_unique<Ui::TVerdictForm>())
{
    loadDeclaredLayout(this, [this] { ui->setupUi(this); });
    setBorder(Border::Sizeable, CloseBox::Hidden);
    setCloseKind(ui->BitBtn1);
    // The bar spans every score the questionnaire can give.
    ui->ProgressBar1->setRange(0, risk::MaximumScore);
    m_closedSize = size();
    // The declared controls keep their places in the declared area; the details, once built,
    // go below it. Open, the layout fixes the window to both; closed, to nothing (the declared
    // window can be resized).
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addSpacerItem(new QSpacerItem(m_closedSize.width(), m_closedSize.height(),
                                            QSizePolicy::Fixed, QSizePolicy::Fixed));
    m_frame = ui->Bevel1->geometry();
    m_line = ui->Bevel2->geometry();
    m_bar = ui->ProgressBar1->geometry();
    m_placement = new OnScreenPlacement(this, Qt::Horizontal | Qt::Vertical);

    auto* copy = new QShortcut(QKeySequence::Copy, this);
    bindHandler(copy, &QShortcut::activated, this, &TVerdictForm::CopyResult);
    bindHandler(ui->Details, &QPushButton::toggled, this, &TVerdictForm::DetailsToggled);
}

TVerdictForm::~TVerdictForm() = default;

void TVerdictForm::fill(const risk::Evaluation& evaluation)
{
    ui->Label1->setText(risktext::scoreLine(evaluation.TotalScore));
    ui->Label1->adjustSize();
    ui->Label2->setText(risktext::verdict(evaluation.VerdictText));
    ui->Label2->adjustSize();
    ui->ProgressBar1->setValue(evaluation.TotalScore);
    //: What a screen reader says of the score bar: %1 the score, %2 the most it can be
    ui->ProgressBar1->setAccessibleDescription(
        tr("%1 of %2").arg(evaluation.TotalScore).arg(ui->ProgressBar1->maximum()));

    m_text = std::make_unique<BreakdownText>(evaluation);
    // What a screen reader says of the window besides its title: the score is incomplete.
    setAccessibleDescription(m_text->incompleteLine());
    const int unanswered = m_text->breakdown().unansweredCount;
    if (unanswered == 0) {
        //: The button that opens the details
        ui->Details->setText(tr("&Details"));
    } else {
        //: The button that opens the details, with the count of the questions left unanswered
        ui->Details->setText(tr("&Details (%n unanswered)", nullptr, unanswered));
    }
    if (m_details)
        m_details->fill(*m_text);
    if (m_detailsOpen) {
        fitDetails();
        // The summary told when they opened is another evaluation's.
        withdrawAnnouncement(ui->Details);
        announce(ui->Details, m_text->summary());
    } else {
        placeControls(m_closedSize);
    }
}

void TVerdictForm::present(const risk::Evaluation& evaluation)
{
    fill(evaluation);
    // Closes the details when they were open.
    ui->Details->setChecked(false);
    // A size the user gave the closed window last time is not kept: it opens as declared.
    resize(m_closedSize);
    showModal();
}

// The buttons' place depends on their captions, which are measured only once the window is
// shown: measuring text at creation would load fonts at start-up. Close is measured with the
// glyph that the first showing gives it.
void TVerdictForm::showEvent(QShowEvent* event)
{
    ModalForm::showEvent(event);
    if (!m_detailsOpen)
        placeControls(m_closedSize);
}

// Open, the details may take another size after they have been fitted (their lines of text
// change when first shown); closed, the user or the window manager may resize the window, even
// maximise it where the window manager offers that whatever the window asks. Either way the
// declared controls follow, or they would be left in the top-left corner.
void TVerdictForm::resizeEvent(QResizeEvent* event)
{
    ModalForm::resizeEvent(event);
    placeControls(size());
}

void TVerdictForm::CopyResult()
{
    QString copied = ui->Label1->text() + QLatin1Char('\n') + ui->Label2->text();
    // The breakdown begins with the incomplete line; closed, the line comes alone.
    if (m_text && m_detailsOpen)
        copied += QStringLiteral("\n\n") + m_text->plainText();
    else if (m_text && !m_text->incompleteLine().isEmpty())
        copied += QLatin1Char('\n') + m_text->incompleteLine();
    QGuiApplication::clipboard()->setText(copied);
    if (m_details && m_detailsOpen)
        m_details->tellCopied();
}

void TVerdictForm::setWeightFigures(std::optional<risk::WeightFigures> figures)
{
    m_weightFigures = figures;
    if (m_details)
        m_details->setWeightFigures(figures);
}

void TVerdictForm::startAnew()
{
    m_weightFigures.reset();
    if (m_details)
        m_details->startAnew();
}

void TVerdictForm::DetailsToggled()
{
    showDetails(ui->Details->isChecked());
}

void TVerdictForm::showDetails(bool open)
{
    if (open && !m_details) {
        if (!m_text)
            return;
        m_details = new ResultDetails(this);
        m_details->hide();
        m_layout->addWidget(m_details);
        m_details->fill(*m_text);
        m_details->setWeightFigures(m_weightFigures);
        setTabOrder(ui->Details, m_details->firstControl());
        bindHandler(m_details, &ResultDetails::contentsResized, this,
                    &TVerdictForm::detailsResized);
        bindHandler(m_details, &ResultDetails::copyAsked, this, &TVerdictForm::CopyResult);
    }
    if (open == m_detailsOpen)
        return;
    m_detailsOpen = open;
    if (open) {
        // Their show event asks for a fit, which is done once, below, with the window's size
        // fixed to what it shows: fixed before, the window would take every size on the way.
        m_showingDetails = true;
        m_details->show();
        m_showingDetails = false;
        m_layout->setSizeConstraint(QLayout::SetFixedSize);
        fitDetails();
        announce(ui->Details, m_text->summary());
        return;
    }
    m_details->hide();
    withdrawAnnouncement(ui->Details);
    m_layout->setSizeConstraint(QLayout::SetDefaultConstraint);
    setMinimumSize(m_closedSize);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(m_closedSize);
    placeControls(m_closedSize);
    // Back where it was before it moved to keep the details on the screen, unless the user has
    // moved it since.
    m_placement->shrank();
}

void TVerdictForm::detailsResized()
{
    if (!m_showingDetails)
        fitDetails();
}

void TVerdictForm::fitDetails()
{
    // The frame is known once the window has been shown; before, the window manager has not
    // said how large it is.
    const QSize frame = isVisible() ? frameGeometry().size() - size() : QSize();
    const QRect area = placement::availableArea(*this);
    if (area.isValid())
        m_details->fitWithin(area.size() - frame - QSize(0, m_closedSize.height()));
    m_layout->activate();
    placeControls(size());
    // The window grows right and down from where it stood closed.
    m_placement->grew();
}

void TVerdictForm::placeControls(const QSize& size)
{
    const QSize larger = size - m_closedSize;
    ui->Bevel1->setGeometry(m_frame.adjusted(0, 0, larger.width(), larger.height()));
    ui->Bevel2->setGeometry(m_line.adjusted(0, 0, larger.width(), 0));
    ui->ProgressBar1->setGeometry(m_bar.adjusted(0, 0, larger.width(), 0));
    centreButtons(size.width());
}

void TVerdictForm::centreButtons(int width)
{
    QPushButton* close = ui->BitBtn1;
    QPushButton* details = ui->Details;
    // A translated caption may need more than the declared width, Close's as well as Details'.
    close->resize(std::max(close->width(), close->sizeHint().width()), close->height());
    details->resize(std::max(close->width(), details->sizeHint().width()), close->height());
    const int left = (width - close->width() - ButtonGap - details->width()) / 2;
    close->move(left, close->y());
    details->move(left + close->width() + ButtonGap, close->y());
}
