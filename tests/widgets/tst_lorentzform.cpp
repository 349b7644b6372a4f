#include "LorentzFormControls.h"
#include "MessageText.h"
#include "ModalDriver.h"
#include "forms/LorentzUnit.h"
#include "shell/Application.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// The window and its controls.
struct LorentzWindow {
    TLorentzForm form;
    LorentzFormControls controls{form};
};

// Clicks the compute button and returns the text of every message box it brought up.
QStringList computeAndCollectMessages(LorentzWindow& window)
{
    QStringList messages;
    ModalDriver driver([&messages](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messages.append(box->windowTitle() + QLatin1String(": ") + shownText(box));
            box->button(QMessageBox::Ok)->click();
        }
        return false;
    });
    QTest::mouseClick(window.controls.compute, Qt::LeftButton);
    return messages;
}

} // namespace

class TestLorentzForm : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void shouldStartWithItsDeclaredValues();
    void shouldComputeTheIdealWeight_data();
    void shouldComputeTheIdealWeight();
    void shouldReportAHeightItCannotUse_data();
    void shouldReportAHeightItCannotUse();
    void shouldStepTheHeightWithinItsRange_data();
    void shouldStepTheHeightWithinItsRange();
    void shouldStepOnFromTheLastPositionWhenTheTextIsNoWholeNumber();
    void shouldKeepItsStateBetweenShowings();
    void shouldTabInItsDeclaredOrder();
    void shouldShowTheHeightToScreenReadersAsASpinButton();
};

void TestLorentzForm::init()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestLorentzForm::shouldStartWithItsDeclaredValues()
{
    LorentzWindow window;
    QCOMPARE(window.form.windowTitle(), "What is your ideal weight ?");
    QCOMPARE(window.form.size(), QSize(227, 217));
    QVERIFY(!(window.form.windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(window.controls.gender->currentText(), "male");
    QCOMPARE(window.controls.gender->count(), 2);
    QCOMPARE(window.controls.height->text(), "151");
    QCOMPARE(window.controls.result->text(), "000.00 Kg");
}

void TestLorentzForm::shouldComputeTheIdealWeight_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("height");
    QTest::addColumn<int>("gender");
    QTest::addColumn<QString>("shown");

    QTest::newRow("151 male") << "en_US"
                              << "151" << 0 << "50.75 kg";
    QTest::newRow("151 female") << "en_US"
                                << "151" << 1 << "50.5 kg";
    QTest::newRow("150 male") << "en_US"
                              << "150" << 0 << "50 kg";
    QTest::newRow("150 female") << "en_US"
                                << "150" << 1 << "50 kg";
    QTest::newRow("300 male") << "en_US"
                              << "300" << 0 << "162.5 kg";
    QTest::newRow("300 female") << "en_US"
                                << "300" << 1 << "125 kg";
    QTest::newRow("170 male") << "en_US"
                              << "170" << 0 << "65 kg";
    QTest::newRow("170 female") << "en_US"
                                << "170" << 1 << "60 kg";
    QTest::newRow("typed below the arrows' range") << "en_US"
                                                   << "140" << 0 << "42.5 kg";
    QTest::newRow("decimals rounded for display") << "en_US"
                                                  << "170.33" << 0 << "65.25 kg";
    QTest::newRow("halfway rounds up") << "en_US"
                                       << "170.01" << 1 << "60.01 kg";
    QTest::newRow("a very short man") << "en_US"
                                      << "83.36" << 0 << ".02 kg";
    QTest::newRow("German decimals") << "de_DE"
                                     << "170,33" << 0 << "65,25 kg";
    QTest::newRow("huge") << "en_US"
                          << "1e30" << 0 << "7.5E29 kg";
}

void TestLorentzForm::shouldComputeTheIdealWeight()
{
    QFETCH(QString, locale);
    QFETCH(QString, height);
    QFETCH(int, gender);
    QFETCH(QString, shown);

    QLocale::setDefault(QLocale(locale));
    LorentzWindow window;
    window.controls.height->setText(height);
    window.controls.gender->setCurrentIndex(gender);

    const QStringList messages = computeAndCollectMessages(window);

    QCOMPARE(messages, QStringList());
    QCOMPARE(window.controls.result->text(), shown);
    QVERIFY(window.form.rect().contains(window.controls.result->geometry()));
}

void TestLorentzForm::shouldReportAHeightItCannotUse_data()
{
    QTest::addColumn<QString>("height");
    QTest::addColumn<int>("gender");
    QTest::addColumn<QString>("message"); // after the quoted height

    // The messages quote the height set in isolates, U+2068 ... U+2069.
    const QString notANumber = QStringLiteral("is not a valid floating point value.");
    const QString notAHeight = QStringLiteral("is not a valid height.");
    QTest::newRow("letters") << "abc" << 0 << notANumber;
    QTest::newRow("empty") << "" << 0 << notANumber;
    QTest::newRow("the other decimal separator") << "170,33" << 0 << notANumber;
    QTest::newRow("infinity") << "inf" << 1 << notANumber;
    QTest::newRow("typed right to left") << QStringLiteral(u"\u202e170") << 0 << notANumber;
    // Shown as typed, never as markup.
    QTest::newRow("markup") << R"(<h1 style="color:red">HEART ATTACK</h1><a href="x">click</a>)"
                            << 0 << notANumber;
    QTest::newRow("an entity") << "&lt;170&gt;" << 1 << notANumber;
    QTest::newRow("an isolate of its own") << QStringLiteral(u"\u2067170\u2069") << 0 << notANumber;
    QTest::newRow("a man of 50 cm") << "50" << 0 << notAHeight;
    QTest::newRow("a man of 83.33 cm") << "83.33" << 0 << notAHeight;
    QTest::newRow("a woman of 50 cm") << "50" << 1 << notAHeight;
    QTest::newRow("a negative height") << "-170" << 1 << notAHeight;
}

void TestLorentzForm::shouldReportAHeightItCannotUse()
{
    QFETCH(QString, height);
    QFETCH(int, gender);
    QFETCH(QString, message);

    LorentzWindow window;
    window.controls.height->setText("170");
    QCOMPARE(computeAndCollectMessages(window), QStringList());
    window.controls.height->setText(height);
    window.controls.gender->setCurrentIndex(gender);

    const QString quoted = height.isEmpty() ? QString() : QChar(0x2068) + height + QChar(0x2069);
    QCOMPARE(computeAndCollectMessages(window),
             QStringList{QStringLiteral("Pulsora: '%1' %2").arg(quoted, message)});
    QCOMPARE(window.controls.result->text(), "65 kg");
    QCOMPARE(window.controls.height->text(), height);
}

void TestLorentzForm::shouldStepTheHeightWithinItsRange_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("steps"); // u/d: arrow clicks, U/D: arrow keys in the edit box
    QTest::addColumn<QString>("shown");

    QTest::newRow("up from the start") << "151"
                                       << "u"
                                       << "152";
    QTest::newRow("down stops at the minimum") << "151"
                                               << "d"
                                               << "151";
    QTest::newRow("up stops at the maximum") << "300"
                                             << "u"
                                             << "300";
    QTest::newRow("down from the maximum") << "300"
                                           << "d"
                                           << "299";
    QTest::newRow("keys in the edit box") << "170"
                                          << "UUD"
                                          << "171";
    QTest::newRow("key down stops at the minimum") << "152"
                                                   << "DDD"
                                                   << "151";
    QTest::newRow("typed above the range is clamped first") << "400"
                                                            << "u"
                                                            << "300";
    QTest::newRow("typed below the range is clamped first") << "100"
                                                            << "d"
                                                            << "151";
    QTest::newRow("typed with blanks") << " 200 "
                                       << "u"
                                       << "201";
}

void TestLorentzForm::shouldStepTheHeightWithinItsRange()
{
    QFETCH(QString, typed);
    QFETCH(QString, steps);
    QFETCH(QString, shown);

    LorentzWindow window;
    window.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window.form));
    window.controls.height->setText(typed);
    for (QChar step : steps) {
        if (step == 'u')
            QTest::mouseClick(window.controls.arrow(Qt::UpArrow), Qt::LeftButton);
        else if (step == 'd')
            QTest::mouseClick(window.controls.arrow(Qt::DownArrow), Qt::LeftButton);
        else
            QTest::keyClick(window.controls.height, step == 'U' ? Qt::Key_Up : Qt::Key_Down);
    }

    QCOMPARE(window.controls.height->text(), shown);
}

void TestLorentzForm::shouldStepOnFromTheLastPositionWhenTheTextIsNoWholeNumber()
{
    LorentzWindow window;
    window.controls.height->setText("200");
    QTest::keyClick(window.controls.height, Qt::Key_Up);
    window.controls.height->setText("tall");
    QTest::keyClick(window.controls.height, Qt::Key_Up);
    QCOMPARE(window.controls.height->text(), "202");
    window.controls.height->setText("170.5");
    QTest::keyClick(window.controls.height, Qt::Key_Down);
    QCOMPARE(window.controls.height->text(), "201");
}

void TestLorentzForm::shouldKeepItsStateBetweenShowings()
{
    LorentzWindow window;
    ModalDriver firstShowing([&window](QWidget*) {
        window.controls.gender->setCurrentIndex(1);
        window.controls.height->setText("170");
        window.controls.compute->click();
        window.controls.close->click();
        return true;
    });
    QCOMPARE(window.form.showModal(), int(mrCancel));

    QString seen;
    ModalDriver secondShowing([&](QWidget*) {
        seen = window.controls.gender->currentText() + '|' + window.controls.height->text() + '|' +
               window.controls.result->text();
        window.controls.close->click();
        return true;
    });
    window.form.showModal();
    QCOMPARE(seen, "female|170|60 kg");
}

void TestLorentzForm::shouldTabInItsDeclaredOrder()
{
    LorentzWindow window;
    window.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    window.controls.close->setFocus();

    QStringList visited{QApplication::focusWidget()->objectName()};
    for (int step = 0; step < 5; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget()->objectName());
    }

    QCOMPARE(visited,
             (QStringList{"BitBtn1", "Edit1", "ComboBox", "BitBtn2", "UpDown1", "BitBtn1"}));
}

void TestLorentzForm::shouldShowTheHeightToScreenReadersAsASpinButton()
{
    LorentzWindow window;
    QAccessibleInterface* height = QAccessible::queryAccessibleInterface(window.controls.arrows);
    QCOMPARE(height->role(), QAccessible::SpinBox);
    QCOMPARE(height->text(QAccessible::Name), "Height");
    QCOMPARE(height->childCount(), 0); // the arrows are parts of it, not words of their own
    QAccessibleValueInterface* value = height->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), 151);
    QCOMPARE(value->minimumValue().toInt(), 151);
    QCOMPARE(value->maximumValue().toInt(), 300);

    // The announcement of a change goes through the accessibility bus: the end-to-end tests
    // listen for it.
    height->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(window.controls.height->text(), "152");
    value->setCurrentValue(999);
    QCOMPARE(window.controls.height->text(), "300");
    // What the edit box shows, as the computation takes it, within the range or not.
    for (const auto& [typed, read] :
         {std::pair{"170", 170.0}, std::pair{"140", 140.0}, std::pair{"170.5", 170.5}}) {
        window.controls.height->setText(typed);
        QCOMPARE(value->currentValue().toDouble(), read);
        QCOMPARE(height->text(QAccessible::Value), typed);
    }
    // Without a number there, the arrows' position.
    window.controls.height->setText("tall");
    QCOMPARE(value->currentValue().toInt(), 300);
}

int main(int argc, char* argv[])
{
    Application app(argc, argv);
    TestLorentzForm test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_lorentzform.moc"
