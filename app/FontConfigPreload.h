#pragma once

#include <thread>

// Loads the system's font configuration on a thread of its own. Reading it takes milliseconds
// (fontconfig parses its XML files and maps its caches), and the first window needs it only once
// the application object has connected to the display, which is mostly waiting. Created before
// the application object, it lets the two overlap; the toolkit then finds the configuration
// loaded. Wait for it before the toolkit may use fontconfig, so that no two threads ever call it
// at once.
class FontConfigPreload {
public:
    FontConfigPreload();
    ~FontConfigPreload();
    FontConfigPreload(const FontConfigPreload&) = delete;
    FontConfigPreload& operator=(const FontConfigPreload&) = delete;

    // Returns once the configuration is loaded.
    void wait();

private:
    std::thread m_loading;
};
