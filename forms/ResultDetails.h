#pragma once

#include "report/BreakdownText.h"

#include <QWidget>
#include <memory>

namespace Ui {
class ResultDetails;
}

// The extension of the result window: every question with its answer and points, the
// subtotals, the lowest score within reach and the answers that would lower the score, with
// the report for the doctor as a PDF file or on paper. The result window builds it when its
// details are first opened.
class ResultDetails : public QWidget {
    Q_OBJECT

public:
    explicit ResultDetails(QWidget* parent = nullptr);
    ~ResultDetails() override;

    // Shows the breakdown of another evaluation. The text must outlive its showing here.
    void fill(const BreakdownText& text);

    // The first control in the tab order.
    QWidget* firstControl() const;

public Q_SLOTS:
    // Asks for a file name, in the documents folder at first, and saves the report there.
    void SaveAsPdfClick();
    // Prints the report on the printer chosen in the system print dialog.
    void PrintClick();

private:
    void fillTable(const BreakdownText& text);
    void fitTableToRows();

    std::unique_ptr<Ui::ResultDetails> ui;
    // The result window's, which outlives these details; set by fill().
    const BreakdownText* m_text = nullptr;
};
