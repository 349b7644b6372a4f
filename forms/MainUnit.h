#pragma once

#include "forms/FormRefs.h"
#include "risk/Questionnaire.h"
#include "ui_MainUnit.h"

#include <QMainWindow>
#include <QTimer>
#include <array>

class QComboBox;

// The questionnaire: nine questions as drop-down lists, the evaluation on demand, and the menu
// through which every other window is reached. Closing it ends the program.
class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    explicit TMainForm(const FormRefs& forms, QWidget* parent = nullptr);

    // The nine lists in question order.
    const std::array<QComboBox*, risk::QuestionCount>& questionLists() const { return m_lists; }

    // Shows the splash window once, half a second after the main loop starts.
    QTimer ShowIntroFormTimer;

public Q_SLOTS:
    void CalculateClick();
    void Resetfields1Click();
    void Exit1Click();
    void Forawelldonetest1Click();
    void Options1Click();
    void ifyoulikethisprogram1Click();
    void About1Click();
    void FormCreate();
    void ShowIntroFormTimerTimer();

private:
    void fillQuestionnaire();

    Ui::TMainForm ui;
    const FormRefs& m_forms;
    std::array<QComboBox*, risk::QuestionCount> m_lists{};
};
