// The recent-file list's rules: reading and writing the stored positions,
// moving an entry to the front, merging a run's entries with a store the run
// never read, and the submenu's entry texts.
#include <QFont>
#include <QFontMetrics>
#include <QTest>

#include <memory>

#include "recentfiles.h"
#include "uxsettings.h"
#include "vtsandbox.h"

// Qt Test calls init() and cleanup() around each row of a data table, not once per function, so
// every row starts on its own sandbox with reset settings and rows may run in any order or alone.
class TestRecentFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void readsExactlyTheCount_data();
    void readsExactlyTheCount();
    void writeLeavesHigherPositionsAndTheCount();
    void moveToFront_data();
    void moveToFront();
    void mergedWithStored_data();
    void mergedWithStored();
    void labelCutsTheStartAndShowsAmpersands_data();
    void labelCutsTheStartAndShowsAmpersands();

private:
    // Owned for the length of one row. A pointer lets cleanup() destroy the sandbox before the
    // next init() builds another.
    std::unique_ptr<VtSandbox> m_sandbox;
};

void TestRecentFiles::init()
{
    m_sandbox = std::make_unique<VtSandbox>();
    // A failed QVERIFY2 returns from init(), so the settings are reset only once the sandbox is
    // known to be valid.
    QVERIFY2(m_sandbox->isValid(), qPrintable(m_sandbox->errorString()));
    VtSandbox::resetSettings();
}

void TestRecentFiles::cleanup() { m_sandbox.reset(); }

void TestRecentFiles::readsExactlyTheCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("expected");
    // The empty string at position 1 is an entry like the others: it keeps its place and counts
    // towards the three.
    QTest::newRow("three, an empty one included") << 3 << QStringList { "/m/a.mkv", "", "/m/c.mkv" };
    QTest::newRow("zero") << 0 << QStringList {};
    // A negative count acts like zero and gives an empty list.
    QTest::newRow("negative") << -2 << QStringList {};
    // Five positions are stored and six are asked for. Position 5 was never written and reads as
    // an empty string, so the result still has exactly six entries.
    QTest::newRow("past the stored ones")
        << 6 << QStringList { "/m/a.mkv", "", "/m/c.mkv", "/m/d.mkv", "/m/e.mkv", "" };
}

void TestRecentFiles::readsExactlyTheCount()
{
    QFETCH(int, count);
    QFETCH(QStringList, expected);
    UxSettings* settings = UxSettings::instance();
    const QStringList stored = { "/m/a.mkv", "", "/m/c.mkv", "/m/d.mkv", "/m/e.mkv" };
    // Fills the store through the settings and not through RecentFiles::write(), so a mistake in
    // write() can't hide one in readStored().
    for (int i = 0; i < stored.size(); ++i)
        settings->setApplicationParam(RecentFiles::entryKey(i), stored.at(i));
    QCOMPARE(RecentFiles::readStored(count), expected);
}

void TestRecentFiles::writeLeavesHigherPositionsAndTheCount()
{
    UxSettings* settings = UxSettings::instance();
    // Nothing has stored a count yet, so this is the default. It has to be checked before the next
    // line sets one.
    QCOMPARE(RecentFiles::storedCount(), 10);
    settings->setApplicationParam(QStringLiteral("RecentFile/Count"), 3);
    // Fills more positions than the count of 3, so that a write beyond the count would show in
    // positions 3 to 9.
    for (int i = 0; i < 10; ++i)
        settings->setApplicationParam(RecentFiles::entryKey(i), QStringLiteral("/old/%1").arg(i));

    // Five entries meet a limit of 3: positions 0 to 2 are written, "/new/d" and "/new/e" are
    // dropped. The empty entry is written too and replaces "/old/1".
    RecentFiles::write({ "/new/a", "", "/new/c", "/new/d", "/new/e" }, RecentFiles::storedCount());

    // Reads all ten positions, because the stored count of 3 would hide the ones that must stay
    // untouched.
    QCOMPARE(RecentFiles::readStored(10),
        QStringList({ "/new/a", "", "/new/c", "/old/3", "/old/4", "/old/5", "/old/6", "/old/7", "/old/8",
            "/old/9" }));
    QCOMPARE(settings->applicationParam(QStringLiteral("RecentFile/Count")).toInt(), 3);

    // A list shorter than the count writes only its own positions.
    RecentFiles::write({ "/newer/a" }, 10);
    // One entry under a limit of 10 changes position 0 only. Positions 1 and 2 keep the values of
    // the write before and are not cleared.
    QCOMPARE(RecentFiles::readStored(3), QStringList({ "/newer/a", "", "/new/c" }));
}

void TestRecentFiles::moveToFront_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("expected");
    // Empty entries are neither removed nor reused, so three become four. moveToFront() doesn't
    // hold the list to a length; the count passed to write() does that.
    QTest::newRow("into an empty store")
        << QStringList { "", "", "" } << "/m/a.mkv" << QStringList { "/m/a.mkv", "", "", "" };
    QTest::newRow("already first") << QStringList { "/m/a.mkv", "/m/b.mkv" } << "/m/a.mkv"
                                   << QStringList { "/m/a.mkv", "/m/b.mkv" };
    QTest::newRow("from the middle") << QStringList { "/m/a.mkv", "/m/b.mkv", "/m/c.mkv" } << "/m/b.mkv"
                                     << QStringList { "/m/b.mkv", "/m/a.mkv", "/m/c.mkv" };
    // Both copies of "/m/b.mkv" are taken out before one goes in front, so three entries become
    // two.
    QTest::newRow("every copy goes") << QStringList { "/m/b.mkv", "/m/a.mkv", "/m/b.mkv" } << "/m/b.mkv"
                                     << QStringList { "/m/b.mkv", "/m/a.mkv" };
    // The trailing slash of a disc root is part of the entry and is kept.
    QTest::newRow("a disc root") << QStringList { "/m/a.mkv" } << "/discs/Film/"
                                 << QStringList { "/discs/Film/", "/m/a.mkv" };
}

void TestRecentFiles::moveToFront()
{
    QFETCH(QStringList, list);
    QFETCH(QString, path);
    QFETCH(QStringList, expected);
    // QFETCH makes a local copy of the row's list, so changing it in place leaves the table alone.
    RecentFiles::moveToFront(list, path);
    QCOMPARE(list, expected);
}

void TestRecentFiles::mergedWithStored_data()
{
    QTest::addColumn<QStringList>("run");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("expected");
    // One run entry and two stored files fill the store's three positions; the empty position is
    // used up and not carried along.
    QTest::newRow("a new disc in front of the stored files")
        << QStringList { "/d/Film/" } << QStringList { "/m/a", "/m/b", "" }
        << QStringList { "/d/Film/", "/m/a", "/m/b" };
    QTest::newRow("a stored entry moved forward leaves no copy")
        << QStringList { "/m/b" } << QStringList { "/m/a", "/m/b", "/m/c" }
        << QStringList { "/m/b", "/m/a", "/m/c" };
    // The gap in the middle is closed and the result is filled with an empty entry up to the
    // store's length of 3. A later write of all three thus also replaces the old last position.
    QTest::newRow("nothing opened keeps the store, gaps closed")
        << QStringList {} << QStringList { "/m/a", "", "/m/b" } << QStringList { "/m/a", "/m/b", "" };
    // The run's own order is kept, and the one position left over is padded.
    QTest::newRow("an empty store") << QStringList { "/d/B/", "/d/A/" } << QStringList { "", "", "" }
                                    << QStringList { "/d/B/", "/d/A/", "" };
    // The store's length is a minimum and not a limit: two run entries and one stored entry give
    // three.
    QTest::newRow("more than the store holds") << QStringList { "/d/C/", "/d/B/" } << QStringList { "/m/a" }
                                               << QStringList { "/d/C/", "/d/B/", "/m/a" };
}

void TestRecentFiles::mergedWithStored()
{
    QFETCH(QStringList, run);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, expected);
    QCOMPARE(RecentFiles::mergedWithStored(run, stored), expected);
}

void TestRecentFiles::labelCutsTheStartAndShowsAmpersands_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("cut");
    QTest::addColumn<QString>("ending");
    QTest::newRow("short path") << "/m/a.mkv" << false << "/m/a.mkv";
    // This path has 96 characters, 7 + 80 + 9, enough to be too wide for the label. The file name
    // at the end must survive the cut.
    QTest::newRow("long path") << QStringLiteral("/media/") + QString(80, QLatin1Char('x')) + "/film.mkv"
                               << true << "/film.mkv";
    // In a menu text a single ampersand marks the shortcut letter and isn't drawn; two of them
    // show as one.
    QTest::newRow("ampersand") << "/m/Tom & Jerry.mkv" << false << "/m/Tom && Jerry.mkv";
    QTest::newRow("long path with ampersand")
        << QStringLiteral("/media/") + QString(80, QLatin1Char('y')) + "/R&B.mp3" << true << "/R&&B.mp3";
}

void TestRecentFiles::labelCutsTheStartAndShowsAmpersands()
{
    QFETCH(QString, path);
    QFETCH(bool, cut);
    QFETCH(QString, ending);
    const int width = RecentFiles::labelWidth();
    // The conversion to int drops the fraction: a zoom of 1.25 would give 312, not 312.5.
    QCOMPARE(width, int(UxResourceMgr::getZoomDPI() * 250));
    const QString label = RecentFiles::label(path, width);
    QVERIFY2(label.endsWith(ending), qPrintable(label));
    // U+2026 is the ellipsis put in place of the cut start. Comparing with the flag also fails a
    // short path that was cut without need.
    QCOMPARE(label.startsWith(QChar(0x2026)), cut);
    // A doubled ampersand is drawn as one, so the pairs are undone before measuring. Otherwise the
    // width would include characters the menu never shows.
    QString shown = label;
    shown.replace(QLatin1String("&&"), QLatin1String("&"));
    QVERIFY(QFontMetrics(QFont()).horizontalAdvance(shown) <= width);
}

// Measuring text with QFontMetrics needs a GUI application object, which the guiless variant
// doesn't create.
QTEST_MAIN(TestRecentFiles)
#include "tst_recentfiles.moc"
