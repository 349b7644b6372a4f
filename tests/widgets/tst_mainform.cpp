/*
 * Tests the main questionnaire window from the outside: it sets the combo boxes, triggers menu
 * actions and the button, then reads back widget state. Expected texts, answers and scores come
 * mostly from the oracle, while titles, sizes and menu texts are written in the tests. Each test
 * that needs the window builds its own Questionnaire, so no answers carry over from one test to
 * the next. Windows opened by a command are handled by a ModalDriver callback, which has to be in
 * place before the command is triggered.
 */
#include "DarkPalette.h"
#include "MainFormControls.h"
#include "ModalDriver.h"
#include "Oracle.h"
#include "ResultFormControls.h"
#include "app/WindowSet.h"
#include "forms/MainUnit.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

namespace {

// Gives an empty string when the object has no accessible interface, so a comparison with an
// expected name fails instead of crashing.
QString accessibleName(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// The defaults mark what was never read: if no result window came up, the strings stay empty and
// bar stays -1, which can't be mistaken for a score of 0.
struct ResultSeen {
    QString window;
    QString scoreLine;
    QString verdict;
    int bar = -1;
};

// Presses "What is the risk ?" and reads the result window before closing it with its button.
ResultSeen calculate(const MainFormControls& main)
{
    ResultSeen seen;
    // Installed before the click, because seen is returned straight after it: the callback must
    // already have run and filled seen by then.
    ModalDriver driver([&seen](QWidget* modal) {
        seen.window = modal->objectName();
        // Another window has none of the result controls, so it is only hidden. Its name stays in
        // seen.window, while the other members keep their defaults.
        if (seen.window != QLatin1String("VerdictForm")) {
            modal->hide();
            return true;
        }
        // Everything is read before the close button is clicked, while the window still shows its
        // result.
        const ResultFormControls result(*modal);
        seen.scoreLine = result.scoreLine->text();
        seen.verdict = result.verdict->text();
        seen.bar = result.bar->value();
        result.close->click();
        return true;
    });
    main.calculate->click();
    return seen;
}

// The program's windows, with the questionnaire's controls at hand.
struct Questionnaire {
    // The order of these members matters, as they are initialised from top to bottom: form refers
    // to a window held by windows, and controls is built from form.
    WindowSet windows{WindowSet::Splash::Skipped};
    TMainForm& form = *windows.forms().MainForm;
    MainFormControls controls{form};
};

// Flattens a menu to its texts in order, with "-" for a separator, so that one comparison covers
// wording, order and grouping. Ampersands are kept, so the access keys are compared too.
QStringList texts(const QList<QAction*>& actions)
{
    QStringList result;
    for (const QAction* action : actions)
        result.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return result;
}

// One of the menu's commands.
using MenuCommand = QAction* MainFormControls::*;

} // namespace

// Lets a pointer to member travel through the QVariant of a test data column. The macro
// specialises a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(MenuCommand)

class TestMainForm : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QTestLib runs these slots as tests in the order declared. A slot ending in _data isn't a
    // test itself: it supplies the rows for the slot of the same name without the suffix.
    void shouldFillEachListFromTheQuestionnaire();
    void shouldOpenEachListWithRowsOfFifteenPixelsInTheListFont();
    void shouldNameEachListAfterItsQuestion();
    void shouldEndEveryQuestionLabelBeforeItsList();
    void shouldScoreTheFullMaximumWhenNothingIsAnswered();
    void shouldScoreTheChosenAnswersAndKeepThem();
    void shouldClearEveryAnswerOnReset();
    void shouldShowTheBloodPressureUnitBesideItsList();
    void shouldShowBrieflyThatEveryAnswerIsCleared_data();
    void shouldShowBrieflyThatEveryAnswerIsCleared();
    void shouldTabThroughTheListsInQuestionOrder();
    void shouldHaveAFixedClientAreaAndNoMaximiseButton();
    void shouldCarryTheWholeMenu();
    void shouldOpenEachWindowFromItsMenuCommand_data();
    void shouldOpenEachWindowFromItsMenuCommand();
    void shouldCloseOnExit();
    void shouldStayReadableUnderADarkPalette();
};

void TestMainForm::shouldFillEachListFromTheQuestionnaire()
{
    Questionnaire forms;
    const auto& questions = oracle::expected().questions;
    const auto& lists = forms.controls.lists;

    // Checked first because the loop indexes questions by the position in lists. A failing
    // QCOMPARE returns from the test, so the loop never runs past the end.
    QCOMPARE(qsizetype(lists.size()), questions.size());
    for (std::size_t i = 0; i < lists.size(); ++i) {
        QComboBox* list = lists[i];
        const oracle::Question& question = questions[qsizetype(i)];
        QVERIFY(list);
        QCOMPARE(list->objectName(), question.list);
        QStringList expected;
        for (const oracle::Option& option : question.options)
            expected.append(option.text);
        QStringList shown;
        for (int item = 0; item < list->count(); ++item)
            shown.append(list->itemText(item));
        QCOMPARE(shown, expected);
        // An index of -1 means nothing is chosen: a new form must not preselect the first item.
        QCOMPARE(list->currentIndex(), -1);
        QVERIFY(!list->isEditable());
        // The blood pressure's items leave out their unit: the tooltip and a screen reader
        // give it.
        QCOMPARE(list->toolTip(), question.unitNote);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(list);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Description), question.unitNote);
    }
}

// The pop-up lists are built when they first open, after every font of the window is set.
void TestMainForm::shouldOpenEachListWithRowsOfFifteenPixelsInTheListFont()
{
    Questionnaire forms;
    forms.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&forms.form));

    for (QComboBox* list : forms.controls.lists) {
        // Opening the pop-up comes before measuring, so the row height and font are those of the
        // view as it is really shown.
        list->showPopup();
        QCOMPARE(list->view()->sizeHintForRow(0), 15);
        QCOMPARE(list->view()->font(), list->font());
        list->hidePopup();
    }
}

void TestMainForm::shouldNameEachListAfterItsQuestion()
{
    Questionnaire forms;
    const auto& questions = oracle::expected().questions;
    const auto& lists = forms.controls.lists;

    for (std::size_t i = 0; i < lists.size(); ++i) {
        // The label is found through its buddy link, the same link that ties a question to its
        // list for access keys. It stays null when no label points to this list, and the check
        // after the search then reports the list's name.
        QLabel* label = nullptr;
        for (QLabel* candidate : forms.form.findChildren<QLabel*>()) {
            if (candidate->buddy() == lists[i])
                label = candidate;
        }
        QVERIFY2(label, qPrintable(lists[i]->objectName()));
        // A single ampersand in the question shows as itself, not as an access key.
        QCOMPARE(accessibleName(label), questions[qsizetype(i)].label);
    }
    QCOMPARE(forms.controls.heading->text(), "Please, fill out the fields below :");
}

void TestMainForm::shouldEndEveryQuestionLabelBeforeItsList()
{
    Questionnaire forms;
    for (QLabel* label : forms.form.findChildren<QLabel*>()) {
        // Labels without a buddy, such as notes, belong to no list and have nothing to be compared
        // with.
        if (!label->buddy())
            continue;
        // QRect::right() is the last column inside the box: a label at x = 10 that is 100 wide has
        // right() = 109, so a list starting at 110 passes and one starting at 109 fails.
        QVERIFY2(label->geometry().right() < label->buddy()->geometry().left(),
                 qPrintable(label->objectName()));
    }
}

void TestMainForm::shouldScoreTheFullMaximumWhenNothingIsAnswered()
{
    Questionnaire forms;
    const oracle::Scenario& expected = oracle::expected().scenario("nothing answered");
    const ResultSeen seen = calculate(forms.controls);

    // The window's name is compared first, so that a wrong window is reported as such and not as
    // an empty score line.
    QCOMPARE(seen.window, "VerdictForm");
    QCOMPARE(seen.scoreLine, expected.scoreLine);
    QCOMPARE(seen.verdict, expected.verdict);
    QCOMPARE(seen.bar, expected.totalScore);
}

void TestMainForm::shouldScoreTheChosenAnswersAndKeepThem()
{
    Questionnaire forms;
    const oracle::Scenario& expected = oracle::expected().scenario("only work and sport skipped");
    const QList<int>& answers = expected.answers;
    const auto& lists = forms.controls.lists;
    // Answers are row indices, in the same order as the lists.
    for (std::size_t i = 0; i < lists.size(); ++i)
        lists[i]->setCurrentIndex(answers[static_cast<qsizetype>(i)]);

    const ResultSeen seen = calculate(forms.controls);

    QCOMPARE(seen.scoreLine, expected.scoreLine);
    QCOMPARE(seen.verdict, expected.verdict);
    QCOMPARE(seen.bar, expected.totalScore);
    // The result window has been closed by now, so this shows that calculating and returning
    // leaves the choices in place.
    for (std::size_t i = 0; i < lists.size(); ++i)
        QCOMPARE(lists[i]->currentIndex(), answers[static_cast<qsizetype>(i)]);
}

void TestMainForm::shouldClearEveryAnswerOnReset()
{
    Questionnaire forms;
    // Every list gets a choice first, since an untouched form is already at -1 and would pass
    // without any reset.
    for (QComboBox* list : forms.controls.lists)
        list->setCurrentIndex(1);

    forms.controls.reset->trigger();

    for (QComboBox* list : forms.controls.lists)
        QCOMPARE(list->currentIndex(), -1);
    // Calculating again shows that the score follows the cleared lists as well, and equals that of
    // a form never filled in.
    QCOMPARE(calculate(forms.controls).scoreLine,
             oracle::expected().scenario("nothing answered").scoreLine);
}

// Seen without hovering, between the end of the question and the list, on the list's row.
void TestMainForm::shouldShowTheBloodPressureUnitBesideItsList()
{
    Questionnaire forms;
    forms.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&forms.form));
    QLabel* note = forms.controls.bloodPressureUnit;
    QComboBox* list = forms.controls.lists[3];
    // Guards the fixed index 3 used above and in the oracle lookup below: if the lists are
    // reordered, the test stops here.
    QCOMPARE(list->objectName(), "TA");
    QLabel* question = nullptr;
    for (QLabel* label : forms.form.findChildren<QLabel*>()) {
        if (label->buddy() == list)
            question = label;
    }
    QVERIFY(question);

    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), "cmHg: 14 = 140 mmHg");
    QCOMPARE(note->focusPolicy(), Qt::NoFocus);
    // geometry() is relative to the parent widget, so the comparisons below rely on the note, the
    // question and the list sharing one parent.
    const QRect box = note->geometry();
    const QFontMetrics metrics(note->font());
    const int textWidth = metrics.horizontalAdvance(note->text());
    QVERIFY2(textWidth <= box.width(), qPrintable(QString::number(textWidth)));
    QVERIFY(metrics.height() <= box.height());
    // The text is drawn against the list; what is left of the box stays empty.
    QVERIFY(note->alignment().testFlag(Qt::AlignRight));
    // With right alignment the text starts near box.right() - textWidth. For a box ending at 300
    // and a text 120 wide that is 180, so the question must end at 179 or before. The boxes
    // themselves may overlap, only the text may not.
    QVERIFY2(box.right() - textWidth > question->geometry().right(),
             qPrintable(QStringLiteral("%1 %2")
                            .arg(box.right() - textWidth)
                            .arg(question->geometry().right())));
    QVERIFY(box.right() < list->geometry().left());
    QVERIFY(box.top() >= list->geometry().top() && box.bottom() <= list->geometry().bottom());
    // A screen reader still hears the unit with the list.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(list);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Description),
             oracle::expected().questions.at(3).unitNote);
}

void TestMainForm::shouldShowBrieflyThatEveryAnswerIsCleared_data()
{
    // What takes the note away: nothing (the time runs out), or an answer chosen.
    QTest::addColumn<int>("answered");
    // A negative value stands for no answer; the others are indices into lists, 8 being the last
    // of the nine.
    QTest::newRow("a few seconds later") << -1;
    QTest::newRow("at the next answer, the first question") << 0;
    QTest::newRow("at the next answer, the last question") << 8;
}

void TestMainForm::shouldShowBrieflyThatEveryAnswerIsCleared()
{
    QFETCH(int, answered);
    Questionnaire forms;
    forms.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&forms.form));
    QLabel* note = forms.controls.resetNote;
    // The note must start hidden, otherwise seeing it after the reset would prove nothing.
    QVERIFY(!note->isVisible());
    for (QComboBox* list : forms.controls.lists)
        list->setCurrentIndex(1);

    forms.controls.reset->trigger();

    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), "Every answer is cleared.");
    // heightForWidth() gives the height the text needs at the label's width, so no wrapped line is
    // cut off.
    QVERIFY(note->heightForWidth(note->width()) <= note->height());
    // In the free room beside the button: over no question, list or the button.
    for (QWidget* control : forms.controls.clientArea->findChildren<QWidget*>()) {
        // Only visible siblings are compared, because geometries with different parents use
        // different origins. Bevel1 is exempt and may lie under the note.
        if (control != note && control->objectName() != QLatin1String("Bevel1") &&
            control->isVisible() && control->parentWidget() == note->parentWidget())
            QVERIFY2(!control->geometry().intersects(note->geometry()),
                     qPrintable(control->objectName()));
    }
    QVERIFY(forms.controls.resetNoteTimer->isActive());
    const int shownFor = forms.controls.resetNoteTimer->interval();
    // The interval is in milliseconds: the note has to last between 2 and 10 seconds.
    QVERIFY2(shownFor >= 2000 && shownFor <= 10000, qPrintable(QString::number(shownFor)));

    if (answered < 0) {
        // The wait ends as soon as the note is hidden. The extra 5000 ms only allow for a slow
        // machine: an interval of 4000 gives up after 9000.
        QVERIFY(QTest::qWaitFor([note] { return !note->isVisible(); }, shownFor + 5000));
    } else {
        // The reset left the list at -1, so index 0 is a real change; QComboBox sends no change
        // signal when the index stays the same. The checks that follow don't wait, so the note
        // must vanish and its timer stop within this call.
        forms.controls.lists[std::size_t(answered)]->setCurrentIndex(0);
        QVERIFY(!note->isVisible());
        QVERIFY(!forms.controls.resetNoteTimer->isActive());
    }
}

void TestMainForm::shouldTabThroughTheListsInQuestionOrder()
{
    Questionnaire forms;
    forms.form.show();
    // Waits for an active window, not just an exposed one, since focusWidget() can be null until
    // the window has the focus.
    QVERIFY(QTest::qWaitForWindowActive(&forms.form));

    QStringList visited{QApplication::focusWidget()->objectName()};
    // The widget focused at the start plus nine Tab presses make ten names: the nine lists, then
    // the button. Each key goes to whichever widget holds the focus at that moment.
    for (int step = 0; step < 9; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget()->objectName());
    }

    QCOMPARE(visited, (QStringList{"General", "years", "Heredity", "TA", "tabacco", "AspireSmoke",
                                   "Regime", "Poids", "Exercice", "Calculate"}));
}

void TestMainForm::shouldHaveAFixedClientAreaAndNoMaximiseButton()
{
    Questionnaire forms;
    forms.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&forms.form));
    QWidget* client = forms.form.centralWidget();

    QCOMPARE(forms.form.windowTitle(), QStringLiteral("   Pulsora") +
                                           QString(21, QLatin1Char(' ')) +
                                           "*** by the Pulsora developers ***");
    // The central widget leaves out the menu bar and the window frame, so this size holds whatever
    // their height.
    QCOMPARE(client->size(), QSize(567, 425));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(forms.form.minimumSize(), forms.form.maximumSize());
    const Qt::WindowFlags flags = forms.form.windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(client->font().family(), "Arial");
    QCOMPARE(client->font().pixelSize(), 12);
    QVERIFY(client->font().bold());
}

void TestMainForm::shouldCarryTheWholeMenu()
{
    Questionnaire forms;
    QMenuBar* bar = forms.form.menuBar();

    QCOMPARE(texts(bar->actions()),
             (QStringList{"&Program", "For a &well-done test", "&My ideal weight", "&Reset fields",
                          "&Informations"}));
    QCOMPARE(texts(forms.controls.programMenu->actions()), QStringList{"E&xit"});
    QCOMPARE(texts(forms.controls.informationsMenu->actions()),
             (QStringList{"&Programs from the same author...", "-", "&About..."}));
    for (const QAction* withImage :
         {forms.controls.exit, forms.controls.otherPrograms, forms.controls.about})
        QVERIFY2(!withImage->icon().isNull(), qPrintable(withImage->objectName()));
}

void TestMainForm::shouldOpenEachWindowFromItsMenuCommand_data()
{
    QTest::addColumn<MenuCommand>("command");
    QTest::addColumn<QString>("window");

    // A row names a member, not an action, because the form doesn't exist yet when the rows are
    // built. The test applies the pointer to the controls of its own form.
    QTest::newRow("guidance") << &MainFormControls::guidance << "WellDoForm";
    QTest::newRow("ideal weight") << &MainFormControls::idealWeight << "LorentzForm";
    QTest::newRow("other programs") << &MainFormControls::otherPrograms << "OtherSoftForm";
    QTest::newRow("about") << &MainFormControls::about << "InfoForm";
}

void TestMainForm::shouldOpenEachWindowFromItsMenuCommand()
{
    QFETCH(MenuCommand, command);
    QFETCH(QString, window);

    Questionnaire forms;
    QString opened;
    // Hiding the window ends its modal state and lets trigger() return. If no window opens, opened
    // stays empty and the comparison fails.
    ModalDriver driver([&opened](QWidget* modal) {
        opened = modal->objectName();
        modal->hide();
        return true;
    });
    (forms.controls.*command)->trigger();

    QCOMPARE(opened, window);
    QVERIFY(!driver.timedOut());
}

void TestMainForm::shouldCloseOnExit()
{
    Questionnaire forms;
    forms.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&forms.form));

    forms.controls.exit->trigger();

    QVERIFY(!forms.form.isVisible());
}

void TestMainForm::shouldStayReadableUnderADarkPalette()
{
    // Declared before the form, so the widgets are created under the dark palette, and it is
    // destroyed after them.
    DarkThemeScope darkTheme;
    Questionnaire forms;
    forms.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&forms.form));

    QLabel* label = forms.controls.heading;
    // All three colour groups are checked, as a colour set for the active group alone would let
    // the dark theme through once the window loses focus or is disabled.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        QCOMPARE(label->palette().color(group, QPalette::Window), QColor(Qt::white));
        QVERIFY(label->palette().color(group, QPalette::WindowText).lightness() < 128);
    }
    // The label's text really is drawn dark on white.
    const QImage image = label->grab().toImage();
    // The palette alone doesn't prove what is painted, so the rendered label is counted pixel by
    // pixel. Lightness runs from 0 to 255; below 100 counts as dark, which leaves out the pale
    // edges of smoothed letters.
    int darkPixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            darkPixels += image.pixelColor(x, y).lightness() < 100 ? 1 : 0;
    }
    // The corner pixel stands for the background, and more than 20 dark pixels show that text was
    // drawn on it.
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
    QVERIFY(darkPixels > 20);
}

// Supplies main() with the application object that widgets need. The moc output is included below
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestMainForm)
#include "tst_mainform.moc"
