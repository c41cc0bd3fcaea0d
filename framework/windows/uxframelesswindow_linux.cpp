#include "uxframelesswindow.h"

bool UxFramelessWindow::handleNativeEvent(
    QWidget* window, const QByteArray& eventType, void* message, long* result)
{
    // X11 window managers keep a maximized window inside the work area
    // themselves, frameless or not; there is nothing to answer.
    Q_UNUSED(window)
    Q_UNUSED(eventType)
    Q_UNUSED(message)
    Q_UNUSED(result)
    return false;
}
