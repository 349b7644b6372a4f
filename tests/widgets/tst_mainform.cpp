#include "DarkPalette.h"
#include "FormsFixture.h"
#include "ModalDriver.h"
#include "risk/Questionnaire.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

namespace {

QString fromTable(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString accessibleName(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

struct ResultSeen {
    QString window;
    QString scoreLine;
    QString verdict;
    int bar = -1;
};

// Presses "What is the risk ?" and reads the result window before closing it with its button.
ResultSeen calculate(TMainForm& main)
{
    ResultSeen seen;
    ModalDriver driver([&seen](QWidget* modal) {
        seen.window = modal->objectName();
        if (auto* label = modal->findChild<QLabel*>("Label1"))
            seen.scoreLine = label->text();
        if (auto* label = modal->findChild<QLabel*>("Label2"))
            seen.verdict = label->text();
        if (auto* bar = modal->findChild<QProgressBar*>("ProgressBar1"))
            seen.bar = bar->value();
        if (auto* close = modal->findChild<QPushButton*>("BitBtn1"))
            close->click();
        return true;
    });
    main.findChild<QPushButton*>("Calculate")->click();
    return seen;
}

QStringList texts(const QList<QAction*>& actions)
{
    QStringList result;
    for (const QAction* action : actions)
        result.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return result;
}

} // namespace

class TestMainForm : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldFillEachListFromTheQuestionnaire();
    void shouldOpenEachListWithRowsOfFifteenPixelsInTheListFont();
    void shouldNameEachListAfterItsQuestion();
    void shouldEndEveryQuestionLabelBeforeItsList();
    void shouldScoreTheFullMaximumWhenNothingIsAnswered();
    void shouldScoreTheChosenAnswersAndKeepThem();
    void shouldClearEveryAnswerOnReset();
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
    FormsFixture forms;
    const auto& questions = risk::questionnaire();
    const auto& lists = forms.main->questionLists();

    for (std::size_t i = 0; i < questions.size(); ++i) {
        QComboBox* list = lists[i];
        QVERIFY(list);
        QCOMPARE(list->objectName(), fromTable(questions[i].listName));
        QStringList expected;
        for (const risk::Option& option : questions[i].options)
            expected.append(fromTable(option.text));
        QStringList shown;
        for (int item = 0; item < list->count(); ++item)
            shown.append(list->itemText(item));
        QCOMPARE(shown, expected);
        QCOMPARE(list->currentIndex(), -1);
        QVERIFY(!list->isEditable());
    }
}

// The pop-up lists are built when they first open, after every font of the window is set.
void TestMainForm::shouldOpenEachListWithRowsOfFifteenPixelsInTheListFont()
{
    FormsFixture forms;
    forms.main->show();
    QVERIFY(QTest::qWaitForWindowExposed(forms.main.get()));

    for (QComboBox* list : forms.main->questionLists()) {
        list->showPopup();
        QCOMPARE(list->view()->sizeHintForRow(0), 15);
        QCOMPARE(list->view()->font(), list->font());
        list->hidePopup();
    }
}

void TestMainForm::shouldNameEachListAfterItsQuestion()
{
    FormsFixture forms;
    const auto& questions = risk::questionnaire();
    const auto& lists = forms.main->questionLists();

    for (std::size_t i = 0; i < questions.size(); ++i) {
        QLabel* label = nullptr;
        for (QLabel* candidate : forms.main->findChildren<QLabel*>()) {
            if (candidate->buddy() == lists[i])
                label = candidate;
        }
        QVERIFY2(label, qPrintable(lists[i]->objectName()));
        // A single ampersand in the question shows as itself, not as an access key.
        QCOMPARE(accessibleName(label), fromTable(questions[i].label));
    }
    QCOMPARE(forms.main->findChild<QLabel*>("Label9")->text(),
             "Please, fill out the fields below :");
}

void TestMainForm::shouldEndEveryQuestionLabelBeforeItsList()
{
    FormsFixture forms;
    for (QLabel* label : forms.main->findChildren<QLabel*>()) {
        if (!label->buddy())
            continue;
        QVERIFY2(label->geometry().right() < label->buddy()->geometry().left(),
                 qPrintable(label->objectName()));
    }
}

void TestMainForm::shouldScoreTheFullMaximumWhenNothingIsAnswered()
{
    FormsFixture forms;
    const ResultSeen seen = calculate(*forms.main);

    QCOMPARE(seen.window, "VerdictForm");
    QCOMPARE(seen.scoreLine, "You have scored 63 / 63 points");
    QCOMPARE(seen.verdict, "the risks are very great.  See your doctor.");
    QCOMPARE(seen.bar, 63);
}

void TestMainForm::shouldScoreTheChosenAnswersAndKeepThem()
{
    FormsFixture forms;
    const QList<int> answers{0, 0, 0, 0, 0, 1, 0, 0, -1};
    const auto& lists = forms.main->questionLists();
    for (std::size_t i = 0; i < lists.size(); ++i)
        lists[i]->setCurrentIndex(answers[static_cast<qsizetype>(i)]);

    const ResultSeen seen = calculate(*forms.main);

    QCOMPARE(seen.scoreLine, "You have scored 13 / 63 points");
    QCOMPARE(seen.verdict, "the risks are weak");
    QCOMPARE(seen.bar, 13);
    for (std::size_t i = 0; i < lists.size(); ++i)
        QCOMPARE(lists[i]->currentIndex(), answers[static_cast<qsizetype>(i)]);
}

void TestMainForm::shouldClearEveryAnswerOnReset()
{
    FormsFixture forms;
    for (QComboBox* list : forms.main->questionLists())
        list->setCurrentIndex(1);

    forms.main->findChild<QAction*>("Resetfields1")->trigger();

    for (QComboBox* list : forms.main->questionLists())
        QCOMPARE(list->currentIndex(), -1);
    QCOMPARE(calculate(*forms.main).scoreLine, "You have scored 63 / 63 points");
}

void TestMainForm::shouldTabThroughTheListsInQuestionOrder()
{
    FormsFixture forms;
    forms.main->show();
    QVERIFY(QTest::qWaitForWindowActive(forms.main.get()));

    QStringList visited{QApplication::focusWidget()->objectName()};
    for (int step = 0; step < 9; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget()->objectName());
    }

    QCOMPARE(visited, (QStringList{"General", "years", "Heredity", "TA", "tabacco", "AspireSmoke",
                                   "Regime", "Poids", "Exercice", "Calculate"}));
}

void TestMainForm::shouldHaveAFixedClientAreaAndNoMaximiseButton()
{
    FormsFixture forms;
    forms.main->show();
    QVERIFY(QTest::qWaitForWindowExposed(forms.main.get()));
    QWidget* client = forms.main->centralWidget();

    QCOMPARE(forms.main->windowTitle(), QStringLiteral("   Pulsora") +
                                            QString(21, QLatin1Char(' ')) +
                                            "*** by the Pulsora developers ***");
    QCOMPARE(client->size(), QSize(567, 425));
    QCOMPARE(forms.main->minimumSize(), forms.main->maximumSize());
    const Qt::WindowFlags flags = forms.main->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(client->font().family(), "Arial");
    QCOMPARE(client->font().pixelSize(), 12);
    QVERIFY(client->font().bold());
}

void TestMainForm::shouldCarryTheWholeMenu()
{
    FormsFixture forms;
    QMenuBar* bar = forms.main->menuBar();

    QCOMPARE(texts(bar->actions()),
             (QStringList{"&Program", "For a &well-done test", "&My ideal weight", "&Reset fields",
                          "&Informations"}));
    QCOMPARE(texts(forms.main->findChild<QMenu*>("File1")->actions()), QStringList{"E&xit"});
    QCOMPARE(texts(forms.main->findChild<QMenu*>("Help1")->actions()),
             (QStringList{"&Programs from the same author...", "-", "&About..."}));
    for (const char* withImage : {"Exit1", "ifyoulikethisprogram1", "About1"})
        QVERIFY2(!forms.main->findChild<QAction*>(withImage)->icon().isNull(), withImage);
}

void TestMainForm::shouldOpenEachWindowFromItsMenuCommand_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("window");

    QTest::newRow("guidance") << "Forawelldonetest1"
                              << "WellDoForm";
    QTest::newRow("ideal weight") << "Options1"
                                  << "LorentzForm";
    QTest::newRow("other programs") << "ifyoulikethisprogram1"
                                    << "OtherSoftForm";
    QTest::newRow("about") << "About1"
                           << "InfoForm";
}

void TestMainForm::shouldOpenEachWindowFromItsMenuCommand()
{
    QFETCH(QString, command);
    QFETCH(QString, window);

    FormsFixture forms;
    QString opened;
    ModalDriver driver([&opened](QWidget* modal) {
        opened = modal->objectName();
        modal->hide();
        return true;
    });
    forms.main->findChild<QAction*>(command)->trigger();

    QCOMPARE(opened, window);
    QVERIFY(!driver.timedOut());
}

void TestMainForm::shouldCloseOnExit()
{
    FormsFixture forms;
    forms.main->show();
    QVERIFY(QTest::qWaitForWindowExposed(forms.main.get()));

    forms.main->findChild<QAction*>("Exit1")->trigger();

    QVERIFY(!forms.main->isVisible());
}

void TestMainForm::shouldStayReadableUnderADarkPalette()
{
    DarkThemeScope darkTheme;
    FormsFixture forms;
    forms.main->show();
    QVERIFY(QTest::qWaitForWindowExposed(forms.main.get()));

    auto* label = forms.main->findChild<QLabel*>("Label9");
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        QCOMPARE(label->palette().color(group, QPalette::Window), QColor(Qt::white));
        QVERIFY(label->palette().color(group, QPalette::WindowText).lightness() < 128);
    }
    // The label's text really is drawn dark on white.
    const QImage image = label->grab().toImage();
    int darkPixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            darkPixels += image.pixelColor(x, y).lightness() < 100 ? 1 : 0;
    }
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
    QVERIFY(darkPixels > 20);
}

QTEST_MAIN(TestMainForm)
#include "tst_mainform.moc"
