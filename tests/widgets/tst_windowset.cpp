#include "app/WindowSet.h"
#include "forms/InfoUnit.h"
#include "forms/IntroUnit.h"
#include "forms/LorentzUnit.h"
#include "forms/MainUnit.h"
#include "forms/OtherSoftUnit.h"
#include "forms/ResultUnit.h"
#include "forms/RuleUnit.h"
#include "shell/Application.h"

#include <QPointer>
#include <QTest>

class TestWindowSet : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldCreateTheSevenWindowsMainFirst();
    void shouldDestroyTheWindowsInTheReverseOrder();
};

void TestWindowSet::shouldCreateTheSevenWindowsMainFirst()
{
    const WindowSet windows;
    const FormRefs& forms = windows.forms();

    QStringList created;
    for (QWidget* form : windows.windows()) {
        created.append(form->objectName());
        QVERIFY2(!form->isVisible(), qPrintable(form->objectName()));
    }
    QCOMPARE(created, (QStringList{"MainForm", "IntroForm", "VerdictForm", "LorentzForm",
                                   "InfoForm", "OtherSoftForm", "WellDoForm"}));
    QCOMPARE(Application::current()->mainForm(), static_cast<QWidget*>(forms.MainForm));
    const QList<QWidget*> references{forms.MainForm,    forms.IntroForm, forms.VerdictForm,
                                     forms.LorentzForm, forms.InfoForm,  forms.OtherSoftForm,
                                     forms.WellDoForm};
    QCOMPARE(references, windows.windows());
}

void TestWindowSet::shouldDestroyTheWindowsInTheReverseOrder()
{
    QStringList destroyed;
    QList<QPointer<QWidget>> watched;
    {
        const WindowSet windows;
        for (QWidget* form : windows.windows()) {
            watched.append(form);
            connect(form, &QObject::destroyed, this,
                    [&destroyed, name = form->objectName()] { destroyed.append(name); });
        }
    }

    QCOMPARE(destroyed, (QStringList{"WellDoForm", "OtherSoftForm", "InfoForm", "LorentzForm",
                                     "VerdictForm", "IntroForm", "MainForm"}));
    for (const QPointer<QWidget>& form : watched)
        QVERIFY(form.isNull());
    QVERIFY(!Application::current()->mainForm());
}

int main(int argc, char* argv[])
{
    Application app(argc, argv);
    TestWindowSet test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowset.moc"
