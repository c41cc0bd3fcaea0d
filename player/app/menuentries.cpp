/*
 * Fills and empties menus whose entries are rebuilt, and finds out which entry sent a signal.
 * newGroup() and add() make the menu the parent of what they create, and clear() relies on that to
 * tell the menu's own entries from borrowed ones.
 */
#include "menuentries.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

void MenuEntries::clear(QMenu* menu)
{
    const QList<QAction*> actions = menu->actions();
    for (QAction* action : actions) {
        menu->removeAction(action);
        // An action with another parent is only taken out of the menu, since it belongs to someone
        // else.
        if (action->parent() == menu)
            action->deleteLater();
    }
    for (QActionGroup* group : menu->findChildren<QActionGroup*>(QString(), Qt::FindDirectChildrenOnly))
        group->deleteLater();
}

QActionGroup* MenuEntries::newGroup(QMenu* menu)
{
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    return group;
}

QAction* MenuEntries::add(QMenu* menu, const QString& strText, const QVariant& data, QActionGroup* group)
{
    auto* action = new QAction(plainText(strText), menu);
    action->setData(data);
    // Entries without a group stay uncheckable, so markByData() passes over them.
    action->setCheckable(group != nullptr);
    if (group)
        group->addAction(action);
    menu->addAction(action);
    return action;
}

QString MenuEntries::plainText(QString strText)
{
    return strText.replace(QLatin1Char('&'), QLatin1String("&&"));
}

QAction* MenuEntries::sendingEntry(QObject* sender, const QMenu* menu)
{
    auto* action = qobject_cast<QAction*>(sender);
    return action && menu && menu->actions().contains(action) ? action : nullptr;
}

QAction* MenuEntries::sendingEntry(QObject* sender, const QActionGroup* group)
{
    auto* action = qobject_cast<QAction*>(sender);
    return action && group && action->actionGroup() == group ? action : nullptr;
}

void MenuEntries::markByData(const QMenu* menu, int nValue)
{
    for (QAction* action : menu->actions()) {
        if (!action->isCheckable())
            continue;
        // Data that is no number reads as 0; without ok it would be marked when nValue is 0.
        bool ok = false;
        const int nData = action->data().toInt(&ok);
        action->setChecked(ok && nData == nValue);
    }
}
