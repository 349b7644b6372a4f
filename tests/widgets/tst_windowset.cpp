#include "FormsFixture.h"
#include "app/WindowSet.h"
#include "platform/Application.h"

#include <QTest>

class TestWindowSet : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldCreateTheSevenWindowsMainFirst();
};

void TestWindowSet::shouldCreateTheSevenWindowsMainFirst()
{
    auto* app = qobject_cast<Application*>(QCoreApplication::instance());
    FormRefs forms;
    createWindowSet(*app, forms);

    QStringList created;
    for (QWidget* form : app->forms()) {
        created.append(form->objectName());
        QVERIFY2(!form->isVisible(), qPrintable(form->objectName()));
    }
    QCOMPARE(created, (QStringList{"MainForm", "IntroForm", "VerdictForm", "LorentzForm",
                                   "InfoForm", "OtherSoftForm", "WellDoForm"}));
    QCOMPARE(app->mainForm(), forms.MainForm);
    const QList<QWidget*> references{forms.MainForm,    forms.IntroForm, forms.VerdictForm,
                                     forms.LorentzForm, forms.InfoForm,  forms.OtherSoftForm,
                                     forms.WellDoForm};
    QCOMPARE(references, app->forms());
}

int main(int argc, char* argv[])
{
    Application app(argc, argv);
    TestWindowSet test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowset.moc"
