// Snapshot files: the name from one clock reading, the stored format held
// to the three writers, a second picture of the same millisecond kept
// beside the first, and folders that take no file.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include "snapshotfile.h"
#include "vtfilefaults.h"

namespace {

// A picture whose halves differ, so a rewritten file shows.
QImage testPicture(const QSize& size, const QColor& left)
{
    // The left half takes the given colour and the right half stays white, so in a picture 32 wide
    // the pixels with x from 0 to 15 tell which picture was saved.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(0, 0, size.width() / 2, size.height(), left);
    return image;
}

// Month, day, minute and hour differ, and most fields have one digit, so swapped fields or lost
// leading zeros show: 42 milliseconds must come out as 042.
const QDateTime kWhen(QDate(2024, 3, 7), QTime(13, 5, 9, 42));

} // namespace

// The save tests pass the time themselves and use a temporary folder each, so their names are
// known beforehand and no row meets files of another. Only settableClock() touches the shared
// clock.
class TestSnapshotFile : public QObject
{
    Q_OBJECT

private slots:
    void imageFormat_data();
    void imageFormat();
    void fileStem_data();
    void fileStem();
    void writesTheFormat_data();
    void writesTheFormat();
    void sameMillisecond();
    void folderThatTakesNoFile_data();
    void folderThatTakesNoFile();
    void fullDiskLeavesNoCutFile_data();
    void fullDiskLeavesNoCutFile();
    void settableClock();
};

void TestSnapshotFile::imageFormat_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");

    QTest::newRow("JPEG") << "JPEG"
                          << "JPEG";
    QTest::newRow("PNG") << "PNG"
                         << "PNG";
    QTest::newRow("BMP") << "BMP"
                         << "BMP";
    // Case doesn't matter for the match, but the stored spelling is returned as it is and not
    // turned into capitals.
    QTest::newRow("lower case kept") << "png"
                                     << "png";
    QTest::newRow("mixed case kept") << "Bmp"
                                     << "Bmp";
    // Whatever isn't one of the three names becomes JPEG, also the common short form jpg and an
    // empty value.
    QTest::newRow("other writer") << "GIF"
                                  << "JPEG";
    QTest::newRow("short name") << "jpg"
                                << "JPEG";
    QTest::newRow("empty") << ""
                           << "JPEG";
    // The value isn't trimmed before it is compared, so one blank at the end is enough to fall
    // back to JPEG.
    QTest::newRow("trailing blank") << "PNG "
                                    << "JPEG";
    // The format ends up as the file's suffix, so a value must match as a whole. A match on the
    // beginning alone would let the slashes into the path.
    QTest::newRow("path") << "PNG/../../x"
                          << "JPEG";
}

void TestSnapshotFile::imageFormat()
{
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    QCOMPARE(SnapshotFile::imageFormat(stored), expected);
}

void TestSnapshotFile::fileStem_data()
{
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<QString>("expected");

    QTest::newRow("afternoon, 24-hour clock") << kWhen << "20240307130509042";
    QTest::newRow("last millisecond of the year")
        << QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59, 999)) << "20241231235959999";
    QTest::newRow("midnight") << QDateTime(QDate(2025, 1, 1), QTime(0, 0, 0, 0)) << "20250101000000000";
}

void TestSnapshotFile::fileStem()
{
    QFETCH(QDateTime, when);
    QFETCH(QString, expected);
    const QString stem = SnapshotFile::fileStem(when);
    QCOMPARE(stem, expected);
    // Four digits for the year, two each for month, day, hour, minute and second, and three for
    // the milliseconds make 17. With a fixed length, names sorted as text are also in order of
    // time.
    QCOMPARE(stem.size(), 17);
}

void TestSnapshotFile::writesTheFormat_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QByteArray>("readerFormat");

    QTest::newRow("PNG") << "PNG"
                         << ".PNG" << QByteArray("png");
    QTest::newRow("BMP") << "BMP"
                         << ".BMP" << QByteArray("bmp");
    QTest::newRow("JPEG") << "JPEG"
                          << ".JPEG" << QByteArray("jpeg");
    QTest::newRow("png in lower case") << "png"
                                       << ".png" << QByteArray("png");
    QTest::newRow("unknown stored format") << "TIFF"
                                           << ".JPEG" << QByteArray("jpeg");
}

void TestSnapshotFile::writesTheFormat()
{
    QFETCH(QString, stored);
    QFETCH(QString, suffix);
    QFETCH(QByteArray, readerFormat);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());

    const QImage picture = testPicture(QSize(64, 36), Qt::red);
    // The suffix is the accepted format in its stored spelling, so "png" gives .png and "PNG"
    // gives .PNG, while "TIFF" is saved as .JPEG.
    const QString path = SnapshotFile::save(picture, folder.path(), stored, kWhen);
    QCOMPARE(path, folder.path() + QStringLiteral("/20240307130509042") + suffix);

    // The content is what the name says, whatever the suffix.
    QImageReader reader(path);
    // Without this the reader could go by the suffix, and a JPEG saved under a .PNG name might
    // pass unnoticed.
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), readerFormat);
    const QImage back = reader.read();
    // Only the size is compared, because JPEG changes pixel values and this check runs for all
    // formats.
    QCOMPARE(back.size(), picture.size());
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList { QFileInfo(path).fileName() });
}

void TestSnapshotFile::sameMillisecond()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The three saves differ only in colour. The order matters: the first gets the plain name, and
    // each later one the next free number.
    const QString first
        = SnapshotFile::save(testPicture(QSize(32, 32), Qt::red), folder.path(), "PNG", kWhen);
    const QString second
        = SnapshotFile::save(testPicture(QSize(32, 32), Qt::blue), folder.path(), "PNG", kWhen);
    const QString third
        = SnapshotFile::save(testPicture(QSize(32, 32), Qt::green), folder.path(), "PNG", kWhen);
    QCOMPARE(first, folder.path() + QStringLiteral("/20240307130509042.PNG"));
    QCOMPARE(second, folder.path() + QStringLiteral("/20240307130509042_1.PNG"));
    QCOMPARE(third, folder.path() + QStringLiteral("/20240307130509042_2.PNG"));
    // The first picture is still the first one.
    QCOMPARE(QImage(first).pixelColor(4, 4), QColor(Qt::red));
    // Pixel (4, 4) lies in the coloured left half, which is 16 pixels wide here.
    QCOMPARE(QImage(second).pixelColor(4, 4), QColor(Qt::blue));

    // A name taken by a link that leads nowhere is skipped, not followed.
    const QDateTime later = kWhen.addMSecs(1);
    // A link to a missing target doesn't count as existing for QFile::exists(), so that question
    // alone would call the name free. The time is one millisecond later, which gives a stem ending
    // in 043 that no earlier save has used.
    QVERIFY(QFile::link(folder.path() + QStringLiteral("/nowhere/x.png"),
        folder.path() + QStringLiteral("/20240307130509043.PNG")));
    QCOMPARE(SnapshotFile::save(testPicture(QSize(8, 8), Qt::red), folder.path(), "PNG", later),
        folder.path() + QStringLiteral("/20240307130509043_1.PNG"));
    QVERIFY(!QFileInfo::exists(folder.path() + QStringLiteral("/nowhere")));
}

void TestSnapshotFile::folderThatTakesNoFile_data()
{
    QTest::addColumn<QString>("relative");
    // Root writes into read-only folders, so the cases are folders that
    // cannot exist.
    QTest::newRow("missing folder") << "missing/deeper";
    QTest::newRow("a file, not a folder") << "plain.txt";
    QTest::newRow("below a file") << "plain.txt/inner";
}

void TestSnapshotFile::folderThatTakesNoFile()
{
    QFETCH(QString, relative);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // The file is there in every row. Two of the rows use it as if it were a folder, and all of
    // them check afterwards that its content is untouched.
    QFile plain(root.path() + QStringLiteral("/plain.txt"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.write("keep");
    plain.close();

    const QString folder = root.path() + QLatin1Char('/') + relative;
    // An empty path is how save() reports failure, so a caller can tell it from a saved file.
    QCOMPARE(SnapshotFile::save(testPicture(QSize(8, 8), Qt::red), folder, "PNG", kWhen), QString());
    // Folders are listed as well, so this also shows that save() didn't create the missing folder
    // on its way.
    QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
        QStringList { QStringLiteral("plain.txt") });
    QVERIFY(plain.open(QIODevice::ReadOnly));
    QCOMPARE(plain.readAll(), QByteArray("keep"));

    // Nothing to write is no file either.
    QCOMPARE(SnapshotFile::save(QImage(), root.path(), "PNG", kWhen), QString());
    // The root folder does take files, so here the empty result comes from the null picture alone.
    QCOMPARE(QDir(root.path()).entryList(QDir::Files), QStringList { QStringLiteral("plain.txt") });
}

void TestSnapshotFile::fullDiskLeavesNoCutFile_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("BMP") << "BMP";
    QTest::newRow("JPEG") << "JPEG";
    QTest::newRow("PNG") << "PNG";
}

void TestSnapshotFile::fullDiskLeavesNoCutFile()
{
    QFETCH(QString, format);
    // The small file system below is mounted for the test alone. Where the system doesn't allow
    // that, the row is skipped, not failed.
    if (!VtFileFaults::enterPrivateMounts())
        QSKIP("no mount namespace of the test's own here");
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // The mount covers this subfolder only and leaves the temporary folder around it as it was.
    const QString folder = root.path() + QStringLiteral("/snaps");
    QVERIFY(QDir().mkpath(folder));
    // Room for the beginning of a picture, not for all of it.
    QVERIFY(VtFileFaults::mountTmpfs(folder, 64 * 1024));
    // Noise, which no format packs into the room.
    QImage picture(1024, 768, QImage::Format_RGB32);
    // A fixed seed gives the same noise in every run. The picture has 786432 pixels, at three
    // bytes each 2359296 bytes, against 65536 bytes of room.
    QRandomGenerator noise(26);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, noise.generate() | 0xff000000u);
    }
    QCOMPARE(SnapshotFile::save(picture, folder, format, kWhen), QString());
    // A file cut short would be listed here, so save() has to remove what it had begun to write.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    // With room again, the same picture is saved whole.
    VtFileFaults::unmount(folder);
    // Unmounting brings back the ordinary folder underneath. Picture, format and time are the same
    // as before, so the earlier failure was down to the room.
    const QString saved = SnapshotFile::save(picture, folder, format, kWhen);
    QVERIFY(!saved.isEmpty());
    QCOMPARE(QImage(saved).size(), picture.size());
}

void TestSnapshotFile::settableClock()
{
    // The clock is shared by the whole process, so it has to be put back. An empty function
    // returns now() to the system time, which is checked by readings taken before and after; equal
    // values pass, since all three can fall in one millisecond.
    SnapshotFile::setClockForTesting([] { return kWhen; });
    QCOMPARE(SnapshotFile::now(), kWhen);
    SnapshotFile::setClockForTesting({});
    const QDateTime before = QDateTime::currentDateTime();
    const QDateTime now = SnapshotFile::now();
    QVERIFY(now >= before);
    QVERIFY(now <= QDateTime::currentDateTime());
}

QTEST_GUILESS_MAIN(TestSnapshotFile)
#include "tst_snapshotfile.moc"
