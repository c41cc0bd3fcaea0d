// Locations, display names, the instance's argument list and the names of
// titles and chapters.
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include "fakeengineconfig.h"
#include "vlcinstanceoptions.h"
#include "vlcmedialocation.h"
#include "vlctitlenames.h"

// Checks the engine's text helpers against fixed expected strings and numbers; no player is
// created. Each slot ending in _data fills a table, and Qt Test runs the slot of the same name
// once per row, which fetches the columns by name and compares the helper's result. The class has
// no fields, so the slots share nothing and can run in any order or alone. Only the cover test
// touches the disk, in a temporary folder of its own.
class TestEngineTexts : public QObject
{
    Q_OBJECT

private slots:
    void location_data();
    void location();
    void encode_data();
    void encode();
    void coverFolder_data();
    void coverFolder();
    void coverPicksLargestJpeg();
    void instanceOptions_data();
    void instanceOptions();
    void timeName_data();
    void timeName();
    void afterFirstBlank_data();
    void afterFirstBlank();
    void chapterAt_data();
    void chapterAt();
};

// The five columns are one round trip: pattern and arg go in, mrl is the built text, and name and
// disc are what is read back out of that text.
void TestEngineTexts::location_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("arg");
    QTest::addColumn<QString>("mrl");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("disc");

    QTest::newRow("windows file") << "file:///%1"
                                  << "C:\\a\\b.mkv"
                                  << "file:///C:/a/b.mkv"
                                  << "b.mkv" << false;
    QTest::newRow("file with blank") << "file:///%1"
                                     << "C:\\Movies\\a b.mkv"
                                     << "file:///C:/Movies/a b.mkv"
                                     << "a b.mkv" << false;
    // The pattern already ends in three slashes and the path brings its own, so a Unix path gives
    // four.
    QTest::newRow("unix file") << "file:///%1"
                               << "/home/u/clip.mp4"
                               << "file:////home/u/clip.mp4"
                               << "clip.mp4" << false;
    // Outside Windows paths a backslash is part of a name.
    QTest::newRow("unix file with a backslash") << "file:///%1"
                                                << "/home/u/a\\b.mkv"
                                                << "file:////home/u/a\\b.mkv"
                                                << "a\\b.mkv" << false;
    // The share's two leading backslashes turn into slashes behind the pattern's three, which
    // makes five; they must not be collapsed, as they mark a share.
    QTest::newRow("windows share") << "file:///%1"
                                   << "\\\\srv\\films\\c.mkv"
                                   << "file://///srv/films/c.mkv"
                                   << "c.mkv" << false;
    // Nothing follows the last slash of a drive root, so the name falls back to the part before
    // it, D: without its slash.
    QTest::newRow("bd drive root") << "rvbd:///%1"
                                   << "D:/"
                                   << "rvbd:///D:/"
                                   << "D:" << true;
    QTest::newRow("bd folder") << "rvbd:///%1"
                               << "E:/Movies/Film"
                               << "rvbd:///E:/Movies/Film"
                               << "Film" << true;
    // The closing slash stays in the location but does not count for the name: the last part that
    // holds text, Film, is taken.
    QTest::newRow("bd folder slash") << "rvbd:///%1"
                                     << "E:\\Movies\\Film\\"
                                     << "rvbd:///E:/Movies/Film/"
                                     << "Film" << true;
    QTest::newRow("dvd") << "dvd:///%1"
                         << "F:/"
                         << "dvd:///F:/"
                         << "F:" << true;
    QTest::newRow("dvdsimple") << "dvdsimple:///%1"
                               << "F:/VIDEO"
                               << "dvdsimple:///F:/VIDEO"
                               << "VIDEO" << true;
    QTest::newRow("vcd") << "vcd:///%1"
                         << "G:/"
                         << "vcd:///G:/"
                         << "G:" << true;
    // Same shape as the other drive roots, yet cdda is expected to give no name and not to count
    // as a disc location.
    QTest::newRow("audio cd") << "cdda:///%1"
                              << "H:/"
                              << "cdda:///H:/"
                              << "" << false;
}

void TestEngineTexts::location()
{
    QFETCH(QString, pattern);
    QFETCH(QString, arg);
    QFETCH(QString, mrl);
    QFETCH(QString, name);
    QFETCH(bool, disc);
    const QString built = VlcMediaLocation::build(pattern, arg);
    QCOMPARE(built, mrl);
    // Name and disc flag are read from the built location, not from arg, so these checks also
    // cover how the helpers fit together.
    QCOMPARE(VlcMediaLocation::mediaName(built), name);
    QCOMPARE(VlcMediaLocation::isDiscLocation(built), disc);
}

void TestEngineTexts::encode_data()
{
    QTest::addColumn<QString>("mrl");
    QTest::addColumn<QByteArray>("encoded");

    // Only the blank changes: the scheme, the slashes and the colon of the drive stay readable.
    QTest::newRow("blank") << "file:///C:/Movies/a b.mkv" << QByteArray("file:///C:/Movies/a%20b.mkv");
    QTest::newRow("unreserved kept") << "file:///a-b.c_d~e" << QByteArray("file:///a-b.c_d~e");
    // The umlaut is one character but two bytes in UTF-8, C3 and A4, and each byte gets its own
    // percent code.
    QTest::newRow("umlaut as utf-8") << QString::fromUtf8("file:///Fä.mkv")
                                     << QByteArray("file:///F%C3%A4.mkv");
    // A percent sign in a name is itself encoded, to %25, so the input counts as plain text and
    // encoding it twice would change it. A bare # would start a URL fragment and cut the name
    // short.
    QTest::newRow("percent and hash") << "file:///100%#1.mp4" << QByteArray("file:///100%25%231.mp4");
    // Only a name still holds one: encoded, so libvlc gets the name back.
    QTest::newRow("backslash of a name")
        << "file:////films/a\\b.mkv" << QByteArray("file:////films/a%5Cb.mkv");
}

void TestEngineTexts::encode()
{
    QFETCH(QString, mrl);
    QFETCH(QByteArray, encoded);
    QCOMPARE(VlcMediaLocation::encode(mrl), encoded);
}

void TestEngineTexts::coverFolder_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("folder");
    // With or without a closing slash on the root, exactly one slash stands before BDMV.
    QTest::newRow("drive root") << "D:/"
                                << "D:/BDMV/META/DL/";
    QTest::newRow("folder") << "E:/Movies/Film"
                            << "E:/Movies/Film/BDMV/META/DL/";
}

void TestEngineTexts::coverFolder()
{
    QFETCH(QString, root);
    QFETCH(QString, folder);
    QCOMPARE(VlcMediaLocation::coverFolder(root), folder);
}

void TestEngineTexts::coverPicksLargestJpeg()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString dl = root.path() + QStringLiteral("/BDMV/META/DL/");
    QVERIFY(QDir().mkpath(dl));
    // The folder exists but is empty: the answer is an empty string.
    QCOMPARE(VlcMediaLocation::coverFile(root.path()), QString());

    // Only .png files: no cover.
    QImage big(400, 300, QImage::Format_RGB32);
    // A new QImage has undefined pixels until it is filled.
    big.fill(Qt::blue);
    QVERIFY(big.save(dl + QStringLiteral("large.png")));
    QCOMPARE(VlcMediaLocation::coverFile(root.path()), QString());

    // The files hold only the letter x, so the choice can rest on name and size but not on picture
    // content. Leaving the lambda closes the file, which puts its full size on disk before the
    // search.
    const auto writeSized = [&](const QString& name, int bytes) {
        QFile f(dl + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(bytes, 'x'));
    };
    writeSized(QStringLiteral("small.jpg"), 10 * 1024);
    // The larger file has the upper-case ending, so a search that minds case would pick small.jpg
    // instead; the result must also keep the spelling on disk.
    writeSized(QStringLiteral("BIG.JPG"), 200 * 1024);
    QVERIFY(QDir().mkpath(dl + QStringLiteral("huge.jpg"))); // a folder is no picture
    QCOMPARE(VlcMediaLocation::coverFile(root.path()), dl + QStringLiteral("BIG.JPG"));
}

// The tail holds just the options that depend on settings; the fixed ones in front are listed in
// the test itself.
void TestEngineTexts::instanceOptions_data()
{
    QTest::addColumn<int>("outputLog");
    QTest::addColumn<int>("noHurryUp");
    QTest::addColumn<QString>("vc1");
    QTest::addColumn<QStringList>("tail");

    const QStringList quiet { QStringLiteral("--verbose=-1") };
    QTest::newRow("defaults") << 0 << 0 << QString() << (quiet + QStringList { "--ffmpeg-vc1-hurry-up" });
    // Exactly "1" drops the VC-1 option; the rows with an empty text, "yes" and "2" all keep it.
    QTest::newRow("vc1 off") << 0 << 0 << "1" << quiet;
    QTest::newRow("vc1 non-numeric") << 0 << 0 << "yes" << (quiet + QStringList { "--ffmpeg-vc1-hurry-up" });
    QTest::newRow("vc1 two") << 0 << 0 << "2" << (quiet + QStringList { "--ffmpeg-vc1-hurry-up" });
    // The value 5 counts as set, like the 1 further down; vc1 is "1" here so that the general
    // option stands alone.
    QTest::newRow("no hurry up") << 0 << 5 << "1" << (quiet + QStringList { "--no-ffmpeg-hurry-up" });
    QTest::newRow("logging") << 1 << 0 << "1"
                             << QStringList { "--verbose=2", "--verbose-objects", "+all", "--file-logging",
                                    "--logfile=/home/u/Tesmor_Test/mp_log.txt", "--log-verbose=-1" };
    // A negative log value also turns logging on. With everything set, the order is logging, then
    // the general option, then VC-1.
    QTest::newRow("logging and both")
        << -3 << 1 << ""
        << QStringList { "--verbose=2", "--verbose-objects", "+all", "--file-logging",
               "--logfile=/home/u/Tesmor_Test/mp_log.txt", "--log-verbose=-1", "--no-ffmpeg-hurry-up",
               "--ffmpeg-vc1-hurry-up" };
}

void TestEngineTexts::instanceOptions()
{
    QFETCH(int, outputLog);
    QFETCH(int, noHurryUp);
    QFETCH(QString, vc1);
    QFETCH(QStringList, tail);

    FakeEngineConfig config;
    config.languageCode = QStringLiteral("de");
    config.outputLogValue = outputLog;
    config.noFfmpegHurryUpValue = noHurryUp;
    config.noEnableVc1HurryUpValue = vc1;
    QStringList args;
    for (const QByteArray& arg : VlcInstanceOptions::build(config))
        args << QString::fromLatin1(arg);
    const QStringList head { "--ignore-config", "--language=de", "--no-media-library", "--no-stats",
        "--video-title-timeout=1", "--no-osd", "--no-snapshot-preview" };
    // Whole lists are compared, so an extra option, a missing one or a changed order fails.
    QCOMPARE(args, head + tail);
}

void TestEngineTexts::timeName_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("name");
    // 3600 + 1920 + 5 gives 5525 seconds, or 01:32:05; the extra 999 ms are cut off, not rounded
    // up to 06.
    QTest::newRow("third title") << 3 << qint64((3600 + 32 * 60 + 5) * 1000LL + 999) << "3. 01:32:05";
    // Hours are padded to two digits but may grow beyond them; they do not roll over into days.
    QTest::newRow("hundred hours") << 1 << qint64(100LL * 3600000) << "1. 100:00:00";
    QTest::newRow("fifth chapter") << 5 << qint64((3600 + 5 * 60 + 3) * 1000LL) << "5. 01:05:03";
    QTest::newRow("start") << 1 << qint64(0) << "1. 00:00:00";
}

void TestEngineTexts::timeName()
{
    QFETCH(int, number);
    QFETCH(qint64, ms);
    QFETCH(QString, name);
    QCOMPARE(VlcTitleNames::timeName(number, ms), name);
}

void TestEngineTexts::afterFirstBlank_data()
{
    QTest::addColumn<QString>("desc");
    QTest::addColumn<QString>("name");
    QTest::newRow("word and number") << "Title 7"
                                     << "7";
    // The cut is at the first blank only, so later blanks stay in the name.
    QTest::newRow("two blanks") << "Title 7 b"
                                << "7 b";
    QTest::newRow("no blank") << "Menu"
                              << "Menu";
}

void TestEngineTexts::afterFirstBlank()
{
    QFETCH(QString, desc);
    QFETCH(QString, name);
    QCOMPARE(VlcTitleNames::afterFirstBlank(desc), name);
}

// The result is a zero-based index: the last chapter whose start is not after t.
void TestEngineTexts::chapterAt_data()
{
    QTest::addColumn<QList<qint64>>("starts");
    QTest::addColumn<qint64>("t");
    QTest::addColumn<int>("chapter");
    const QList<qint64> three { 0, 10000, 20000 };
    QTest::newRow("time 0") << three << qint64(0) << 0;
    // Time 0 gives chapter 0 even with an empty list, while any later time in the next row gives
    // -1.
    QTest::newRow("time 0 without chapters") << QList<qint64>() << qint64(0) << 0;
    QTest::newRow("no chapters") << QList<qint64>() << qint64(500) << -1;
    QTest::newRow("inside first") << three << qint64(9999) << 0;
    // A start belongs to its own chapter: 9999 is still in chapter 0, 10000 is already in chapter
    // 1.
    QTest::newRow("on a start") << three << qint64(10000) << 1;
    QTest::newRow("after the last") << three << qint64(99999) << 2;
    // With chapters present, a time before the first start gives 0, not -1.
    QTest::newRow("before the first start") << QList<qint64> { 5000, 9000 } << qint64(100) << 0;
    // Starts of -1 lie before any real time, so both match at 100 and the last one, index 1, wins.
    QTest::newRow("unknown starts") << QList<qint64> { -1, -1 } << qint64(100) << 1;
}

void TestEngineTexts::chapterAt()
{
    QFETCH(QList<qint64>, starts);
    QFETCH(qint64, t);
    QFETCH(int, chapter);
    QCOMPARE(VlcTitleNames::chapterAt(starts, t), chapter);
}

// No GUI application is needed, as QImage works without one, so this test runs without a display.
QTEST_GUILESS_MAIN(TestEngineTexts)
#include "tst_enginetexts.moc"
