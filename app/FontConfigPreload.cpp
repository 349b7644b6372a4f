/*
 * Runs FcInit() on an owned thread; wait() joins it once, and later calls return immediately.
 */
#include "app/FontConfigPreload.h"

#include <fontconfig/fontconfig.h>

FontConfigPreload::FontConfigPreload()
    : m_loading([] { FcInit(); })
{}

FontConfigPreload::~FontConfigPreload()
{
    wait();
}

void FontConfigPreload::wait()
{
    if (m_loading.joinable())
        m_loading.join();
}
