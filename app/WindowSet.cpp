#include "app/WindowSet.h"

#include "forms/InfoUnit.h"
#include "forms/IntroUnit.h"
#include "forms/LorentzUnit.h"
#include "forms/MainUnit.h"
#include "forms/OtherSoftUnit.h"
#include "forms/ResultUnit.h"
#include "forms/RuleUnit.h"
#include "shell/Application.h"
#include "shell/Handlers.h"

template <class Form, class... Args> Form* WindowSet::create(Args&&... args)
{
    auto form = std::make_unique<Form>(std::forward<Args>(args)...);
    // Taken before the move, which leaves form null.
    Form* created = form.get();
    m_windows.push_back(std::move(form));
    return created;
}

WindowSet::WindowSet(Splash splash)
{
    // The questionnaire's creation arms the splash timer; the splash is created after it and
    // first shown once the main loop runs.
    m_forms.MainForm = create<TMainForm>(m_forms);
    if (splash == Splash::Skipped)
        m_forms.MainForm->skipSplash();
    if (Application* app = Application::current())
        app->setMainForm(m_forms.MainForm);
    m_forms.IntroForm = create<TIntroForm>();
    m_forms.VerdictForm = create<TVerdictForm>();
    m_forms.LorentzForm = create<TLorentzForm>();
    m_forms.InfoForm = create<TInfoForm>();
    m_forms.OtherSoftForm = create<TOtherSoftForm>();
    m_forms.WellDoForm = create<TWellDoForm>();
    // After a reset, the name typed for the report, the current weight and its figures, and a
    // trial of other answers are the last person's: the windows that hold them forget them.
    bindHandler(m_forms.MainForm, &TMainForm::startedAnew, m_forms.VerdictForm,
                &TVerdictForm::startAnew);
    bindHandler(m_forms.MainForm, &TMainForm::startedAnew, m_forms.LorentzForm,
                &TLorentzForm::startAnew);
}

WindowSet::~WindowSet()
{
    // std::vector does not specify the order in which it destroys its elements, so popping from
    // the back fixes it: WellDoForm first, MainForm last.
    while (!m_windows.empty())
        m_windows.pop_back();
}

QList<QWidget*> WindowSet::windows() const
{
    QList<QWidget*> created;
    for (const auto& window : m_windows)
        created.append(window.get());
    return created;
}
