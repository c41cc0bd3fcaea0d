/*
 * Turns a window menu command into a change of the window. post() defers the work to execute()
 * through the event loop; for moving and sizing, execute() tries the platform window first and the
 * frame second.
 */
#include "uxsystemcommand.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "uxsystemmenu.h"
#include "uxwidgetframe.h"

namespace {
// Looks at direct children only, so that a frame belonging to a nested widget is not taken for
// this window's; null when there is none.
UxWidgetFrame* frameOf(QWidget* window)
{
    return window->findChild<UxWidgetFrame*>(QString(), Qt::FindDirectChildrenOnly);
}
} // namespace

void UxSystemCommand::post(QWidget* window, int nCommand)
{
    if (!window || nCommand == UxSystemMenu::Command_None)
        return;
    // The window may be deleted before the timer fires; the call is then dropped.
    QPointer<QWidget> target(window);
    QTimer::singleShot(0, window, [target, nCommand]() {
        if (target)
            execute(target, nCommand);
    });
}

bool UxSystemCommand::execute(QWidget* window, int nCommand)
{
    if (!window)
        return false;
    switch (nCommand) {
    case UxSystemMenu::Command_Restore:
        window->showNormal();
        return true;
    case UxSystemMenu::Command_Minimize:
        window->showMinimized();
        return true;
    case UxSystemMenu::Command_Maximize:
        window->showMaximized();
        return true;
    case UxSystemMenu::Command_Close:
        window->close();
        return true;
    case UxSystemMenu::Command_Move: {
        QWindow* handle = window->windowHandle();
        if (handle && handle->startSystemMove())
            return true;
        if (UxWidgetFrame* frame = frameOf(window))
            frame->startMenuMove();
        // True means that the command was recognized, even when no frame was there to start the
        // move.
        return true;
    }
    case UxSystemMenu::Command_Size: {
        QWindow* handle = window->windowHandle();
        if (handle && handle->startSystemResize(Qt::RightEdge | Qt::BottomEdge))
            return true;
        if (UxWidgetFrame* frame = frameOf(window))
            frame->startMenuSize();
        return true;
    }
    default:
        return false;
    }
}
