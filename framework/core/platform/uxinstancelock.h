#pragma once

#include "framework_export.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <memory>

// The cross-process state of the single-instance guard, per user and per key:
// a probe lock that the running copy holds for its whole life, and a small
// record in which it publishes its main window. Both are released by the
// operating system when the process ends, however it ends, so a crashed copy
// never locks the user out.
class FRAMEWORK_EXPORT UxInstanceLock final
{
    Q_DISABLE_COPY_MOVE(UxInstanceLock)

public:
    enum class Result
    {
        Acquired,
        HeldElsewhere,
        Failed
    };

    explicit UxInstanceLock(const QString& strKey);
    ~UxInstanceLock();

    // Opens (creating when needed) the record; false when it cannot.
    bool openRecord();
    // Tries to become the running copy; Acquired keeps the lock until the
    // object is destroyed.
    Result tryAcquire();
    bool isAcquired() const;

    // The window id in the record, read under the record's lock, when it
    // was published from display (a window id means nothing on another X
    // server); 0 when it was not, or the record is closed, empty or its lock
    // cannot be taken.
    quint32 readWindow(const QByteArray& display) const;
    // Writes the id and its display under the record's lock; false when that
    // fails.
    bool writeWindow(quint32 nWindow, const QByteArray& display);

    // The record (uxinstancelock.cpp): the window id at offset 0 and, at
    // offset 8, a digest of the display it belongs to, so that any display
    // name fits.
    static constexpr int kRecordSize = 64;
    static QByteArray recordContent(quint32 nWindow, const QByteArray& display);
    static quint32 windowInRecord(const QByteArray& record, const QByteArray& display);

private:
    // The platform's handles (uxinstancelock_linux.cpp, uxinstancelock_win.cpp).
    struct Handles;

    QString m_strKey;
    std::unique_ptr<Handles> m_pHandles;
};
