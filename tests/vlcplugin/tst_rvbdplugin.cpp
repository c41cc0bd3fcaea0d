// Bare libvlc against the installation folder's plug-in: the instance accepts
// the player's option list only with the plug-in, and "rvbd:///" plays a
// Blu-ray folder with its titles, chapters and audio tracks.
#include <atomic>
#include <memory>
#include <vector>

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include <vlc/vlc.h>

#include "vtfixtures.h"

namespace {

struct InstanceRelease
{
    // unique_ptr skips its deleter for a null pointer, so this runs only for an instance that
    // libvlc_new really returned.
    void operator()(libvlc_instance_t* p) const { libvlc_release(p); }
};
struct PlayerRelease
{
    void operator()(libvlc_media_player_t* p) const
    {
        // Stops playback before the reference is dropped, so the input and its threads have ended
        // by the time the player is released. In the tests the Instance is declared before the
        // Player, so scope exit destroys the player first and the instance after it.
        libvlc_media_player_stop(p);
        libvlc_media_player_release(p);
    }
};
using Instance = std::unique_ptr<libvlc_instance_t, InstanceRelease>;
using Player = std::unique_ptr<libvlc_media_player_t, PlayerRelease>;

// Takes the installation folder from VT_APP_DIR. When the variable is unset the result is just
// "/plugins", which the file check in initTestCase() reports with the path.
QString pluginDir() { return QString::fromLocal8Bit(qgetenv("VT_APP_DIR")) + QStringLiteral("/plugins"); }

// Starts libvlc with the given options. The result is null when libvlc rejects the list, for
// instance because of an unknown option, and the option tests rely on exactly that.
Instance newInstance(const QStringList& options)
{
    // Owns the characters that argv points at. It is filled completely before the pointers are
    // taken and lives until libvlc_new has returned.
    std::vector<QByteArray> bytes;
    bytes.reserve(options.size());
    for (const QString& o : options)
        bytes.push_back(o.toLatin1());
    std::vector<const char*> argv;
    argv.reserve(bytes.size());
    for (const QByteArray& b : bytes)
        argv.push_back(b.constData());
    return Instance(libvlc_new(int(argv.size()), argv.data()));
}

// The options the player starts its instance with (logging off).
QStringList playerOptions(const QString& language)
{
    return { QStringLiteral("--ignore-config"), QStringLiteral("--language=") + language,
        QStringLiteral("--no-media-library"), QStringLiteral("--no-stats"),
        QStringLiteral("--video-title-timeout=1"), QStringLiteral("--no-osd"),
        QStringLiteral("--no-snapshot-preview"), QStringLiteral("--verbose=-1"),
        QStringLiteral("--ffmpeg-vc1-hurry-up") };
}

// Options for the playback tests: the dummy video and audio outputs let streams decode without
// opening a window or a sound device.
QStringList headless()
{
    return { QStringLiteral("--ignore-config"), QStringLiteral("--vout=dummy"),
        QStringLiteral("--aout=dummy"), QStringLiteral("--no-video-title-show"),
        QStringLiteral("--verbose=-1") };
}

// Creates a player for a location and starts it at once. The return value says nothing about
// playback itself, which starts asynchronously, so callers check for null and then poll the state.
Player play(libvlc_instance_t* vlc, const QString& location)
{
    libvlc_media_t* media = libvlc_media_new_location(vlc, location.toUtf8().constData());
    if (!media)
        return Player();
    Player player(libvlc_media_player_new_from_media(media));
    // The player holds its own reference to the media, so the local one can go, even when creating
    // the player failed.
    libvlc_media_release(media);
    if (player)
        libvlc_media_player_play(player.get());
    return player;
}

struct Titles
{
    // Title lengths in milliseconds, at the same index libvlc uses for the title.
    QList<qint64> durations;
    int count = 0;
};

// Takes a snapshot of the running input's title list. Titles appear some time after playback
// starts, so callers poll until the count is high enough and then take the snapshot they work
// with.
Titles titles(libvlc_media_player_t* mp)
{
    Titles result;
    libvlc_title_description_t** list = nullptr;
    // The count is negative on failure. The loop then does nothing, the release is skipped and
    // titleNear() finds no match.
    result.count = libvlc_media_player_get_full_title_descriptions(mp, &list);
    for (int i = 0; i < result.count; ++i)
        result.durations << list[i]->i_duration;
    if (result.count > 0)
        libvlc_title_descriptions_release(list, unsigned(result.count));
    return result;
}

// Returns the start of each chapter in milliseconds from the beginning of the title, or an empty
// list when libvlc reports no chapters or an error.
QList<qint64> chapterOffsets(libvlc_media_player_t* mp, int title)
{
    QList<qint64> offsets;
    libvlc_chapter_description_t** list = nullptr;
    const int count = libvlc_media_player_get_full_chapter_descriptions(mp, title, &list);
    for (int i = 0; i < count; ++i)
        offsets << list[i]->i_time_offset;
    if (count > 0)
        libvlc_chapter_descriptions_release(list, unsigned(count));
    return offsets;
}

// Counts the "encountered error" events of a player; libvlc reports them on
// its own thread, so the counter is atomic.
struct ErrorCounter
{
    std::atomic<int> count { 0 };
    void attach(libvlc_media_player_t* mp)
    {
        // Hands libvlc a raw pointer to this counter, so the object must stay in place until the
        // event is detached with the same callback and pointer.
        libvlc_event_attach(libvlc_media_player_event_manager(mp), libvlc_MediaPlayerEncounteredError,
            &ErrorCounter::onError, this);
    }
    static void onError(const libvlc_event_t*, void* self) { ++static_cast<ErrorCounter*>(self)->count; }
};

// Like play(), but leaves the player stopped, so that a listener can be attached before the first
// event can fire.
Player prepare(libvlc_instance_t* vlc, const QString& location)
{
    libvlc_media_t* media = libvlc_media_new_location(vlc, location.toUtf8().constData());
    if (!media)
        return Player();
    Player player(libvlc_media_player_new_from_media(media));
    libvlc_media_release(media);
    return player;
}

QString scratchBase()
{
    // An unset variable and an empty one both give an empty array here and fall back to the
    // system's temporary folder. QTemporaryDir replaces the six X characters with a unique suffix.
    const QByteArray own = qgetenv("VT_TEST_TMP");
    return (own.isEmpty() ? QDir::tempPath() : QString::fromLocal8Bit(own)) + QStringLiteral("/rvbd-XXXXXX");
}

// libvlc unloads its plug-ins with its last instance; what they keep in
// static data then reads as leaked to the sanitizer. One instance therefore
// lives as long as the process once the plug-in path is set.
libvlc_instance_t* keeper = nullptr;

// Does its work once per process; a null keeper after a failed start makes the next call try
// again.
void keepPluginsLoaded()
{
    if (keeper)
        return;
    // Must come before libvlc_new, which reads the variable while it loads its modules.
    qputenv("VLC_PLUGIN_PATH", QFile::encodeName(pluginDir()));
    const char* args[] = { "--ignore-config", "--verbose=-1" };
    keeper = libvlc_new(2, args);
}

// Finds a title by its length, because its index depends on the order in which the folder lists
// it. For 90000 a length from 89000 to 91000 matches; the first match wins and -1 means there is
// none.
int titleNear(const Titles& t, qint64 ms)
{
    for (int i = 0; i < t.count; ++i)
        if (qAbs(t.durations.at(i) - ms) <= 1000)
            return i;
    return -1;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, with init() before every data
// row. optionsNeedThePlugin() therefore has to stay ahead of the other tests: once init() has
// created the keeper, it can only skip.
class TestRvbdPlugin final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void optionsNeedThePlugin();
    void acceptsPlayerOptions_data();
    void acceptsPlayerOptions();
    void playsBlurayFolder();
    void seeksAndSwitchesTitles();
    void encodedLocations_data();
    void encodedLocations();
    void refusesFolderWithoutDisc_data();
    void refusesFolderWithoutDisc();
    void plainFixtures_data();
    void plainFixtures();

private:
    QString discRoot() const { return VtFixtures::path(QStringLiteral("bluray/DISC")); }
};

void TestRvbdPlugin::initTestCase()
{
    // A failure in this function keeps Qt Test from running the test functions, so a missing
    // plug-in or disc fixture shows up once and not as a series of timeouts.
    QVERIFY2(QFileInfo::exists(pluginDir() + QStringLiteral("/librvbd_plugin.so")), qPrintable(pluginDir()));
    QVERIFY(QFileInfo::exists(discRoot() + QStringLiteral("/BDMV/index.bdmv")));
    // Removes a path inherited from the environment; otherwise the first half of
    // optionsNeedThePlugin() could already find the plug-in.
    qunsetenv("VLC_PLUGIN_PATH");
}

void TestRvbdPlugin::init()
{
    // The one test that needs a process without an instance is left out; the others start with the
    // plug-in path set and the modules loaded.
    if (QTest::currentTestFunction() != QLatin1String("optionsNeedThePlugin"))
        keepPluginsLoaded();
}

void TestRvbdPlugin::optionsNeedThePlugin()
{
    // Stock libvlc on Linux knows neither option; the plug-in declares both.
    // The module list is read when the first instance starts, so this needs
    // a process without a live instance.
    if (keeper)
        QSKIP("an instance with the plug-in path is already alive");
    const QStringList unknown { QStringLiteral("--ffmpeg-vc1-hurry-up"), QStringLiteral("--language=de") };
    // The temporary instance ends with this statement, so none is alive when the path changes
    // below and libvlc builds its module list afresh.
    QVERIFY(!newInstance(unknown));

    qputenv("VLC_PLUGIN_PATH", QFile::encodeName(pluginDir()));
    QVERIFY(newInstance(unknown));
}

void TestRvbdPlugin::acceptsPlayerOptions_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::newRow("english") << playerOptions(QStringLiteral("en"));
    QTest::newRow("japanese") << playerOptions(QStringLiteral("ja"));
    // Produces a bare "--language=", which has to be accepted as well.
    QTest::newRow("empty language") << playerOptions(QString());
    // The switch is appended to the full player list, as the player would pass it, so it is tested
    // together with the other options.
    QTest::newRow("no hurry-up") << (playerOptions(QStringLiteral("de"))
        << QStringLiteral("--no-ffmpeg-hurry-up"));
    QTest::newRow("hurry-up on") << (playerOptions(QStringLiteral("fr"))
        << QStringLiteral("--ffmpeg-hurry-up"));
    QTest::newRow("no vc1 hurry-up") << (playerOptions(QStringLiteral("de"))
        << QStringLiteral("--no-ffmpeg-vc1-hurry-up"));
    // The quiet level is taken out first, so the list holds one --verbose value and not two that
    // contradict each other.
    QStringList logging = playerOptions(QStringLiteral("de"));
    logging.removeAll(QStringLiteral("--verbose=-1"));
    // The plus signs bind tighter than the stream operator, so prefix, home folder and file name
    // form a single option.
    logging << QStringLiteral("--verbose=2") << QStringLiteral("--verbose-objects") << QStringLiteral("+all")
            << QStringLiteral("--file-logging")
            << QStringLiteral("--logfile=") + QDir::homePath() + QStringLiteral("/mp_log.txt")
            << QStringLiteral("--log-verbose=-1");
    QTest::newRow("logging") << logging;
}

void TestRvbdPlugin::acceptsPlayerOptions()
{
    QFETCH(QStringList, options);
    qputenv("VLC_PLUGIN_PATH", QFile::encodeName(pluginDir()));
    QVERIFY(newInstance(options));
}

void TestRvbdPlugin::playsBlurayFolder()
{
    qputenv("VLC_PLUGIN_PATH", QFile::encodeName(pluginDir()));
    Instance vlc = newInstance(headless());
    QVERIFY(vlc);
    Player mp = play(vlc.get(), QStringLiteral("rvbd://") + discRoot());
    QVERIFY(mp);
    QTRY_COMPARE_WITH_TIMEOUT(libvlc_media_player_get_state(mp.get()), libvlc_Playing, 20000);

    // Both titles, whatever order the folder lists them in, with their chapters.
    QTRY_VERIFY_WITH_TIMEOUT(titles(mp.get()).count >= 2, 10000);
    const Titles t = titles(mp.get());
    // Looked up by length, about 70 s and 90 s, and the index found is then used for the chapter
    // query.
    const int seventy = titleNear(t, 70000);
    const int ninety = titleNear(t, 90000);
    QVERIFY2(seventy >= 0 && ninety >= 0, qPrintable(QStringLiteral("%1 titles").arg(t.count)));

    // The parentheses around the list are needed: the preprocessor would otherwise split the
    // macro's argument at the commas inside the braces.
    QCOMPARE(chapterOffsets(mp.get(), seventy), (QList<qint64> { 0, 20000, 40000, 60000 }));
    QCOMPARE(chapterOffsets(mp.get(), ninety), (QList<qint64> { 0, 30000, 60000 }));

    // The disc menus are off: no title is a menu, and the length is a title's.
    libvlc_title_description_t** list = nullptr;
    const int n = libvlc_media_player_get_full_title_descriptions(mp.get(), &list);
    for (int i = 0; i < n; ++i)
        QCOMPARE(list[i]->i_flags & libvlc_title_menu, 0u);
    libvlc_title_descriptions_release(list, unsigned(n));

    // Two audio tracks plus the "Disable" entry, and the video decodes.
    QTRY_COMPARE_WITH_TIMEOUT(libvlc_audio_get_track_count(mp.get()), 3, 10000);
    unsigned w = 0, h = 0;
    // The call returns non-zero until a video track with a known size exists, so the test polls
    // for success and for the size together.
    QTRY_VERIFY_WITH_TIMEOUT(libvlc_video_get_size(mp.get(), 0, &w, &h) == 0 && w == 720 && h == 576, 10000);
    // Either title passes, 70 s or 90 s, so the check does not depend on which one the disc starts
    // with.
    QTRY_VERIFY_WITH_TIMEOUT(libvlc_media_player_get_length(mp.get()) > 60000, 10000);
}

void TestRvbdPlugin::seeksAndSwitchesTitles()
{
    qputenv("VLC_PLUGIN_PATH", QFile::encodeName(pluginDir()));
    Instance vlc = newInstance(headless());
    QVERIFY(vlc);
    Player mp = play(vlc.get(), QStringLiteral("rvbd://") + discRoot());
    QVERIFY(mp);
    QTRY_COMPARE_WITH_TIMEOUT(libvlc_media_player_get_state(mp.get()), libvlc_Playing, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(titles(mp.get()).count >= 2, 10000);
    const Titles t = titles(mp.get());
    const int ninety = titleNear(t, 90000);
    QVERIFY(ninety >= 0);

    // A title and a chapter chosen in the running input are taken.
    libvlc_media_player_set_title(mp.get(), ninety);
    // Setting a title only sends a request to the input thread, so the result is polled.
    QTRY_COMPARE_WITH_TIMEOUT(libvlc_media_player_get_title(mp.get()), ninety, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(libvlc_media_player_get_length(mp.get()) - 90000) <= 1000, 10000);
    // Chapters count from zero, so 2 is the third one, which starts at 60 s in this title.
    libvlc_media_player_set_chapter(mp.get(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(libvlc_media_player_get_chapter(mp.get()), 2, 15000);

    // The player moves a disc by starting its input again at the place, as
    // libvlc's input on a disc folder may stall after a jump inside it on a
    // busy machine. libvlc's time on a disc is libbluray's read position,
    // which can stand still for many seconds there, so the waits are long.
    const auto startAt = [&](qint64 ms) {
        libvlc_media_player_stop(mp.get());
        libvlc_media_player_play(mp.get());
        // The lambda returns false on a timeout instead of using the QTRY macros, because those
        // leave with a plain return, which does not compile in a function that returns bool.
        if (!QTest::qWaitFor(
                [&] { return libvlc_media_player_get_state(mp.get()) == libvlc_Playing; }, 20000))
            return false;
        // The restarted input may open another title. The right one must be active before the time
        // is set, since the time counts within the current title.
        if (libvlc_media_player_get_title(mp.get()) != ninety) {
            libvlc_media_player_set_title(mp.get(), ninety);
            if (!QTest::qWaitFor([&] { return libvlc_media_player_get_title(mp.get()) == ninety; }, 10000))
                return false;
        }
        // Only asks for the position. True means the request was made; the callers wait for the
        // time to arrive.
        libvlc_media_player_set_time(mp.get(), ms);
        return true;
    };
    QVERIFY(startAt(60000));
    // One second of tolerance below the target allows for a jump that lands slightly early.
    QTRY_VERIFY_WITH_TIMEOUT(libvlc_media_player_get_time(mp.get()) >= 59000, 45000);

    // Back to 30 s: the time, when it moves again, counts on from there.
    QVERIFY(startAt(30000));
    // The upper limit tells a real jump back from a time still standing near 60 s, and leaves 25 s
    // for playback to run on while polling.
    QTRY_VERIFY_WITH_TIMEOUT(
        libvlc_media_player_get_time(mp.get()) >= 29000 && libvlc_media_player_get_time(mp.get()) < 55000,
        45000);
    QCOMPARE(libvlc_media_player_get_state(mp.get()), libvlc_Playing);
}

// Each name holds characters that a location cannot carry literally or that would be read as URL
// syntax.
void TestRvbdPlugin::encodedLocations_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("space") << QStringLiteral("My Disc");
    QTest::newRow("non-ASCII") << QStringLiteral("Fr\u00fchling \u6620\u753b");
    QTest::newRow("percent sign") << QStringLiteral("100% Film");
    QTest::newRow("hash and ampersand") << QStringLiteral("Film #2 & more");
}

void TestRvbdPlugin::encodedLocations()
{
    // The player percent-encodes its locations as UTF-8 bytes; the folder
    // must still be found under its own name.
    QFETCH(QString, folder);
    QTemporaryDir dir(scratchBase());
    QVERIFY(dir.isValid());
    // A symbolic link gives the one disc fixture a difficult name without copying it.
    const QString link = dir.path() + QLatin1Char('/') + folder;
    QVERIFY(QFile::link(discRoot(), link));

    // The plug-in path was already set when init() made the keeper, so it is not set again here.
    Instance vlc = newInstance(headless());
    QVERIFY(vlc);
    // Slash and colon stay as they are so that the scheme and the folders remain readable; the
    // rest is escaped. "100% Film" becomes "100%25%20Film" and "Film #2 & more" becomes
    // "Film%20%232%20%26%20more".
    const QByteArray encoded = (QStringLiteral("rvbd://") + link).toUtf8().toPercentEncoding("/:");
    Player mp = play(vlc.get(), QString::fromLatin1(encoded));
    QVERIFY(mp);
    QTRY_COMPARE_WITH_TIMEOUT(libvlc_media_player_get_state(mp.get()), libvlc_Playing, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(titles(mp.get()).count >= 2, 10000);
}

void TestRvbdPlugin::refusesFolderWithoutDisc_data()
{
    // The column is a small code: an empty string leaves the folder empty, "file" points the
    // location at a media file, and other text is a subfolder to create.
    QTest::addColumn<QString>("content");
    QTest::newRow("empty folder") << QString();
    QTest::newRow("BDMV without index") << QStringLiteral("BDMV/PLAYLIST");
    QTest::newRow("a media file") << QStringLiteral("file");
}

void TestRvbdPlugin::refusesFolderWithoutDisc()
{
    QFETCH(QString, content);
    QTemporaryDir dir(scratchBase());
    QVERIFY(dir.isValid());
    QString location = dir.path();
    if (content == QLatin1String("file")) {
        location = dir.path() + QStringLiteral("/short.mp4");
        QVERIFY(QFile::copy(VtFixtures::path(QStringLiteral("media/short.mp4")), location));
    } else if (!content.isEmpty()) {
        QVERIFY(QDir(dir.path()).mkpath(content));
    }

    qputenv("VLC_PLUGIN_PATH", QFile::encodeName(pluginDir()));
    Instance vlc = newInstance(headless());
    QVERIFY(vlc);
    // The player is not started yet, so the counter is attached before an early failure can be
    // reported.
    Player mp = prepare(vlc.get(), QStringLiteral("rvbd://") + location);
    QVERIFY(mp);
    ErrorCounter errors;
    errors.attach(mp.get());
    libvlc_media_player_play(mp.get());
    QTRY_VERIFY_WITH_TIMEOUT(errors.count > 0, 10000);
    QVERIFY(libvlc_media_player_get_state(mp.get()) != libvlc_Playing);
    // Playback stops and the callback is detached while the counter still exists; it is declared
    // after the player and so is destroyed before it.
    libvlc_media_player_stop(mp.get());
    libvlc_event_detach(libvlc_media_player_event_manager(mp.get()), libvlc_MediaPlayerEncounteredError,
        &ErrorCounter::onError, &errors);
}

void TestRvbdPlugin::plainFixtures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("endState"); // state the file reaches
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("audioTracks"); // with the "Disable" entry
    QTest::addColumn<int>("subtitleTracks");
    QTest::addColumn<int>("chapters");

    QTest::newRow("short") << "media/short.mp4" << int(libvlc_Playing) << QSize(640, 360) << 2 << 0 << 0;
    QTest::newRow("tracks") << "media/tracks.mkv" << int(libvlc_Playing) << QSize(640, 360) << 3 << 2 << 3;
    QTest::newRow("interlaced") << "media/interlaced.mkv" << int(libvlc_Playing) << QSize(720, 576) << 2 << 0
                                << 0;
    QTest::newRow("hd1080") << "media/hd1080.mp4" << int(libvlc_Playing) << QSize(1920, 1080) << 2 << 0 << 0;
    // For rows that end in libvlc_Ended the remaining columns are placeholders, as the test
    // returns before it compares them.
    QTest::newRow("broken cut") << "media/broken_cut.mp4" << int(libvlc_Ended) << QSize() << 0 << 0 << 0;
    // libvlc 3 finds no stream in random bytes and simply reaches the end.
    QTest::newRow("random bytes") << "media/random.bin.mp4" << int(libvlc_Ended) << QSize() << 0 << 0 << 0;
}

// Plays ordinary files with the plug-in's folder on the path and compares what libvlc reports with
// the row.
void TestRvbdPlugin::plainFixtures()
{
    QFETCH(QString, name);
    QFETCH(int, endState);
    QFETCH(QSize, size);
    QFETCH(int, audioTracks);
    QFETCH(int, subtitleTracks);
    QFETCH(int, chapters);

    Instance vlc = newInstance(headless());
    QVERIFY(vlc);
    Player mp = play(vlc.get(), QStringLiteral("file://") + VtFixtures::path(name));
    QVERIFY(mp);
    QTRY_COMPARE_WITH_TIMEOUT(int(libvlc_media_player_get_state(mp.get())), endState, 20000);
    // A file that has run to its end has no live tracks left to count. Of these rows, the random
    // bytes are also checked to have given no video size.
    if (endState != libvlc_Playing) {
        unsigned w = 0, h = 0;
        if (name.startsWith(QLatin1String("media/random")))
            QVERIFY(libvlc_video_get_size(mp.get(), 0, &w, &h) != 0);
        return;
    }

    unsigned w = 0, h = 0;
    QTRY_VERIFY_WITH_TIMEOUT(libvlc_video_get_size(mp.get(), 0, &w, &h) == 0 && w > 0, 10000);
    // The wait above accepts any non-zero size, so a wrong one fails here with both values printed
    // and not as a timeout.
    QCOMPARE(QSize(int(w), int(h)), size);
    QTRY_COMPARE_WITH_TIMEOUT(libvlc_audio_get_track_count(mp.get()), audioTracks, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(libvlc_video_get_spu_count(mp.get()), subtitleTracks, 10000);
    // libvlc returns -1 for a file without chapters; qMax turns that into the 0 the rows use.
    QCOMPARE(qMax(0, libvlc_media_player_get_chapter_count(mp.get())), chapters);
}

// Runs with a QCoreApplication, so no display is needed. The class is declared in a source file,
// which is why the moc output is included below.
QTEST_GUILESS_MAIN(TestRvbdPlugin)
#include "tst_rvbdplugin.moc"
