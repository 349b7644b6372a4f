#pragma once

class TMainForm;
class TIntroForm;
class TVerdictForm;
class TLorentzForm;
class TInfoForm;
class TOtherSoftForm;
class TWellDoForm;

// The program's windows, one reference each, in the order they are created. Each reference is
// set when its window is created and stays valid until the program ends.
struct FormRefs {
    TMainForm* MainForm = nullptr;
    TIntroForm* IntroForm = nullptr;
    TVerdictForm* VerdictForm = nullptr;
    TLorentzForm* LorentzForm = nullptr;
    TInfoForm* InfoForm = nullptr;
    TOtherSoftForm* OtherSoftForm = nullptr;
    TWellDoForm* WellDoForm = nullptr;
};
