#pragma once

#include "forms/FormRefs.h"
#include "forms/InfoUnit.h"
#include "forms/IntroUnit.h"
#include "forms/LorentzUnit.h"
#include "forms/MainUnit.h"
#include "forms/OtherSoftUnit.h"
#include "forms/ResultUnit.h"
#include "forms/RuleUnit.h"

#include <memory>

// The program's seven windows, created in the program's order, for tests that need the
// questionnaire together with the windows it opens.
struct FormsFixture {
    // The splash stays away unless a test asks for it.
    enum class Splash { Off, On };

    explicit FormsFixture(Splash splash = Splash::Off)
    {
        main = std::make_unique<TMainForm>(refs);
        if (splash == Splash::Off)
            main->ShowIntroFormTimer.stop();
        refs.MainForm = main.get();
        intro = std::make_unique<TIntroForm>();
        refs.IntroForm = intro.get();
        verdict = std::make_unique<TVerdictForm>();
        refs.VerdictForm = verdict.get();
        lorentz = std::make_unique<TLorentzForm>();
        refs.LorentzForm = lorentz.get();
        info = std::make_unique<TInfoForm>();
        refs.InfoForm = info.get();
        otherSoft = std::make_unique<TOtherSoftForm>();
        refs.OtherSoftForm = otherSoft.get();
        wellDo = std::make_unique<TWellDoForm>();
        refs.WellDoForm = wellDo.get();
    }

    FormRefs refs;
    std::unique_ptr<TMainForm> main;
    std::unique_ptr<TIntroForm> intro;
    std::unique_ptr<TVerdictForm> verdict;
    std::unique_ptr<TLorentzForm> lorentz;
    std::unique_ptr<TInfoForm> info;
    std::unique_ptr<TOtherSoftForm> otherSoft;
    std::unique_ptr<TWellDoForm> wellDo;
};
