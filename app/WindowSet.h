#pragma once

#include "forms/FormRefs.h"

#include <QList>
#include <memory>
#include <vector>

class QWidget;

// The program's seven windows. Creates them in their fixed order, the questionnaire first, which
// becomes the application's main window; owns them, each hidden until shown; and destroys them
// in the reverse order. The references stay valid for as long as the set lives.
class WindowSet {
public:
    // Tools and tests that drive the windows themselves leave the splash out.
    enum class Splash { Shown, Skipped };

    explicit WindowSet(Splash splash = Splash::Shown);
    ~WindowSet();
    WindowSet(const WindowSet&) = delete;
    WindowSet& operator=(const WindowSet&) = delete;

    const FormRefs& forms() const { return m_forms; }
    // Every window, in the order of creation.
    QList<QWidget*> windows() const;

private:
    template <class Form, class... Args> Form* create(Args&&... args);

    FormRefs m_forms;
    std::vector<std::unique_ptr<QWidget>> m_windows;
};
