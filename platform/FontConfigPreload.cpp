/*
 * Runs FcInit() through m_loading; the destructor waits for it to finish.
 */
#include "platform/FontConfigPreload.h"

#include <fontconfig/fontconfig.h>

FontConfigPreload::FontConfigPreload()
    : m_loading([] { FcInit(); })
{}

FontConfigPreload::~FontConfigPreload()
{
    m_loading.join();
}
