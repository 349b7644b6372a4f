#include "forms/ResultDetails.h"

#include "printing/Printing.h"
#include "report/PaperSize.h"
#include "report/PdfReport.h"
#include "report/ReportPage.h"
#include "shell/DeclaredLayout.h"
#include "shell/Handlers.h"
#include "ui_ResultDetails.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QStandardPaths>

namespace {

// Wide enough for the longest answers on two lines at most.
constexpr int ColumnWidths[BreakdownText::ColumnCount] = {220, 286, 50, 62};

QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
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

    bindHandler(ui->SaveAsPdf, &QPushButton::clicked, this, &ResultDetails::SaveAsPdfClick);
    bindHandler(ui->Print, &QPushButton::clicked, this, &ResultDetails::PrintClick);
}

ResultDetails::~ResultDetails() = default;

void ResultDetails::fill(const BreakdownText& text)
{
    m_text = &text;
    fillTable(text);
    ui->FixedSubtotal->setText(text.fixedSubtotal());
    ui->ModifiableSubtotal->setText(text.modifiableSubtotal());
    ui->LowestScore->setText(text.lowestScore());
    ui->LowestVerdict->setText(text.lowestVerdict());
    ui->SavingsHeading->setText(text.savingsHeading());
    const QStringList savings = text.savings();
    ui->Savings->setVisible(!savings.isEmpty());
    QStringList lines;
    for (const QString& saving : savings)
        lines.append(QStringLiteral("\u2022 ") + saving);
    ui->Savings->setText(lines.join(QLatin1Char('\n')));
}

void ResultDetails::fillTable(const BreakdownText& text)
{
    QTableWidget* table = ui->BreakdownTable;
    for (std::size_t question = 0; question < risk::QuestionCount; ++question) {
        const int row = static_cast<int>(question);
        for (int column = 0; column < BreakdownText::ColumnCount; ++column) {
            auto* item = new QTableWidgetItem(
                text.cell(question, static_cast<BreakdownText::Column>(column)));
            if (column >= BreakdownText::PointsColumn)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(row, column, item);
        }
        // The row headers are hidden; screen readers read them as the rows' descriptions.
        table->setVerticalHeaderItem(row, new QTableWidgetItem(text.row(question)));
    }
    fitTableToRows();
}

// The table shows every row without scrolling: it takes the height of its rows.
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

QWidget* ResultDetails::firstControl() const
{
    return ui->BreakdownTable;
}

void ResultDetails::SaveAsPdfClick()
{
    if (!m_text)
        return;
    const QDate today = QDate::currentDate();
    QFileDialog dialog(window(), tr("Save the report as PDF"),
                       proposedReportPath(documentsFolder(), today), tr("PDF files (*.pdf)"));
    dialog.setObjectName(QStringLiteral("SaveReportDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    saveReportAsPdf(dialog.selectedFiles().constFirst(), *m_text, today,
                    paperSizeFor(paperLocale()));
}

void ResultDetails::PrintClick()
{
    if (!m_text)
        return;
    const BreakdownText& text = *m_text;
    const QDate today = QDate::currentDate();
    printing::printDocument(
        window(), tr("Pulsora report"), paperSizeFor(paperLocale()),
        [&text, today](QPagedPaintDevice& printer) { return paintReport(printer, text, today); });
}
