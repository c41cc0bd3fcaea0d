#include <memory>

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QListWidget>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <X11/Xlib.h>

#include "qbluraymenu.h"
#include "qvlcplayer.h"
#include "uxresourcemgr.h"
#include "vlcapi.h"
#include "vlcengineconfig.h"
#include "vlcaudiowidget.h"
#include "vlcvideowidget.h"
#include "vtfixtures.h"
#include "vtsandbox.h"

namespace {

QString binaryDir() { return qEnvironmentVariable("VT_BINARY_DIR"); }

// The installation's plug-in folder and a private temporary folder; the
// rest of the player's settings at their defaults.
class DiscTestConfig final : public VlcEngineConfig
{
public:
    explicit DiscTestConfig(QString strTemp)
        : m_strTemp(std::move(strTemp))
    {
    }
    QString language() const override { return QStringLiteral("en"); }
    int outputLog() const override { return 0; }
    int noFfmpegHurryUp() const override { return 0; }
    QString noEnableVc1HurryUp() const override { return QString(); }
    int discCaching() const override { return 300; }
    QString productNativeName() const override { return QStringLiteral("Vantor"); }
    QString productVersion() const override { return QStringLiteral("1.0.0"); }
    QString tempDir() const override { return m_strTemp; }
    QString pluginDir() const override
    {
        return qEnvironmentVariable("VT_APP_DIR") + QStringLiteral("/plugins");
    }
    QString logFile() const override { return m_strTemp + QStringLiteral("/mp_log.txt"); }

private:
    QString m_strTemp;
};

} // namespace

// The Blu-ray menu over a real window with libvlc playing the generated
// Blu-ray folder through the engine.
class TestBluRayMenuDisc : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void menuOverTheDisc();

private:
    QListWidgetItem* catalogItem(int type) const;
    void clickRow(QListWidget* list, int row);
    void saveScreen(const QString& strName);
    void expectOnScreen(QWidget* widget, const QPoint& pos);

    QTemporaryDir m_temp;
    std::unique_ptr<VtSandbox> m_sandbox;
    std::unique_ptr<QWidget> m_host;
    VlcVideoWidget* m_video = nullptr;
    QBluRayMenu* m_menu = nullptr;
    std::unique_ptr<QVlcPlayer> m_engine;
    QListWidget* m_catalog = nullptr;
    QListWidget* m_subItems = nullptr;
};

void TestBluRayMenuDisc::initTestCase()
{
    QVERIFY(m_temp.isValid());
    // The shipped skins and product; the shipped default skin applied as
    // the player does at start-up.
    m_sandbox = std::make_unique<VtSandbox>();
    QVERIFY2(m_sandbox->isValid(), qPrintable(m_sandbox->errorString()));
    UxResourceMgr::instance()->setCurrentSkin(QStringLiteral("default"));
    QVERIFY(qApp->styleSheet().contains(QStringLiteral("qproperty-menuItemFontColorS")));

    m_host = std::make_unique<QWidget>();
    m_host->setWindowTitle(QStringLiteral("Blu-ray menu"));
    auto* layout = new QHBoxLayout(m_host.get());
    layout->setContentsMargins(0, 0, 0, 0);
    m_video = new VlcVideoWidget(m_host.get());
    layout->addWidget(m_video);
    m_menu = new QBluRayMenu(m_video);
    m_menu->lower();
    m_menu->hide();
    m_host->resize(960, 540);
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));

    m_engine = std::make_unique<QVlcPlayer>(
        std::unique_ptr<VlcApi>(VlcApi::createLibVlc()), std::make_unique<DiscTestConfig>(m_temp.path()));
    m_engine->setVideoWidget(m_video);
    m_menu->setPlayer(m_engine.get());
    m_catalog = m_menu->findChild<QListWidget*>(QStringLiteral("lstMenuCatalog"));
    m_subItems = m_menu->findChild<QListWidget*>(QStringLiteral("lstMenuSubItems"));
    QVERIFY(m_catalog && m_subItems);
}

void TestBluRayMenuDisc::cleanupTestCase()
{
    if (m_engine)
        m_engine->stop();
    m_menu = nullptr;
    m_video = nullptr;
    m_host.reset();
    m_engine.reset();
    m_sandbox.reset();
}

QListWidgetItem* TestBluRayMenuDisc::catalogItem(int type) const
{
    for (int i = 0; i < m_catalog->count(); ++i) {
        if (m_catalog->item(i)->type() == type)
            return m_catalog->item(i);
    }
    return nullptr;
}

void TestBluRayMenuDisc::clickRow(QListWidget* list, int row)
{
    QListWidgetItem* item = list->item(row);
    QVERIFY(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

void TestBluRayMenuDisc::saveScreen(const QString& strName)
{
    QCoreApplication::processEvents();
    QTest::qWait(300);
    const QString dir = binaryDir() + QStringLiteral("/tests/screens");
    QDir().mkpath(dir);
    // The X server's picture of the window, libvlc's native window included.
    const QPixmap shot = m_host->screen()->grabWindow(m_host->winId());
    QVERIFY(!shot.isNull());
    QVERIFY(shot.save(dir + QLatin1Char('/') + strName));
}

void TestBluRayMenuDisc::expectOnScreen(QWidget* widget, const QPoint& pos)
{
    const QColor own = widget->grab().toImage().pixelColor(pos);
    const QPoint inHost = widget->mapTo(m_host.get(), pos);
    auto onScreen = [&] {
        QCoreApplication::processEvents();
        return m_host->screen()->grabWindow(m_host->winId()).toImage().pixelColor(inHost);
    };
    auto close = [](const QColor& a, const QColor& b) {
        return qAbs(a.red() - b.red()) < 8 && qAbs(a.green() - b.green()) < 8
            && qAbs(a.blue() - b.blue()) < 8;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(
        close(onScreen(), own), qPrintable(onScreen().name() + QStringLiteral(" != ") + own.name()), 5000);
}

void TestBluRayMenuDisc::menuOverTheDisc()
{
    const QString disc = VtFixtures::path(QStringLiteral("bluray/DISC"));
    QVERIFY2(QDir(disc + QStringLiteral("/BDMV")).exists(), qPrintable(disc));

    // As the main window does: the menu comes up once the disc stands at its start.
    QSignalSpy titles(m_engine.get(), &QVlcPlayer::titleInfoChanged);
    QSignalSpy prepared(m_engine.get(), &QVlcPlayer::blurayPrepareOK);
    connect(m_engine.get(), &QVlcPlayer::blurayPrepareOK, m_menu, [this] {
        m_menu->setGeometry(m_video->rect());
        m_menu->clearCatalogSelection();
        m_menu->show();
        m_menu->raise();
    });
    m_engine->openBD(disc);
    QVERIFY(m_video->renderWindow());
    QTRY_VERIFY_WITH_TIMEOUT(titles.count() > 0 && prepared.count() > 0, 60000);
    QVERIFY(m_menu->isVisible());
    // The X server shows the menu itself, not libvlc's window beneath it.
    expectOnScreen(m_menu, QPoint(m_menu->width() * 3 / 4, m_menu->height() / 4));

    // The skin's menu colours and list picture reached the menu.
    QCOMPARE(m_menu->menuItemFontColorS(), QColor(0x8f, 0xd0, 0xff));
    QVERIFY(!m_menu->menuListBackground().isNull());
    QCOMPARE(m_menu->menuListBgImageBorder(), QStringLiteral("10,10,10,10"));

    // The cover is the larger picture of BDMV/META/DL.
    QImage expected(disc + QStringLiteral("/BDMV/META/DL/vantor_cover_large.jpg"));
    QVERIFY(!expected.isNull());
    QCOMPARE(m_menu->menuBackgroundImage().size(), expected.size());

    // Both titles of the disc, each with its chapters.
    clickRow(m_catalog, m_catalog->row(catalogItem(QBluRayMenu::CatalogItem_OtherTitles)));
    QVERIFY(!m_subItems->isHidden());
    QCOMPARE(m_subItems->count(), 2);
    const int titleRow = m_subItems->currentRow();
    QCOMPARE(titleRow, m_engine->currentTitle());

    clickRow(m_catalog, m_catalog->row(catalogItem(QBluRayMenu::CatalogItem_Chapter)));
    QVERIFY(m_subItems->count() >= 3);
    // The engine's chapter at the paused position is marked (libvlc's time on
    // a disc is the read position, which may already stand past the start).
    QCOMPARE(m_subItems->currentRow(), m_engine->currentChapter());
    QVERIFY(m_subItems->currentRow() >= 0);
    QCOMPARE(m_subItems->item(0)->text(), QStringLiteral("1. 00:00:00"));

    // Audio: "Disable" and the two tracks; a choice keeps the list open and
    // the new track is marked.
    QTRY_VERIFY_WITH_TIMEOUT(m_engine->currentTrack(QVlcPlayer::TrackType_Audio) > 0, 30000);
    clickRow(m_catalog, m_catalog->row(catalogItem(QBluRayMenu::CatalogItem_Audio)));
    QCOMPARE(m_subItems->count(), 3);
    const int before = m_subItems->currentRow();
    QCOMPARE(before, m_engine->currentTrack(QVlcPlayer::TrackType_Audio));
    const int other = before == 1 ? 2 : 1;
    clickRow(m_subItems, other);
    QVERIFY(!m_subItems->isHidden());
    QVERIFY(m_subItems->item(other)->isSelected());
    QTRY_COMPARE_WITH_TIMEOUT(m_engine->currentTrack(QVlcPlayer::TrackType_Audio), other, 10000);
    saveScreen(QStringLiteral("bluraymenu_audio.png"));

    // A chapter choice resumes the disc and closes the list.
    clickRow(m_catalog, m_catalog->row(catalogItem(QBluRayMenu::CatalogItem_Chapter)));
    QSignalSpy states(m_engine.get(), &QVlcPlayer::stateChanged);
    clickRow(m_subItems, 1);
    QVERIFY(m_subItems->isHidden());
    QTRY_VERIFY_WITH_TIMEOUT(states.contains(QVariantList({ int(QVlcPlayer::PlayState_Playing) })), 30000);
    QCOMPARE(m_engine->state(), int(QVlcPlayer::PlayState_Playing));

    // Once playing the window hides the menu; the video shows through.
    m_menu->clearCatalogSelection();
    m_menu->hide();
    m_menu->lower();
    QTest::qWait(1500);
    saveScreen(QStringLiteral("bluraymenu_playing.png"));

    // The audio picture, too, comes above the render window when raised.
    auto* audio = new VlcAudioWidget(m_video);
    audio->setPlayer(m_engine.get());
    audio->setGeometry(m_video->rect());
    audio->show();
    audio->raise();
    expectOnScreen(audio, audio->rect().center());
    delete audio;

    // Full screen and back keep the render window libvlc draws into.
    QWidget* renderWindow = m_video->renderWindow();
    m_video->toggleFullscreen();
    QTRY_VERIFY(m_video->isFullScreen());
    QVERIFY(m_video->isWindow());
    QCOMPARE(m_video->renderWindow(), renderWindow);
    m_video->toggleFullscreen();
    QTRY_VERIFY(!m_video->isFullScreen());
    QVERIFY(!m_video->isWindow());
    QCOMPARE(m_video->parentWidget(), m_host.get());
    QCOMPARE(m_video->renderWindow(), renderWindow);
    QCOMPARE(m_engine->state(), int(QVlcPlayer::PlayState_Playing));

    m_engine->stop();
    QCOMPARE(m_video->renderWindow(), nullptr);
}

int main(int argc, char* argv[])
{
    // libvlc draws from its own threads into our X window.
    XInitThreads();
    QApplication app(argc, argv);
    TestBluRayMenuDisc test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_bluraymenu_disc.moc"
