#include "uxframelesswindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <windows.h>

bool UxFramelessWindow::handleNativeEvent(
    QWidget* window, const QByteArray& eventType, void* message, long* result)
{
    Q_UNUSED(eventType)
    auto* msg = static_cast<MSG*>(message);
    if (!msg || msg->message != WM_GETMINMAXINFO || !msg->lParam)
        return false;
    // Without a system frame a maximized window would cover the task bar;
    // on the primary screen it is told to fill the work area instead.
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary && window && window->screen() == primary) {
        const QRect area = primary->availableGeometry();
        const qreal ratio = primary->devicePixelRatio();
        auto* info = reinterpret_cast<MINMAXINFO*>(msg->lParam);
        info->ptMaxSize.x = static_cast<LONG>(area.width() * ratio);
        info->ptMaxSize.y = static_cast<LONG>(area.height() * ratio);
        info->ptMaxPosition.x = static_cast<LONG>(area.left() * ratio);
        info->ptMaxPosition.y = static_cast<LONG>(area.top() * ratio);
    }
    if (result)
        *result = 0;
    return true;
}
