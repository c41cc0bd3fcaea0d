// Media changes on Linux: the mount table for discs being mounted and
// unmounted, each drive's size for media that come and go unmounted.
#include "uxmediamonitor.h"

#include <sys/vfs.h>

#include <QList>
#include <QPair>
#include <QPointer>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QTimer>

#include "uxopticaldrivetable_p.h"

namespace {

constexpr long kProcSuperMagic = 0x9fa0;

// The capacity in 512-byte sectors that the kernel reports for a drive; 0
// without a medium. A size that cannot be read says nothing, so such a drive
// counts as holding whatever is mounted from it.
bool holdsMedium(const QString& strBlockDir, const QString& strDevice)
{
    QFile file(strBlockDir + QLatin1Char('/') + strDevice + QStringLiteral("/size"));
    if (!file.open(QIODevice::ReadOnly))
        return true;
    bool bOk = false;
    const qlonglong nSectors = file.readAll().trimmed().toLongLong(&bOk);
    return !bOk || nSectors > 0;
}

} // namespace

UxMediaMonitor::UxMediaMonitor(QObject* parent)
    : UxMediaMonitor(Sources(), parent)
{
}

UxMediaMonitor::UxMediaMonitor(const Sources& sources, QObject* parent)
    : QObject(parent)
    , m_sources(sources)
    , m_mountInfo(sources.strMountInfo)
{
    // The kernel flags its mount table as exceptional whenever a mount comes
    // or goes; an ordinary file never does, so it is left to the poll.
    struct statfs fs = {};
    if (m_mountInfo.open(QIODevice::ReadOnly) && fstatfs(m_mountInfo.handle(), &fs) == 0
        && static_cast<long>(fs.f_type) == kProcSuperMagic) {
        m_pNotifier = new QSocketNotifier(m_mountInfo.handle(), QSocketNotifier::Exception, this);
        connect(m_pNotifier, &QSocketNotifier::activated, this, &UxMediaMonitor::rescan);
    } else {
        m_mountInfo.close();
    }

    m_bHaveState = readState(m_media);

    m_pTimer = new QTimer(this);
    m_pTimer->setInterval(kDefaultPollIntervalMs);
    connect(m_pTimer, &QTimer::timeout, this, &UxMediaMonitor::rescan);
    m_pTimer->start();
}

UxMediaMonitor::~UxMediaMonitor()
{
    // The notifier must go before the file whose descriptor it watches.
    delete m_pNotifier;
    m_pNotifier = nullptr;
}

int UxMediaMonitor::pollInterval() const { return m_pTimer->interval(); }

void UxMediaMonitor::setPollInterval(int nMs) { m_pTimer->setInterval(qMax(1, nMs)); }

bool UxMediaMonitor::isNotifiedOfMountChanges() const { return m_pNotifier != nullptr; }

uint UxMediaMonitor::unitMaskOf(const QString& strDevice)
{
    static const QRegularExpression s_re(QStringLiteral("^sr(\\d+)$"));
    const QRegularExpressionMatch match = s_re.match(strDevice);
    if (!match.hasMatch())
        return 0;
    bool bOk = false;
    const int nNumber = match.captured(1).toInt(&bOk);
    return bOk && nNumber < 32 ? 1u << nNumber : 0u;
}

bool UxMediaMonitor::readState(QMap<QString, Medium>& state) const
{
    UxOpticalDriveTable::Locations locations;
    locations.strBlockDir = m_sources.strBlockDir;
    locations.strMountTable = m_sources.strMountInfo;
    locations.strDevDir = m_sources.strDevDir;
    locations.strLabelDir = m_sources.strDevDir + QStringLiteral("/disk/by-label");
    const UxOpticalDriveTable table(locations);
    if (!table.isValid())
        return false;

    for (const QString& strDevice : table.devices())
        state[strDevice].bPresent = holdsMedium(m_sources.strBlockDir, strDevice);
    for (const UxOpticalDriveTable::Drive& drive : table.drives()) {
        Medium& medium = state[drive.strDevice];
        // A mount left behind by a disc that is gone no longer leads to it.
        if (medium.bPresent)
            medium.strMountPoint = drive.strRoot;
    }
    return true;
}

void UxMediaMonitor::rescan()
{
    QMap<QString, Medium> now;
    if (!readState(now))
        return;
    if (!m_bHaveState) {
        // The first readable look is the starting point, as at construction.
        m_media = now;
        m_bHaveState = true;
        return;
    }

    using Notice = QPair<uint, QString>;
    QList<Notice> removed;
    QList<Notice> arrived;
    QStringList devices = m_media.keys();
    for (const QString& strDevice : now.keys()) {
        if (!m_media.contains(strDevice))
            devices.append(strDevice);
    }
    for (const QString& strDevice : qAsConst(devices)) {
        // A drive that went away altogether took its medium with it.
        const Medium before = m_media.value(strDevice);
        const Medium after = now.value(strDevice);
        const uint nMask = unitMaskOf(strDevice);
        if (!before.strMountPoint.isEmpty() && before.strMountPoint != after.strMountPoint)
            removed.append(Notice(nMask, before.strMountPoint));
        else if (before.bPresent && !after.bPresent)
            removed.append(Notice(nMask, QString()));
        if (!after.strMountPoint.isEmpty() && after.strMountPoint != before.strMountPoint)
            arrived.append(Notice(nMask, after.strMountPoint));
        else if (after.bPresent && !before.bPresent)
            arrived.append(Notice(nMask, QString()));
    }
    m_media = now;

    // A receiver may delete the monitor; nothing is reported after that.
    const QPointer<UxMediaMonitor> guard(this);
    for (const Notice& notice : qAsConst(removed)) {
        emit mediumRemoved(notice.first, notice.second);
        if (!guard)
            return;
    }
    for (const Notice& notice : qAsConst(arrived)) {
        emit mediumArrived(notice.first, notice.second);
        if (!guard)
            return;
    }
}
