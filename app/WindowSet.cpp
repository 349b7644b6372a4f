#include "app/WindowSet.h"

#include "forms/InfoUnit.h"
#include "forms/IntroUnit.h"
#include "forms/LorentzUnit.h"
#include "forms/MainUnit.h"
#include "forms/OtherSoftUnit.h"
#include "forms/ResultUnit.h"
#include "forms/RuleUnit.h"
#include "platform/Application.h"

void createWindowSet(Application& app, FormRefs& forms)
{
    forms.MainForm = app.createForm<TMainForm>(forms);
    forms.IntroForm = app.createForm<TIntroForm>();
    forms.VerdictForm = app.createForm<TVerdictForm>();
    forms.LorentzForm = app.createForm<TLorentzForm>();
    forms.InfoForm = app.createForm<TInfoForm>();
    forms.OtherSoftForm = app.createForm<TOtherSoftForm>();
    forms.WellDoForm = app.createForm<TWellDoForm>();
}
