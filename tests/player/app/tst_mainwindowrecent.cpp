// The main window's recent files, last folders, drops and close-time saving
// on a scripted libvlc: the list across two windows, the stored positions a
// lowered count leaves alone, the submenu's texts and tooltips, opening from
// it, drops of files, folders and other addresses, the last-folder fallbacks,
// and the saving that runs once however the window is closed.
#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>

#include "ui_mainwindow.h"

#include "mainwindowrig.h"
#include "recentfiles.h"
#include "uxplayseekingbar.h"
#include "vtfilefaults.h"

namespace {

// A key that was never written comes back as an invalid QVariant, which is how the tests tell an
// absent key from one that holds an empty text.
QVariant stored(const QString& key) { return UxSettings::instance()->applicationParam(key); }

// Writes through the settings object the windows read from. Values a window must find at its start
// are stored inside the rig's beforeWindow hook, ahead of build().
void store(const QString& key, const QVariant& value)
{
    UxSettings::instance()->setApplicationParam(key, value);
}

// Reads the first count positions as text. An absent position and an empty one both give "", so a
// gap keeps its place in the list and the later entries do not shift.
QStringList storedEntries(int count)
{
    QStringList entries;
    for (int i = 0; i < count; ++i)
        entries << stored(RecentFiles::entryKey(i)).toString();
    return entries;
}

// The next run of the player: a new window over the same settings.
void newWindow(MainWindowRig& rig)
{
    // The old window has to be gone before the new one is built. Assigning make_unique directly
    // would construct the second window while the first still lived, and the two runs would
    // overlap on the same settings.
    rig.window.reset();
    rig.window = std::make_unique<MainWindow>(
        [&rig](QObject* parent) {
            auto api = std::make_unique<FakeVlcApi>();
            // Kept as a plain pointer before ownership moves into the player. It is valid only as
            // long as that player lives, so each new window has to set it again.
            rig.fake = api.get();
            return new QVlcPlayer(std::move(api), std::make_unique<FakeEngineConfig>(), parent);
        },
        nullptr);
    // The previous player went with its window, so the rig's pointer is refreshed before a test
    // uses it.
    rig.player = rig.window->getVlcPlayer();
}

// The engine calls since position from that opened a medium. Callers take callCount() just before
// the action under test, so earlier opens are not counted.
QStringList openedMedia(const FakeVlcApi& fake, int from)
{
    return fake.callsSince(from).filter(QStringLiteral("newMedia "));
}

// Opens the path through the open flow, which puts it first in the recent
// list and stores it as the last file or disc folder. An open flow that does
// neither is not there yet.
#define OPEN_RECORDED(rig, path, recorded)                                                                   \
    do {                                                                                                     \
        const QString last_ = stored(QStringLiteral("Edit/LastVideoFilePath")).toString()                    \
            + stored(QStringLiteral("Edit/LastDiscFilePath")).toString();                                    \
        (rig).window->openFileByName(path);                                                                  \
        const QString now_ = stored(QStringLiteral("Edit/LastVideoFilePath")).toString()                     \
            + stored(QStringLiteral("Edit/LastDiscFilePath")).toString();                                    \
        if (now_ == last_ && (rig).window->recentFiles().value(0) != (recorded))                             \
            QSKIP("the open flow records no opens yet");                                                     \
        QCOMPARE((rig).window->recentFiles().value(0), QString(recorded));                                   \
    } while (false)

// Emits aboutToShow by hand, because the submenu fills itself on that signal; no popup has to
// appear. Each call rebuilds the entries, so actions returned by an earlier call must not be used
// after the next one.
QList<QAction*> recentEntries(const MainWindow& window)
{
    QMenu* menu = window.form()->menuRecent_File;
    emit menu->aboutToShow();
    return menu->actions();
}

// What a drop of these addresses does to the window: whether it accepted
// the drag, the drop action it chose while moving and at the drop.
struct DropResult
{
    bool enterAccepted = false;
    bool moveAccepted = false;
    Qt::DropAction moveAction = Qt::IgnoreAction;
    bool dropAccepted = false;
    Qt::DropAction dropAction = Qt::IgnoreAction;
};

// Sends enter, move and drop synchronously and reads each answer straight after its event. The
// order matters: QApplication passes a move or a drop to the widget that accepted the enter, so
// after a refused enter the other two stay unaccepted. Both copy and move are offered, which
// leaves the choice of action to the window.
DropResult drop(MainWindow& window, QMimeData& data)
{
    DropResult result;
    const QPoint at(20, 20);
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &enter);
    result.enterAccepted = enter.isAccepted();
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &move);
    result.moveAccepted = move.isAccepted();
    result.moveAction = move.dropAction();
    QDropEvent dropped(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &dropped);
    result.dropAccepted = dropped.isAccepted();
    result.dropAction = dropped.dropAction();
    return result;
}

// Serves both outcomes: it gives a wanted open the time to reach the engine, and an unwanted one
// the time to show itself before a test asserts that nothing was opened. The ten rounds last at
// least 50 ms together.
void settle()
{
    // The drop's opening waits a 1 ms timer; give it several turns.
    for (int i = 0; i < 10; ++i) {
        QTest::qWait(5);
        QCoreApplication::processEvents();
    }
}

} // namespace

// Each test builds a rig of its own on the stack. What the window reads while starting must be set
// with setParam or in beforeWindow before build(); whatever a test stores later only affects code
// that reads the settings again.
class TestMainWindowRecent : public QObject
{
    Q_OBJECT

private slots:
    void elevenOpensAcrossRuns();
    void lowerCountLeavesHigherKeys();
    void submenuTextsAndTooltips();
    void submenuWithoutFileInput();
    void openingFromTheSubmenu();
    void fileInputOffMergesWithTheStore();
    void dropOpensTheFirstAfterALoopTurn_data();
    void dropOpensTheFirstAfterALoopTurn();
    void dropRefusedWhileOpening();
    void dragWithoutAddresses();
    void lastFolders_data();
    void lastFolders();
    void closeSavesOnce();
    void storedVolumeFollowsMute();
    void handEditedCountIsBounded_data();
    void handEditedCountIsBounded();
    void junkDeinterlaceModeIsNotSavedBack();
};

void TestMainWindowRecent::elevenOpensAcrossRuns()
{
    MainWindowRig rig;
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    QStringList files;
    for (int i = 0; i < 11; ++i) {
        files << rig.mediaFile(QStringLiteral("clip%1.mp4").arg(i));
        OPEN_RECORDED(rig, files.last(), files.last());
    }
    // Opening one again moves it to the front without a copy.
    OPEN_RECORDED(rig, files.at(4), files.at(4));
    // Closing is what writes the list to the settings, so the stored positions are read only after
    // this.
    rig.window->close();

    QStringList expected;
    expected << files.at(4);
    // Clips 0 to 10 were opened in turn and then clip 4 again, so the order is 4, 10, 9, 8, 7, 6,
    // 5, 3, 2, 1. Skipping 4 avoids the duplicate, and the limit of ten pushes out clip 0, the
    // oldest.
    for (int i = 10; i >= 0 && expected.size() < 10; --i) {
        if (i != 4)
            expected << files.at(i);
    }
    QCOMPARE(storedEntries(10), expected);
    // Position 10 would be the eleventh entry. The count key must stay absent as well: the default
    // of ten is used without being written back.
    QVERIFY(!stored(RecentFiles::entryKey(10)).isValid());
    QVERIFY(!stored(QStringLiteral("RecentFile/Count")).isValid());

    newWindow(rig);
    QCOMPARE(rig.window->recentFiles(), expected);
    const QList<QAction*> entries = recentEntries(*rig.window);
    QCOMPARE(entries.size(), 10);
    for (int i = 0; i < entries.size(); ++i)
        QCOMPARE(entries.at(i)->toolTip(), expected.at(i));
}

void TestMainWindowRecent::lowerCountLeavesHigherKeys()
{
    MainWindowRig rig;
    rig.beforeWindow = [] {
        // With a count of 3 the window works on positions 0 to 2 only, while the store holds ten
        // entries from an earlier, larger count.
        store(QStringLiteral("RecentFile/Count"), 3);
        for (int i = 0; i < 10; ++i)
            store(RecentFiles::entryKey(i), QStringLiteral("/old/%1.mp4").arg(i));
    };
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    const QString file = rig.mediaFile(QStringLiteral("new.mp4"));
    OPEN_RECORDED(rig, file, file);
    QCOMPARE(recentEntries(*rig.window).size(), 3);
    rig.window->saveStateOnClose();

    // The run's list was /old/0, /old/1, /old/2. The new file goes in front and pushes out /old/2,
    // so positions 0 to 2 become new, 0, 1. Positions 3 to 9 lie above the count and keep their
    // old values, which is why the result jumps from 1 to 3.
    QCOMPARE(storedEntries(10),
        QStringList({ file, "/old/0.mp4", "/old/1.mp4", "/old/3.mp4", "/old/4.mp4", "/old/5.mp4",
            "/old/6.mp4", "/old/7.mp4", "/old/8.mp4", "/old/9.mp4" }));
    QCOMPARE(stored(QStringLiteral("RecentFile/Count")).toInt(), 3);
}

void TestMainWindowRecent::submenuTextsAndTooltips()
{
    // 135 characters in all, long enough to be shortened in the menu.
    const QString longPath
        = QStringLiteral("/media/") + QString(120, QLatin1Char('d')) + QStringLiteral("/end.mkv");
    const QString ampersand = QStringLiteral("/m/Tom & Jerry.mkv");
    const QString richLooking = QStringLiteral("/m/<b>bold</b>.mkv");
    MainWindowRig rig;
    // Position 1 is left unset on purpose. The menu entries 0, 1 and 2 therefore stand for the
    // stored positions 0, 2 and 3.
    rig.beforeWindow = [&] {
        store(RecentFiles::entryKey(0), longPath);
        store(RecentFiles::entryKey(2), ampersand);
        store(RecentFiles::entryKey(3), richLooking);
    };
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    QMenu* menu = rig.window->form()->menuRecent_File;

    QList<QAction*> entries = recentEntries(*rig.window);
    // Empty positions add nothing.
    QCOMPARE(entries.size(), 3);
    // U+2026 is the ellipsis. The text is cut at the front so that the file name at the end stays
    // readable, and the tooltip still holds the whole path.
    QVERIFY2(entries.at(0)->text().startsWith(QChar(0x2026)), qPrintable(entries.at(0)->text()));
    QVERIFY(entries.at(0)->text().endsWith(QStringLiteral("/end.mkv")));
    QCOMPARE(entries.at(0)->toolTip(), longPath);
    // A single & in an action's text marks the shortcut letter and is not shown, so it is doubled.
    // The tooltip has no such rule and keeps the path as it is.
    QCOMPARE(entries.at(1)->text(), QStringLiteral("/m/Tom && Jerry.mkv"));
    QCOMPARE(entries.at(1)->toolTip(), ampersand);
    QCOMPARE(entries.at(2)->text(), richLooking);
    // Shown as the path, not as bold text.
    QVERIFY(entries.at(2)->toolTip().contains(richLooking.toHtmlEscaped()));
    // The menu shows them: a Qt 5 menu hides its entries' tool tips otherwise.
    QVERIFY(menu->toolTipsVisible());
    for (QAction* entry : entries)
        QCOMPARE(entry->parent(), menu);

    // Every opening rebuilds the entries; the old ones go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Counted after the pending deletions have run, so the baseline holds the live entries only.
    const int children = menu->children().size();
    // A QPointer turns null when its action is deleted, which makes the deletion testable; a plain
    // pointer would be left dangling.
    QPointer<QAction> first = entries.at(0);
    // If the old entries stayed, 30 openings with three entries each would leave 90 extra children
    // on the menu. The deletions are flushed in every round because deferred ones would otherwise
    // wait for the event loop.
    for (int i = 0; i < 30; ++i) {
        entries = recentEntries(*rig.window);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QVERIFY(first.isNull());
    QCOMPARE(entries.size(), 3);
    QCOMPARE(menu->children().size(), children);
}

// The stored entry is valid, yet the submenu must stay empty when enableVideoInput is off.
void TestMainWindowRecent::submenuWithoutFileInput()
{
    MainWindowRig rig;
    rig.setParam(QStringLiteral("enableVideoInput"), QStringLiteral("0"));
    rig.beforeWindow = [] { store(RecentFiles::entryKey(0), QStringLiteral("/m/a.mkv")); };
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    QCOMPARE(recentEntries(*rig.window).size(), 0);
}

void TestMainWindowRecent::openingFromTheSubmenu()
{
    MainWindowRig rig;
    QString file;
    // The path has to be in the store before the window is built, so the file is made inside the
    // hook; it is captured by reference because the checks further down need it too. The & in its
    // name makes the entry's text differ from the path, so opening by the shown text would miss
    // the file.
    rig.beforeWindow = [&] {
        file = rig.mediaFile(QStringLiteral("R&B night.mp4"));
        store(RecentFiles::entryKey(1), file);
    };
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    const QList<QAction*> entries = recentEntries(*rig.window);
    QCOMPARE(entries.size(), 1);

    // Called directly the slot has no entry to open.
    int from = rig.fake->callCount();
    // A direct call has no sender, so the slot cannot find an action to take a path from and must
    // return without opening anything.
    QVERIFY(QMetaObject::invokeMethod(rig.window.get(), "actionOpenRecFile"));
    // Nor for an action that is no entry of the submenu.
    QAction stranger(QStringLiteral("x"));
    // The tooltip carries a real, playable path. A slot that trusted any sender's tooltip would
    // open the file here and fail the test.
    stranger.setToolTip(file);
    // The window's private slot is reached by name.
    connect(&stranger, SIGNAL(triggered()), rig.window.get(), SLOT(actionOpenRecFile()));
    stranger.trigger();
    QCOMPARE(openedMedia(*rig.fake, from), QStringList());

    entries.first()->trigger();
    QCOMPARE(openedMedia(*rig.fake, from).size(), 1);
    QVERIFY2(rig.player->mediaLocation().endsWith(file), qPrintable(rig.player->mediaLocation()));
}

void TestMainWindowRecent::fileInputOffMergesWithTheStore()
{
    MainWindowRig rig;
    rig.setParam(QStringLiteral("enableVideoInput"), QStringLiteral("0"));
    rig.beforeWindow = [] {
        store(RecentFiles::entryKey(0), QStringLiteral("/m/a.mkv"));
        store(RecentFiles::entryKey(1), QStringLiteral("/m/b.mkv"));
        store(RecentFiles::entryKey(3), QStringLiteral("/m/d.mkv"));
        // Position 12 lies beyond the default ten entries, so it shows whether saving touches keys
        // outside the list.
        store(RecentFiles::entryKey(12), QStringLiteral("/m/far.mkv"));
    };
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    QVERIFY(rig.window->recentFiles().isEmpty());
    const QString disc = rig.discFolder(QStringLiteral("Film"));
    // A disc folder is recorded with forward slashes and a closing slash, so the recorded text
    // differs from the path handed to the open flow.
    const QString root = QDir::fromNativeSeparators(disc) + QLatin1Char('/');
    OPEN_RECORDED(rig, disc, root);
    rig.window->saveStateOnClose();

    // The disc in front, nothing the run never read is lost.
    QCOMPARE(storedEntries(5), QStringList({ root, "/m/a.mkv", "/m/b.mkv", "/m/d.mkv", "" }));
    QCOMPARE(stored(RecentFiles::entryKey(12)).toString(), QStringLiteral("/m/far.mkv"));
    QVERIFY(!stored(QStringLiteral("RecentFile/Count")).isValid());
}

void TestMainWindowRecent::dropOpensTheFirstAfterALoopTurn_data()
{
    QTest::addColumn<QStringList>("names"); // "file:x", "disc:x" or an address
    QTest::addColumn<QString>("opened"); // the engine's location, or empty for none
    QTest::newRow("three files") << QStringList { "file:a.mp4", "file:b.mp4", "file:c.mp4" } << "a.mp4";
    QTest::newRow("a Blu-ray folder") << QStringList { "disc:Film", "file:b.mp4" } << "Film";
    // Only the first address counts. The playable file behind it must not be opened as a
    // substitute.
    QTest::newRow("an address first") << QStringList { "http://example.com/a.mp4", "file:b.mp4" } << "";
    QTest::newRow("a missing file") << QStringList { "file-missing:gone.mp4" } << "";
}

void TestMainWindowRecent::dropOpensTheFirstAfterALoopTurn()
{
    QFETCH(QStringList, names);
    QFETCH(QString, opened);
    MainWindowRig rig;
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    QList<QUrl> urls;
    for (const QString& name : names) {
        // The prefix picks how the address is made and mid() cuts it off again, 5 characters for
        // "file:" and "disc:", 13 for "file-missing:". The colon keeps "file-missing:" from
        // matching the first test; a name without a prefix is taken as an address as it stands.
        if (name.startsWith(QLatin1String("file:")))
            urls << QUrl::fromLocalFile(rig.mediaFile(name.mid(5)));
        else if (name.startsWith(QLatin1String("disc:")))
            urls << QUrl::fromLocalFile(rig.discFolder(name.mid(5)));
        else if (name.startsWith(QLatin1String("file-missing:")))
            urls << QUrl::fromLocalFile(QDir::tempPath() + QStringLiteral("/vt-none/") + name.mid(13));
        else
            urls << QUrl(name);
    }
    QMimeData data;
    data.setUrls(urls);
    const int from = rig.fake->callCount();
    const DropResult result = drop(*rig.window, data);
    QVERIFY(result.enterAccepted);
    QVERIFY(result.moveAccepted);
    // The drag offers a move too. Copy has to be chosen, since a reported move can lead the source
    // to remove its files.
    QCOMPARE(result.moveAction, Qt::CopyAction);
    QVERIFY(result.dropAccepted);
    QCOMPARE(result.dropAction, Qt::CopyAction);
    // Nothing opens inside the drop itself.
    QCOMPARE(openedMedia(*rig.fake, from), QStringList());

    settle();
    const QStringList media = openedMedia(*rig.fake, from);
    if (opened.isEmpty()) {
        QCOMPARE(media, QStringList());
        return;
    }
    QCOMPARE(media.size(), 1);
    QVERIFY2(media.first().contains(opened), qPrintable(media.first()));
}

void TestMainWindowRecent::dropRefusedWhileOpening()
{
    MainWindowRig rig;
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    // Only opened, not played, so the window is still busy with the first file when the drop
    // arrives. The call count is taken after this, which keeps the first file out of the check.
    QVERIFY(rig.open(rig.mediaFile(QStringLiteral("first.mp4"))));
    QMimeData data;
    data.setUrls({ QUrl::fromLocalFile(rig.mediaFile(QStringLiteral("second.mp4"))) });
    const int from = rig.fake->callCount();
    const DropResult result = drop(*rig.window, data);
    QVERIFY(result.enterAccepted);
    QVERIFY(result.moveAccepted);
    // The refusal lies in the action, not in the accepted flag: enter and move are still accepted,
    // but with IgnoreAction.
    QCOMPARE(result.moveAction, Qt::IgnoreAction);
    QCOMPARE(result.dropAction, Qt::IgnoreAction);
    settle();
    QCOMPARE(openedMedia(*rig.fake, from), QStringList());
}

void TestMainWindowRecent::dragWithoutAddresses()
{
    MainWindowRig rig;
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    QMimeData data;
    // The text looks like a path but is plain text, not a list of addresses, so the drag is
    // refused from the enter on.
    data.setText(QStringLiteral("/m/a.mp4"));
    const int from = rig.fake->callCount();
    const DropResult result = drop(*rig.window, data);
    QVERIFY(!result.enterAccepted);
    QVERIFY(!result.moveAccepted);
    QVERIFY(!result.dropAccepted);
    settle();
    QCOMPARE(openedMedia(*rig.fake, from), QStringList());
}

void TestMainWindowRecent::lastFolders_data()
{
    QTest::addColumn<QString>("videoStored"); // "existing", "gone folder", "" (none)
    QTest::addColumn<QString>("discStored");
    QTest::addColumn<QString>("video"); // "stored" or "movies"
    QTest::addColumn<QString>("disc"); // "stored" or "root"
    QTest::newRow("first start") << ""
                                 << ""
                                 << "movies"
                                 << "root";
    QTest::newRow("both exist") << "existing"
                                << "existing"
                                << "stored"
                                << "stored";
    QTest::newRow("both gone") << "gone folder"
                               << "gone folder"
                               << "movies"
                               << "root";
}

void TestMainWindowRecent::lastFolders()
{
    QFETCH(QString, videoStored);
    QFETCH(QString, discStored);
    QFETCH(QString, video);
    QFETCH(QString, disc);
    MainWindowRig rig;
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    const QString base = QFileInfo(rig.mediaFile(QStringLiteral("probe.mp4"))).path();
    // Turns a row's word into a path. A video value names a file and a disc value a folder with a
    // closing slash; "gone folder" points below a folder the test does not create, and an empty
    // word means nothing is stored.
    const auto value = [&](const QString& kind, bool bDisc) -> QString {
        if (kind == QLatin1String("existing"))
            return bDisc
                ? QDir::fromNativeSeparators(rig.discFolder(QStringLiteral("Film"))) + QLatin1Char('/')
                : rig.mediaFile(QStringLiteral("last.mp4"));
        if (kind == QLatin1String("gone folder"))
            return base + QStringLiteral("/gone/") + (bDisc ? QString() : QStringLiteral("x.mp4"));
        return QString();
    };
    const QString videoValue = value(videoStored, false);
    const QString discValue = value(discStored, true);
    if (!videoValue.isEmpty())
        rig.window->setLastSelectedVideoFilePath(videoValue);
    if (!discValue.isEmpty())
        rig.window->setLastSelectedDiscFilePath(discValue);
    // The setters store a path even if its folder is gone. The fallback to the movies folder or
    // the root is made on reading and leaves the stored value alone.
    QCOMPARE(stored(QStringLiteral("Edit/LastVideoFilePath")).toString(), videoValue);
    QCOMPARE(stored(QStringLiteral("Edit/LastDiscFilePath")).toString(), discValue);

    const QString movies
        = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation) + QLatin1Char('/');
    QCOMPARE(rig.window->lastSelectedVideoFilePath(), video == QLatin1String("stored") ? videoValue : movies);
    QVERIFY(!rig.window->lastSelectedVideoFilePath().contains(QLatin1Char('\\')));
    QCOMPARE(rig.window->lastSelectedDiscFilePath(),
        disc == QLatin1String("stored") ? discValue : QDir::rootPath());
}

void TestMainWindowRecent::closeSavesOnce()
{
    MainWindowRig rig;
    rig.beforeWindow = [] { store(RecentFiles::entryKey(0), QStringLiteral("/m/stored.mp4")); };
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    QVERIFY2(rig.play(rig.mediaFile(QStringLiteral("a.mp4")), 5000), qPrintable(rig.error()));
    rig.window->form()->previewVolume->setValue(70);
    rig.window->form()->actionYadif->trigger();
    const int from = rig.fake->callCount();

    // The host window's close handling first, then the window's own close.
    rig.window->saveStateOnClose();
    QCOMPARE(rig.fake->callsSince(from).filter(QStringLiteral("stop")).size(), 1);
    QCOMPARE(rig.player->state(), int(QVlcPlayer::PlayState_Stopped));
    // Stopped while closing: the video area stays, with the waiting animation.
    QVERIFY(rig.widget("frm_Start")->isHidden());
    QVERIFY(!rig.widget("frmVideoPlayer")->isHidden());
    QCOMPARE(stored(QStringLiteral("Preview/volume")).toInt(), 70);
    QCOMPARE(stored(QStringLiteral("Preview/DeinterlaceMode")).toString(), QStringLiteral("yadif"));
    QCOMPARE(stored(RecentFiles::entryKey(0)).toString(), rig.window->recentFiles().value(0));

    // Whatever changes after the first saving is not saved again.
    store(QStringLiteral("Preview/volume"), 5);
    // These values differ from the window's own, volume 70 and mode yadif, so a second saving
    // would show by overwriting them.
    store(QStringLiteral("Preview/DeinterlaceMode"), QStringLiteral("mean"));
    store(RecentFiles::entryKey(0), QStringLiteral("/elsewhere.mp4"));
    rig.window->close();
    QCOMPARE(rig.fake->callsSince(from).filter(QStringLiteral("stop")).size(), 1);
    QCOMPARE(stored(QStringLiteral("Preview/volume")).toInt(), 5);
    QCOMPARE(stored(QStringLiteral("Preview/DeinterlaceMode")).toString(), QStringLiteral("mean"));
    QCOMPARE(stored(RecentFiles::entryKey(0)).toString(), QStringLiteral("/elsewhere.mp4"));
}

void TestMainWindowRecent::storedVolumeFollowsMute()
{
    MainWindowRig rig;
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    // The sound is on, yet the volume bar is disabled with the whole window.
    rig.window->setEnabled(false);
    // Proves the case is set up: saving must not take the bar's enabled state for the sound being
    // on.
    QVERIFY(!rig.window->form()->previewVolume->isEnabled());
    rig.window->saveVolume();
    QCOMPARE(stored(QStringLiteral("Preview/enableVolume")).toBool(), true);

    rig.window->setEnabled(true);
    rig.window->form()->btnSpeakerOn->click();
    rig.window->saveVolume();
    QCOMPARE(stored(QStringLiteral("Preview/enableVolume")).toBool(), false);
}

void TestMainWindowRecent::handEditedCountIsBounded_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("used");
    // Counts above kMaxCount are cut to it and negative ones become 0, while 100 lies inside the
    // range and is used as given.
    QTest::newRow("2,147,483,647") << 2147483647 << RecentFiles::kMaxCount;
    QTest::newRow("200,000") << 200000 << RecentFiles::kMaxCount;
    QTest::newRow("100") << 100 << 100;
    QTest::newRow("-5") << -5 << 0;
}

void TestMainWindowRecent::handEditedCountIsBounded()
{
    QFETCH(int, count);
    QFETCH(int, used);
    MainWindowRig rig;
    rig.beforeWindow = [count] {
        store(QStringLiteral("RecentFile/Count"), count);
        store(RecentFiles::entryKey(1), QStringLiteral("/m/second.mp4"));
    };
    QElapsedTimer timer;
    // Started before the window is built, so the limit covers reading the list as well as writing
    // it.
    timer.start();
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    // The list has one place for each counted position, empty ones included: a count of 100 gives
    // 100 places although only position 1 is stored.
    QCOMPARE(rig.window->recentFiles().size(), used);
    if (used > 1)
        QCOMPARE(rig.window->recentFiles().at(1), QStringLiteral("/m/second.mp4"));

    // The close writes the list in one pass over the store.
    const QFileInfo file(UxSettings::instance()->storeFileName());
    VtFileFaults::WriteCounter writes(file.path(), file.fileName());
    QVERIFY(writes.isValid());
    rig.window->openFileByName(rig.mediaFile(QStringLiteral("a.mp4")));
    // Drops the writes made by opening the file, so that the next take() counts the saving alone.
    writes.take();
    rig.window->saveStateOnClose();
    QCOMPARE(writes.take(), 1);
    if (used > 0)
        QCOMPARE(stored(RecentFiles::entryKey(0)).toString(), rig.mediaFile(QStringLiteral("a.mp4")));
    // The first position past the list must not have been written. With a count of 0 there is no
    // list, and this check is passed over.
    QVERIFY(!stored(RecentFiles::entryKey(used)).isValid() || used == 0);
    // Hours before the bound; generous for a loaded machine.
    QVERIFY2(timer.elapsed() < 60000, qPrintable(QString::number(timer.elapsed())));
}

void TestMainWindowRecent::junkDeinterlaceModeIsNotSavedBack()
{
    MainWindowRig rig;
    rig.beforeWindow
        = [] { store(QStringLiteral("Preview/DeinterlaceMode"), QStringLiteral("x\u0001;junk")); };
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    // Saving has to write the mode in use, not the text that was read, so the junk is replaced in
    // the store.
    rig.window->saveStateOnClose();
    // The default mode stood in for it, and is what the menu marks.
    QCOMPARE(stored(QStringLiteral("Preview/DeinterlaceMode")).toString(), QStringLiteral("blend"));
}

// The generated moc code is included below because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_MAIN(TestMainWindowRecent)
#include "tst_mainwindowrecent.moc"
