/*
 * Checks that mouse clicks in the Blu-ray menu become the right libvlc requests, and that the
 * engine's state comes back as the right marked row. The pictures on disk are made once for the
 * whole run, while each test gets its own fake libvlc, engine and menu. Before a test starts,
 * init() opens the disc, feeds the fake's events to the engine, seeks to 25 s and notes the length
 * of the fake's call log. A test then clicks a catalog entry, reads the rows of the second list,
 * clicks one of them and compares the calls logged since that mark.
 */
#include <memory>

#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <vlc/vlc.h>

#include "fakeengineconfig.h"
#include "fakevlcapi.h"
#include "qbluraymenu.h"
#include "qvlcplayer.h"
#include "uxresourcemgr.h"
#include "vtsandbox.h"

// The Blu-ray menu driving the engine, with libvlc replaced by a scripted
// disc: two titles of three chapters, two audio tracks and one subtitle.
class TestBluRayMenuEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void chapterChoicePlaysAndCloses();
    void audioChoiceKeepsListOpen();
    void subtitleChoice();
    void otherTitlePlaysAndCloses();
    void playMovieResumes();
    void newTitleInfoClosesListAndReplacesTitles();
    void coverFromTheDiscFolder();
    void relaysToTheEngineOnce();
    void anotherEngineDropsTheTitles();

private:
    QListWidgetItem* catalogItem(int type) const;
    // Clicks with the mouse instead of calling the menu, so the lists' own signals and selection
    // take part.
    void clickRow(QListWidget* list, int row);
    QStringList rows(QListWidget* list) const;
    // What the engine asked of libvlc since the disc was ready.
    QStringList commands() const;

    std::unique_ptr<VtSandbox> m_sandbox;
    // Shared by the tests; its BDMV/META/DL folder holds the cover pictures written in
    // initTestCase().
    QTemporaryDir m_disc;
    FakeVlcApi* m_api = nullptr; // owned by m_engine
    // Length of the fake's call log at the end of init(); commands() returns what was logged from
    // there on.
    int m_firstCommand = 0;
    // Stands before m_menu because members are destroyed in reverse order, and the menu is given a
    // plain pointer to this engine.
    std::unique_ptr<QVlcPlayer> m_engine;
    std::unique_ptr<QBluRayMenu> m_menu;
    QListWidget* m_catalog = nullptr;
    QListWidget* m_subItems = nullptr;
};

void TestBluRayMenuEngine::initTestCase()
{
    m_sandbox = std::make_unique<VtSandbox>(VtSandbox::Options::bare());
    QVERIFY2(m_sandbox->isValid(), qPrintable(m_sandbox->errorString()));
    QVERIFY(QDir().mkpath(m_sandbox->path(QStringLiteral("product"))));
    // The fallback differs from the disc's cover in both size and colour, so a test can tell from
    // either which picture the menu took.
    QImage fallback(64, 36, QImage::Format_RGB32);
    fallback.fill(QColor(0, 0, 200));
    QVERIFY(fallback.save(m_sandbox->path(QStringLiteral("product/bd_menu_bg.png"))));

    // A disc folder with two cover pictures; the larger file is the cover.
    QVERIFY(m_disc.isValid());
    const QString dl = m_disc.path() + QStringLiteral("/BDMV/META/DL");
    QVERIFY(QDir().mkpath(dl));
    QImage small(32, 18, QImage::Format_RGB32);
    small.fill(QColor(200, 0, 0));
    QVERIFY(small.save(dl + QStringLiteral("/small.jpg"), "JPEG", 100));
    QImage large(640, 360, QImage::Format_RGB32);
    large.fill(QColor(0, 200, 0));
    // One pixel changes in every second row, its column moving by 74 and wrapping at the width:
    // row 2 gets column 74, row 18 gets 666 % 640 = 26.
    for (int y = 0; y < large.height(); y += 2) // noise keeps the file the larger one
        large.setPixelColor((y * 37) % large.width(), y, QColor(0, 190, 10));
    QVERIFY(large.save(dl + QStringLiteral("/large.jpg"), "JPEG", 100));
}

void TestBluRayMenuEngine::cleanupTestCase() { m_sandbox.reset(); }

void TestBluRayMenuEngine::init()
{
    auto api = std::make_unique<FakeVlcApi>();
    // Kept before the fake moves into the engine, as the unique_ptr is empty afterwards. The
    // pointer is good only while m_engine lives.
    m_api = api.get();
    // Times are in milliseconds. The first list gives the titles' lengths, the second each title's
    // chapters as start and length, which add up to the title: 20000 + 25000 + 25000 = 70000.
    m_api->setTitles(
        { { 70000, false, QStringLiteral("Title 1") }, { 90000, false, QStringLiteral("Title 2") } },
        { { { 0, 20000, QString() }, { 20000, 25000, QString() }, { 45000, 25000, QString() } },
            { { 0, 30000, QString() }, { 30000, 30000, QString() }, { 60000, 30000, QString() } } });
    m_api->setTracks(VlcApi::Video, { { -1, QStringLiteral("Disable") }, { 0, QStringLiteral("Track 1") } });
    // The ids differ from the positions in the list on purpose: id 4353 stands at position 2, so a
    // mix-up of id and row shows up in the tests.
    m_api->setTracks(VlcApi::Audio,
        { { -1, QStringLiteral("Disable") }, { 4352, QStringLiteral("Track 1 - [English]") },
            { 4353, QStringLiteral("Track 2 - [Deutsch]") } });
    m_api->setTracks(VlcApi::Subtitle,
        { { -1, QStringLiteral("Disable") }, { 4608, QStringLiteral("Track 1 - [English]") } });
    m_api->setActiveTrack(VlcApi::Audio, 4353);
    m_api->titleNumber = 0;
    // 25 s falls into the first title's second chapter, which runs from 20 s to 45 s.
    m_api->currentTime = 25000;

    m_engine = std::make_unique<QVlcPlayer>(std::move(api), std::make_unique<FakeEngineConfig>());
    m_menu = std::make_unique<QBluRayMenu>();
    m_menu->setPlayer(m_engine.get());
    m_menu->resize(1200, 600);
    m_menu->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_menu.get()));
    m_catalog = m_menu->findChild<QListWidget*>(QStringLiteral("lstMenuCatalog"));
    m_subItems = m_menu->findChild<QListWidget*>(QStringLiteral("lstMenuSubItems"));
    QVERIFY(m_catalog && m_subItems);

    // Both spies must exist before the disc is opened, or an early report would be missed.
    QSignalSpy titles(m_engine.get(), &QVlcPlayer::titleInfoChanged);
    QSignalSpy tracks(m_engine.get(), &QVlcPlayer::trackInfoChanged);
    m_engine->openBD(m_disc.path());
    // The disc reports once libvlc was asked to play it.
    QVERIFY(m_api->waitForCall(QStringLiteral("play")));
    m_api->sendEvent(libvlc_MediaPlayerLengthChanged, 70000);
    m_api->sendEvent(libvlc_MediaPlayerTimeChanged, 500);
    // wait() sees only signals that arrive after it is called, so a report that is already in is
    // accepted by its count first.
    QVERIFY(titles.count() > 0 || titles.wait(2000));
    QVERIFY(tracks.count() > 0 || tracks.wait(2000));
    QCoreApplication::processEvents();
    // The disc plays at 25 s.
    m_engine->seek(25.0f);
    QVERIFY(m_api->waitForCall(QStringLiteral("setTime 25000")));
    // Taken after the seek has reached the fake; otherwise a late "setTime 25000" would turn up in
    // the first comparison of a test.
    m_firstCommand = m_api->callCount();
}

void TestBluRayMenuEngine::cleanup()
{
    // The menu goes before the engine it points to. The fake dies with the engine, so the plain
    // pointer is cleared as well.
    m_menu.reset();
    m_engine.reset();
    m_api = nullptr;
}

QListWidgetItem* TestBluRayMenuEngine::catalogItem(int type) const
{
    for (int i = 0; i < m_catalog->count(); ++i) {
        if (m_catalog->item(i)->type() == type)
            return m_catalog->item(i);
    }
    // With no such entry, row() gives -1 for the null item, and clickRow() then fails on the
    // missing row.
    return nullptr;
}

void TestBluRayMenuEngine::clickRow(QListWidget* list, int row)
{
    QListWidgetItem* item = list->item(row);
    QVERIFY(item);
    // visualItemRect() is in viewport coordinates, so the click goes to the viewport and not to
    // the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

QStringList TestBluRayMenuEngine::commands() const { return m_api->callsSince(m_firstCommand); }

QStringList TestBluRayMenuEngine::rows(QListWidget* list) const
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

void TestBluRayMenuEngine::chapterChoicePlaysAndCloses()
{
    clickRow(m_catalog, m_catalog->row(catalogItem(QBluRayMenu::CatalogItem_Chapter)));
    QVERIFY(!m_subItems->isHidden());
    QCOMPARE(rows(m_subItems),
        QStringList(
            { QStringLiteral("1. 00:00:00"), QStringLiteral("2. 00:00:20"), QStringLiteral("3. 00:00:45") }));
    // At 25 s the second chapter is the current one.
    QCOMPARE(m_subItems->currentRow(), 1);
    QCOMPARE(m_subItems->item(2)->type(), int(QBluRayMenu::SubItem_Chapter));
    // The item carries the chapter's index counted from 0, while its text counts from 1: "3."
    // holds 2.
    QCOMPARE(m_subItems->item(2)->data(Qt::UserRole).toInt(), 2);
    // Opening the list must not send the player any command; only a choice does.
    QCOMPARE(commands(), QStringList());

    clickRow(m_subItems, 2);
    // The third chapter starts at 45000 ms. The position has to be set before play, and the
    // comparison is retried because the calls may be logged after the click returns.
    QTRY_COMPARE(commands(), QStringList({ QStringLiteral("setTime 45000"), QStringLiteral("play") }));
    QVERIFY(m_subItems->isHidden());
}

void TestBluRayMenuEngine::audioChoiceKeepsListOpen()
{
    clickRow(m_catalog, m_catalog->row(catalogItem(QBluRayMenu::CatalogItem_Audio)));
    QCOMPARE(rows(m_subItems),
        QStringList({ QStringLiteral("Disable"), QStringLiteral("Track 1 - [English]"),
            QStringLiteral("Track 2 - [Deutsch]") }));
    // The active track sits at position 2: the third row is marked.
    QCOMPARE(m_subItems->currentRow(), 2);
    QVERIFY(m_subItems->item(2)->isSelected());

    clickRow(m_subItems, 1);
    // Row 1 is turned back into libvlc's id 4352. The number before it is the kind of track, 2 for
    // audio and 3 in the subtitle test.
    QCOMPARE(commands(), QStringList({ QStringLiteral("setTrack 2 4352") }));
    QVERIFY(!m_subItems->isHidden());
    QVERIFY(m_subItems->item(1)->isSelected());
    QVERIFY(!m_subItems->item(2)->isSelected());
    // The engine answers with the position in its track list, not with the id.
    QCOMPARE(m_engine->currentTrack(QVlcPlayer::TrackType_Audio), 1);

    // Opening the list again marks the new track.
    clickRow(m_catalog, m_catalog->row(catalogItem(QBluRayMenu::CatalogItem_Audio)));
    QCOMPARE(m_subItems->currentRow(), 1);
}

void TestBluRayMenuEngine::subtitleChoice()
{
    // Subtitles off: libvlc names its "Disable" entry, the first row.
    clickRow(m_catalog, m_catalog->row(catalogItem(QBluRayMenu::CatalogItem_Subtitle)));
    QCOMPARE(m_subItems->count(), 2);
    QCOMPARE(m_subItems->item(1)->type(), int(QBluRayMenu::SubItem_Subtitle));
    QCOMPARE(m_subItems->currentRow(), 0);

    // An id the engine does not list marks no row.
    m_api->setActiveTrack(VlcApi::Subtitle, 9999);
    clickRow(m_catalog, m_catalog->row(catalogItem(QBluRayMenu::CatalogItem_Subtitle)));
    // The mark from the first opening has to go too: neither a current row nor a selection may
    // remain.
    QCOMPARE(m_subItems->currentItem(), nullptr);
    QCOMPARE(m_subItems->selectedItems().size(), 0);

    // A track can still be chosen when no row was marked before.
    clickRow(m_subItems, 1);
    QCOMPARE(commands(), QStringList({ QStringLiteral("setTrack 3 4608") }));
    QVERIFY(!m_subItems->isHidden());
}

void TestBluRayMenuEngine::otherTitlePlaysAndCloses()
{
    clickRow(m_catalog, m_catalog->row(catalogItem(QBluRayMenu::CatalogItem_OtherTitles)));
    // The rows show the titles' lengths: 70000 ms is 00:01:10 and 90000 ms is 00:01:30.
    QCOMPARE(rows(m_subItems), QStringList({ QStringLiteral("1. 00:01:10"), QStringLiteral("2. 00:01:30") }));
    QCOMPARE(m_subItems->currentRow(), 0);

    clickRow(m_subItems, 1);
    // Titles are counted from 0 towards libvlc, so the row labelled "2." asks for title 1.
    QTRY_COMPARE(commands(), QStringList({ QStringLiteral("setTitle 1"), QStringLiteral("play") }));
    QVERIFY(m_subItems->isHidden());

    // The chapters now follow the second title.
    m_api->currentTime = 0;
    clickRow(m_catalog, m_catalog->row(catalogItem(QBluRayMenu::CatalogItem_Chapter)));
    QCOMPARE(rows(m_subItems),
        QStringList(
            { QStringLiteral("1. 00:00:00"), QStringLiteral("2. 00:00:30"), QStringLiteral("3. 00:01:00") }));
    QCOMPARE(m_subItems->currentRow(), 0);
}

void TestBluRayMenuEngine::playMovieResumes()
{
    // A list is opened first so that its closing by the next click can be seen.
    clickRow(m_catalog, m_catalog->row(catalogItem(QBluRayMenu::CatalogItem_Audio)));
    QVERIFY(!m_subItems->isHidden());
    clickRow(m_catalog, m_catalog->row(catalogItem(QBluRayMenu::CatalogItem_PlayMovie)));
    // Resuming sends play alone, with no new position or title.
    QTRY_COMPARE(commands(), QStringList({ QStringLiteral("play") }));
    QVERIFY(m_subItems->isHidden());
}

void TestBluRayMenuEngine::newTitleInfoClosesListAndReplacesTitles()
{
    clickRow(m_catalog, m_catalog->row(catalogItem(QBluRayMenu::CatalogItem_OtherTitles)));
    QCOMPARE(m_subItems->count(), 2);

    // Another disc with a single title.
    m_api->setTitles({ { 65000, false, QStringLiteral("Title 1") } },
        { { { 0, 20000, QString() }, { 20000, 25000, QString() }, { 45000, 25000, QString() } } });
    QSignalSpy titles(m_engine.get(), &QVlcPlayer::titleInfoChanged);
    // init() has already logged a "play", so the search starts here and finds only the one for the
    // new disc.
    const int from = m_api->callCount();
    m_engine->openBD(m_disc.path());
    QVERIFY(m_api->waitForCall(QStringLiteral("play"), from));
    m_api->sendEvent(libvlc_MediaPlayerLengthChanged, 65000);
    // The report has to come through the event loop: one sent inside sendEvent() would be over
    // before wait() starts listening.
    QVERIFY(titles.wait(2000));
    QVERIFY(m_subItems->isHidden());

    clickRow(m_catalog, m_catalog->row(catalogItem(QBluRayMenu::CatalogItem_OtherTitles)));
    QCOMPARE(rows(m_subItems), QStringList({ QStringLiteral("1. 00:01:05") }));
}

void TestBluRayMenuEngine::coverFromTheDiscFolder()
{
    // The larger of the two pictures is the cover and wins over the fallback.
    const QImage cover = m_menu->menuBackgroundImage();
    QCOMPARE(cover.size(), QSize(640, 360));
    const QImage shot = m_menu->grab().toImage();
    const QColor centre = shot.pixelColor(1100, 300);
    // The cover is green at 200, the small picture red and the fallback blue, so either wrong
    // picture fails. The limits leave room for small colour shifts in JPEG and drawing.
    QVERIFY2(centre.green() > 150 && centre.red() < 60 && centre.blue() < 60, qPrintable(centre.name()));
}

void TestBluRayMenuEngine::relaysToTheEngineOnce()
{
    m_menu->setPlayer(m_engine.get()); // the same engine again changes nothing
    QSignalSpy toggle(m_engine.get(), &QVlcPlayer::toggleFullscreen);
    QSignalSpy popup(m_engine.get(), &QVlcPlayer::popupContextMenu);

    QTest::mouseDClick(m_menu.get(), Qt::LeftButton, {}, QPoint(1100, 100));
    // A second set of connections from the repeated setPlayer() would make this count 2.
    QCOMPARE(toggle.count(), 1);
    QTest::mouseClick(m_menu.get(), Qt::RightButton, {}, QPoint(1100, 100));
    QCOMPARE(popup.count(), 1);
    QCOMPARE(popup.at(0).at(0).toBool(), true);

    // The title copy survived the repeated call.
    clickRow(m_catalog, m_catalog->row(catalogItem(QBluRayMenu::CatalogItem_OtherTitles)));
    QCOMPARE(m_subItems->count(), 2);
}

void TestBluRayMenuEngine::anotherEngineDropsTheTitles()
{
    // This engine never opens a disc, so it has neither titles nor a cover to offer.
    QVlcPlayer other(std::make_unique<FakeVlcApi>(), std::make_unique<FakeEngineConfig>());
    m_menu->setPlayer(&other);
    QSignalSpy oldToggle(m_engine.get(), &QVlcPlayer::toggleFullscreen);
    QSignalSpy newToggle(&other, &QVlcPlayer::toggleFullscreen);
    QTest::mouseDClick(m_menu.get(), Qt::LeftButton, {}, QPoint(1100, 100));
    QCOMPARE(oldToggle.count(), 0);
    QCOMPARE(newToggle.count(), 1);

    clickRow(m_catalog, m_catalog->row(catalogItem(QBluRayMenu::CatalogItem_OtherTitles)));
    QCOMPARE(m_subItems->count(), 0);
    // No cover on the new engine: the product's picture shows.
    QCOMPARE(m_menu->menuBackgroundImage().size(), QSize(64, 36));

    // The old engine's title reports no longer reach the menu.
    const int from = m_api->callCount();
    m_engine->openBD(m_disc.path());
    QVERIFY(m_api->waitForCall(QStringLiteral("play"), from));
    QSignalSpy titles(m_engine.get(), &QVlcPlayer::titleInfoChanged);
    m_api->sendEvent(libvlc_MediaPlayerLengthChanged, 70000);
    // Proves that the old engine did report its titles; without this, the empty list below would
    // say nothing about the menu having let go of it.
    QVERIFY(titles.wait(2000));
    clickRow(m_catalog, m_catalog->row(catalogItem(QBluRayMenu::CatalogItem_OtherTitles)));
    QCOMPARE(m_subItems->count(), 0);
    // The second engine is a local and ends with this function, before cleanup() destroys the
    // menu, so the menu is detached from it here.
    m_menu->setPlayer(nullptr);
}

QTEST_MAIN(TestBluRayMenuEngine)
#include "tst_bluraymenu_engine.moc"
