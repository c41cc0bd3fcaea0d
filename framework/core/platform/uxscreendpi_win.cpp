/*
 * Reads the horizontal logical DPI from the device context of the whole screen.
 */
#include "uxscreendpi.h"

#include <windows.h>

int UxScreenDpi::screenLogicalDpi()
{
    HDC hdc = GetDC(nullptr);
    if (!hdc)
        return 0;
    const int dpi = GetDeviceCaps(hdc, LOGPIXELSX);
    ReleaseDC(nullptr, hdc);
    return dpi;
}
