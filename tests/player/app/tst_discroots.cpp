// The disc root finders and what opening a path means, on real folders: a
// Blu-ray folder found from inside it or named by its path, DVD and audio-CD
// roots, folders that only look like a root by name.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "discroots.h"

// The classify rows carry the enum in a column. QTest::addColumn and QFETCH hand values over
// through the metatype system, so the type has to be declared here before it can be a column type.
Q_DECLARE_METATYPE(DiscRoots::Kind)

class TestDiscRoots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void roots_data();
    void roots();
    void classify_data();
    void classify();

private:
    // The tree's path for a relative one; "@" stands for the tree.
    QString at(const QString& strRelative) const
    {
        // Works on a copy, since replace() edits the string in place. A string without "@" comes
        // back as it is: "F:/BDMV" stays a path outside the tree, and an empty expectation stays
        // empty, which is how the rows say "no root".
        QString strPath = strRelative;
        return strPath.replace(QLatin1Char('@'), m_dir.path());
    }
    // mkpath makes the missing parents as well and also succeeds on a folder that exists, so
    // "@/Both/BDMV" and "@/Both/VIDEO_TS" can be asked for one after the other.
    void makeDir(const QString& strRelative) { QVERIFY(QDir().mkpath(at(strRelative))); }
    // The folder has to exist already, because opening a file for writing creates no folders. That
    // is why a makeDir comes before each makeFile.
    void makeFile(const QString& strRelative)
    {
        QFile file(at(strRelative));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("x") == 1);
    }

    // Filled once in initTestCase and only read by the rows after that. The folder and its content
    // are removed when the test object is destroyed.
    QTemporaryDir m_dir;
};

// Builds the one tree both data tables refer to. A folder added or renamed here can change what
// the upward search finds, so compare the rows of roots_data and classify_data with any change.
void TestDiscRoots::initTestCase()
{
    QVERIFY(m_dir.isValid());
    makeDir(QStringLiteral("@/Film/BDMV/STREAM"));
    // Needed by the classify row that opens a file lying inside a disc folder.
    makeFile(QStringLiteral("@/Film/BDMV/STREAM/00000.m2ts"));
    makeDir(QStringLiteral("@/Dvd/VIDEO_TS"));
    makeDir(QStringLiteral("@/Both/BDMV"));
    makeDir(QStringLiteral("@/Both/VIDEO_TS"));
    makeDir(QStringLiteral("@/Cd"));
    makeFile(QStringLiteral("@/Cd/Track01.cda"));
    makeFile(QStringLiteral("@/Cd/Track02.cda"));
    makeDir(QStringLiteral("@/LowerCd"));
    // Differs from the track in "Cd" only by the case of its first letter, and roots_data expects
    // no CD root for it.
    makeFile(QStringLiteral("@/LowerCd/track01.cda"));
    // Contains the marker's letters in the middle of a longer name, with a subfolder so that the
    // longer name is also met on the way up.
    makeDir(QStringLiteral("@/MyBDMVs/x"));
    makeDir(QStringLiteral("@/lower/bdmv"));
#ifndef Q_OS_WIN
    // Left out on Windows, where a backslash separates folders and this would make "Back" with
    // "slash" inside it.
    makeDir(QStringLiteral("@/Back\\slash/BDMV"));
#endif
    makeDir(QStringLiteral("@/Plain/sub"));
    makeFile(QStringLiteral("@/Plain/movie.mkv"));
    // A file named like the marker is an entry of that name too.
    makeDir(QStringLiteral("@/FileMarker"));
    makeFile(QStringLiteral("@/FileMarker/BDMV"));
}

// Each row gives one path and what each of the three finders must return for it. A root that is
// found is written with forward slashes and a trailing one; an empty string means that finder
// finds nothing.
void TestDiscRoots::roots_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("bd");
    QTest::addColumn<QString>("dvd");
    QTest::addColumn<QString>("cd");

    // Named by the path: the root is what comes before the marker, whether
    // or not the disk holds it.
#ifdef Q_OS_WIN
    QTest::newRow("inside BDMV/STREAM, Windows separators") << "D:\\Movies\\Film\\BDMV\\STREAM"
                                                            << "D:/Movies/Film/"
                                                            << ""
                                                            << "";
#endif
    // The separator after the marker must neither hide it nor end up in the result:
    // "D:/Movies/Film/BDMV/" is cut to "D:/Movies/Film/".
    QTest::newRow("BDMV last, trailing separator") << "D:/Movies/Film/BDMV/"
                                                   << "D:/Movies/Film/"
                                                   << ""
                                                   << "";
    QTest::newRow("VIDEO_TS by name") << "/media/dvd/VIDEO_TS"
                                      << ""
                                      << "/media/dvd/"
                                      << "";
    // The slash stays on the drive: on Windows "F:" alone means the current folder of that drive,
    // not its root.
    QTest::newRow("a drive root's BDMV") << "F:/BDMV"
                                         << "F:/"
                                         << ""
                                         << "";
    // The marker counts only as a whole part of the path.
    QTest::newRow("marker inside a longer name") << "@/MyBDMVs/x"
                                                 << ""
                                                 << ""
                                                 << "";
    // The lower-case folder really exists in the tree, so neither the name in the path nor the
    // search on the disk may accept it. On a file system that ignores case, merely asking whether
    // "BDMV" exists would say yes.
    QTest::newRow("marker in another case") << "@/lower/bdmv/x"
                                            << ""
                                            << ""
                                            << "";

    // Found on the disk: the folder itself, then each folder above it.
    QTest::newRow("the disc folder") << "@/Film"
                                     << "@/Film/"
                                     << ""
                                     << "";
#ifdef Q_OS_WIN
    // Given with backslashes, returned with forward ones, so callers see a single form of the
    // root.
    QTest::newRow("from inside, Windows separators") << "@\\Film\\BDMV\\STREAM"
                                                     << "@/Film/"
                                                     << ""
                                                     << "";
#else
    // A backslash is a character of a name here, not a separator.
    QTest::newRow("a backslash in a folder name") << "@/Back\\slash/BDMV/x"
                                                  << "@/Back\\slash/"
                                                  << ""
                                                  << "";
    // Here the whole of "Film\BDMV\STREAM" is one name directly under the tree. No such entry
    // exists, and the tree itself holds no marker.
    QTest::newRow("a backslash is no separator") << "@/Film\\BDMV\\STREAM"
                                                 << ""
                                                 << ""
                                                 << "";
#endif
    QTest::newRow("a DVD folder") << "@/Dvd"
                                  << ""
                                  << "@/Dvd/"
                                  << "";
    // The finders do not exclude each other: each one looks only for its own marker. Choosing
    // between the two is left to classify, which has a row for the same folder.
    QTest::newRow("both kinds") << "@/Both"
                                << "@/Both/"
                                << "@/Both/"
                                << "";
    QTest::newRow("an audio CD") << "@/Cd"
                                 << ""
                                 << ""
                                 << "@/Cd/";
    QTest::newRow("audio-CD tracks in another case") << "@/LowerCd"
                                                     << ""
                                                     << ""
                                                     << "";
    QTest::newRow("a file named BDMV") << "@/FileMarker"
                                       << "@/FileMarker/"
                                       << ""
                                       << "";
    // Neither "sub" nor "Plain" holds a marker. The search goes on above them, so the folders that
    // contain the temporary tree must not hold one either.
    QTest::newRow("no root") << "@/Plain/sub"
                             << ""
                             << ""
                             << "";
    QTest::newRow("nothing there") << "@/Nowhere/at/all"
                                   << ""
                                   << ""
                                   << "";
    // An empty path gives empty roots and is not taken for the current folder.
    QTest::newRow("empty") << ""
                           << ""
                           << ""
                           << "";
}

// Runs the path through all three finders, so a row also shows that the finders of the other kinds
// stay silent. The expectations go through at() too, because the tree's location is known only at
// run time.
void TestDiscRoots::roots()
{
    QFETCH(QString, path);
    QFETCH(QString, bd);
    QFETCH(QString, dvd);
    QFETCH(QString, cd);
    QCOMPARE(DiscRoots::getBDRoot(at(path)), at(bd));
    QCOMPARE(DiscRoots::getDVDRoot(at(path)), at(dvd));
    QCOMPARE(DiscRoots::getCDRoot(at(path)), at(cd));
}

void TestDiscRoots::classify_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<DiscRoots::Kind>("kind");
    QTest::addColumn<QString>("root");

    QTest::newRow("a file") << "@/Plain/movie.mkv" << DiscRoots::Kind::File << "";
    // A file stays a file even though its path contains "BDMV": getting the disc instead would
    // make single streams impossible to open.
    QTest::newRow("a file inside a disc") << "@/Film/BDMV/STREAM/00000.m2ts" << DiscRoots::Kind::File << "";
    QTest::newRow("Blu-ray from inside BDMV/STREAM")
        << "@/Film/BDMV/STREAM" << DiscRoots::Kind::BluRay << "@/Film/";
    QTest::newRow("a dropped disc folder") << "@/Film/" << DiscRoots::Kind::BluRay << "@/Film/";
    QTest::newRow("DVD refused") << "@/Dvd/VIDEO_TS" << DiscRoots::Kind::Dvd << "@/Dvd/";
    // getBDRoot finds a root for this folder as well, but classify settles on the DVD.
    QTest::newRow("both kinds are a DVD") << "@/Both" << DiscRoots::Kind::Dvd << "@/Both/";
    QTest::newRow("audio CD refused") << "@/Cd" << DiscRoots::Kind::AudioCd << "@/Cd/";
    QTest::newRow("a folder without root") << "@/Plain/sub" << DiscRoots::Kind::NoRoot << "";
    QTest::newRow("a name that only looks like one") << "@/MyBDMVs/x" << DiscRoots::Kind::NoRoot << "";
    QTest::newRow("a missing path") << "@/Nowhere" << DiscRoots::Kind::Missing << "";
    // By name alone this path has a Blu-ray root, "@/Nowhere/". For classify the missing path
    // decides first, so the kind is Missing and the root stays empty.
    QTest::newRow("a missing path named like a disc")
        << "@/Nowhere/BDMV/STREAM" << DiscRoots::Kind::Missing << "";
}

// Compares the kind and the root together, so a right kind with a root left over from a refused
// case fails too.
void TestDiscRoots::classify()
{
    QFETCH(QString, path);
    QFETCH(DiscRoots::Kind, kind);
    QFETCH(QString, root);
    const DiscRoots::Target target = DiscRoots::classify(at(path));
    QCOMPARE(target.kind, kind);
    QCOMPARE(target.strRoot, at(root));
}

// The finders need only files and strings, so the test runs without a GUI application and without
// a display.
QTEST_GUILESS_MAIN(TestDiscRoots)
#include "tst_discroots.moc"
