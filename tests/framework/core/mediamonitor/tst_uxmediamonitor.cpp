// The media monitor against a prepared sysfs and mount table, and once against
// the kernel's own mount table in a private mount namespace.
#include <sched.h>
#include <sys/mount.h>

#include <memory>
#include <utility>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/uxmediamonitor.h"

namespace {

// Creates the folders above the file and replaces old content. A failed mkpath() shows up as a
// failed open, so the result covers both. The file is closed on return, and a look taken
// afterwards reads the complete text.
bool writeFile(const QString& strPath, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(strPath).path());
    QFile file(strPath);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

// A machine with two SCSI CD-ROM drives (sr0, sr1), a hard disk and a USB
// stick slot. A state is written as drive sizes ("sr0:0 sr1:2048"; a drive
// left out is not plugged in) and the mounts from optical devices
// ("sr0=/media/user/DISC"); the hard disk's mounts are always there.
class FakeSystem
{
public:
    // Makes the empty device folder and the hard disk's entry, but no mount table: that first
    // exists after setState(). A monitor built before then has no table to read.
    FakeSystem()
    {
        m_sources.strMountInfo = m_dir.path() + QStringLiteral("/proc/self/mountinfo");
        m_sources.strBlockDir = m_dir.path() + QStringLiteral("/sys/block");
        m_sources.strDevDir = m_dir.path() + QStringLiteral("/dev");
        QDir().mkpath(m_sources.strDevDir);
        writeFile(m_sources.strBlockDir + QStringLiteral("/sda/size"), "500118192\n");
    }

    bool isValid() const { return m_dir.isValid(); }
    const UxMediaMonitor::Sources& sources() const { return m_sources; }

    // Sets the complete state, not a difference from the last one. Entries are split at spaces, so
    // a space in a mount point has to be written as \040, and each entry needs its ':' or '='
    // because the second part is taken without a check. Returns false if a file could not be
    // written.
    bool setState(
        const QString& strSizes, const QString& strMounts, const QString& strOtherMounts = QString())
    {
        // Both drives go first, so one that strSizes leaves out is really unplugged and no old
        // size survives. The hard disk's folder is not touched, which keeps the block folder in
        // place even with no optical drive at all.
        for (const char* name : { "sr0", "sr1" })
            QDir(m_sources.strBlockDir + QLatin1Char('/') + QLatin1String(name)).removeRecursively();
        const QStringList sizes = strSizes.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString& strSize : sizes) {
            // "sr0:2048" becomes the file sr0/size with the content "2048" and a line feed.
            const QStringList parts = strSize.split(QLatin1Char(':'));
            if (!writeFile(m_sources.strBlockDir + QLatin1Char('/') + parts.at(0) + QStringLiteral("/size"),
                    parts.at(1).toLatin1() + '\n'))
                return false;
        }
        QByteArray table = "1 0 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
                           "22 1 0:21 / /sys rw,nosuid shared:7 - sysfs sysfs rw\n";
        // Counts on through both loops below, so every added mount has its own id, clear of the 1
        // and 22 used above.
        int nId = 40;
        const QStringList mounts = strMounts.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString& strMount : mounts) {
            const QStringList parts = strMount.split(QLatin1Char('='));
            // "sr0=/mnt/bd" becomes "40 1 11:0 / /mnt/bd ro,nosuid,nodev shared:20 - udf /dev/sr0
            // ro". Both drives get the number 11:0, so only the source after the dash tells them
            // apart.
            table += QByteArray::number(nId++) + " 1 11:0 / " + parts.at(1).toUtf8()
                + " ro,nosuid,nodev shared:20 - udf /dev/" + parts.at(0).toUtf8() + " ro\n";
        }
        const QStringList others = strOtherMounts.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString& strMount : others) {
            const QStringList parts = strMount.split(QLatin1Char('='));
            // These lines have no "shared:" field before the dash, unlike the ones above. The
            // source therefore stands one field further left, and a reader has to go by the dash
            // rather than by a fixed position.
            table += QByteArray::number(nId++) + " 1 8:17 / " + parts.at(1).toUtf8() + " rw - vfat /dev/"
                + parts.at(0).toUtf8() + " rw\n";
        }
        return writeFile(m_sources.strMountInfo, table);
    }

private:
    // The folder is deleted with this object. The tests declare the system ahead of its monitor,
    // so the monitor is destroyed while its files still exist.
    QTemporaryDir m_dir;
    UxMediaMonitor::Sources m_sources;
};

// Every notice of a monitor, in order: "+mask mountpoint" for an arrival,
// "-mask mountpoint" for a removal.
class NoticeLog : public QObject
{
public:
    // Both signals go into one list, which keeps the order between arrivals and removals that two
    // separate spies would lose. Notices sent before the log is connected are not in it.
    explicit NoticeLog(UxMediaMonitor* pMonitor)
    {
        connect(pMonitor, &UxMediaMonitor::mediumArrived, this, [this](uint nMask, const QString& strRoot) {
            // Mask 1 and "/mnt/bd/" give "+1 /mnt/bd/". With an empty mount point the space after
            // the mask stays, which is why some expected entries end in a space.
            m_list.append(QStringLiteral("+%1 %2").arg(nMask).arg(strRoot));
        });
        connect(pMonitor, &UxMediaMonitor::mediumRemoved, this, [this](uint nMask, const QString& strRoot) {
            m_list.append(QStringLiteral("-%1 %2").arg(nMask).arg(strRoot));
        });
    }

    // Empties the list as it returns it, so each comparison covers just the notices since the one
    // before.
    QStringList take() { return std::exchange(m_list, QStringList()); }

private:
    QStringList m_list;
};

} // namespace

class TestUxMediaMonitor : public QObject
{
    Q_OBJECT

private slots:
    void changes_data();
    void changes();
    void startsFromPresentState();
    void unreadableLookChangesNothing();
    void pollNoticesChanges();
    void receiverMayDeleteMonitor();
    void unitMaskOf_data();
    void unitMaskOf();
    // Has to stay last: it moves the process into another mount namespace for good, and a test
    // placed after it would run there too.
    void kernelMountTable();
};

// Each row is a state before, a state after and the notices expected between them. The mask has
// one bit per drive: 1 for sr0, 2 for sr1. A mount point is expected with a slash at its end, and
// as empty text if the medium is not mounted.
void TestUxMediaMonitor::changes_data()
{
    QTest::addColumn<QString>("sizesBefore");
    QTest::addColumn<QString>("mountsBefore");
    QTest::addColumn<QString>("sizesAfter");
    QTest::addColumn<QString>("mountsAfter");
    QTest::addColumn<QStringList>("expected");

    // The table holds the four characters \040 for the space, as the kernel writes it; the
    // expected notices hold a real space. The monitor has to decode it.
    const QString strDisc = QStringLiteral("sr0=/media/user/MY\\040DISC");
    QTest::newRow("disc inserted and mounted")
        << "sr0:0 sr1:0"
        << ""
        << "sr0:46606336 sr1:0" << strDisc << QStringList { QStringLiteral("+1 /media/user/MY DISC/") };
    QTest::newRow("disc in the second drive")
        << "sr0:0 sr1:0"
        << ""
        << "sr0:0 sr1:2048"
        << "sr1=/mnt/bd" << QStringList { QStringLiteral("+2 /mnt/bd/") };
    // A size above zero is enough for an arrival. The empty mount point says that the medium
    // cannot be reached through a folder yet.
    QTest::newRow("medium noticed before it is mounted") << "sr0:0 sr1:0"
                                                         << ""
                                                         << "sr0:2048 sr1:0"
                                                         << "" << QStringList { QStringLiteral("+1 ") };
    // The mask stays 1 and only the mount point changes from empty to a path. That is a second
    // arrival with no removal before it, unlike a move from one path to another.
    QTest::newRow("medium mounted later")
        << "sr0:2048 sr1:0"
        << ""
        << "sr0:2048 sr1:0" << strDisc << QStringList { QStringLiteral("+1 /media/user/MY DISC/") };
    QTest::newRow("disc unmounted and ejected")
        << "sr0:2048 sr1:0" << strDisc << "sr0:0 sr1:0"
        << "" << QStringList { QStringLiteral("-1 /media/user/MY DISC/") };
    // The size decides here: 0 means no medium, even though the table still has the mount line.
    // The notice carries the mount point known from before.
    QTest::newRow("disc ejected while its mount is left behind")
        << "sr0:2048 sr1:0" << strDisc << "sr0:0 sr1:0" << strDisc
        << QStringList { QStringLiteral("-1 /media/user/MY DISC/") };
    // The opposite case: the size stays 2048 and the mount goes. One removal is expected, with no
    // arrival for the unmounted medium after it.
    QTest::newRow("disc unmounted, still in the drive")
        << "sr0:2048 sr1:0" << strDisc << "sr0:2048 sr1:0"
        << "" << QStringList { QStringLiteral("-1 /media/user/MY DISC/") };
    QTest::newRow("removal with no medium mounted") << "sr0:0 sr1:2048"
                                                    << ""
                                                    << "sr0:0 sr1:0"
                                                    << "" << QStringList { QStringLiteral("-2 ") };
    // A move is a removal of the old path followed by an arrival at the new one, both for the same
    // drive.
    QTest::newRow("mounted somewhere else")
        << "sr0:2048 sr1:0" << strDisc << "sr0:2048 sr1:0"
        << "sr0=/mnt/other"
        << QStringList { QStringLiteral("-1 /media/user/MY DISC/"), QStringLiteral("+1 /mnt/other/") };
    // Removals come before arrivals across drives too.
    QTest::newRow("one disc out, another in")
        << "sr0:2048 sr1:0" << strDisc << "sr0:0 sr1:2048"
        << "sr1=/mnt/bd"
        << QStringList { QStringLiteral("-1 /media/user/MY DISC/"), QStringLiteral("+2 /mnt/bd/") };
    // The state after leaves sr1 out, so its folder is gone rather than holding a size of 0. The
    // result must be the same as for an ejected disc.
    QTest::newRow("drive unplugged with its disc") << "sr0:0 sr1:2048"
                                                   << "sr1=/mnt/bd"
                                                   << "sr0:0"
                                                   << "" << QStringList { QStringLiteral("-2 /mnt/bd/") };
    QTest::newRow("drive plugged in with a disc") << "sr0:0"
                                                  << ""
                                                  << "sr0:0 sr1:2048"
                                                  << "" << QStringList { QStringLiteral("+2 ") };
    // Both files are written anew with the same content, so the monitor must compare what they say
    // and not whether they were touched.
    QTest::newRow("nothing changed") << "sr0:2048 sr1:0" << strDisc << "sr0:2048 sr1:0" << strDisc
                                     << QStringList();
    QTest::newRow("empty drive stays empty") << "sr0:0 sr1:0"
                                             << ""
                                             << "sr0:0 sr1:0"
                                             << "" << QStringList();
}

// The state before is written ahead of the monitor, which takes it as its starting point. The
// second state is then picked up by an explicit rescan(), whose notices are in the log by the time
// the call returns.
void TestUxMediaMonitor::changes()
{
    QFETCH(QString, sizesBefore);
    QFETCH(QString, mountsBefore);
    QFETCH(QString, sizesAfter);
    QFETCH(QString, mountsAfter);
    QFETCH(QStringList, expected);

    FakeSystem system;
    QVERIFY(system.isValid());
    QVERIFY(system.setState(sizesBefore, mountsBefore));
    UxMediaMonitor monitor(system.sources());
    // The prepared table is an ordinary file that cannot announce changes as the kernel's table
    // does, so this test relies on rescan() alone.
    QVERIFY(!monitor.isNotifiedOfMountChanges());
    NoticeLog log(&monitor);

    QVERIFY(system.setState(sizesAfter, mountsAfter));
    monitor.rescan();
    QCOMPARE(log.take(), expected);
    // Each change is told once.
    monitor.rescan();
    QCOMPARE(log.take(), QStringList());
}

// A disc already present at construction makes no arrival, but the monitor has to remember it,
// mount point included, to report its removal later.
void TestUxMediaMonitor::startsFromPresentState()
{
    FakeSystem system;
    QVERIFY(system.setState(QStringLiteral("sr0:2048 sr1:0"), QStringLiteral("sr0=/media/user/DISC")));
    UxMediaMonitor monitor(system.sources());
    NoticeLog log(&monitor);
    monitor.rescan();
    QCOMPARE(log.take(), QStringList());

    // Mounts of other devices come and go without a word: a USB stick, then
    // a second mount of the hard disk.
    QVERIFY(system.setState(QStringLiteral("sr0:2048 sr1:0"), QStringLiteral("sr0=/media/user/DISC"),
        QStringLiteral("sdb1=/media/user/STICK")));
    monitor.rescan();
    QVERIFY(system.setState(QStringLiteral("sr0:2048 sr1:0"), QStringLiteral("sr0=/media/user/DISC"),
        QStringLiteral("sda1=/srv/data")));
    monitor.rescan();
    QCOMPARE(log.take(), QStringList());

    // The disc present at the start is told when it goes.
    QVERIFY(system.setState(QStringLiteral("sr0:0 sr1:0"), QString()));
    monitor.rescan();
    QCOMPARE(log.take(), QStringList { QStringLiteral("-1 /media/user/DISC/") });
}

void TestUxMediaMonitor::unreadableLookChangesNothing()
{
    FakeSystem system;
    QVERIFY(system.setState(QStringLiteral("sr0:2048 sr1:0"), QStringLiteral("sr0=/media/user/DISC")));
    UxMediaMonitor monitor(system.sources());
    NoticeLog log(&monitor);

    // A mount table that cannot be read must not look like every disc gone.
    const QString strHidden = system.sources().strMountInfo + QStringLiteral(".hidden");
    // Renaming makes the table unreadable without losing it, so the same state is back once the
    // name is restored. The block folder is hidden the same way below.
    QVERIFY(QFile::rename(system.sources().strMountInfo, strHidden));
    monitor.rescan();
    QCOMPARE(log.take(), QStringList());
    QVERIFY(QFile::rename(strHidden, system.sources().strMountInfo));

    // Nor a block device folder that cannot be read.
    const QString strBlockHidden = system.sources().strBlockDir + QStringLiteral(".hidden");
    QVERIFY(QDir().rename(system.sources().strBlockDir, strBlockHidden));
    monitor.rescan();
    QCOMPARE(log.take(), QStringList());
    QVERIFY(QDir().rename(strBlockHidden, system.sources().strBlockDir));

    // The next readable look compares with the last readable one.
    QVERIFY(system.setState(QStringLiteral("sr0:0 sr1:2048"), QStringLiteral("sr1=/mnt/bd")));
    monitor.rescan();
    // The removal still names the mount point from before the two failed looks, so those looks
    // left the remembered state as it was.
    QCOMPARE(
        log.take(), (QStringList { QStringLiteral("-1 /media/user/DISC/"), QStringLiteral("+2 /mnt/bd/") }));

    // A monitor that starts without a readable system takes its first
    // readable look as the starting point.
    FakeSystem later;
    // With this folder gone and no mount table written yet, the constructor finds neither source.
    // The setState() call below creates both.
    QVERIFY(QDir(later.sources().strBlockDir).removeRecursively());
    UxMediaMonitor lateMonitor(later.sources());
    NoticeLog lateLog(&lateMonitor);
    QVERIFY(later.setState(QStringLiteral("sr0:2048"), QStringLiteral("sr0=/media/user/DISC")));
    lateMonitor.rescan();
    QCOMPARE(lateLog.take(), QStringList());
    QVERIFY(later.setState(QStringLiteral("sr0:0"), QString()));
    lateMonitor.rescan();
    QCOMPARE(lateLog.take(), QStringList { QStringLiteral("-1 /media/user/DISC/") });
}

// Nothing calls rescan() here: the changes have to be found by the poll, which runs while the
// spies wait.
void TestUxMediaMonitor::pollNoticesChanges()
{
    FakeSystem system;
    QVERIFY(system.setState(QStringLiteral("sr0:0 sr1:0"), QString()));
    UxMediaMonitor monitor(system.sources());
    QCOMPARE(monitor.pollInterval(), UxMediaMonitor::kDefaultPollIntervalMs);
    // A short interval keeps the test quick. The 20 seconds given to wait() are only an upper
    // limit, as it returns at the first signal.
    monitor.setPollInterval(20);
    QSignalSpy arrived(&monitor, &UxMediaMonitor::mediumArrived);
    QSignalSpy removed(&monitor, &UxMediaMonitor::mediumRemoved);

    QVERIFY(system.setState(QStringLiteral("sr0:2048 sr1:0"), QStringLiteral("sr0=/media/user/DISC")));
    QVERIFY(arrived.wait(20000));
    QCOMPARE(arrived.takeFirst(), (QVariantList { 1u, QStringLiteral("/media/user/DISC/") }));

    QVERIFY(system.setState(QStringLiteral("sr0:0 sr1:0"), QString()));
    QVERIFY(removed.wait(20000));
    QCOMPARE(removed.takeFirst(), (QVariantList { 1u, QStringLiteral("/media/user/DISC/") }));
    // The first arrival was taken out of the spy above, so 0 means that the removal brought no
    // further arrival.
    QCOMPARE(arrived.count(), 0);
}

// Two discs go in one look, so a second removal is still due when the receiver deletes the monitor
// during the first. The monitor must notice its own end and send nothing more.
void TestUxMediaMonitor::receiverMayDeleteMonitor()
{
    FakeSystem system;
    QVERIFY(system.setState(
        QStringLiteral("sr0:2048 sr1:2048"), QStringLiteral("sr0=/media/user/ONE sr1=/media/user/TWO")));
    auto* pMonitor = new UxMediaMonitor(system.sources());
    const QPointer<UxMediaMonitor> guard(pMonitor);
    int nNotices = 0;
    connect(pMonitor, &UxMediaMonitor::mediumRemoved, this, [&nNotices, pMonitor]() {
        ++nNotices;
        // The monitor is destroyed inside its own rescan(), while it is still sending. Nothing
        // captured is used after this.
        delete pMonitor;
    });
    QVERIFY(system.setState(QStringLiteral("sr0:0 sr1:0"), QString()));
    // After this call pMonitor points to a deleted object; only the guard, which turns null with
    // it, may be asked.
    pMonitor->rescan();
    QVERIFY(guard.isNull());
    QCOMPARE(nNotices, 1);
}

void TestUxMediaMonitor::unitMaskOf_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<uint>("mask");
    QTest::newRow("sr0") << "sr0" << 1u;
    QTest::newRow("sr3") << "sr3" << 8u;
    // The highest drive number that fits: bit 31 is the top bit of a 32-bit mask. sr32 in the next
    // row has no bit left and gives 0, as names that are not optical drives do.
    QTest::newRow("sr31") << "sr31" << (1u << 31);
    QTest::newRow("beyond the mask") << "sr32" << 0u;
    QTest::newRow("hard disk") << "sda" << 0u;
    QTest::newRow("no number") << "sr" << 0u;
    // The name has to match from its first character; "sr1" inside a longer name does not count.
    QTest::newRow("longer name") << "xsr1" << 0u;
}

void TestUxMediaMonitor::unitMaskOf()
{
    QFETCH(QString, device);
    QFETCH(uint, mask);
    QCOMPARE(UxMediaMonitor::unitMaskOf(device), mask);
}

void TestUxMediaMonitor::kernelMountTable()
{
    // The kernel's table wakes the monitor by itself: with a poll that never
    // comes during the test, a mount and an unmount are still told. The
    // mount is made in a private mount namespace of this process, so the
    // machine never sees it.
    if (unshare(CLONE_NEWNS) != 0)
        QSKIP("no private mount namespace here (needs CAP_SYS_ADMIN)");
    // A new namespace starts with the sharing settings of the old one, so a mount under a shared
    // root would still spread back. Making everything below the root private stops that, and has
    // to come before the first mount.
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        QSKIP("mounts cannot be made private here");

    // Declared ahead of the guard that unmounts, so it is destroyed after it and the folder is no
    // longer a mount point when it is removed.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The kernel's table names the folder without links.
    const QString strBase = QDir(dir.path()).canonicalPath();
    // Only the two folders are replaced. The mount table keeps its default, which is what lets the
    // monitor be woken by the kernel.
    UxMediaMonitor::Sources sources;
    sources.strBlockDir = strBase + QStringLiteral("/sys/block");
    sources.strDevDir = strBase + QStringLiteral("/dev");
    QVERIFY(QDir().mkpath(sources.strDevDir));
    // The size stays 2048 throughout, so the mount table is the only thing that changes and both
    // notices must come from it.
    QVERIFY(writeFile(sources.strBlockDir + QStringLiteral("/sr0/size"), "2048\n"));
    const QString strMountPoint = strBase + QStringLiteral("/disc");
    QVERIFY(QDir().mkpath(strMountPoint));

    UxMediaMonitor monitor(sources);
    QVERIFY(monitor.isNotifiedOfMountChanges());
    // One hour, far beyond the 20 seconds that each wait below allows.
    monitor.setPollInterval(3600 * 1000);
    QSignalSpy arrived(&monitor, &UxMediaMonitor::mediumArrived);
    QSignalSpy removed(&monitor, &UxMediaMonitor::mediumRemoved);

    // A memory file system whose source reads like the first drive stands in
    // for a mounted disc.
    const QByteArray mountPoint = QFile::encodeName(strMountPoint);
    // A memory file system does not use its source, so no such drive has to exist; the text only
    // appears in the table, where the monitor looks for it. Mounted after the spies are connected,
    // so the arrival cannot be missed.
    if (mount("/dev/sr0", mountPoint.constData(), "tmpfs", MS_RDONLY, "size=64k") != 0)
        QSKIP("cannot mount a memory file system here");
    // Unmounted again however the test ends, so the folder can be removed.
    const std::unique_ptr<const QByteArray, void (*)(const QByteArray*)> unmount(
        &mountPoint, [](const QByteArray* pPath) { umount2(pPath->constData(), MNT_DETACH); });
    QVERIFY(arrived.wait(20000));
    QCOMPARE(arrived.takeFirst(), (QVariantList { 1u, QVariant(strMountPoint + QLatin1Char('/')) }));

    // A plain unmount that has to succeed, since the removal below depends on it. The guard then
    // unmounts once more at the end, finds nothing and ignores the error.
    QCOMPARE(umount2(mountPoint.constData(), 0), 0);
    QVERIFY(removed.wait(20000));
    QCOMPARE(removed.takeFirst(), (QVariantList { 1u, QVariant(strMountPoint + QLatin1Char('/')) }));
    QCOMPARE(arrived.count(), 0);
}

// Runs without a display but with an application object, whose event loop the waits above need.
QTEST_GUILESS_MAIN(TestUxMediaMonitor)
#include "tst_uxmediamonitor.moc"
