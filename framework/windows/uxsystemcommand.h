#pragma once

class QWidget;

// Carries out a command of the window menu (UxSystemMenu::Command) on a
// frameless window. post() queues it behind the events already waiting, as
// a command posted to the window would be, so the menu has closed and the
// caller has returned before the window changes.
class UxSystemCommand final
{
public:
    UxSystemCommand() = delete;

    static void post(QWidget* window, int nCommand);
    // Restore, minimize, maximize and close act on the window at once;
    // move and size hand the window to the window manager when it offers
    // that, else to the window's frame. False for an unknown command or
    // without a window.
    static bool execute(QWidget* window, int nCommand);
};
