#pragma once

#include "framework_export.h"

#include <QByteArray>
#include <QtGlobal>

#include <memory>

// Brings another process's top-level window to the front. The sequence of
// steps is fixed here; a platform supplies the single steps, so the order can
// be checked without a window manager.
class FRAMEWORK_EXPORT UxWindowActivator
{
public:
    virtual ~UxWindowActivator() = default;

    // The platform's activator (X11 on Linux); never null.
    static std::unique_ptr<UxWindowActivator> create();
    // The display this process's windows live on, in one form for every way
    // of writing it (":0", ":0.0" and "unix:0" are one X server), empty
    // where there is only one (uxwindowactivator_linux.cpp, _win.cpp).
    static QByteArray currentDisplay();

    // Restores the window when it is minimised (else shows it), raises it,
    // asks for it to become the active window, repaints it and asks for the
    // user's attention. An id that names no window is left alone.
    void bringToFront(quint32 nWindow);

    virtual bool isWindow(quint32 nWindow) = 0;
    virtual bool isIconic(quint32 nWindow) = 0;
    virtual void restore(quint32 nWindow) = 0;
    virtual void show(quint32 nWindow) = 0;
    virtual void raise(quint32 nWindow) = 0;
    virtual void activate(quint32 nWindow) = 0;
    virtual void repaint(quint32 nWindow) = 0;
    virtual void demandAttention(quint32 nWindow) = 0;
};
