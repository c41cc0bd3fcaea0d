// The Blu-ray menu as a user reads it, over a scripted disc, in every shipped
// language and skin, in a window and full screen: no entry of either panel is
// cut, the second panel stands only with entries in it, and each language
// and skin leaves a screenshot.
#include <memory>

#include <QDir>
#include <QFontMetrics>
#include <QFrame>
#include <QImage>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <vlc/vlc.h>

#include "fakeengineconfig.h"
#include "fakevlcapi.h"
#include "qbluraymenu.h"
#include "qbluraymenuitemdelegate.h"
#include "qvlcplayer.h"
#include "uxresourcemgr.h"
#include "vtsandbox.h"
#include "vtscreenshots.h"

namespace {

// Entries drawn shorter than their text (the delegate elides them), as
// "text (needed > drawn)".
QStringList cutEntries(QListWidget* list)
{
    // Repeats the delegate's own font choice for a row and measures the text with it, so an entry
    // counts as cut by what is drawn and not by the nominal font. An empty result means that every
    // entry fits.
    QStringList cut;
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* item = list->item(i);
        const QRect place = list->visualItemRect(item);
        const int lineSpacing = QFontMetrics(list->font()).lineSpacing();
        const QFont font = QBluRayMenuItemDelegate::fittedFont(
            list->font(), place.height(), lineSpacing, item->text(), place.width());
        const QFont full = QBluRayMenuItemDelegate::scaledFont(list->font(), place.height(), lineSpacing);
        const int needed = QFontMetrics(font).horizontalAdvance(item->text());
        // Drawn smaller to fit is fine down to half the row's type; the
        // catalog's own entries are never made smaller.
        const bool smaller = QFontInfo(font).pixelSize() < QFontInfo(full).pixelSize();
        // An entry fails if its text is wider than its row, if the row reaches past the viewport,
        // or if its type shrank too far. With a full size of 20 pixels a fitted 10 passes (10 * 2
        // is not below 20) and 9 fails; in lstMenuCatalog even 19 fails.
        if (needed > place.width() || place.right() > list->viewport()->width()
            || (smaller
                && (list->objectName() == QLatin1String("lstMenuCatalog")
                    || QFontInfo(font).pixelSize() * 2 < QFontInfo(full).pixelSize())))
            cut << QStringLiteral("%1 (%2 > %3)").arg(item->text()).arg(needed).arg(place.width());
    }
    return cut;
}

} // namespace

// One sandbox and one disc folder serve the whole run, while engine, fake and menu are built anew
// for each data row, so no row sees the lists of the row before.
class TestBluRayMenuLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void everyLanguage_data();
    void everyLanguage();

private:
    void clickCatalog(int type);

    std::unique_ptr<VtSandbox> m_sandbox;
    // Deleted from disk together with the test object.
    QTemporaryDir m_disc;
    // Borrowed: points at the menu on the stack of everyLanguage, which sets it before
    // clickCatalog needs it.
    QBluRayMenu* m_menu = nullptr;
};

void TestBluRayMenuLanguages::initTestCase()
{
    m_sandbox = std::make_unique<VtSandbox>(VtSandbox::Options::framework());
    QVERIFY2(m_sandbox->isValid(), qPrintable(m_sandbox->errorString()));
    QVERIFY(m_disc.isValid());
    // The folder given to openBD. It holds no streams: titles, chapters and tracks come from the
    // scripted fake.
    QVERIFY(QDir().mkpath(m_disc.path() + QStringLiteral("/BDMV/STREAM")));
}

void TestBluRayMenuLanguages::cleanupTestCase() { m_sandbox.reset(); }

// Finds the entry by its item type, because its text changes with the language. m_menu must be
// set.
void TestBluRayMenuLanguages::clickCatalog(int type)
{
    QListWidget* catalog = m_menu->findChild<QListWidget*>(QStringLiteral("lstMenuCatalog"));
    for (int i = 0; i < catalog->count(); ++i) {
        if (catalog->item(i)->type() == type) {
            // visualItemRect is in viewport coordinates, so the click has to go to the viewport
            // and not to the list itself.
            QTest::mouseClick(
                catalog->viewport(), Qt::LeftButton, {}, catalog->visualItemRect(catalog->item(i)).center());
            return;
        }
    }
    QFAIL("no such catalog entry");
}

void TestBluRayMenuLanguages::everyLanguage_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size");
    // Two skins, four languages and two sizes make 16 rows, named like default_en_window.
    for (const char* skin : { "default", "silver" }) {
        for (const char* language : { "en", "de", "fr", "ja" }) {
            QTest::addRow("%s_%s_window", skin, language) << skin << language << QSize(760, 428);
            QTest::addRow("%s_%s_fullscreen", skin, language) << skin << language << QSize(1920, 1080);
        }
    }
}

void TestBluRayMenuLanguages::everyLanguage()
{
    QFETCH(QString, skin);
    QFETCH(QString, language);
    QFETCH(QSize, size);
    // Skin and language belong to a shared instance and outlast the row, so each row sets both,
    // and does so before the menu is built.
    UxResourceMgr::instance()->setCurrentSkin(skin);
    UxResourceMgr::instance()->setCurrentLanguage(language);

    auto api = std::make_unique<FakeVlcApi>();
    // Ownership moves into the engine below; this plain pointer keeps the script reachable and is
    // valid as long as the engine lives.
    FakeVlcApi* fake = api.get();
    // The second list runs parallel to the first: title 0 has three chapters of 1800000 ms, which
    // add up to its 5400000 ms, and title 1 has a single one. The chapter names are left empty.
    fake->setTitles(
        { { 5400000, false, QStringLiteral("Title 1") }, { 600000, false, QStringLiteral("Title 2") } },
        { { { 0, 1800000, QString() }, { 1800000, 1800000, QString() }, { 3600000, 1800000, QString() } },
            { { 0, 600000, QString() } } });
    fake->setTracks(VlcApi::Video, { { -1, QStringLiteral("Disable") }, { 0, QStringLiteral("Track 1") } });
    fake->setTracks(VlcApi::Audio,
        { { -1, QStringLiteral("Disable") }, { 4352, QStringLiteral("Track 1 - [English]") },
            { 4353, QStringLiteral("Track 2 - [Japanese] Dolby Digital 5.1") } });
    // A disc without subtitles.
    fake->setTracks(VlcApi::Subtitle, {});
    fake->titleNumber = 0;
    fake->currentTime = 1000;

    // Declared before the menu, so the menu is destroyed first and does not outlive its player.
    QVlcPlayer engine(std::move(api), std::make_unique<FakeEngineConfig>());
    QBluRayMenu menu;
    m_menu = &menu;
    menu.setPlayer(&engine);
    menu.resize(size);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu, 10000));
    // The spies must exist before openBD, or a signal sent during opening would be missed. For the
    // same reason the checks below look at the count before they wait: wait() only notices a new
    // signal.
    QSignalSpy titles(&engine, &QVlcPlayer::titleInfoChanged);
    QSignalSpy tracks(&engine, &QVlcPlayer::trackInfoChanged);
    engine.openBD(m_disc.path());
    QVERIFY(fake->waitForCall(QStringLiteral("play")));
    // The fake drops events that have no callback attached yet, so they are sent only after play
    // was seen. The length equals that of the first title.
    fake->sendEvent(libvlc_MediaPlayerLengthChanged, 5400000);
    fake->sendEvent(libvlc_MediaPlayerTimeChanged, 1000);
    QVERIFY(titles.count() > 0 || titles.wait(10000));
    QVERIFY(tracks.count() > 0 || tracks.wait(10000));
    QCoreApplication::processEvents();

    auto* catalog = menu.findChild<QListWidget*>(QStringLiteral("lstMenuCatalog"));
    auto* subItems = menu.findChild<QListWidget*>(QStringLiteral("lstMenuSubItems"));
    auto* subFrame = menu.findChild<QFrame*>(QStringLiteral("frmMenuSubItems"));
    QVERIFY(catalog && subItems && subFrame);
    // Nothing chosen: the catalog alone.
    QVERIFY(!subFrame->isVisible());
    // Polled for up to ten seconds, since layout can settle after the window is exposed; a failure
    // lists the cut entries with their widths.
    QTRY_VERIFY2_WITH_TIMEOUT(
        cutEntries(catalog).isEmpty(), qPrintable(cutEntries(catalog).join(", ")), 10000);
    // A zoom of 1.25 gives dpi120, so pictures taken at different scalings do not overwrite each
    // other. An example is bluraymenu_default_en_760x428_dpi96.
    const QString name = QStringLiteral("bluraymenu_%1_%2_%3x%4_dpi%5")
                             .arg(skin, language)
                             .arg(size.width())
                             .arg(size.height())
                             .arg(qRound(96 * UxResourceMgr::getZoomDPI()));
    QVERIFY(menu.grab().save(VtScreenshots::path(name + QStringLiteral("_catalog.png"))));

    // A disc without subtitles: no empty panel beside the catalog.
    clickCatalog(QBluRayMenu::CatalogItem_Subtitle);
    QCOMPARE(subItems->count(), 0);
    QVERIFY(!subFrame->isVisible());

    // Audio stands last on purpose: the picture saved after the loop shows the panel that was
    // opened last.
    for (int type : { QBluRayMenu::CatalogItem_Chapter, QBluRayMenu::CatalogItem_OtherTitles,
             QBluRayMenu::CatalogItem_Audio }) {
        clickCatalog(type);
        QVERIFY(subFrame->isVisible());
        QVERIFY(subItems->count() > 0);
        // The panels stand side by side inside the menu.
        QVERIFY(subFrame->geometry().left()
            > menu.findChild<QFrame*>(QStringLiteral("frmMenuCatalog"))->geometry().right());
        // right() is the last pixel inside the frame, so in a menu 760 wide the largest value
        // allowed is 759.
        QVERIFY(subFrame->geometry().right() < menu.width());
        QTRY_VERIFY2_WITH_TIMEOUT(
            cutEntries(subItems).isEmpty(), qPrintable(cutEntries(subItems).join(", ")), 10000);
        // The second panel can take room from the catalog, so the catalog is measured again with
        // each panel open.
        QVERIFY(cutEntries(catalog).isEmpty());
    }
    QVERIFY(menu.grab().save(VtScreenshots::path(name + QStringLiteral("_audio.png"))));
    // The menu goes out of scope here, so the borrowed pointer is cleared first.
    m_menu = nullptr;
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestBluRayMenuLanguages)
#include "tst_bluraymenu_languages.moc"
