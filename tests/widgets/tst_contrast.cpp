#include "ContrastMeasure.h"
#include "DarkPalette.h"
#include "FilledWindows.h"
#include "ResultFormControls.h"
#include "app/WindowSet.h"
#include "forms/LorentzUnit.h"
#include "forms/MainUnit.h"
#include "forms/ResultUnit.h"
#include "risk/Evaluation.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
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
                    window, button, frame, [&] { button->setIcon(QIcon()); },
                    [&] { button->setIcon(icon); }));
            if (button->property("closeKind").toBool())
                add(button, QStringLiteral(" glyph"),
                    measureWhile(
                        window, button, frame, [&] { button->setText(QString()); },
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

} // namespace

class TestContrast : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldShowEveryTextAndGlyphReadably_data();
    void shouldShowEveryTextAndGlyphReadably();
};

void TestContrast::shouldShowEveryTextAndGlyphReadably_data()
{
    QTest::addColumn<QPalette>("theme");
    QTest::addColumn<bool>("switchedLater"); // the desktop's theme changed while the windows exist

    const QList<std::pair<const char*, QPalette>> themes{
        {"light", QApplication::style()->standardPalette()},
        {"dark", darkPalette()},
        {"Breeze Dark", breezeDarkPalette()},
        {"Adwaita-dark", adwaitaDarkPalette()},
    };
    for (const auto& [name, theme] : themes) {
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

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
