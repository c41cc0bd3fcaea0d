#pragma once

#include <QString>
#include <QStringList>

// The recent-file list and its place in the settings: most recent first,
// "RecentFile/strFile_%1" at positions 0 to count - 1, the count kept in
// "RecentFile/Count" (written by hand only, never by the player).
class RecentFiles final
{
public:
    RecentFiles() = delete;

    static constexpr int kDefaultCount = 10;
    // A hand-edited count beyond this is taken as this: more entries would
    // not fit the submenu, and a count in the millions would hold up every
    // start and close.
    static constexpr int kMaxCount = 100;
    // Width of a submenu entry at screen factor 1, in pixels.
    static constexpr int kLabelWidth = 250;

    static QString entryKey(int nPosition);

    // "RecentFile/Count", 10 when absent, at most kMaxCount.
    static int storedCount();
    // Positions 0 to nCount - 1 as stored, empty ones included; nothing for
    // a count of 0 or less.
    static QStringList readStored(int nCount);
    // Positions 0 up to nCount - 1, as far as the list reaches, in one pass
    // over the store; empty entries are written empty, higher positions keep
    // what they hold.
    static void write(const QStringList& list, int nCount);
    // The entries of a run that never read the store, in front of the stored
    // entries they do not repeat; padded with empty entries to the stored
    // list's length, so a stored entry moved forward leaves no copy behind.
    static QStringList mergedWithStored(const QStringList& run, const QStringList& stored);

    // Every entry equal to the path removed, then the path in front; the list
    // is not shortened.
    static void moveToFront(QStringList& list, const QString& strPath);

    // A submenu entry's text: the path cut at its start to nWidth pixels of
    // the default font, so its end (the file name) stays; "&" is doubled so
    // it shows as itself, not as a mnemonic.
    static QString label(const QString& strPath, int nWidth);
    // kLabelWidth grown with the screen.
    static int labelWidth();
};
