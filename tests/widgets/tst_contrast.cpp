#include "ContrastMeasure.h"
#include "DarkPalette.h"
#include "FilledWindows.h"
#include "MainFormControls.h"
#include "ResultFormControls.h"
#include "app/WindowSet.h"
#include "forms/LorentzUnit.h"
#include "forms/MainUnit.h"
#include "forms/ResultUnit.h"
#include "risk/Evaluation.h"
#include "shell/Application.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <functional>

namespace {

// Every text and glyph a window shows, with how well it stands out from what is drawn behind it.
struct Reading {
    QString what;
    Patch patch;
};

// The window as the user sees it, cut to the part of `widget` inside `margins`.
QImage rendered(QWidget* window, QWidget* widget, const QMargins& margins = {})
{
    const QImage image = window->grab().toImage();
    const QRect area(widget->mapTo(window, QPoint(0, 0)), widget->size());
    return image.copy(area.marginsRemoved(margins));
}

// Renders the widget changed for the time of the reading, then puts it back.
Patch measureWhile(QWidget* window, QWidget* widget, const QMargins& margins,
                   const std::function<void()>& change, const std::function<void()>& restore)
{
    change();
    const Patch patch = measure(rendered(window, widget, margins));
    restore();
    return patch;
}

QList<Reading> readWindow(QWidget* window)
{
    QList<Reading> readings;
    auto add = [&](QWidget* widget, const QString& part, const Patch& patch) {
        readings.append(
            {window->objectName() + QLatin1Char('.') + widget->objectName() + part, patch});
    };
    const QMargins frame(3, 3, 3, 3);
    // A button's frame, and the focus ring inside it, are not what its text is read on.
    const QMargins buttonFrame(6, 6, 6, 6);
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window) || widget->window() != window)
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty()) {
            add(label, QString(), measure(rendered(window, label)));
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            const QIcon icon = button->icon();
            const QString text = button->text();
            add(button, QStringLiteral(" text"),
                measureWhile(
                    window, button, buttonFrame, [&] { button->setIcon(QIcon()); },
                    [&] { button->setIcon(icon); }));
            if (button->property("closeKind").toBool())
                add(button, QStringLiteral(" glyph"),
                    measureWhile(
                        window, button, buttonFrame, [&] { button->setText(QString()); },
                        [&] { button->setText(text); }));
        } else if (auto* arrow = qobject_cast<QToolButton*>(widget)) {
            add(arrow,
                arrow->arrowType() == Qt::UpArrow ? QStringLiteral(" up") : QStringLiteral(" down"),
                measure(rendered(window, arrow, QMargins(2, 2, 2, 2))));
        } else if (auto* list = qobject_cast<QComboBox*>(widget);
                   list && list->currentIndex() >= 0) {
            const int arrowWidth = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
            add(list, QString(), measure(rendered(window, list, QMargins(3, 3, arrowWidth, 3))));
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            add(edit, QString(), measure(rendered(window, edit, frame)));
        } else if (qobject_cast<QTabBar*>(widget) || qobject_cast<QMenuBar*>(widget)) {
            add(widget, QString(), measure(rendered(window, widget)));
        } else if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
            add(view, QString(), measure(rendered(window, view->viewport())));
        }
    }
    return readings;
}

const QList<std::pair<const char*, QPalette>>& themes()
{
    static const QList<std::pair<const char*, QPalette>> all{
        {"light", QApplication::style()->standardPalette()},
        {"dark", darkPalette()},
        {"Breeze Dark", breezeDarkPalette()},
        {"Adwaita-dark", adwaitaDarkPalette()},
    };
    return all;
}

// Puts a theme in place for as long as it lives.
class ThemeScope {
public:
    explicit ThemeScope(const QPalette& theme)
        : m_previous(QApplication::palette())
    {
        QApplication::setPalette(theme);
    }
    ~ThemeScope() { QApplication::setPalette(m_previous); }
    ThemeScope(const ThemeScope&) = delete;
    ThemeScope& operator=(const ThemeScope&) = delete;

private:
    QPalette m_previous;
};

// Shows a window with every control it can show: the result window with its details open.
void showWhole(const FormRefs& forms, QWidget* window)
{
    window->show();
    if (window == forms.VerdictForm)
        ResultFormControls(*window).details->setChecked(true);
}

// The controls of a window that the Tab key reaches.
QList<QWidget*> focusable(QWidget* window)
{
    QList<QWidget*> controls;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(window) &&
            widget->isEnabled() && widget->window() == window && !widget->focusProxy())
            controls.append(widget);
    }
    return controls;
}

// Where a control's focus is shown, in the window: a table's current cell, a tab bar's current
// tab, else its box.
QRect boxOf(QWidget* window, QWidget* widget)
{
    if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
        const QRect tab = tabs->tabRect(tabs->currentIndex());
        return {tabs->mapTo(window, tab.topLeft()), tab.size()};
    }
    if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
        const QRect cell = view->visualRect(view->currentIndex());
        return {view->viewport()->mapTo(window, cell.topLeft()), cell.size()};
    }
    return {widget->mapTo(window, QPoint(0, 0)), widget->size()};
}

QImage grabbed(QWidget* window)
{
    return window->grab().toImage();
}

// The strongest contrast of a control's edge (its outer two pixels) with the window two pixels
// outside it, halfway along one side.
double edgeContrast(const QImage& image, const QRect& box, Qt::Edge side)
{
    QPoint edge;
    QPoint in;
    switch (side) {
    case Qt::TopEdge:
        edge = QPoint(box.center().x(), box.top());
        in = QPoint(0, 1);
        break;
    case Qt::BottomEdge:
        edge = QPoint(box.center().x(), box.bottom());
        in = QPoint(0, -1);
        break;
    case Qt::LeftEdge:
        edge = QPoint(box.left(), box.center().y());
        in = QPoint(1, 0);
        break;
    case Qt::RightEdge:
        edge = QPoint(box.right(), box.center().y());
        in = QPoint(-1, 0);
        break;
    }
    const QColor around(image.pixel(edge - in * 2));
    return std::max(contrast(QColor(image.pixel(edge)), around),
                    contrast(QColor(image.pixel(edge + in)), around));
}

QString figure(double ratio)
{
    return QString::number(ratio, 'f', 2) + QStringLiteral(":1");
}

} // namespace

class TestContrast : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldShowEveryTextAndGlyphReadably_data();
    void shouldShowEveryTextAndGlyphReadably();
    void shouldRingTheFocusedControl_data();
    void shouldRingTheFocusedControl();
    void shouldShowNoCaretInReadOnlyText_data();
    void shouldShowNoCaretInReadOnlyText();
    void shouldMarkTheDefaultButtonApartFromTheFocus_data();
    void shouldMarkTheDefaultButtonApartFromTheFocus();
    void shouldDrawEdgesOfControlsThatStandOut_data();
    void shouldDrawEdgesOfControlsThatStandOut();
    void shouldHighlightTheChosenRowAndMenuItem_data();
    void shouldHighlightTheChosenRowAndMenuItem();
};

void TestContrast::shouldShowEveryTextAndGlyphReadably_data()
{
    QTest::addColumn<QPalette>("theme");
    QTest::addColumn<bool>("switchedLater"); // the desktop's theme changed while the windows exist

    for (const auto& [name, theme] : themes()) {
        QTest::addRow("%s", name) << theme << false;
        QTest::addRow("%s, switched to", name) << theme << true;
    }
}

void TestContrast::shouldShowEveryTextAndGlyphReadably()
{
    QFETCH(QPalette, theme);
    QFETCH(bool, switchedLater);
    const QPalette previous = QApplication::palette();
    const QPalette other = luminance(theme.color(QPalette::Window)) > 0.18
                               ? darkPalette()
                               : QApplication::style()->standardPalette();
    QApplication::setPalette(switchedLater ? other : theme);

    const WindowSet windows(WindowSet::Splash::Skipped);
    const FormRefs& forms = windows.forms();
    fillEveryText(forms);

    if (switchedLater) {
        for (QWidget* window : windows.windows()) {
            window->show(); // as the user had seen them
            QVERIFY(QTest::qWaitForWindowExposed(window));
            window->hide();
        }
        QApplication::setPalette(theme);
    }

    QStringList unreadable;
    int read = 0;
    for (QWidget* window : windows.windows()) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QList<Reading> readings = readWindow(window);
        if (window == forms.VerdictForm) {
            ResultFormControls(*window).details->setChecked(true);
            // The name on the report, as a user types it: an empty field shows no text to read.
            window->findChild<QLineEdit*>(QStringLiteral("NameOnReport"))
                ->setText(QStringLiteral("Ada Lovelace"));
            readings += readWindow(window);
        }
        for (const Reading& reading : std::as_const(readings)) {
            ++read;
            if (reading.patch.contrast() < 4.5)
                unreadable.append(QStringLiteral("%1: %2 on %3, %4:1")
                                      .arg(reading.what, reading.patch.ink.name(),
                                           reading.patch.background.name())
                                      .arg(reading.patch.contrast(), 0, 'f', 2));
        }
        window->hide();
    }
    QApplication::setPalette(previous);

    QVERIFY(read > 40); // every window was read, not just a few of its controls
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("\n"))));
}

// Every control the Tab key reaches, in every window, wears a ring at least two pixels thick all
// around it (or around its current cell) whose pixels differ by 3:1 from what they show without
// the focus: in light and dark themes alike.
void TestContrast::shouldRingTheFocusedControl_data()
{
    QTest::addColumn<QPalette>("theme");
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("control");

    const WindowSet windows(WindowSet::Splash::Skipped);
    fillEveryText(windows.forms());
    const QList<QWidget*> all = windows.windows();
    for (int window = 0; window < all.size(); ++window) {
        showWhole(windows.forms(), all[window]);
        for (const QWidget* control : focusable(all[window])) {
            for (const auto& [name, theme] : themes()) {
                QTest::addRow("%s %s, %s", qPrintable(all[window]->objectName()),
                              qPrintable(control->objectName()), name)
                    << theme << window << control->objectName();
            }
        }
        all[window]->hide();
    }
}

void TestContrast::shouldRingTheFocusedControl()
{
    QFETCH(QPalette, theme);
    QFETCH(int, window);
    QFETCH(QString, control);
    const ThemeScope scope(theme);
    const WindowSet windows(WindowSet::Splash::Skipped);
    fillEveryText(windows.forms());
    QWidget* form = windows.windows().at(window);
    showWhole(windows.forms(), form);
    QVERIFY(QTest::qWaitForWindowActive(form));
    auto* widget = form->findChild<QWidget*>(control);
    QVERIFY(widget);

    // Reached once before, as the user would have: a table has chosen its row by then.
    widget->setFocus(Qt::TabFocusReason);
    widget->clearFocus();
    QVERIFY(!widget->hasFocus());
    const QImage without = grabbed(form);
    widget->setFocus(Qt::TabFocusReason);
    QVERIFY(widget->hasFocus());
    const QImage with = grabbed(form);

    const Ring ring = ringBetween(without, with, boxOf(form, widget), 4, 6);
    QVERIFY2(
        ring.thinnest >= 2,
        qPrintable(QStringLiteral("a ring %1 pixels thick at its thinnest").arg(ring.thinnest)));
    form->hide();
}

// A text that can be read from the keyboard but not edited shows no caret: the focus changes
// nothing inside its box, the ring being outside it. The caret is held steady, so that a blink
// cannot hide it from the reading.
void TestContrast::shouldShowNoCaretInReadOnlyText_data()
{
    QTest::addColumn<QPalette>("theme");
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("label");

    const WindowSet windows(WindowSet::Splash::Skipped);
    fillEveryText(windows.forms());
    const QList<QWidget*> all = windows.windows();
    int found = 0;
    for (int window = 0; window < all.size(); ++window) {
        showWhole(windows.forms(), all[window]);
        for (QWidget* control : focusable(all[window])) {
            auto* label = qobject_cast<QLabel*>(control);
            if (!label || !(label->textInteractionFlags() & Qt::TextSelectableByKeyboard))
                continue;
            ++found;
            for (const auto& [name, theme] : themes()) {
                QTest::addRow("%s %s, %s", qPrintable(all[window]->objectName()),
                              qPrintable(label->objectName()), name)
                    << theme << window << label->objectName();
            }
        }
        all[window]->hide();
    }
    QVERIFY(found >= 6); // the guidance's texts at least
}

void TestContrast::shouldShowNoCaretInReadOnlyText()
{
    QFETCH(QPalette, theme);
    QFETCH(int, window);
    QFETCH(QString, label);
    const ThemeScope scope(theme);
    const int flashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    const WindowSet windows(WindowSet::Splash::Skipped);
    fillEveryText(windows.forms());
    QWidget* form = windows.windows().at(window);
    showWhole(windows.forms(), form);
    QVERIFY(QTest::qWaitForWindowActive(form));
    auto* text = form->findChild<QLabel*>(label);
    QVERIFY(text);

    text->clearFocus();
    const QImage without = text->grab().toImage();
    text->setFocus(Qt::TabFocusReason);
    QVERIFY(text->hasFocus());
    const QImage with = text->grab().toImage();
    QApplication::setCursorFlashTime(flashTime);

    int changed = 0;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x)
            changed += without.pixel(x, y) != with.pixel(x, y) ? 1 : 0;
    }
    QCOMPARE(changed, 0);
    form->hide();
}

// The button Return presses is marked by a frame at its border, at least two pixels thick all
// around; the focus ring lies further in, clear of that frame, so the two are told apart by where
// they are and not by their colour alone.
void TestContrast::shouldMarkTheDefaultButtonApartFromTheFocus_data()
{
    QTest::addColumn<QPalette>("theme");
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("button");

    const WindowSet windows(WindowSet::Splash::Skipped);
    const QList<QWidget*> all = windows.windows();
    int found = 0;
    for (int window = 0; window < all.size(); ++window) {
        for (const QPushButton* button : all[window]->findChildren<QPushButton*>()) {
            if (!button->isDefault())
                continue;
            ++found;
            for (const auto& [name, theme] : themes()) {
                QTest::addRow("%s %s, %s", qPrintable(all[window]->objectName()),
                              qPrintable(button->objectName()), name)
                    << theme << window << button->objectName();
            }
        }
    }
    QVERIFY(found >= 3); // the information, ideal weight and result windows each have one
}

void TestContrast::shouldMarkTheDefaultButtonApartFromTheFocus()
{
    QFETCH(QPalette, theme);
    QFETCH(int, window);
    QFETCH(QString, button);
    const ThemeScope scope(theme);
    const WindowSet windows(WindowSet::Splash::Skipped);
    fillEveryText(windows.forms());
    QWidget* form = windows.windows().at(window);
    showWhole(windows.forms(), form);
    QVERIFY(QTest::qWaitForWindowActive(form));
    auto* pushButton = form->findChild<QPushButton*>(button);
    QVERIFY(pushButton);
    // The focus elsewhere, on a control that is not a button, which would take the mark.
    QWidget* elsewhere = nullptr;
    for (QWidget* widget : focusable(form)) {
        if (!qobject_cast<QPushButton*>(widget) && !elsewhere)
            elsewhere = widget;
    }
    QVERIFY(elsewhere);
    elsewhere->setFocus(Qt::TabFocusReason);
    const QRect box = boxOf(form, pushButton);

    pushButton->setDefault(false);
    const QImage plain = grabbed(form);
    pushButton->setDefault(true);
    const QImage marked = grabbed(form);
    pushButton->setFocus(Qt::TabFocusReason);
    QVERIFY(pushButton->isDefault());
    const QImage focused = grabbed(form);

    const Ring mark = ringBetween(plain, marked, box, 0, 4);
    QVERIFY2(
        mark.thinnest >= 2,
        qPrintable(QStringLiteral("a mark %1 pixels thick at its thinnest").arg(mark.thinnest)));
    QVERIFY2(mark.farthest <= 1, // at the border all around, or just inside its edge
             qPrintable(QStringLiteral("the mark begins %1 pixels in").arg(mark.farthest)));
    const Ring focus = ringBetween(marked, focused, box, 0, 8);
    QVERIFY2(
        focus.thinnest >= 2,
        qPrintable(QStringLiteral("a ring %1 pixels thick at its thinnest").arg(focus.thinnest)));
    QVERIFY2(focus.nearest > mark.farthest + mark.thinnest,
             qPrintable(QStringLiteral("the ring begins %1 pixels in, on a mark %2 thick from %3")
                            .arg(focus.nearest)
                            .arg(mark.thinnest)
                            .arg(mark.farthest)));
    form->hide();
}

// What shows a control's extent stands out by 3:1 from the window around it: the up-down arrows,
// the drop-down lists (on the questionnaire's white area too) and the edit box.
void TestContrast::shouldDrawEdgesOfControlsThatStandOut_data()
{
    QTest::addColumn<QPalette>("theme");
    for (const auto& [name, theme] : themes())
        QTest::addRow("%s", name) << theme;
}

void TestContrast::shouldDrawEdgesOfControlsThatStandOut()
{
    QFETCH(QPalette, theme);
    const ThemeScope scope(theme);
    const WindowSet windows(WindowSet::Splash::Skipped);
    fillEveryText(windows.forms());

    QStringList faint;
    int read = 0;
    auto check = [&](QWidget* window, QWidget* widget, std::initializer_list<Qt::Edge> sides) {
        const QImage image = grabbed(window);
        for (Qt::Edge side : sides) {
            ++read;
            const double ratio = edgeContrast(image, boxOf(window, widget), side);
            if (ratio < 3.0)
                faint.append(QStringLiteral("%1.%2 side %3: %4")
                                 .arg(window->objectName(), widget->objectName())
                                 .arg(int(side))
                                 .arg(figure(ratio)));
        }
    };
    for (QWidget* window : windows.windows()) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Measured without the focus, which would add its ring to the edge.
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        for (QComboBox* list : window->findChildren<QComboBox*>())
            check(window, list, {Qt::TopEdge, Qt::BottomEdge});
        for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
            if (edit->window() == window && !edit->parentWidget()->inherits("QComboBox"))
                check(window, edit, {Qt::TopEdge, Qt::BottomEdge});
        }
        for (QToolButton* arrow : window->findChildren<QToolButton*>()) {
            if (arrow->arrowType() == Qt::UpArrow)
                check(window, arrow, {Qt::TopEdge, Qt::RightEdge});
            else if (arrow->arrowType() == Qt::DownArrow)
                check(window, arrow, {Qt::BottomEdge, Qt::RightEdge});
        }
        window->hide();
    }
    QVERIFY(read >= 24); // nine lists on the questionnaire, the ideal weight's controls
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral("\n"))));
}

// The row a table has chosen, the menu bar's item reached from the keyboard and the highlighted
// item of an open menu stand out by 3:1 from the rows and items around them, and their text can
// be read on them.
void TestContrast::shouldHighlightTheChosenRowAndMenuItem_data()
{
    QTest::addColumn<QPalette>("theme");
    QTest::addColumn<QString>("part");
    for (const char* part : {"table row", "menu bar item", "menu item"}) {
        for (const auto& [name, theme] : themes())
            QTest::addRow("%s, %s", part, name) << theme << QString::fromLatin1(part);
    }
}

void TestContrast::shouldHighlightTheChosenRowAndMenuItem()
{
    QFETCH(QPalette, theme);
    QFETCH(QString, part);
    const ThemeScope scope(theme);
    const WindowSet windows(WindowSet::Splash::Skipped);
    fillEveryText(windows.forms());
    const FormRefs& forms = windows.forms();

    QImage chosen;
    QImage other;
    if (part == QLatin1String("table row")) {
        showWhole(forms, forms.VerdictForm);
        QVERIFY(QTest::qWaitForWindowActive(forms.VerdictForm));
        QTableWidget* table = ResultDetailsControls(*forms.VerdictForm).table;
        table->setFocus(Qt::TabFocusReason);
        // The focus ring on another cell of the row: it has a test of its own.
        table->setCurrentCell(0, 1);
        const QImage image = table->viewport()->grab().toImage();
        chosen = image.copy(table->visualRect(table->model()->index(0, 0)).adjusted(3, 3, -3, -3));
        other = image.copy(table->visualRect(table->model()->index(1, 0)).adjusted(3, 3, -3, -3));
        forms.VerdictForm->hide();
    } else {
        QWidget* form = forms.MainForm;
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form));
        const MainFormControls controls(*form);
        auto* bar = form->findChild<QMenuBar*>();
        QVERIFY(bar);
        if (part == QLatin1String("menu bar item")) {
            QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
            QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt, Qt::NoModifier);
            QCOMPARE(bar->activeAction(), controls.programMenu->menuAction());
            const QImage image = bar->grab().toImage();
            chosen = image.copy(bar->actionGeometry(controls.programMenu->menuAction()));
            other = image.copy(bar->actionGeometry(controls.guidance));
        } else {
            QMenu* menu = controls.informationsMenu;
            menu->popup(form->mapToGlobal(QPoint(20, 20)));
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            menu->setActiveAction(controls.otherPrograms);
            const QImage image = menu->grab().toImage();
            chosen = image.copy(menu->actionGeometry(controls.otherPrograms));
            other = image.copy(menu->actionGeometry(controls.about));
            menu->hide();
        }
        form->hide();
    }

    const double standing = contrast(mostOf(chosen), mostOf(other));
    QVERIFY2(standing >= 3.0,
             qPrintable(QStringLiteral("%1 on %2: %3")
                            .arg(mostOf(chosen).name(), mostOf(other).name(), figure(standing))));
    const Patch text = measure(chosen);
    QVERIFY2(text.contrast() >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3")
                                                    .arg(text.ink.name(), text.background.name(),
                                                         figure(text.contrast()))));
}

int main(int argc, char* argv[])
{
    // The application object installs the style the windows are drawn with.
    Application app(argc, argv);
    TestContrast test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_contrast.moc"
