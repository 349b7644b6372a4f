#pragma once

#include <QApplication>
#include <QPalette>

// A dark desktop theme: light text on dark backgrounds in every colour group.
inline QPalette darkPalette()
{
    QPalette dark;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        dark.setColor(group, QPalette::Window, QColor(32, 32, 32));
        dark.setColor(group, QPalette::WindowText, QColor(225, 225, 225));
        dark.setColor(group, QPalette::Base, QColor(20, 20, 20));
        dark.setColor(group, QPalette::Text, QColor(225, 225, 225));
        dark.setColor(group, QPalette::Button, QColor(45, 45, 45));
        dark.setColor(group, QPalette::ButtonText, QColor(225, 225, 225));
    }
    return dark;
}

// Puts the dark theme in place for as long as it lives.
class DarkThemeScope {
public:
    DarkThemeScope()
        : m_previous(QApplication::palette())
    {
        QApplication::setPalette(darkPalette());
    }
    ~DarkThemeScope() { QApplication::setPalette(m_previous); }
    DarkThemeScope(const DarkThemeScope&) = delete;
    DarkThemeScope& operator=(const DarkThemeScope&) = delete;

private:
    QPalette m_previous;
};
