// Pictures of the menus the main window builds as it runs (the Recent File
// submenu with a long path and one with "&", the Audio Track menu of a file
// with two audio tracks), in both shipped skins, for a look by eye.
#include <QAction>
#include <QDir>
#include <QMenu>
#include <QTest>

#include "ui_mainwindow.h"

#include "mainwindowrig.h"
#include "recentfiles.h"
#include "vtscreenshots.h"

namespace {

// The menu as it opens; with bSelectMarked its marked entry under the mouse.
bool shoot(QMenu* menu, const QString& name, bool bSelectMarked = false)
{
    emit menu->aboutToShow();
    menu->popup(QPoint(40, 40));
    if (!QTest::qWaitForWindowExposed(menu, 10000))
        return false;
    for (QAction* action : menu->actions()) {
        if (bSelectMarked && action->isChecked())
            menu->setActiveAction(action);
    }
    const QImage shot = menu->grab().toImage();
    menu->hide();
    return !shot.isNull() && shot.save(VtScreenshots::path(name + QStringLiteral(".png")));
}

} // namespace

class TestMainWindowMenuShots : public QObject
{
    Q_OBJECT

private slots:
    void menus_data();
    void menus();
};

void TestMainWindowMenuShots::menus_data()
{
    QTest::addColumn<QString>("skin");
    QTest::newRow("default") << "default";
    QTest::newRow("silver") << "silver";
}

void TestMainWindowMenuShots::menus()
{
    QFETCH(QString, skin);
    MainWindowRig rig;
    rig.useShippedSkin(skin);
    rig.beforeWindow = [] {
        UxSettings* settings = UxSettings::instance();
        settings->setApplicationParam(RecentFiles::entryKey(0),
            QStringLiteral(
                "/home/user/Videos/Holidays/2024/Summer at the lake/Evening by the water, part two.mkv"));
        settings->setApplicationParam(
            RecentFiles::entryKey(1), QStringLiteral("/home/user/Music/R&B Live.mp4"));
        settings->setApplicationParam(RecentFiles::entryKey(2), QStringLiteral("/media/discs/Film/"));
    };
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    MainWindow& w = *rig.window;
    w.resize(800, 500);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w, 10000));
    QVERIFY2(rig.play(rig.mediaFile(QStringLiteral("two.mkv")), 60000), qPrintable(rig.error()));
    // A second audio track: libvlc reports a length again and the tracks
    // are read at the next time report.
    rig.fake->setTracks(VlcApi::Audio,
        { { -1, QStringLiteral("Disable") }, { 1, QStringLiteral("a") }, { 2, QStringLiteral("b") } });
    rig.fake->setActiveTrack(VlcApi::Audio, 2);
    QSignalSpy tracks(rig.player, &QVlcPlayer::trackInfoChanged);
    rig.event(libvlc_MediaPlayerLengthChanged, 60000);
    rig.event(libvlc_MediaPlayerTimeChanged, 400);
    QVERIFY(tracks.wait(10000) || !tracks.isEmpty());
    QCOMPARE(w.form()->menuAudio_Track->actions().size(), 3);
    w.form()->actionStereo_2->trigger();

    const QString dpi = QString::number(qRound(96 * UxResourceMgr::getZoomDPI()));
    QVERIFY(shoot(w.form()->menuRecent_File, QStringLiteral("menu_recent_%1_dpi%2").arg(skin, dpi)));
    QVERIFY(
        shoot(w.form()->menuAudio_Track, QStringLiteral("menu_audiotrack_%1_dpi%2").arg(skin, dpi), true));
    QVERIFY(shoot(w.form()->menuAudio_Device, QStringLiteral("menu_audiodevice_%1_dpi%2").arg(skin, dpi)));
}

QTEST_MAIN(TestMainWindowMenuShots)
#include "tst_mainwindowmenushots.moc"
