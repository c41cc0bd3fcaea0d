#pragma once

#include <QString>
#include <QVariant>

class QAction;
class QActionGroup;
class QMenu;
class QObject;

// Entries that a menu gets each time it is built (recent files, tracks,
// titles, chapters). They and their exclusive groups belong to the menu, so
// emptying the menu deletes them; rebuilding it again and again leaves
// nothing behind.
class MenuEntries final
{
public:
    MenuEntries() = delete;

    // Removes every entry and deletes the entries and groups the menu owns.
    // The deletion waits for the event loop: an entry may be emptied away from
    // inside its own triggered().
    static void clear(QMenu* menu);
    // A new exclusive group owned by the menu.
    static QActionGroup* newGroup(QMenu* menu);
    // A new entry owned by the menu, added at its end (and to the group, when
    // one is given). The text is shown as it stands: "&" is no mnemonic.
    static QAction* add(
        QMenu* menu, const QString& strText, const QVariant& data, QActionGroup* group = nullptr);

    // The text with "&" doubled, for a menu entry that must show it.
    static QString plainText(QString strText);

    // The action that sent the signal now being delivered, when it is an
    // entry of the menu; null when the slot was called directly or by
    // anything else.
    static QAction* sendingEntry(QObject* sender, const QMenu* menu);
    // The same for the actions of a fixed group.
    static QAction* sendingEntry(QObject* sender, const QActionGroup* group);
    // Marks the checkable entries whose data reads as nValue, clears the
    // others.
    static void markByData(const QMenu* menu, int nValue);
};
