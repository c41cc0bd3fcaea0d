// The optical drive table read from prepared sysfs, device and mount trees.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/uxopticaldrivetable_p.h"

namespace {

// Creates the folders above the file first, so a caller can name a path in a tree that doesn't
// exist yet. Answers false when the file can't be opened or takes fewer bytes than given.
bool writeFile(const QString& strPath, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(strPath).path());
    QFile file(strPath);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A machine with four SCSI CD-ROM drives and a hard disk:
//   sr0  a Blu-ray disc (UDF) with a label holding a blank, mounted below a
//        folder whose name holds a blank too
//   sr1  reached through the /dev/cdrom link, UDF written in capitals
//   sr2  empty (not mounted)
//   sr10 a data CD (ISO 9660) with a label
class FakeSystem
{
public:
    FakeSystem()
    {
        const QString strBase = m_dir.path();
        m_locations.strBlockDir = strBase + QStringLiteral("/sys/block");
        m_locations.strMountTable = strBase + QStringLiteral("/proc/mounts");
        m_locations.strDevDir = strBase + QStringLiteral("/dev");
        m_locations.strLabelDir = strBase + QStringLiteral("/dev/disk/by-label");
        QDir().mkpath(m_locations.strLabelDir);
        // Only the names made of "sr" and a number count as drives in the tests below. "srx" has
        // the prefix without a number, and "sda" and "loop0" are other block devices; none of them
        // may turn up in devices().
        for (const char* name : { "sda", "sr0", "sr1", "sr10", "sr2", "loop0", "srx" })
            QDir().mkpath(m_locations.strBlockDir + QLatin1Char('/') + QLatin1String(name));
        for (const char* name : { "sda1", "sr0", "sr1", "sr2", "sr10" })
            writeFile(m_locations.strDevDir + QLatin1Char('/') + QLatin1String(name), QByteArray());
        // The targets are relative to the folder the link lies in: "sr1" is the neighbour of
        // cdrom, while "../../sr0" climbs from dev/disk/by-label back to dev.
        QFile::link(QStringLiteral("sr1"), m_locations.strDevDir + QStringLiteral("/cdrom"));
        QFile::link(QStringLiteral("../../sr0"), m_locations.strLabelDir + QStringLiteral("/MY\\x20MOVIE"));
        // The escapes c3 a9 are the two UTF-8 bytes of one letter, so the label has to be put
        // together from bytes before it is turned into text.
        QFile::link(QStringLiteral("../../sr1"),
            m_locations.strLabelDir + QStringLiteral("/FILM_\\xc3\\xa9T\\xc3\\xa9"));
        QFile::link(QStringLiteral("../../sr10"), m_locations.strLabelDir + QStringLiteral("/BACKUP"));
        QFile::link(QStringLiteral("../../sda1"), m_locations.strLabelDir + QStringLiteral("/root"));
        // Besides the drives, the table has lines a reader must get past: an empty one, one with a
        // single field, and one separated by tabs instead of blanks. Blanks inside a mount point
        // are written as the octal escape \040. /dev/cdrom has to be followed through its link to
        // be known as sr1.
        writeFile(m_locations.strMountTable,
            "sysfs /sys sysfs rw,nosuid 0 0\n"
            "/dev/sda1 / ext4 rw,relatime 0 0\n"
            "/dev/sr0 /media/user/MY\\040MOVIE udf ro,nosuid,nodev 0 0\n"
            "/dev/cdrom /mnt/bd UDF ro 0 0\n"
            "\n"
            "/dev/sr10\t/media/user/BACKUP\tiso9660 ro 0 0\n"
            "/dev/sr0 /media/user/second udf ro 0 0\n"
            "broken-line\n");
    }

    const UxOpticalDriveTable::Locations& locations() const { return m_locations; }
    // Lets a test bend a path or set its own probeLabel. This has to happen before the table is
    // built, since the table gets the locations in its constructor.
    UxOpticalDriveTable::Locations& locations() { return m_locations; }

private:
    // Removes the whole tree when the object goes, so tables must be built while it lives.
    QTemporaryDir m_dir;
    UxOpticalDriveTable::Locations m_locations;
};

} // namespace

// A slot ending in _data fills the rows for the slot of the same name, which QtTest then runs once
// for each row. Every test builds its own tree, so changes made to one don't reach the next.
class TestUxOpticalDriveTable : public QObject
{
    Q_OBJECT

private slots:
    void listsMountedDrivesInDeviceOrder();
    void readsMountInfoForm();
    void volumeName_data();
    void volumeName();
    void holdsPath_data();
    void holdsPath();
    void machineWithoutDrives();
    void unreadableTables();
    void labelSources_data();
    void labelSources();
    void labelsReadFromTheDiscs();
    void decodeMountField_data();
    void decodeMountField();
    void decodeLabelLinkName_data();
    void decodeLabelLinkName();
};

// Checks the whole reading at once: which drives are found, their order, and the decoded roots,
// which end with a slash although the mount table writes them without one.
void TestUxOpticalDriveTable::listsMountedDrivesInDeviceOrder()
{
    FakeSystem system;
    const UxOpticalDriveTable table(system.locations());
    QVERIFY(table.isValid());
    // The empty sr2 has no root; sr10 sorts after sr1 by number; the first
    // mount of sr0 wins over its second one.
    QCOMPARE(table.roots(),
        (QStringList { QStringLiteral("/media/user/MY MOVIE/"), QStringLiteral("/mnt/bd/"),
            QStringLiteral("/media/user/BACKUP/") }));
    const QList<UxOpticalDriveTable::Drive>& drives = table.drives();
    QCOMPARE(drives.size(), 3);
    QCOMPARE(drives.at(0).strDevice, QStringLiteral("sr0"));
    QCOMPARE(drives.at(0).strFileSystem, QStringLiteral("udf"));
    QCOMPARE(drives.at(0).strLabel, QStringLiteral("MY MOVIE"));
    QCOMPARE(drives.at(1).strDevice, QStringLiteral("sr1"));
    // 0xe9 is the code point of the letter whose UTF-8 bytes stand escaped in the link name; arg()
    // puts it in at both places of %1.
    QCOMPARE(drives.at(1).strLabel, QStringLiteral("FILM_%1T%1").arg(QChar(0xe9)));
    QCOMPARE(drives.at(2).strDevice, QStringLiteral("sr10"));
    QCOMPARE(drives.at(2).strFileSystem, QStringLiteral("iso9660"));
    // The device list also holds the empty drive.
    QCOMPARE(table.devices(),
        (QStringList {
            QStringLiteral("sr0"), QStringLiteral("sr1"), QStringLiteral("sr2"), QStringLiteral("sr10") }));
}

void TestUxOpticalDriveTable::readsMountInfoForm()
{
    FakeSystem system;
    // The same machine seen through the mount-info form: optional fields
    // between the options and the "-", a bind mount of a folder inside the
    // sr1 disc listed before the disc's own mount, escapes in the mount point.
    QFile file(system.locations().strMountTable);
    // Truncating drops the table FakeSystem wrote, so that only the lines below count.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("22 1 0:21 / /sys rw,nosuid shared:7 - sysfs sysfs rw\n"
               "1 0 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
               "40 1 11:0 / /media/user/MY\\040MOVIE ro,nosuid,nodev shared:20 master:3 - udf /dev/sr0 ro\n"
               "41 1 11:1 /BDMV /srv/bdmv ro - UDF /dev/cdrom ro\n"
               "42 1 11:1 / /mnt/bd ro - UDF /dev/cdrom ro\n"
               "43 1 11:10 / /media/user/BACKUP ro - iso9660 /dev/sr10 ro\n"
               "44 1 0:50 / /media/user/- rw - tmpfs tmpfs rw\n"
               "45 1 0:51 / /short rw -\n");
    // Writes out what QFile still buffers; the table reads the file by its path and would miss it
    // otherwise.
    file.close();
    const UxOpticalDriveTable table(system.locations());
    QVERIFY(table.isValid());
    QCOMPARE(table.roots(),
        (QStringList { QStringLiteral("/media/user/MY MOVIE/"), QStringLiteral("/mnt/bd/"),
            QStringLiteral("/media/user/BACKUP/") }));
    // The file system's name is kept as the table spells it, although it is recognised in either
    // case.
    QCOMPARE(table.drives().at(1).strFileSystem, QStringLiteral("UDF"));
    QCOMPARE(table.volumeName(QStringLiteral("/media/user/MY MOVIE")), QStringLiteral("MY MOVIE"));
    QVERIFY(!table.holdsPath(QStringLiteral("/srv/bdmv/index.bdmv")));
}

// A name is expected only for the root of a UDF disc, with or without the trailing slash. Folders
// below a root, other disks and an empty path give an empty string.
void TestUxOpticalDriveTable::volumeName_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("expected");
    QTest::newRow("udf, label with a blank") << "/media/user/MY MOVIE/"
                                             << "MY MOVIE";
    QTest::newRow("root without trailing slash") << "/media/user/MY MOVIE"
                                                 << "MY MOVIE";
    QTest::newRow("UDF in capitals") << "/mnt/bd/" << QStringLiteral("FILM_%1T%1").arg(QChar(0xe9));
    // The drive does have the label BACKUP, as labelSources() shows, but volumeName() doesn't hand
    // it out for ISO 9660.
    QTest::newRow("iso 9660 with a label") << "/media/user/BACKUP/"
                                           << "";
    QTest::newRow("folder below a root") << "/media/user/MY MOVIE/BDMV/"
                                         << "";
    QTest::newRow("hard disk") << "/"
                               << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestUxOpticalDriveTable::volumeName()
{
    QFETCH(QString, root);
    QFETCH(QString, expected);
    FakeSystem system;
    QCOMPARE(UxOpticalDriveTable(system.locations()).volumeName(root), expected);
}

// A path is held when it is a listed root or lies below one, compared by whole folder names.
void TestUxOpticalDriveTable::holdsPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("expected");
    QTest::newRow("root") << "/mnt/bd/" << true;
    QTest::newRow("root without slash") << "/mnt/bd" << true;
    QTest::newRow("file below") << "/media/user/MY MOVIE/BDMV/index.bdmv" << true;
    // Cleaned up, this is /media/user/BACKUP/b, still below the root. The ".." takes back only the
    // folder "a".
    QTest::newRow("unclean path below") << "/media/user/BACKUP/./a/../b" << true;
    // "/mnt/bd2" begins with the letters of "/mnt/bd" but not with "/mnt/bd/", so a comparison
    // without the slash would wrongly take it.
    QTest::newRow("name sharing the prefix") << "/mnt/bd2/movie.mkv" << false;
    QTest::newRow("parent of a root") << "/mnt" << false;
    QTest::newRow("hard disk") << "/home/user/movie.mkv" << false;
    // The disc is the one in sr0, but a drive has a single root, the one mounted first.
    QTest::newRow("second mount of sr0 is not listed") << "/media/user/second/x" << false;
    QTest::newRow("empty") << "" << false;
}

void TestUxOpticalDriveTable::holdsPath()
{
    QFETCH(QString, path);
    QFETCH(bool, expected);
    FakeSystem system;
    QCOMPARE(UxOpticalDriveTable(system.locations()).holdsPath(path), expected);
}

// Having no drives is a valid state and not an error: the block folder can be read, it just holds
// nothing but a hard disk.
void TestUxOpticalDriveTable::machineWithoutDrives()
{
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.path() + QStringLiteral("/block/sda")));
    UxOpticalDriveTable::Locations locations;
    locations.strBlockDir = dir.path() + QStringLiteral("/block");
    // No drive means the mount table is not needed at all.
    locations.strMountTable = dir.path() + QStringLiteral("/missing");
    locations.strLabelDir = dir.path() + QStringLiteral("/missing");
    const UxOpticalDriveTable table(locations);
    QVERIFY(table.isValid());
    QVERIFY(table.roots().isEmpty());
    QVERIFY(!table.holdsPath(QStringLiteral("/")));
    QVERIFY(table.volumeName(QStringLiteral("/")).isEmpty());
}

// Tells the two sources the table can't do without, the block folder and the mount table, from the
// label folder, which it can.
void TestUxOpticalDriveTable::unreadableTables()
{
    {
        FakeSystem system;
        system.locations().strBlockDir += QStringLiteral("-missing");
        const UxOpticalDriveTable table(system.locations());
        QVERIFY(!table.isValid());
        QVERIFY(table.roots().isEmpty());
    }
    {
        FakeSystem system;
        // Here drives exist, so the mount table is needed and its absence makes the table invalid.
        // In machineWithoutDrives() the same missing file does no harm.
        system.locations().strMountTable += QStringLiteral("-missing");
        const UxOpticalDriveTable table(system.locations());
        QVERIFY(!table.isValid());
        QVERIFY(table.drives().isEmpty());
        QVERIFY(!table.holdsPath(QStringLiteral("/mnt/bd")));
    }
    {
        // Labels are optional: without udev's links the drives are still listed.
        FakeSystem system;
        system.locations().strLabelDir += QStringLiteral("-missing");
        const UxOpticalDriveTable table(system.locations());
        QVERIFY(table.isValid());
        QCOMPARE(table.roots().size(), 3);
        // QCOMPARE takes a null and an empty QString as equal, so either one passes.
        QCOMPARE(table.volumeName(QStringLiteral("/mnt/bd/")), QString());
    }
}

void TestUxOpticalDriveTable::labelSources_data()
{
    // What the discs in sr0, sr1 and sr10 say of themselves, whether udev's
    // links are there, and the labels the table gives them.
    QTest::addColumn<QStringList>("probed");
    QTest::addColumn<bool>("links");
    QTest::addColumn<QStringList>("expected");
    const QString filmEte = QStringLiteral("FILM_%1T%1").arg(QChar(0xe9));
    QTest::newRow("links only") << QStringList { "", "", "" } << true
                                << QStringList { "MY MOVIE", filmEte, "BACKUP" };
    QTest::newRow("discs only") << QStringList { "A", "B", "C" } << false << QStringList { "A", "B", "C" };
    // The links would give MY MOVIE and the film's name, but the discs in sr0 and sr1 answer for
    // themselves, even with the same label twice. The one in sr10 says nothing, so its link
    // supplies BACKUP.
    QTest::newRow("the disc's own label first")
        << QStringList { "MOVIE", "MOVIE", "" } << true << QStringList { "MOVIE", "MOVIE", "BACKUP" };
    QTest::newRow("neither") << QStringList { "", "", "" } << false << QStringList { "", "", "" };
}

void TestUxOpticalDriveTable::labelSources()
{
    QFETCH(QStringList, probed);
    QFETCH(bool, links);
    QFETCH(QStringList, expected);
    FakeSystem system;
    // Only the links go with the folder; the device files they point to stay in place.
    if (!links)
        QVERIFY(QDir(system.locations().strLabelDir).removeRecursively());
    const QString devDir = system.locations().strDevDir;
    const QStringList devices { QStringLiteral("sr0"), QStringLiteral("sr1"), QStringLiteral("sr10") };
    QStringList asked;
    // Stands in for reading the disc and notes each path it is asked for. The answer is picked by
    // the device's position in the list: sr10 is at 2 and gets the third string. An unexpected
    // device gives -1, for which value() answers an empty string, and the comparison of the asked
    // paths then fails. The lambda refers to local variables, so it may be called only while this
    // function runs.
    system.locations().probeLabel = [&](const QString& strPath) {
        asked << strPath;
        return probed.value(devices.indexOf(QFileInfo(strPath).fileName()));
    };
    const UxOpticalDriveTable table(system.locations());
    QVERIFY(table.isValid());
    QStringList labels;
    for (const UxOpticalDriveTable::Drive& drive : table.drives())
        labels << drive.strLabel;
    QCOMPARE(labels, expected);
    // Only the drives with a mounted disc are asked, each at its device.
    QCOMPARE(asked, (QStringList { devDir + "/sr0", devDir + "/sr1", devDir + "/sr10" }));
}

void TestUxOpticalDriveTable::labelsReadFromTheDiscs()
{
    // The image comes from outside the test, by its path in the environment. Without one there is
    // nothing to read and the test is skipped rather than failed.
    const QString image = qEnvironmentVariable("VT_UDF_IMAGE");
    if (image.isEmpty())
        QSKIP("mkudffs was not there to make the disc image");
    const QString label = QStringLiteral("MOVIE %1t%1").arg(QChar(0xe9));

    // Two drives hold copies of one disc. udev keeps one link per label,
    // and it names the second drive only.
    FakeSystem system;
    const UxOpticalDriveTable::Locations& locations = system.locations();
    for (const char* device : { "sr0", "sr1" }) {
        const QString path = locations.strDevDir + QLatin1Char('/') + QLatin1String(device);
        // QFile::copy() doesn't overwrite, so the empty file FakeSystem put there has to go first.
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::copy(image, path));
    }
    // FakeSystem's own links would name both drives, so they are cleared before the single new one
    // is made.
    QVERIFY(QDir(locations.strLabelDir).removeRecursively());
    QVERIFY(QDir().mkpath(locations.strLabelDir));
    QVERIFY(QFile::link(QStringLiteral("../../sr1"),
        locations.strLabelDir + QStringLiteral("/MOVIE\\x20\\xc3\\xa9t\\xc3\\xa9")));

    const UxOpticalDriveTable table(locations);
    QCOMPARE(table.drives().size(), 3);
    // No link leads to sr0 here, so its label can only come from the copied image.
    QCOMPARE(table.drives().at(0).strLabel, label);
    QCOMPARE(table.drives().at(1).strLabel, label);
    QCOMPARE(table.volumeName(QStringLiteral("/media/user/MY MOVIE")), label);
    QCOMPARE(table.volumeName(QStringLiteral("/mnt/bd")), label);

    // Without any links, as on systems without udev's label folder.
    QVERIFY(QDir(locations.strLabelDir).removeRecursively());
    // A new table is needed, as the first one was built while the link was still there.
    const UxOpticalDriveTable withoutLinks(locations);
    QCOMPARE(withoutLinks.drives().at(0).strLabel, label);
    QCOMPARE(withoutLinks.drives().at(1).strLabel, label);
    // The data disc in sr10 is an empty file here: nothing to read, no link.
    QCOMPARE(withoutLinks.drives().at(2).strLabel, QString());

    // Asked directly, the probe also has to cope with an empty and a missing file: both give an
    // empty label.
    QCOMPARE(UxOpticalDriveTable::probeLabel(image), label);
    QCOMPARE(UxOpticalDriveTable::probeLabel(locations.strDevDir + QStringLiteral("/sr10")), QString());
    QCOMPARE(UxOpticalDriveTable::probeLabel(locations.strDevDir + QStringLiteral("/missing")), QString());
}

// An escape is a backslash and exactly three octal digits with a value that fits a byte. Whatever
// doesn't match stays in the text as it is, backslash included.
void TestUxOpticalDriveTable::decodeMountField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "/media/disc"
                           << "/media/disc";
    QTest::newRow("blank") << "/media/MY\\040DISC"
                           << "/media/MY DISC";
    // Octal 011 is 9, the tab, 012 is 10, the newline, and 134 is 64 + 24 + 4 = 92, the backslash
    // itself. The backslash that comes out must not start another escape.
    QTest::newRow("tab, newline, backslash") << "a\\011b\\012c\\134d"
                                             << "a\tb\nc\\d";
    QTest::newRow("escape at the end") << "end\\040"
                                       << "end ";
    QTest::newRow("short escape kept") << "end\\04"
                                       << "end\\04";
    // "\08" breaks off at the 8, which isn't an octal digit.
    QTest::newRow("non-octal digits kept") << "a\\089b"
                                           << "a\\089b";
    // Octal 777 is 511, above the 255 a byte can hold.
    QTest::newRow("value above a byte kept") << "a\\777"
                                             << "a\\777";
    // Octal 303 and 251 are the bytes c3 and a9, which make one letter only when they are decoded
    // together.
    QTest::newRow("utf-8 bytes") << "/media/caf\\303\\251" << QStringLiteral("/media/caf%1").arg(QChar(0xe9));
}

void TestUxOpticalDriveTable::decodeMountField()
{
    QFETCH(QString, field);
    QFETCH(QString, expected);
    QCOMPARE(UxOpticalDriveTable::decodeMountField(field), expected);
}

// The link names use another escape than the mount table: a backslash, an "x" and two hexadecimal
// digits. Incomplete or wrong ones are kept here as well.
void TestUxOpticalDriveTable::decodeLabelLinkName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "BD_VIDEO"
                           << "BD_VIDEO";
    QTest::newRow("blank") << "MY\\x20MOVIE"
                           << "MY MOVIE";
    // A file name can't contain a slash, so a label with one can appear in a link name only in
    // escaped form.
    QTest::newRow("slash") << "A\\x2fB"
                           << "A/B";
    // Six escaped bytes give two characters of three bytes each. Turning every byte into a
    // character of its own would give six.
    QTest::newRow("utf-8") << "\\xe6\\x98\\xa0\\xe7\\x94\\xbb"
                           << QString::fromUtf8("\xe6\x98\xa0\xe7\x94\xbb");
    // Hexadecimal 21 is 33, the exclamation mark. The escape ends exactly with the text, so a
    // length check that is off by one shows up here.
    QTest::newRow("escape at the end") << "END\\x21"
                                       << "END!";
    QTest::newRow("short escape kept") << "END\\x2"
                                       << "END\\x2";
    QTest::newRow("non-hex kept") << "A\\xzzB"
                                  << "A\\xzzB";
}

void TestUxOpticalDriveTable::decodeLabelLinkName()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(UxOpticalDriveTable::decodeLabelLinkName(name), expected);
}

// Runs with a QCoreApplication and so needs no display.
QTEST_GUILESS_MAIN(TestUxOpticalDriveTable)
#include "tst_uxopticaldrivetable.moc"
