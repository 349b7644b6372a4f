#pragma once

#include "forms/FormRefs.h"
#include "risk/Questionnaire.h"

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>

class DropDownList;
class ModalForm;
class QTimer;

namespace Ui {
class TMainForm;
}

// The questionnaire: nine questions as drop-down lists, the evaluation on demand, and the menu
// through which every other window is reached. Closing it ends the program.
class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    explicit TMainForm(const FormRefs& forms, QWidget* parent = nullptr);
    ~TMainForm() override;

    // Leaves the splash out of this run, for tools and tests that drive the windows themselves.
    void skipSplash();

Q_SIGNALS:
    // Reset fields has cleared every answer: the next person is at the computer, and nothing
    // typed or worked out for the one before belongs to their result.
    void startedAnew();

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
    void offerTheMenuToTheKeyboard();
    void MenuKeyPress();
    void showFromTheMenuBar(ModalForm* form);
    void hideResetNote();
    static void afterTheMenuBar(QObject* subject, std::function<void()> handler);

    std::unique_ptr<Ui::TMainForm> ui;
    const FormRefs& m_forms;
    std::array<DropDownList*, risk::QuestionCount> m_lists{};
    // Takes back what a screen reader was told of a reset once the focus moves on.
    QMetaObject::Connection m_resetToldUntilFocusMoves;
    // Takes the visible word of a reset away after a few seconds.
    QTimer* m_resetNoteTimer;
    // Shows the splash window once, half a second after the main loop starts.
    QTimer* ShowIntroFormTimer;
};
