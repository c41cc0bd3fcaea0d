/*
 * Drives the platform's steps for one window: id 0 stops before the platform is asked, and either
 * restore or show precedes the rest.
 */
#include "uxwindowactivator.h"

void UxWindowActivator::bringToFront(quint32 nWindow)
{
    if (nWindow == 0 || !isWindow(nWindow))
        return;
    if (isIconic(nWindow))
        restore(nWindow);
    else
        show(nWindow);
    raise(nWindow);
    activate(nWindow);
    repaint(nWindow);
    demandAttention(nWindow);
}
