#include "uxinstancelock.h"

#include <QSharedMemory>

#include <cstring>

#include <windows.h>

// The named objects of a logon session belong to its user: a named mutex is
// the probe (the system closes it when its process ends, however it ends)
// and a named shared segment holds the record.
struct UxInstanceLock::Handles
{
    std::unique_ptr<QSharedMemory> segment;
    bool writable = false;
    HANDLE mutex = nullptr;
};

UxInstanceLock::UxInstanceLock(const QString& strKey)
    : m_strKey(strKey)
    , m_pHandles(std::make_unique<Handles>())
{
}

UxInstanceLock::~UxInstanceLock()
{
    if (m_pHandles->mutex)
        CloseHandle(m_pHandles->mutex);
}

bool UxInstanceLock::isAcquired() const { return m_pHandles->mutex != nullptr; }

bool UxInstanceLock::openRecord()
{
    Handles& h = *m_pHandles;
    if (h.segment)
        return true;
    h.segment = std::make_unique<QSharedMemory>(m_strKey);
    if (h.segment->create(kRecordSize, QSharedMemory::ReadWrite)) {
        h.writable = true;
        return true;
    }
    if (h.segment->error() == QSharedMemory::AlreadyExists && h.segment->attach(QSharedMemory::ReadOnly))
        return true;
    h.segment.reset();
    return false;
}

UxInstanceLock::Result UxInstanceLock::tryAcquire()
{
    Handles& h = *m_pHandles;
    if (h.mutex)
        return Result::Acquired;
    HANDLE mutex = CreateMutexW(nullptr, TRUE, reinterpret_cast<LPCWSTR>(m_strKey.utf16()));
    if (!mutex)
        return Result::Failed;
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        return Result::HeldElsewhere;
    }
    h.mutex = mutex;
    return Result::Acquired;
}

quint32 UxInstanceLock::readWindow(const QByteArray& display) const
{
    QSharedMemory* segment = m_pHandles->segment.get();
    if (!segment || !segment->lock())
        return 0;
    const QByteArray record(static_cast<const char*>(segment->constData()), kRecordSize);
    segment->unlock();
    return windowInRecord(record, display);
}

bool UxInstanceLock::writeWindow(quint32 nWindow, const QByteArray& display)
{
    // A segment that an ending copy still held is attached read-only: this
    // copy then publishes nothing rather than write into it.
    QSharedMemory* segment = m_pHandles->segment.get();
    if (!segment || !m_pHandles->writable || !segment->lock())
        return false;
    const QByteArray record = recordContent(nWindow, display);
    std::memcpy(segment->data(), record.constData(), kRecordSize);
    segment->unlock();
    return true;
}
