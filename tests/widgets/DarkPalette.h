#pragma once

#include <QApplication>
#include <QPalette>

// Dark desktop themes: light text on dark backgrounds in every colour group.
inline QPalette darkPaletteFrom(const QColor& window, const QColor& text, const QColor& base,
                                const QColor& button)
{
    QPalette dark(button, window); // derives the light and dark shades from them
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        dark.setColor(group, QPalette::Window, window);
        dark.setColor(group, QPalette::WindowText, text);
        dark.setColor(group, QPalette::Base, base);
        dark.setColor(group, QPalette::Text, text);
        dark.setColor(group, QPalette::Button, button);
        dark.setColor(group, QPalette::ButtonText, text);
    }
    return dark;
}

// A plain dark theme.
inline QPalette darkPalette()
{
    return darkPaletteFrom(QColor(32, 32, 32), QColor(225, 225, 225), QColor(20, 20, 20),
                           QColor(45, 45, 45));
}

// The colours of KDE's Breeze Dark scheme.
inline QPalette breezeDarkPalette()
{
    return darkPaletteFrom(QColor(49, 54, 59), QColor(239, 240, 241), QColor(35, 38, 41),
                           QColor(49, 54, 59));
}

// The colours of GNOME's Adwaita-dark theme.
inline QPalette adwaitaDarkPalette()
{
    return darkPaletteFrom(QColor(53, 53, 53), QColor(238, 238, 236), QColor(45, 45, 45),
                           QColor(64, 64, 64));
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
