#include "uxwindowactivator.h"

#include <windows.h>

namespace {

// Window handles are 32 bits wide in their significant part, also in 64-bit
// processes, so the published id converts back without loss.
HWND toHandle(quint32 nWindow) { return reinterpret_cast<HWND>(static_cast<quintptr>(nWindow)); }

class Win32WindowActivator final : public UxWindowActivator
{
public:
    bool isWindow(quint32 nWindow) override { return IsWindow(toHandle(nWindow)) != FALSE; }
    bool isIconic(quint32 nWindow) override { return IsIconic(toHandle(nWindow)) != FALSE; }
    void restore(quint32 nWindow) override { ShowWindow(toHandle(nWindow), SW_RESTORE); }
    void show(quint32 nWindow) override { ShowWindow(toHandle(nWindow), SW_SHOW); }
    void raise(quint32 nWindow) override { BringWindowToTop(toHandle(nWindow)); }
    void activate(quint32 nWindow) override { SetForegroundWindow(toHandle(nWindow)); }
    void repaint(quint32 nWindow) override { InvalidateRect(toHandle(nWindow), nullptr, TRUE); }
    void demandAttention(quint32 nWindow) override { FlashWindow(toHandle(nWindow), TRUE); }
};

} // namespace

std::unique_ptr<UxWindowActivator> UxWindowActivator::create()
{
    return std::make_unique<Win32WindowActivator>();
}

// One interactive desktop per logon session: every window of the user's
// session is reachable.
QByteArray UxWindowActivator::currentDisplay() { return QByteArray(); }
