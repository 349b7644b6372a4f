/*
 * Checks a drop-down list both as a control on screen and as the combo box an assistive tool
 * meets. Apart from the last test, which compares two lists in a window of its own, each test
 * builds its own ListFixture, so no list carries over from one data row to the next. A test
 * changes the font, item height, focus, answer or pop-up selection, then reads the effect back
 * through the view, the size hint, the accessible interface or a signal spy. Rows count from 0,
 * and -1 means no answer.
 */
#include "controls/DropDownList.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// When, in the list's life, its font is changed.
enum class FontChange { BeforeFirstShow, AfterPopupBuilt, AfterFirstShow };

// A shown window holding one list with three items.
struct ListFixture {
    // No answer is set here: a test that depends on a certain answer sets it itself.
    ListFixture()
    {
        window.resize(200, 100);
        // There is no layout, so a new font changes the size hint but not this box. The box ends
        // at y = 33, which leaves room below for a second control.
        list->setGeometry(10, 10, 120, 23);
        list->addItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
    }

    void show()
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    // Shows the window, giving the list the font at the given moment.
    void showChangingFont(const QFont& font, FontChange when)
    {
        // Asking for the view is what builds the pop-up, so here the font must reach a view that
        // already exists.
        if (when == FontChange::AfterPopupBuilt)
            QVERIFY(list->view());
        // Two of the three moments come before the window is shown; the third waits until show()
        // has returned.
        if (when != FontChange::AfterFirstShow)
            list->setFont(font);
        show();
        if (when == FontChange::AfterFirstShow)
            list->setFont(font);
    }

    QWidget window;
    // Declared after the window because members are built in order and the list needs its parent.
    // The window deletes it, so the fixture has no destructor.
    DropDownList* list = new DropDownList(&window);
};

} // namespace

// Needed to carry the enum through a test's data columns. It must stand at global scope, which is
// why the unnamed namespace closes here and opens again below.
Q_DECLARE_METATYPE(FontChange)

namespace {

// What happens to the list whose answer is the second row, once an assistive tool has its rows.
enum class Change {
    RowSelected,
    SelectionCleared,
    AnswerRowDeselected,
    // Both steps follow without a return to the event loop, so putting the old answer back after
    // the clearing must not overrule the row selected next.
    ClearedThenRowSelected,
    AnswerChanged,
    MovedInOpenPopupAndClosed,
    ChosenInOpenPopup,
};

// Expects the answer to be row 1 and the list to have three rows. The answers expected in the
// test's data depend on the row numbers used here, so change both together.
void apply(Change change, DropDownList* list)
{
    QItemSelectionModel* selection = list->view()->selectionModel();
    const auto row = [list](int number) { return list->model()->index(number, 0); };
    switch (change) {
    case Change::RowSelected:
        selection->select(row(2), QItemSelectionModel::ClearAndSelect);
        break;
    case Change::SelectionCleared:
        selection->clearSelection();
        break;
    case Change::AnswerRowDeselected:
        // Ends with nothing selected, as clearing does, but by a command that names one row.
        selection->select(row(1), QItemSelectionModel::Deselect);
        break;
    case Change::ClearedThenRowSelected:
        selection->clearSelection();
        // A plain Select is enough, the selection being empty by now; the model sees two separate
        // changes.
        selection->select(row(0), QItemSelectionModel::Select);
        break;
    case Change::AnswerChanged:
        list->setCurrentIndex(0);
        break;
    case Change::MovedInOpenPopupAndClosed:
        list->showPopup();
        // Moves the current row and the selection together, as an arrow key would. Closing without
        // Return must then leave the answer at row 1.
        selection->setCurrentIndex(row(2), QItemSelectionModel::ClearAndSelect);
        list->hidePopup();
        break;
    case Change::ChosenInOpenPopup:
        list->showPopup();
        selection->setCurrentIndex(row(2), QItemSelectionModel::ClearAndSelect);
        // Return goes to the view, as it would from the keyboard; it takes the current row and
        // closes the pop-up, so no hidePopup() follows.
        QTest::keyClick(list->view(), Qt::Key_Return);
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Change)

class TestDropDownList : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldOpenInTheListsFont_data();
    void shouldOpenInTheListsFont();
    // Runs through the same three moments as the font test, so a moment added there is tested for
    // the size too.
    void shouldTakeTheSizeOfItsFont_data() { shouldOpenInTheListsFont_data(); }
    void shouldTakeTheSizeOfItsFont();
    void shouldGiveEachItemTheItemHeight_data();
    void shouldGiveEachItemTheItemHeight();
    void shouldTakeTheFocusWhenAnAssistiveToolAsks();
    void shouldBeAComboBoxNamedAfterItsAnswer();
    void shouldSayItsAnswerOrThatThereIsNone_data();
    void shouldSayItsAnswerOrThatThereIsNone();
    void shouldKeepTheAnswerAndThePopupSelectionTogether_data();
    void shouldKeepTheAnswerAndThePopupSelectionTogether();
    void shouldTellTheSelectionOnlyWhereTheFocusIs_data();
    void shouldTellTheSelectionOnlyWhereTheFocusIs();
    void shouldBeFilledUnansweredWithoutItsPopup();
};

void TestDropDownList::shouldOpenInTheListsFont_data()
{
    QTest::addColumn<FontChange>("when");
    QTest::newRow("before the first show") << FontChange::BeforeFirstShow;
    QTest::newRow("after the pop-up was built") << FontChange::AfterPopupBuilt;
    QTest::newRow("after the first show") << FontChange::AfterFirstShow;
}

void TestDropDownList::shouldOpenInTheListsFont()
{
    QFETCH(FontChange, when);
    ListFixture fixture;
    QFont bold = fixture.list->font();
    bold.setBold(true);
    // Set in pixels because pixelSize() gives -1 for a font sized in points.
    bold.setPixelSize(17);

    fixture.showChangingFont(bold, when);
    fixture.list->showPopup();

    QCOMPARE(fixture.list->view()->font().pixelSize(), 17);
    QVERIFY(fixture.list->view()->font().bold());
    fixture.list->hidePopup();
}

// Compares with a list that had the large font from the start, since the right size depends on the
// style and the fonts installed.
void TestDropDownList::shouldTakeTheSizeOfItsFont()
{
    QFETCH(FontChange, when);
    // Takes the application font's attributes without marking them as set, so that only the pixel
    // size below overrides what the list inherits.
    QFont large = QFont().resolve(QApplication::font());
    large.setPixelSize(24);
    ListFixture expected;
    expected.list->setFont(large);
    expected.show();
    ListFixture fixture;
    const QSize before = fixture.list->sizeHint(); // a size worked out for the old font

    fixture.showChangingFont(large, when);

    // Guards the comparison below: if the font made no difference to the height, equal hints would
    // prove nothing.
    QVERIFY(expected.list->sizeHint().height() > before.height());
    QCOMPARE(fixture.list->sizeHint(), expected.list->sizeHint());
}

void TestDropDownList::shouldGiveEachItemTheItemHeight_data()
{
    QTest::addColumn<int>("firstHeight");
    QTest::addColumn<int>("secondHeight");
    QTest::newRow("set before opening") << 15 << 15;
    QTest::newRow("changed between openings") << 15 << 19;
    // A first height of 0 stands for none set: the first opening must show the style's own height,
    // the second 21.
    QTest::newRow("set only after the first opening") << 0 << 21;
}

void TestDropDownList::shouldGiveEachItemTheItemHeight()
{
    QFETCH(int, firstHeight);
    QFETCH(int, secondHeight);
    ListFixture fixture;
    fixture.show();
    // Measured on a separate list that is never given an item height, so the expected value does
    // not come from the list under test.
    const int styleHeight = [] {
        ListFixture plain;
        plain.show();
        plain.list->showPopup();
        return plain.list->view()->sizeHintForRow(0);
    }();

    fixture.list->setItemHeight(firstHeight);
    fixture.list->showPopup();
    QCOMPARE(fixture.list->view()->sizeHintForRow(2), firstHeight > 0 ? firstHeight : styleHeight);
    fixture.list->hidePopup();

    // The pop-up exists since the first opening, so the new height must reach a view already in
    // use: 15 becomes 19 in the second data row.
    fixture.list->setItemHeight(secondHeight);
    fixture.list->showPopup();
    QCOMPARE(fixture.list->view()->sizeHintForRow(2), secondHeight);
    fixture.list->hidePopup();
}

void TestDropDownList::shouldTakeTheFocusWhenAnAssistiveToolAsks()
{
    ListFixture fixture;
    auto* other = new QWidget(&fixture.window);
    other->setFocusPolicy(Qt::StrongFocus);
    fixture.show();
    QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
    // Puts the focus elsewhere first, so that the list cannot pass by having had it from the
    // start.
    other->setFocus();
    QAccessibleActionInterface* actions =
        QAccessible::queryAccessibleInterface(fixture.list)->actionInterface();
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::setFocusAction()));

    actions->doAction(QAccessibleActionInterface::setFocusAction());

    // Polled, so the focus may also arrive after doAction() has returned.
    QVERIFY(QTest::qWaitFor([&] { return fixture.list->hasFocus(); }));
}

void TestDropDownList::shouldBeAComboBoxNamedAfterItsAnswer()
{
    ListFixture fixture;
    fixture.list->setCurrentIndex(-1);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(fixture.list);
    QCOMPARE(accessible->role(), QAccessible::ComboBox);
    QCOMPARE(accessible->childCount(), 1);
    // The view is the only child, and its own three children are the items.
    QCOMPARE(accessible->child(0)->object(), fixture.list->view());
    QCOMPARE(accessible->indexOfChild(accessible->child(0)), 0);
    QCOMPARE(accessible->child(0)->childCount(), 3);

    fixture.list->setCurrentIndex(1);

    // Read through the interface obtained before the answer was set, so the name must follow the
    // list. Here no label names it.
    QCOMPARE(accessible->text(QAccessible::Name), "two");
    QVERIFY(accessible->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::showMenuAction()));
}

void TestDropDownList::shouldSayItsAnswerOrThatThereIsNone_data()
{
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("never answered") << QList<int>{-1} << "Question"
                                    << "not answered";
    QTest::newRow("answered") << QList<int>{1} << "two"
                              << "two";
    // Answers are given in order and the last one counts: 2, then -1, leaves none, so the name
    // falls back to the label's text.
    QTest::newRow("answered, then reset") << QList<int>{2, -1} << "Question"
                                          << "not answered";
    // Row 0 is a real answer and must not be taken for none.
    QTest::newRow("the first row") << QList<int>{-1, 0} << "one"
                                   << "one";
}

// Screen readers read the question from the label, the answer from the selection, and, with
// nothing selected, the combo box's text.
void TestDropDownList::shouldSayItsAnswerOrThatThereIsNone()
{
    QFETCH(QList<int>, answers);
    QFETCH(QString, name);
    QFETCH(QString, spoken);
    ListFixture fixture;
    // The ampersand marks the shortcut key and is not part of the expected name, "Question".
    auto* label = new QLabel(QStringLiteral("&Question"), &fixture.window);
    label->setBuddy(fixture.list);
    fixture.show();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(fixture.list);

    for (int answer : answers)
        fixture.list->setCurrentIndex(answer);

    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->text(QAccessible::Value), spoken);
    QAccessibleTextInterface* text = accessible->textInterface();
    QVERIFY(text);
    // Reads the whole text by its own count, which the next check holds to the expected length: 12
    // for "not answered", 3 for "two".
    QCOMPARE(text->text(0, text->characterCount()), spoken);
    QCOMPARE(text->characterCount(), spoken.size());
    const auto labels = accessible->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->object(), label);
}

void TestDropDownList::shouldKeepTheAnswerAndThePopupSelectionTogether_data()
{
    QTest::addColumn<Change>("change");
    // Each case starts from row 1, so 1 means the answer stood, while 0 or 2 means it followed the
    // change.
    QTest::addColumn<int>("answer");
    QTest::newRow("a row selected in the closed list") << Change::RowSelected << 2;
    QTest::newRow("the selection cleared") << Change::SelectionCleared << 1;
    QTest::newRow("the answer's row deselected") << Change::AnswerRowDeselected << 1;
    QTest::newRow("cleared, then a row selected") << Change::ClearedThenRowSelected << 0;
    QTest::newRow("the answer changed") << Change::AnswerChanged << 0;
    QTest::newRow("moved to in the open list, closed unchosen")
        << Change::MovedInOpenPopupAndClosed << 1;
    QTest::newRow("chosen in the open list") << Change::ChosenInOpenPopup << 2;
}

void TestDropDownList::shouldKeepTheAnswerAndThePopupSelectionTogether()
{
    QFETCH(Change, change);
    QFETCH(int, answer);
    ListFixture fixture;
    fixture.list->setCurrentIndex(1);
    fixture.show();
    QVERIFY(fixture.list->rows());
    // Reads the selection afresh on each call, as the wait below needs. Comparing whole lists also
    // catches an empty selection or a second selected row.
    const auto selectedRows = [&] {
        QList<int> rows;
        for (const QModelIndex& index : fixture.list->view()->selectionModel()->selectedIndexes())
            rows.append(index.row());
        return rows;
    };
    QCOMPARE(selectedRows(), QList<int>{1});

    apply(change, fixture.list);

    // Allows a second for the selection to be put right after the change has returned.
    QVERIFY(QTest::qWaitFor([&] { return selectedRows() == QList<int>{answer}; }, 1000));
    QCOMPARE(fixture.list->currentIndex(), answer);
    // A closed pop-up's current row would read as focused to a screen reader; once open, the
    // answer is the row the arrow keys start from.
    QVERIFY(QTest::qWaitFor([&] { return !fixture.list->view()->currentIndex().isValid(); }, 1000));
    fixture.list->showPopup();
    QCOMPARE(fixture.list->view()->currentIndex().row(), answer);
    fixture.list->hidePopup();
}

void TestDropDownList::shouldTellTheSelectionOnlyWhereTheFocusIs_data()
{
    QTest::addColumn<bool>("focused");
    QTest::newRow("the list the user is on") << true;
    QTest::newRow("a list away from the focus") << false;
}

// A change of the pop-up's selection is what a screen reader hears of it: an answer the program
// sets in a list the user is not on must not sound like the user moving into that list.
void TestDropDownList::shouldTellTheSelectionOnlyWhereTheFocusIs()
{
    QFETCH(bool, focused);
    {
        // From some version on, Qt's own list moves its pop-up's selection, and tells it, as its
        // answer changes: only the list's own keeping in step is left quiet there.
        QComboBox plain;
        plain.addItems({QStringLiteral("one"), QStringLiteral("two")});
        const QSignalSpy toldByQt(plain.view()->selectionModel(),
                                  &QItemSelectionModel::selectionChanged);
        plain.setCurrentIndex(1);
        // Only the unfocused case is skipped; with the focus a signal is expected whoever sends
        // it.
        if (!focused && !toldByQt.isEmpty())
            QSKIP("Qt's own list tells a change of its pop-up's selection itself");
    }
    ListFixture fixture;
    auto* other = new QPushButton(QStringLiteral("Other"), &fixture.window);
    other->move(10, 50);
    fixture.list->setCurrentIndex(1);
    fixture.show();
    QVERIFY(fixture.list->rows());
    fixture.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
    (focused ? static_cast<QWidget*>(fixture.list) : other)->setFocus();
    QCOMPARE(fixture.list->hasFocus(), focused);
    // Starts after the set-up, so that only the change from row 1 to row 2 is counted.
    QSignalSpy told(fixture.list->view()->selectionModel(), &QItemSelectionModel::selectionChanged);

    fixture.list->setCurrentIndex(2);

    // On the focused list at least one signal must come, on the other none.
    QCOMPARE(!told.isEmpty(), focused);
    // Staying quiet must not mean falling behind: with or without a signal, row 2 alone is
    // selected.
    const QModelIndexList selected = fixture.list->view()->selectionModel()->selectedIndexes();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first().row(), 2);
}

// A list filled unanswered has no answer and no pop-up until it opens, and looks as a list left
// without an answer does, before an answer and after it is taken back.
void TestDropDownList::shouldBeFilledUnansweredWithoutItsPopup()
{
    const QStringList options{QStringLiteral("one"), QStringLiteral("two")};
    QWidget window;
    window.resize(300, 60);
    auto* filled = new DropDownList(&window);
    filled->setGeometry(10, 10, 120, 23);
    auto* unanswered = new DropDownList(&window);
    // Same size as the first list, so that their images can be compared pixel by pixel.
    unanswered->setGeometry(150, 10, 120, 23);
    // No row is chosen on the way: Qt 6.8 would build the pop-up for each change of row.
    const QSignalSpy rowChanges(filled, &QComboBox::currentIndexChanged);
    filled->fillUnanswered(options);
    QCOMPARE(rowChanges.count(), 0);
    unanswered->addItems(options);
    unanswered->setCurrentIndex(-1);

    QCOMPARE(filled->currentIndex(), -1);
    QCOMPARE(filled->count(), 2);
    QCOMPARE(filled->currentText(), QString());
    // The pop-up's container is a frame that is a direct child of the combo box, so finding none
    // shows that it has not been built.
    QVERIFY(!filled->findChild<QFrame*>(QString(), Qt::FindDirectChildrenOnly));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Showing the window must not build it either. This has to come before the answers are set
    // below, which may build it.
    QVERIFY(!filled->findChild<QFrame*>(QString(), Qt::FindDirectChildrenOnly));
    QCOMPARE(filled->grab().toImage(), unanswered->grab().toImage());

    for (DropDownList* list : {filled, unanswered})
        list->setCurrentIndex(1);
    QCOMPARE(filled->grab().toImage(), unanswered->grab().toImage());
    for (DropDownList* list : {filled, unanswered})
        list->setCurrentIndex(-1);
    QCOMPARE(filled->grab().toImage(), unanswered->grab().toImage());
}

// Supplies main() with the QApplication that widgets need.
QTEST_MAIN(TestDropDownList)
#include "tst_dropdownlist.moc"
