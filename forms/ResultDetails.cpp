#include "forms/ResultDetails.h"

#include "controls/Announcement.h"
#include "controls/DropDownList.h"
#include "controls/ScoreScaleView.h"
#include "forms/OneLineText.h"
#include "forms/ReportStatus.h"
#include "printing/Printing.h"
#include "report/PaperSize.h"
#include "report/PdfReport.h"
#include "report/ReportFonts.h"
#include "report/ReportPage.h"
#include "report/RiskText.h"
#include "report/ScoreScale.h"
#include "report/TrialText.h"
#include "shell/Application.h"
#include "shell/DeclaredLayout.h"
#include "shell/Handlers.h"
#include "text/Exceptions.h"
#include "ui_ResultDetails.h"

#include <QAccessible>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>

namespace {

// Wide enough for the longest answers on two lines at most.
constexpr int ColumnWidths[BreakdownText::ColumnCount] = {220, 286, 50, 62};
// However small the screen, the scrolled part shows a few rows.
constexpr int LeastScrolledHeight = 60;

QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

QString bullets(const QStringList& items)
{
    QStringList lines;
    for (const QString& item : items)
        lines.append(QStringLiteral("\u2022 ") + item);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

ResultDetails::ResultDetails(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::ResultDetails>())
{
    loadDeclaredLayout(this, [this] { ui->setupUi(this); });

    QTableWidget* table = ui->BreakdownTable;
    table->setColumnCount(BreakdownText::ColumnCount);
    table->setRowCount(static_cast<int>(risk::QuestionCount));
    for (int column = 0; column < BreakdownText::ColumnCount; ++column) {
        const auto which = static_cast<BreakdownText::Column>(column);
        auto* heading = new QTableWidgetItem(BreakdownText::columnHeading(which));
        heading->setTextAlignment(column >= BreakdownText::PointsColumn
                                      ? Qt::AlignRight | Qt::AlignVCenter
                                      : Qt::AlignLeft | Qt::AlignVCenter);
        table->setHorizontalHeaderItem(column, heading);
        table->setColumnWidth(column, ColumnWidths[column]);
    }
    QFont headingFont = table->horizontalHeader()->font();
    headingFont.setBold(true);
    table->horizontalHeader()->setFont(headingFont);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->installEventFilter(this);
    ui->ReportStatus->hide();
    // The report gives the name one line: a name pasted with its line breaks would push the
    // page onto a second one.
    ui->NameOnReport->setValidator(new OneLineText(ui->NameOnReport));
    // The window's frame, drawn behind the details, shows through where they scroll.
    ui->DetailsScroll->viewport()->setAutoFillBackground(false);
    ui->DetailsContents->setAutoFillBackground(false);
    m_contentsMargins = ui->DetailsContents->layout()->contentsMargins();
    // The trial line and its button keep their room while there is no trial: the details keep
    // their size when one begins.
    for (QWidget* trial :
         {static_cast<QWidget*>(ui->TrialLine), static_cast<QWidget*>(ui->BackToMyAnswers)}) {
        QSizePolicy policy = trial->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        trial->setSizePolicy(policy);
        trial->hide();
    }
    buildTrialLists();

    // Ctrl+C is the result window's own, open or closed: a shortcut of the button as well would
    // make the key ambiguous, and neither would take it.
    //: The Copy button's tooltip; %1: its shortcut, as "Ctrl+C"
    ui->CopyResult->setToolTip(
        tr("Copy the result to the clipboard (%1)")
            .arg(QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText)));
    connect(ui->CopyResult, &QPushButton::clicked, this, &ResultDetails::copyAsked);
    bindHandler(ui->SaveAsPdf, &QPushButton::clicked, this, &ResultDetails::SaveAsPdfClick);
    bindHandler(ui->Print, &QPushButton::clicked, this, &ResultDetails::PrintClick);
    bindHandler(ui->BackToMyAnswers, &QPushButton::clicked, this,
                &ResultDetails::BackToMyAnswersClick);
}

// The declared lists, one per question the user can act on, named after the question's list in
// the questionnaire, take their answers from the table as the details show them.
void ResultDetails::buildTrialLists()
{
    const std::array<DropDownList*, TrialListCount> declared{
        ui->WhatIfTA,     ui->WhatIftabacco, ui->WhatIfAspireSmoke,
        ui->WhatIfRegime, ui->WhatIfPoids,   ui->WhatIfExercice};
    const std::array<QLabel*, TrialListCount> labels{
        ui->WhatIfTALabel,     ui->WhatIftabaccoLabel, ui->WhatIfAspireSmokeLabel,
        ui->WhatIfRegimeLabel, ui->WhatIfPoidsLabel,   ui->WhatIfExerciceLabel};
    // The questions as wide as the table's column of questions: the lists line up with its
    // answers.
    const int questionWidth = ColumnWidths[BreakdownText::QuestionColumn] +
                              ui->BreakdownTable->frameWidth() -
                              ui->WhatIfAnswers->horizontalSpacing();
    ui->WhatIfAnswers->setColumnStretch(1, 1);
    for (std::size_t i = 0; i < TrialListCount; ++i) {
        const risk::Question& question = risk::questionnaire().at(risk::FixedFactorCount + i);
        DropDownList* list = declared[i];
        const QString name = QStringLiteral("WhatIf") + QString::fromUtf8(question.listName);
        if (list->objectName() != name)
            qFatal("The details' trial list %zu is %s in the layout and %s by the table", i + 1,
                   qPrintable(list->objectName()), qPrintable(name));
        for (const risk::Option& option : question.options)
            list->addItem(risktext::optionWithUnits(option));
        // An ampersand in a question is shown, not taken for a shortcut.
        labels[i]->setText(
            risktext::question(question).replace(QLatin1Char('&'), QStringLiteral("&&")));
        labels[i]->setFixedWidth(questionWidth);
        m_trialLists[i] = list;
        connect(list, &QComboBox::currentIndexChanged, this,
                [this, i] { Application::runHandler([this, i] { trialChanged(i); }); });
    }
}

ResultDetails::~ResultDetails() = default;

void ResultDetails::fill(const BreakdownText& text)
{
    m_text = &text;
    ui->IncompleteLine->setText(text.incompleteLine());
    ui->IncompleteLine->setHidden(ui->IncompleteLine->text().isEmpty());
    fillTable(text);
    ui->FixedSubtotal->setText(text.fixedSubtotal());
    ui->ModifiableSubtotal->setText(text.modifiableSubtotal());
    ui->LowestScore->setText(text.lowestScore());
    ui->LowestVerdict->setText(text.lowestVerdict());
    const QStringList unanswered = text.unanswered();
    ui->UnansweredHeading->setText(text.unansweredHeading());
    ui->Unanswered->setText(bullets(unanswered));
    ui->UnansweredHeading->setHidden(unanswered.isEmpty());
    ui->Unanswered->setHidden(unanswered.isEmpty());
    ui->SavingsHeading->setText(text.savingsHeading());
    const QStringList savings = text.savings();
    ui->Savings->setText(bullets(savings));
    ui->Savings->setHidden(savings.isEmpty());
    ui->Caution->setText(BreakdownText::caution());
    ui->ScaleHeading->setText(BreakdownText::scaleHeading());
    ui->ScorePlace->setText(text.scorePlace());
    ui->ScoreScale->setScore(text.evaluation().TotalScore);
    ui->ScoreIsNot->setText(ScoreScale::whatTheScoreIsNot());
    ui->WhoTheTestIsFor->setText(BreakdownText::whoTheTestIsFor());
    ui->WhatIfHeading->setText(TrialText::heading());
    ui->WhatIfCaution->setText(BreakdownText::caution());
    // A trial is of the answers of the evaluation shown before.
    endTrial();
    // A status is about the report of the evaluation shown before.
    clearStatus();
}

// The status line goes, and what it told a screen reader on the buttons with it.
void ResultDetails::clearStatus()
{
    ui->ReportStatus->clear();
    ui->ReportStatus->hide();
    withdrawAnnouncement(ui->SaveAsPdf);
    withdrawAnnouncement(ui->Print);
    withdrawAnnouncement(ui->CopyResult);
}

void ResultDetails::fillTable(const BreakdownText& text)
{
    QTableWidget* table = ui->BreakdownTable;
    for (std::size_t question = 0; question < risk::QuestionCount; ++question) {
        const int row = static_cast<int>(question);
        const QString sentence = text.row(question);
        for (int column = 0; column < BreakdownText::ColumnCount; ++column) {
            auto* item = new QTableWidgetItem(
                text.cell(question, static_cast<BreakdownText::Column>(column)));
            if (column >= BreakdownText::PointsColumn)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // A cell read alone says nothing of the column it is in: each tells its whole row.
            item->setData(Qt::AccessibleDescriptionRole, sentence);
            table->setItem(row, column, item);
        }
        // The row headers are hidden; screen readers read them as the rows' descriptions.
        table->setVerticalHeaderItem(row, new QTableWidgetItem(sentence));
    }
    // Entering the table starts again from its first row.
    table->selectionModel()->clear();
    fitTableToRows();
}

// The table shows every row without scrolling of its own: it takes the height of its rows, and
// the details scroll when the screen has no room for them.
void ResultDetails::fitTableToRows()
{
    QTableWidget* table = ui->BreakdownTable;
    table->resizeRowsToContents();
    int height = table->horizontalHeader()->sizeHint().height() + 2 * table->frameWidth();
    for (int row = 0; row < table->rowCount(); ++row)
        height += table->rowHeight(row);
    int width = 2 * table->frameWidth();
    for (int column = 0; column < table->columnCount(); ++column)
        width += table->columnWidth(column);
    table->setFixedSize(width, height);
}

void ResultDetails::fitWithin(const QSize& room)
{
    QWidget* contents = ui->DetailsContents;
    QLayout* lines = contents->layout();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ui->DetailsScroll);
    const QLayout* panel = layout();
    const int buttons = panel->contentsMargins().top() + panel->contentsMargins().bottom() +
                        ui->ReportButtons->sizeHint().height() + panel->spacing();

    // The table sets the width; the lines wrap within it. Where the screen is a little narrower,
    // the side margins give way before the contents scroll sideways.
    lines->setContentsMargins(m_contentsMargins);
    // A line whose text changed dirties only the layout it sits in; until the event loop has
    // passed that on, the layouts around it, up through the pages, keep the heights they
    // measured before.
    for (QLayout* inner : contents->findChildren<QLayout*>())
        inner->invalidate();
    for (int page = 0; page < ui->DetailsTabs->count(); ++page)
        ui->DetailsTabs->widget(page)->updateGeometry();
    for (QWidget* stack : ui->DetailsTabs->findChildren<QStackedWidget*>())
        stack->updateGeometry();
    ui->DetailsTabs->updateGeometry();
    int width = 0;
    int height = 0;
    int rest = 0;
    const auto measure = [&] {
        width = lines->minimumSize().width();
        const int hfw = contents->heightForWidth(width);
        height = hfw >= 0 ? hfw : contents->sizeHint().height();
        rest = buttons;
        if (!ui->ReportStatus->isHidden())
            rest += ui->ReportStatus->heightForWidth(width) + panel->spacing();
    };
    measure();
    bool vertical = height + rest > room.height();
    if (const int over = width + (vertical ? bar : 0) - room.width(); over > 0) {
        const int side = std::max(0, m_contentsMargins.left() - (over + 1) / 2);
        lines->setContentsMargins(side, m_contentsMargins.top(), side, m_contentsMargins.bottom());
        measure();
        vertical = height + rest > room.height();
    }
    const bool horizontal = width + (vertical ? bar : 0) > room.width();
    if (horizontal && !vertical)
        vertical = height + bar + rest > room.height();
    const int shownWidth = std::min(room.width(), width + (vertical ? bar : 0));
    // The status line lies below the scrolled part, as wide as what is shown of it.
    if (!ui->ReportStatus->isHidden() && shownWidth < width)
        rest = buttons + ui->ReportStatus->heightForWidth(shownWidth) + panel->spacing();
    const int shownHeight = vertical ? std::max(LeastScrolledHeight, room.height() - rest)
                                     : height + (horizontal ? bar : 0);
    // The scroll area holds the contents at the size worked out here: left to size them itself,
    // it would measure every line again, at several widths.
    contents->resize(width, height);
    ui->DetailsScroll->setFixedSize(shownWidth, shownHeight);
    // The window's layout reads the size now, not after the next pass of the event loop.
    ui->DetailsContents->layout()->activate();
    layout()->activate();
    updateGeometry();
}

// Opened in a window not yet shown, the details are fitted to the screen once it is.
void ResultDetails::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_linesReadable) {
        m_linesReadable = true;
        QTimer::singleShot(0, this, &ResultDetails::makeLinesReadable);
    }
    Q_EMIT contentsResized();
}

// The lines take the focus and can be read and selected from the keyboard, as "keyboardReadable"
// makes a label; each then builds a text document, which takes longer than the rest of the
// details together: it waits until they have been shown. Their sizes stay the same.
void ResultDetails::makeLinesReadable()
{
    for (QLabel* line :
         {ui->IncompleteLine, ui->FixedSubtotal, ui->ModifiableSubtotal, ui->LowestScore,
          ui->LowestVerdict, ui->UnansweredHeading, ui->Unanswered, ui->SavingsHeading, ui->Savings,
          ui->Caution, ui->ScaleHeading, ui->ScorePlace, ui->ScoreIsNot, ui->WhoTheTestIsFor,
          ui->WhatIfHeading, ui->WhatIfCaution, ui->TrialLine, ui->ReportStatus}) {
        line->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        line->setFocusPolicy(Qt::StrongFocus);
    }
}

QWidget* ResultDetails::firstControl() const
{
    return ui->DetailsTabs;
}

// Return and Enter would press the window's default button, Close, from the table, a line of
// text or a trial list; here they do nothing. The buttons of the details take them themselves
// before they get here.
void ResultDetails::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool ResultDetails::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->BreakdownTable && event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason)
        enterTable();
    return QWidget::eventFilter(watched, event);
}

void ResultDetails::enterTable()
{
    QTableWidget* table = ui->BreakdownTable;
    if (!table->selectionModel()->hasSelection())
        table->setCurrentCell(0, 0);
    if (!QAccessible::isActive())
        return;
    // Qt tells of the table itself after its focus-in event, which hides the row it has just
    // told of: the row is told again after that.
    QTimer::singleShot(0, table, [table] {
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(table);
        if (!table->hasFocus() || !view || !view->tableInterface())
            return;
        QAccessibleInterface* cell =
            view->tableInterface()->cellAt(table->currentRow(), table->currentColumn());
        if (!cell)
            return;
        QAccessibleEvent focus(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    });
}

// The lists show the answers given, with "not answered" first where a question has none.
void ResultDetails::setTrialListsTo(const risk::Answers& answers)
{
    m_settingTrialLists = true;
    for (std::size_t i = 0; i < TrialListCount; ++i) {
        DropDownList* list = m_trialLists[i];
        const int answer = answers[risk::FixedFactorCount + i];
        const bool open = answer == risk::NoAnswer;
        if (open && !m_notAnsweredFirst[i])
            list->insertItem(0, TrialText::notAnswered());
        else if (!open && m_notAnsweredFirst[i])
            list->removeItem(0);
        m_notAnsweredFirst[i] = open;
        list->setCurrentIndex(open ? 0 : answer);
    }
    m_settingTrialLists = false;
}

void ResultDetails::trialChanged(std::size_t list)
{
    if (m_settingTrialLists || !m_text)
        return;
    DropDownList* changed = m_trialLists[list];
    const int row = changed->currentIndex();
    const int answer = m_notAnsweredFirst[list] ? row - 1 : row;
    m_trialAnswers[risk::FixedFactorCount + list] = answer < 0 ? risk::NoAnswer : answer;

    if (m_trialAnnouncedOn && m_trialAnnouncedOn != changed)
        withdrawAnnouncement(m_trialAnnouncedOn);
    m_trialAnnouncedOn = changed;
    const risk::Evaluation& own = m_text->evaluation();
    // Every list back at the user's answer is no trial.
    if (m_trialAnswers == own.CountedAnswers) {
        endTrial();
        m_trialAnnouncedOn = changed;
        announce(changed, TrialText::backAnnouncement(own.TotalScore));
        return;
    }
    const risk::Evaluation trial = risk::evaluate(m_trialAnswers);
    setTrialLine(TrialText::line(trial, own.TotalScore));
    ui->TrialLine->show();
    ui->ScoreScale->setTrialScore(trial.TotalScore);
    ui->ScoreScale->setAccessibleDescription(m_text->scorePlace() + QLatin1Char(' ') +
                                             TrialText::place(trial.TotalScore));
    ui->BackToMyAnswers->show();
    announce(changed, TrialText::announcement(trial));
}

// The trial line takes the room of a line about the user's own answers while there is no trial.
// Where the trial's words need another number of lines, the details are fitted again; not shown,
// they are fitted when they are.
void ResultDetails::setTrialLine(const QString& line)
{
    QLabel* trial = ui->TrialLine;
    const int before = trial->heightForWidth(trial->width());
    trial->setText(line);
    if (isVisible() && trial->heightForWidth(trial->width()) != before)
        Q_EMIT contentsResized();
}

void ResultDetails::endTrial()
{
    if (!m_text)
        return;
    const risk::Evaluation& own = m_text->evaluation();
    m_trialAnswers = own.CountedAnswers;
    setTrialListsTo(m_trialAnswers);
    ui->TrialLine->hide();
    setTrialLine(TrialText::line(own, own.TotalScore));
    ui->ScoreScale->setTrialScore(std::nullopt);
    ui->ScoreScale->setAccessibleDescription(m_text->scorePlace());
    // The focus leaves the button before it goes: to the first list, where the trial began.
    if (ui->BackToMyAnswers->hasFocus())
        m_trialLists.front()->setFocus(Qt::OtherFocusReason);
    ui->BackToMyAnswers->hide();
    for (DropDownList* list : m_trialLists)
        withdrawAnnouncement(list);
    m_trialAnnouncedOn = nullptr;
}

void ResultDetails::BackToMyAnswersClick()
{
    if (!m_text)
        return;
    const bool hadFocus = ui->BackToMyAnswers->hasFocus();
    endTrial();
    const QString message = TrialText::backAnnouncement(m_text->evaluation().TotalScore);
    // Where the focus came to the first list, a screen reader reads the message with it.
    DropDownList* first = m_trialLists.front();
    m_trialAnnouncedOn = first;
    announce(first, message, hadFocus ? Focus::Returns : Focus::Stays);
}

void ResultDetails::report(QWidget* from, const QString& status)
{
    if (!status.isEmpty()) {
        ui->ReportStatus->setText(status);
        ui->ReportStatus->show();
        withdrawAnnouncement(from == ui->SaveAsPdf ? ui->Print : ui->SaveAsPdf);
        announce(from, status, Focus::Returns);
        Q_EMIT contentsResized();
    }
    // The dialog gave the focus back to the window; it goes to the button that opened it.
    from->setFocus(Qt::OtherFocusReason);
}

// Inside the catch block of what failed. The status line keeps the failure in sight; the message
// box that follows says it to a screen reader, and says it once: nothing is announced here, and
// what the last success left on the buttons is taken back.
void ResultDetails::reportFailure(QWidget* from)
{
    from->setFocus(Qt::OtherFocusReason);
    withdrawAnnouncement(ui->SaveAsPdf);
    withdrawAnnouncement(ui->Print);
    const QString message = Application::messageOfCurrentException().value_or(QString());
    ui->ReportStatus->setText(ReportStatus::failed(message));
    ui->ReportStatus->setVisible(!message.isEmpty());
    Q_EMIT contentsResized();
}

void ResultDetails::setWeightFigures(std::optional<risk::WeightFigures> figures)
{
    m_weightFigures = figures;
}

void ResultDetails::startAnew()
{
    ui->NameOnReport->clear();
    m_weightFigures.reset();
    // The folder the last person chose may name them, and is theirs.
    m_reportFolder.clear();
    endTrial();
    clearStatus();
}

void ResultDetails::tellCopied()
{
    //: On the details' status line once Copy (or Ctrl+C) has put the result on the clipboard
    const QString copied = tr("The result is copied to the clipboard.");
    ui->ReportStatus->setText(copied);
    ui->ReportStatus->show();
    withdrawAnnouncement(ui->SaveAsPdf);
    withdrawAnnouncement(ui->Print);
    announce(ui->CopyResult, copied);
    Q_EMIT contentsResized();
}

QString ResultDetails::proposedPath(const QDate& date) const
{
    const bool known = !m_reportFolder.isEmpty() && QDir(m_reportFolder).exists();
    return proposedReportPath(known ? m_reportFolder : documentsFolder(), date);
}

ReportExtras ResultDetails::reportExtras() const
{
    return {ui->NameOnReport->text(), m_weightFigures};
}

bool ResultDetails::nameCanBeWritten()
{
    const QString failure = reportFontFailure(ui->NameOnReport->text());
    if (failure.isEmpty())
        return true;
    // Said before any dialog opens, at the field, as a mistake in what was typed: the report
    // would otherwise be refused only after a file was chosen, by the program's error box.
    //: %1: why, as "no font is installed that can draw the characters 李"
    report(ui->NameOnReport, tr("The name cannot be written on the report: %1").arg(failure));
    return false;
}

void ResultDetails::SaveAsPdfClick()
{
    if (!m_text || !nameCanBeWritten())
        return;
    const QDate today = QDate::currentDate();
    QFileDialog dialog(window(), tr("Save the report as PDF"), proposedPath(today),
                       tr("PDF files (*.pdf)"));
    dialog.setObjectName(QStringLiteral("SaveReportDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        report(ui->SaveAsPdf, {});
        return;
    }
    const QString path = dialog.selectedFiles().constFirst();
    SavedReport saved;
    try {
        saved = saveReportAsPdf(path, *m_text, today, paperSizeFor(paperLocale()), reportExtras());
    } catch (...) {
        // The message box of the default handler says it too.
        reportFailure(ui->SaveAsPdf);
        throw;
    }
    m_reportFolder = QFileInfo(path).absolutePath();
    report(ui->SaveAsPdf, ReportStatus::saved(path, QDir::homePath(), saved.modeNarrowed));
}

void ResultDetails::PrintClick()
{
    if (!m_text || !nameCanBeWritten())
        return;
    const BreakdownText& text = *m_text;
    const QDate today = QDate::currentDate();
    const ReportExtras extras = reportExtras();
    const ReportDocument document = reportDocument();
    printing::PrintResult printed;
    try {
        printed = printing::printDocument(
            window(), {document.title, document.creator, proposedPath(today)},
            paperSizeFor(paperLocale()), [&text, today, &extras](QPagedPaintDevice& printer) {
                return paintReport(printer, text, today, extras);
            });
    } catch (...) {
        reportFailure(ui->Print);
        throw;
    }
    if (!printed.outputFile.isEmpty())
        m_reportFolder = QFileInfo(printed.outputFile).absolutePath();
    report(ui->Print, ReportStatus::printed(printed, QDir::homePath()));
}
