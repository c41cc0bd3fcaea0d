// The whole main window (host frame, caption strip, menus) on a scripted
// libvlc as a user meets it, in every shipped language and skin: every top
// menu stands in the strip (none in its overflow button), every menu's
// mnemonics are unique and Alt with a top menu's letter opens it, also after
// a live language switch; a screenshot per skin and language.
#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTest>
#include <QTemporaryDir>
#include <QToolButton>

#include <vlc/vlc.h>

#include "ui_mainwindow.h"

#include "fakeengineconfig.h"
#include "fakevlcapi.h"
#include "formcontrolpanel.h"
#include "mainwindowbase.h"
#include "qvlcplayer.h"
#include "uxresourcemgr.h"
#include "vtsandbox.h"
#include "vtscreenshots.h"

namespace {

// The mnemonic letter of a text ("&File" gives F, "ファイル(&F)" F, "R&&B" none).
QChar mnemonicOf(const QString& strText)
{
    for (int i = 0; i + 1 < strText.size(); ++i) {
        if (strText.at(i) != QLatin1Char('&'))
            continue;
        if (strText.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return strText.at(i + 1).toUpper();
    }
    return QChar();
}

// Entries of one menu (or the bar) whose letters clash, as "menu: a / b".
QStringList clashesIn(const QString& strWhere, const QList<QAction*>& actions)
{
    QStringList clashes;
    QHash<QChar, QString> taken;
    for (QAction* action : actions) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QChar letter = mnemonicOf(action->text());
        if (letter.isNull())
            continue;
        if (taken.contains(letter))
            clashes << strWhere + QStringLiteral(": ") + taken.value(letter) + QStringLiteral(" / ")
                    + action->text();
        taken.insert(letter, action->text());
    }
    return clashes;
}

// Every menu reachable from the bar, each after its aboutToShow (which sets
// what the menu shows, the Help entries' visibility among it).
void collectMenus(QMenu* menu, QList<QMenu*>& menus)
{
    if (!menu || menus.contains(menu))
        return;
    emit menu->aboutToShow();
    menus << menu;
    for (QAction* action : menu->actions())
        collectMenus(action->menu(), menus);
}

QStringList mnemonicClashes(QMenuBar* bar)
{
    QStringList clashes = clashesIn(QStringLiteral("menu bar"), bar->actions());
    QList<QMenu*> menus;
    for (QAction* action : bar->actions())
        collectMenus(action->menu(), menus);
    for (QMenu* menu : menus)
        clashes << clashesIn(menu->title(), menu->actions());
    return clashes;
}

// Top menus drawn outside the bar (the overflow button shows them instead).
QStringList menusInOverflow(QMenuBar* bar)
{
    QStringList hidden;
    for (QAction* action : bar->actions()) {
        if (!action->isVisible())
            continue;
        const QRect place = bar->actionGeometry(action);
        if (place.isEmpty() || !bar->rect().contains(place))
            hidden << action->text();
    }
    return hidden;
}

} // namespace

class TestWindowLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void everyLanguage_data();
    void everyLanguage();
    void liveSwitch();
    void fullScreen_data();
    void fullScreen();

private:
    bool build(const QString& strSkin, const QString& strLanguage);
    QMenuBar* bar() const { return m_window->client()->form()->menuBar; }
    bool checkMenus(const QString& strWhen);

    std::unique_ptr<VtSandbox> m_sandbox;
    std::unique_ptr<MainWindowBase> m_window;
    FakeVlcApi* m_pFake = nullptr;
    QTemporaryDir m_media;
};

void TestWindowLanguages::initTestCase()
{
    VtSandbox::Options options = VtSandbox::Options::framework();
    // The installed banner, as a user's window shows it.
    options.borrowed << QStringLiteral("ads");
    m_sandbox = std::make_unique<VtSandbox>(options);
    QVERIFY2(m_sandbox->isValid(), qPrintable(m_sandbox->errorString()));
}

void TestWindowLanguages::cleanup() { m_window.reset(); }

void TestWindowLanguages::cleanupTestCase() { m_sandbox.reset(); }

bool TestWindowLanguages::build(const QString& strSkin, const QString& strLanguage)
{
    UxResourceMgr* resources = UxResourceMgr::instance();
    resources->setCurrentLanguage(strLanguage);
    resources->setCurrentSkin(strSkin);
    m_window = std::make_unique<MainWindowBase>(
        [this](QObject* parent) {
            auto api = std::make_unique<FakeVlcApi>();
            m_pFake = api.get();
            return new QVlcPlayer(std::move(api), std::make_unique<FakeEngineConfig>(), parent);
        },
        nullptr);
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get(), 10000))
        return false;
    // The banner shows its picture until its page has loaded, then the page.
    auto* banner = m_window->client()->findChild<QWidget*>(QStringLiteral("webView_Local"));
    return banner && QTest::qWaitFor([banner] { return banner->isVisible(); }, 10000);
}

bool TestWindowLanguages::checkMenus(const QString& strWhen)
{
    // The strip lays its bar out again once the new texts are in.
    (void)QTest::qWaitFor([this] { return menusInOverflow(bar()).isEmpty(); }, 10000);
    const QStringList overflow = menusInOverflow(bar());
    if (!overflow.isEmpty()) {
        qWarning(
            "%s: in the overflow: %s", qPrintable(strWhen), qPrintable(overflow.join(QLatin1String(", "))));
        return false;
    }
    const QStringList clashes = mnemonicClashes(bar());
    if (!clashes.isEmpty()) {
        qWarning(
            "%s: clashing mnemonics: %s", qPrintable(strWhen), qPrintable(clashes.join(QLatin1String("; "))));
        return false;
    }
    // The framework's three menus are reached by Alt and their letter.
    for (QMenu* menu : { m_window->menuFile(), m_window->menuTools(), m_window->menuHelp() }) {
        const QChar letter = mnemonicOf(menu->title());
        if (letter.isNull()) {
            qWarning("%s: %s has no mnemonic", qPrintable(strWhen), qPrintable(menu->title()));
            return false;
        }
        m_window->activateWindow();
        if (!QTest::qWaitForWindowActive(m_window.get(), 10000))
            return false;
        QTest::keyClick(m_window.get(), letter.toLower().toLatin1(), Qt::AltModifier);
        const bool opened = QTest::qWaitFor([menu] { return menu->isVisible(); }, 10000);
        menu->hide();
        bar()->setActiveAction(nullptr);
        QTest::qWait(50);
        if (!opened) {
            qWarning("%s: Alt+%c does not open %s", qPrintable(strWhen), letter.toLatin1(),
                qPrintable(menu->title()));
            return false;
        }
    }
    return true;
}

void TestWindowLanguages::everyLanguage_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("language");
    for (const char* skin : { "default", "silver" }) {
        for (const char* language : { "en", "de", "fr", "ja" })
            QTest::addRow("%s_%s", skin, language) << skin << language;
    }
}

void TestWindowLanguages::everyLanguage()
{
    QFETCH(QString, skin);
    QFETCH(QString, language);
    QVERIFY(build(skin, language));
    QVERIFY(checkMenus(language));
    // Even as narrow as the window may be made, the menus stand in the strip.
    m_window->resize(m_window->minimumSize());
    QTRY_VERIFY_WITH_TIMEOUT(m_window->width() <= m_window->minimumWidth() + 1, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(menusInOverflow(bar()).isEmpty(), 10000);
    const QSize size = (QSize(1000, 620) * UxResourceMgr::getZoomDPI()).expandedTo(m_window->minimumSize());
    m_window->resize(size);
    QTRY_COMPARE_WITH_TIMEOUT(m_window->size(), size, 10000);

    const QString dpi = QString::number(qRound(96 * UxResourceMgr::getZoomDPI()));
    const QString name = QStringLiteral("%1_%2_dpi%3").arg(skin, language, dpi);
    QVERIFY(m_window->grab().save(
        VtScreenshots::path(QStringLiteral("window_") + name + QStringLiteral(".png"))));

    // The menus with check marks and submenu arrows, as they open.
    QMenu* tools = m_window->menuTools();
    QMenu* languages = nullptr;
    for (QAction* entry : tools->actions()) {
        const QAction* first = entry->menu() ? entry->menu()->actions().value(0) : nullptr;
        if (first && first->isCheckable()
            && UxResourceMgr::instance()->isLanguageInstalled(first->data().toString()))
            languages = entry->menu();
    }
    QVERIFY(languages);
    const QList<QPair<QMenu*, QString>> menus
        = { { tools, QStringLiteral("tools") }, { languages, QStringLiteral("language") },
              { m_window->client()->form()->menuAudio, QStringLiteral("audio") } };
    for (const auto& menu : menus) {
        emit menu.first->aboutToShow();
        menu.first->popup(m_window->mapToGlobal(QPoint(40, 60)));
        QVERIFY(QTest::qWaitForWindowExposed(menu.first, 10000));
        QVERIFY(menu.first->grab().save(VtScreenshots::path(
            QStringLiteral("windowmenu_") + menu.second + QLatin1Char('_') + name + QStringLiteral(".png"))));
        menu.first->hide();
    }

    // Muted: the volume bar looks as disabled as it is.
    QWidget* mute = m_window->client()->findChild<QWidget*>(QStringLiteral("btnSpeakerOn"));
    QVERIFY(mute);
    QTest::mouseClick(mute, Qt::LeftButton);
    QWidget* volume = m_window->client()->findChild<QWidget*>(QStringLiteral("previewVolume"));
    QTRY_VERIFY_WITH_TIMEOUT(!volume->isEnabled(), 10000);
    QWidget* playBar = m_window->client()->findChild<QWidget*>(QStringLiteral("frmControlPanel"));
    QVERIFY(playBar->grab().save(
        VtScreenshots::path(QStringLiteral("window_muted_") + name + QStringLiteral(".png"))));
}

void TestWindowLanguages::liveSwitch()
{
    QVERIFY(build(QStringLiteral("default"), QStringLiteral("en")));
    // Through the Language menu, as a user switches.
    const auto choose = [this](const QString& strLanguage) {
        QList<QMenu*> menus;
        collectMenus(m_window->menuTools(), menus);
        for (QMenu* menu : menus) {
            for (QAction* entry : menu->actions()) {
                if (entry->isCheckable() && entry->data().toString() == strLanguage) {
                    entry->trigger();
                    return true;
                }
            }
        }
        return false;
    };
    for (const char* language : { "de", "ja", "fr", "en", "de" }) {
        QVERIFY(choose(QLatin1String(language)));
        QTRY_COMPARE_WITH_TIMEOUT(
            UxResourceMgr::instance()->currentLanguage(), QLatin1String(language), 10000);
        // The retranslation runs on Qt's posted language-change event.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QVERIFY2(checkMenus(QStringLiteral("after switching to ") + QLatin1String(language)), language);
    }
}

void TestWindowLanguages::fullScreen_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("language");
    for (const char* skin : { "default", "silver" }) {
        for (const char* language : { "de", "ja" })
            QTest::addRow("%s_%s", skin, language) << skin << language;
    }
}

void TestWindowLanguages::fullScreen()
{
    QFETCH(QString, skin);
    QFETCH(QString, language);
    QVERIFY(build(skin, language));
    QVERIFY(m_pFake);
    // A disc opening: its name in both play bars, the full-screen bar up.
    const QString disc = m_media.path() + QStringLiteral("/Sommerferien am See");
    QVERIFY(QDir().mkpath(disc + QStringLiteral("/BDMV/STREAM")));
    const int from = m_pFake->callCount();
    MainWindow* client = m_window->client();
    client->openFileByName(disc);
    QVERIFY(m_pFake->waitForCall(QStringLiteral("play"), from));
    m_pFake->sendEvent(libvlc_MediaPlayerOpening);
    QTRY_COMPARE_WITH_TIMEOUT(client->getVlcPlayer()->state(), int(QVlcPlayer::PlayState_Opening), 10000);

    client->setFullScreen();
    QWidget* video = client->findChild<QWidget*>(QStringLiteral("videoWidget"));
    QVERIFY(video);
    QTRY_VERIFY_WITH_TIMEOUT(video->isWindow() && video->isVisible(), 10000);
    QVERIFY(QTest::qWaitForWindowExposed(video, 10000));
    QVERIFY(QMetaObject::invokeMethod(client, "showControlBar"));
    FormControlPanel* bar = client->controlPanel();
    QTRY_VERIFY_WITH_TIMEOUT(bar->isVisible(), 10000);
    QVERIFY(QTest::qWaitForWindowExposed(bar, 10000));
    QCoreApplication::processEvents();
    const QString dpi = QString::number(qRound(96 * UxResourceMgr::getZoomDPI()));
    const QImage shot = VtScreenshots::grab(video->geometry());
    QVERIFY(shot.save(
        VtScreenshots::path(QStringLiteral("fullscreen_%1_%2_dpi%3.png").arg(skin, language, dpi))));
    client->OutFullScreen();
    QTRY_VERIFY_WITH_TIMEOUT(!video->isWindow(), 10000);
}

QTEST_MAIN(TestWindowLanguages)
#include "tst_windowlanguages.moc"
