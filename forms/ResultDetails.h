#pragma once

#include "report/BreakdownText.h"
#include "report/ReportPage.h"
#include "risk/BodyWeight.h"

#include <QMargins>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

class DropDownList;

namespace Ui {
class ResultDetails;
}

// The extension of the result window: every question with its answer and points, the
// subtotals, the lowest score within reach, the questions left unanswered and the answers that
// would lower the score, the score on the scale of the verdict bands with what it is not, a trial
// of other answers to the six questions the user can act on, and the report for the doctor as a
// PDF file or on paper. The result window builds it when its details are first opened.
class ResultDetails : public QWidget {
    Q_OBJECT

public:
    explicit ResultDetails(QWidget* parent = nullptr);
    ~ResultDetails() override;

    // Shows the breakdown of another evaluation, with no trial. The text must outlive its showing
    // here.
    void fill(const BreakdownText& text);
    // Takes the size of everything it shows, or at most the room given: then what is above the
    // status line and the buttons scrolls, and they stay in sight.
    void fitWithin(const QSize& room);

    // The first control in the tab order.
    QWidget* firstControl() const;

    // The ideal-weight window's figures of this run, which the report shows; none by default.
    void setWeightFigures(std::optional<risk::WeightFigures> figures);
    // Forgets the person who used the program before: the name typed, the weight figures, a
    // trial, what the status line says of their report and the folder it went to.
    void startAnew();
    // Says on the status line, and to a screen reader, that the result is on the clipboard.
    void tellCopied();

Q_SIGNALS:
    // The Copy button was pressed: the result window puts the result on the clipboard.
    void copyAsked();
    // The status line came or changed: the details may need another size.
    void contentsResized();

public Q_SLOTS:
    // Asks for a file name and saves the report there. The dialog offers the report's name in
    // the folder a report last went to in this run, or in the documents folder at first.
    void SaveAsPdfClick();
    // Prints the report on the printer chosen in the system print dialog, whose print to a file
    // offers the name and the folder a save would.
    void PrintClick();
    // Sets the trial lists back to the user's own answers and takes the trial away.
    void BackToMyAnswersClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillTable(const BreakdownText& text);
    void fitTableToRows();
    // Says what a save or a print did, on the status line and to a screen reader; `from` is the
    // button that started it, which gets the focus back.
    void report(QWidget* from, const QString& status);
    void reportFailure(QWidget* from);
    void clearStatus();
    void enterTable();
    void makeLinesReadable();
    void buildTrialLists();
    void setTrialListsTo(const risk::Answers& answers);
    void trialChanged(std::size_t list);
    void endTrial();
    void setTrialLine(const QString& line);

    static constexpr std::size_t TrialListCount = risk::QuestionCount - risk::FixedFactorCount;
    // Where the report is first offered, saved or printed to a file.
    QString proposedPath(const QDate& date) const;
    // What the report shows beside the evaluation: the name typed and the weight figures.
    ReportExtras reportExtras() const;
    // Whether the report's fonts can write the name typed; says why not when they cannot.
    bool nameCanBeWritten();

    std::unique_ptr<Ui::ResultDetails> ui;
    // The result window's, which outlives these details; set by fill().
    const BreakdownText* m_text = nullptr;
    bool m_linesReadable = false;
    // The declared margins around the lines, which give way on a narrow screen.
    QMargins m_contentsMargins;
    // One list for each question the user can act on, in question order.
    std::array<DropDownList*, TrialListCount> m_trialLists{};
    // Whether a list begins with "not answered": where its question is unanswered.
    std::array<bool, TrialListCount> m_notAnsweredFirst{};
    // A copy of the counted answers with the trial's in place: the questionnaire's stay as they
    // are.
    risk::Answers m_trialAnswers{};
    bool m_settingTrialLists = false;
    // The list a trial was last announced on.
    QWidget* m_trialAnnouncedOn = nullptr;
    std::optional<risk::WeightFigures> m_weightFigures;
    // The folder the last report of this run was saved or printed to; kept in memory only, as
    // the name typed for the report is (in its field).
    QString m_reportFolder;
};
