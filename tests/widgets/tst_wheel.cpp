// The mouse wheel over the program's lists, on a screen at 1.5 times, where the result's details
// scroll: only a list with the focus steps its answer; over any other list the wheel scrolls
// what holds it, the details, or nothing.

#include "LorentzFormControls.h"
#include "MainFormControls.h"
#include "OffscreenScreens.h"
#include "Oracle.h"
#include "ResultFormControls.h"
#include "forms/FormRefs.h"
#include "forms/LorentzUnit.h"
#include "forms/MainUnit.h"
#include "forms/ResultUnit.h"
#include "risk/Evaluation.h"

#include <QApplication>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <memory>

namespace {

// Turns the wheel towards the user by notches over a widget, as the platform delivers it: to the
// widget under the pointer, which hands what it ignores on to the widgets that hold it, and
// which the wheel gives the focus to if its focus policy takes the wheel's.
void turnWheelDown(QWidget* under, int notches)
{
    const QPointF centre = QRectF(under->rect()).center();
    for (int notch = 0; notch < notches; ++notch) {
        QWheelEvent wheel(centre, under->mapToGlobal(centre), QPoint(),
                          QPoint(0, -QWheelEvent::DefaultDeltasPerStep), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // Sent events are neither handed on nor give the focus: only the platform's are.
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        QApplication::instance()->notify(under, &wheel);
    }
}

// The fifth question, whose list the layout names "tabacco".
constexpr qsizetype TobaccoQuestion = 4;

enum class Place { Questionnaire, WhatIf, IdealWeight, HeightArrows };

const oracle::Scenario& lowestAnswers()
{
    return oracle::expected().scenario("lowest answers");
}

// A window, shown and active, with the control the wheel is turned over, what it answers, and
// another control that may hold the focus instead.
struct Scene {
    FormRefs forms;
    std::unique_ptr<QWidget> window;
    QWidget* under = nullptr;
    QWidget* elsewhere = nullptr;
    std::function<QString()> answer;
};

// The result window at the user's lowest answers, its details open on the page of the trial.
std::unique_ptr<TVerdictForm> resultWithDetails()
{
    auto form = std::make_unique<TVerdictForm>();
    form->fill(risk::evaluate(oracle::toAnswers(lowestAnswers().answers)));
    form->show();
    ResultFormControls(*form).details->click();
    ResultDetailsControls(*form).tabs->setCurrentIndex(1);
    return form;
}

QComboBox* trialTobacco(const QWidget& form)
{
    return ResultDetailsControls(form).trialLists.at(TobaccoQuestion -
                                                     oracle::expected().fixedFactorCount);
}

void build(Scene& scene, Place place)
{
    switch (place) {
    case Place::Questionnaire: {
        auto form = std::make_unique<TMainForm>(scene.forms);
        form->skipSplash();
        const MainFormControls controls(*form);
        QComboBox* tobacco = controls.lists.at(TobaccoQuestion);
        tobacco->setCurrentIndex(0);
        scene.under = tobacco;
        scene.elsewhere = controls.calculate;
        scene.answer = [tobacco] { return tobacco->currentText(); };
        scene.window = std::move(form);
        break;
    }
    case Place::WhatIf: {
        auto form = resultWithDetails();
        QComboBox* tobacco = trialTobacco(*form);
        scene.under = tobacco;
        scene.elsewhere = ResultFormControls(*form).details;
        scene.answer = [tobacco] { return tobacco->currentText(); };
        scene.window = std::move(form);
        break;
    }
    case Place::IdealWeight:
    case Place::HeightArrows: {
        auto form = std::make_unique<TLorentzForm>();
        const LorentzFormControls controls(*form);
        controls.gender->setCurrentIndex(0);
        controls.height->setText(QStringLiteral("170"));
        if (place == Place::IdealWeight) {
            QComboBox* gender = controls.gender;
            scene.under = gender;
            scene.elsewhere = controls.height;
            scene.answer = [gender] { return gender->currentText(); };
        } else {
            QLineEdit* height = controls.height;
            scene.under = controls.arrow(Qt::UpArrow);
            scene.elsewhere = controls.compute;
            scene.answer = [height] { return height->text(); };
        }
        scene.window = std::move(form);
        break;
    }
    }
}

bool showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// Gives the focus to the widget and waits until it has it.
bool focus(QWidget* widget)
{
    widget->setFocus(Qt::OtherFocusReason);
    return QTest::qWaitFor([widget] { return widget->hasFocus(); });
}

} // namespace

Q_DECLARE_METATYPE(Place)

class TestWheel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldStepOnlyTheFocusedList_data();
    void shouldStepOnlyTheFocusedList();
    void shouldScrollTheDetailsOverAnUnfocusedList_data();
    void shouldScrollTheDetailsOverAnUnfocusedList();
};

void TestWheel::shouldStepOnlyTheFocusedList_data()
{
    QTest::addColumn<Place>("place");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<int>("notches");
    QTest::addColumn<QString>("answer");

    QTest::newRow("questionnaire's tobacco, focus elsewhere")
        << Place::Questionnaire << false << 2 << "not smoker";
    QTest::newRow("questionnaire's tobacco, focused")
        << Place::Questionnaire << true << 2 << "10 cigarettes at least per day";
    QTest::newRow("trial tobacco, focus elsewhere") << Place::WhatIf << false << 2 << "not smoker";
    QTest::newRow("trial tobacco, focused")
        << Place::WhatIf << true << 2 << "10 cigarettes at least per day";
    QTest::newRow("gender, focus elsewhere") << Place::IdealWeight << false << 1 << "male";
    QTest::newRow("gender, focused") << Place::IdealWeight << true << 1 << "female";
    // The arrows never step the height under the wheel.
    QTest::newRow("height arrows, focus elsewhere") << Place::HeightArrows << false << 2 << "170";
}

void TestWheel::shouldStepOnlyTheFocusedList()
{
    QFETCH(Place, place);
    QFETCH(bool, focused);
    QFETCH(int, notches);
    QFETCH(QString, answer);

    Scene scene;
    build(scene, place);
    QVERIFY(showActive(*scene.window));
    if (place == Place::Questionnaire || place == Place::WhatIf)
        QVERIFY(scene.under->objectName().endsWith(QLatin1String("tabacco")));
    QVERIFY(focus(focused ? scene.under : scene.elsewhere));

    turnWheelDown(scene.under, notches);

    QCOMPARE(scene.answer(), answer);
    // The wheel moves no focus.
    QCOMPARE(QApplication::focusWidget(), focused ? scene.under : scene.elsewhere);
}

void TestWheel::shouldScrollTheDetailsOverAnUnfocusedList_data()
{
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("scrolled");
    QTest::addColumn<QString>("answer");

    QTest::newRow("focus elsewhere") << false << true << "not smoker";
    QTest::newRow("focused") << true << false << "10 cigarettes at least per day";
}

void TestWheel::shouldScrollTheDetailsOverAnUnfocusedList()
{
    QFETCH(bool, focused);
    QFETCH(bool, scrolled);
    QFETCH(QString, answer);

    const std::unique_ptr<TVerdictForm> form = resultWithDetails();
    QVERIFY(showActive(*form));
    const ResultDetailsControls details(*form);
    QScrollBar* bar = details.scroll->verticalScrollBar();
    // The details are taller than the room the screen leaves them.
    QVERIFY(bar->maximum() > 0);
    bar->setValue(0);
    QComboBox* tobacco = trialTobacco(*form);
    QVERIFY(focus(focused ? static_cast<QWidget*>(tobacco) : ResultFormControls(*form).details));

    turnWheelDown(tobacco, 2);

    QCOMPARE(bar->value() > 0, scrolled);
    QCOMPARE(tobacco->currentText(), answer);
}

int main(int argc, char* argv[])
{
    // A 1024 x 768 screen at 1.5 times: 512 pixels high, too few for the open details.
    QTemporaryDir folder;
    if (!useOffscreenScreens(
            folder, {offscreenScreen(QStringLiteral("1024x768 at 1.5"), 0, 1024, 768, 144)}))
        return 1;
    QApplication app(argc, argv);
    TestWheel test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wheel.moc"
