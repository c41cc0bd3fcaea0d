#include "uxsystemmenu.h"

#include <QAction>
#include <QEvent>
#include <QKeySequence>

UxSystemMenu::UxSystemMenu(QWidget* parent)
    : QMenu(parent)
{
    setObjectName(QStringLiteral("uxSystemMenu"));
    const auto add = [this](int nCommand, const char* name) {
        QAction* action = addAction(QString());
        action->setObjectName(QLatin1String(name));
        action->setData(nCommand);
        return action;
    };
    m_pRestore = add(Command_Restore, "actSysRestore");
    m_pMove = add(Command_Move, "actSysMove");
    m_pSize = add(Command_Size, "actSysSize");
    m_pMinimize = add(Command_Minimize, "actSysMinimize");
    m_pMaximize = add(Command_Maximize, "actSysMaximize");
    addSeparator();
    m_pClose = add(Command_Close, "actSysClose");
    // Needs all six actions in place, since it sets their texts without testing the pointers.
    retranslate();
}

UxSystemMenu::~UxSystemMenu() = default;

// Minimized and maximized can both be set, as for a maximized window that was then minimized.
// Restore is then enabled, and Maximize too if the window has that button, while Move, Size and
// Minimize are off.
bool UxSystemMenu::isCommandEnabled(int nCommand, Qt::WindowFlags flags, Qt::WindowStates states)
{
    const bool minimized = states.testFlag(Qt::WindowMinimized);
    const bool maximized = states.testFlag(Qt::WindowMaximized);
    const bool hasMin = flags.testFlag(Qt::WindowMinimizeButtonHint);
    const bool hasMax = flags.testFlag(Qt::WindowMaximizeButtonHint);
    switch (nCommand) {
    case Command_Restore:
        return maximized || minimized;
    case Command_Move:
        return !minimized && !maximized;
    case Command_Size:
        // A window without a maximize button counts as not resizable, even without the fixed-size
        // flag.
        return !minimized && !maximized && !flags.testFlag(Qt::MSWindowsFixedSizeDialogHint) && hasMax;
    case Command_Minimize:
        return !minimized && hasMin;
    case Command_Maximize:
        // Refused only while the window is actually showing maximized, not while it is minimized
        // from that state.
        return hasMax && !(maximized && !minimized);
    case Command_Close:
        return flags.testFlag(Qt::WindowCloseButtonHint);
    default:
        return false;
    }
}

void UxSystemMenu::updateForWindow(Qt::WindowFlags flags, Qt::WindowStates states)
{
    for (QAction* action : { m_pRestore, m_pMove, m_pSize, m_pMinimize, m_pMaximize, m_pClose })
        action->setEnabled(isCommandEnabled(action->data().toInt(), flags, states));
}

int UxSystemMenu::execAt(const QPoint& globalPos)
{
    const QAction* chosen = exec(globalPos);
    return chosen ? chosen->data().toInt() : Command_None;
}

// Null for Command_None and for numbers that no entry carries.
QAction* UxSystemMenu::commandAction(int nCommand) const
{
    for (QAction* action : { m_pRestore, m_pMove, m_pSize, m_pMinimize, m_pMaximize, m_pClose }) {
        if (action->data().toInt() == nCommand)
            return action;
    }
    return nullptr;
}

void UxSystemMenu::changeEvent(QEvent* event)
{
    QMenu::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void UxSystemMenu::retranslate()
{
    m_pRestore->setText(tr("&Restore"));
    m_pMove->setText(tr("&Move"));
    m_pSize->setText(tr("&Size"));
    m_pMinimize->setText(tr("Mi&nimize"));
    m_pMaximize->setText(tr("Ma&ximize"));
    // Shown as the key that closes windows; the window manager handles it.
    m_pClose->setText(tr("&Close") + QLatin1Char('\t')
        + QKeySequence(Qt::ALT + Qt::Key_F4).toString(QKeySequence::NativeText));
}
