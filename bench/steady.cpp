// Opens and closes the result and ideal-weight windows many times, as a user would, and reports
// the resident memory after a warm-up and at the end: "steady CYCLES BEFORE_KIB AFTER_KIB".

#include "app/WindowSet.h"
#include "forms/LorentzUnit.h"
#include "forms/MainUnit.h"
#include "forms/ResultUnit.h"
#include "risk/Evaluation.h"
#include "shell/Application.h"

#include <QTimer>
#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace {

long residentKib()
{
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void cycle(const FormRefs& forms, int index)
{
    risk::Answers answers{};
    answers.fill(index % 7 - 1);
    QTimer::singleShot(0, forms.VerdictForm, &QWidget::close);
    forms.VerdictForm->present(risk::evaluate(answers));

    QTimer::singleShot(0, forms.LorentzForm, [&forms] {
        forms.LorentzForm->BitBtn2Click();
        forms.LorentzForm->close();
    });
    forms.LorentzForm->showModal();
}

} // namespace

int main(int argc, char* argv[])
{
    Application app(argc, argv);
    const WindowSet windows(WindowSet::Splash::Skipped);
    const FormRefs& forms = windows.forms();
    forms.MainForm->show();

    constexpr int WarmUp = 50;
    constexpr int Cycles = 1000;
    for (int i = 0; i < WarmUp; ++i)
        cycle(forms, i);
    const long before = residentKib();
    for (int i = 0; i < Cycles; ++i)
        cycle(forms, i);
    const long after = residentKib();
    std::printf("steady %d %ld %ld\n", Cycles, before, after);
    return 0;
}
