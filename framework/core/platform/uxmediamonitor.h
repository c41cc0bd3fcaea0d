#pragma once

#include "framework_export.h"

#include <QFile>
#include <QMap>
#include <QObject>
#include <QString>

class QSocketNotifier;
class QTimer;

// Reports discs arriving in and leaving the optical drives, the notices a
// main window needs to reload its drive list and to stop a medium that went
// away. On Linux it watches the mount table (woken by the kernel when the
// table changes) and polls each drive's medium at a modest interval; the
// drives are the SCSI CD-ROM devices, /dev/srN having bit N of the unit mask.
// On Windows the system's own device notices take its place and it reports
// nothing.
class FRAMEWORK_EXPORT UxMediaMonitor final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UxMediaMonitor)

public:
    // Where the monitor reads the system; tests point them at a prepared tree.
    struct Sources
    {
        QString strMountInfo = QStringLiteral("/proc/self/mountinfo");
        QString strBlockDir = QStringLiteral("/sys/block");
        // Where the mount table's "/dev/..." device names live.
        QString strDevDir = QStringLiteral("/dev");
    };

    static constexpr int kDefaultPollIntervalMs = 2000;

    // Takes the present state as the starting point (no notice for discs
    // already there) and starts watching.
    explicit UxMediaMonitor(QObject* parent = nullptr);
    explicit UxMediaMonitor(const Sources& sources, QObject* parent = nullptr);
    ~UxMediaMonitor() override;

    const Sources& sources() const { return m_sources; }

    // How often the drives' media are looked at; changes of the mount table
    // are noticed at once where the system wakes the monitor for them.
    int pollInterval() const;
    void setPollInterval(int nMs);
    // The kernel wakes the monitor for mount table changes (false for a
    // table that is an ordinary file: then only the poll notices them).
    bool isNotifiedOfMountChanges() const;

    // The bit of a kernel device name ("sr3" gives 8); 0 for any other name
    // and for drives beyond the 32 bits of a mask.
    static uint unitMaskOf(const QString& strDevice);

signals:
    // A disc arrived in the drive of nUnitMask. strMountPoint is its root
    // with a trailing "/" once it is mounted; a medium noticed before it is
    // mounted arrives with an empty one, then again when it is mounted.
    void mediumArrived(uint nUnitMask, const QString& strMountPoint);
    // A disc left the drive of nUnitMask, or its mount went away.
    // strMountPoint is the root it had (with a trailing "/"), empty for a
    // medium that was never mounted: that one matches no open medium.
    void mediumRemoved(uint nUnitMask, const QString& strMountPoint);

public slots:
    // Reads the drives now and reports what changed since the last look; a
    // look that cannot read the system changes nothing.
    void rescan();

private:
    struct Medium
    {
        bool bPresent = false;
        QString strMountPoint;
    };

    bool readState(QMap<QString, Medium>& state) const;

    Sources m_sources;
    QTimer* m_pTimer = nullptr;
    QFile m_mountInfo;
    QSocketNotifier* m_pNotifier = nullptr;
    bool m_bHaveState = false;
    // By kernel device name.
    QMap<QString, Medium> m_media;
};
