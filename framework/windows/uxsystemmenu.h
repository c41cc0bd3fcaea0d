#pragma once

#include <QMenu>
#include <QWidget>

class QAction;

// The window menu of a frameless window (Restore, Move, Size, Minimize,
// Maximize, Close), our own menu in place of the one a system frame would
// bring. Which entries are enabled follows the window's flags and state.
class UxSystemMenu final : public QMenu
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UxSystemMenu)

public:
    // The commands keep the system's own numbers, so that a posted command
    // reads the same on every platform.
    enum Command
    {
        Command_None = 0,
        Command_Size = 0xF000,
        Command_Move = 0xF010,
        Command_Minimize = 0xF020,
        Command_Maximize = 0xF030,
        Command_Close = 0xF060,
        Command_Restore = 0xF120,
    };
    Q_ENUM(Command)

    explicit UxSystemMenu(QWidget* parent);
    ~UxSystemMenu() override;

    // Whether a command is offered for a window with these flags and state.
    static bool isCommandEnabled(int nCommand, Qt::WindowFlags flags, Qt::WindowStates states);

    // Enables the entries for a window's flags and state.
    void updateForWindow(Qt::WindowFlags flags, Qt::WindowStates states);
    // Opens the menu at a global point and answers the chosen command, or
    // Command_None when the menu was dismissed.
    int execAt(const QPoint& globalPos);
    QAction* commandAction(int nCommand) const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QAction* m_pRestore = nullptr;
    QAction* m_pMove = nullptr;
    QAction* m_pSize = nullptr;
    QAction* m_pMinimize = nullptr;
    QAction* m_pMaximize = nullptr;
    QAction* m_pClose = nullptr;
};
