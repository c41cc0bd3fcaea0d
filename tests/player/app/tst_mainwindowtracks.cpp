// The main window's track, title and chapter menus on real libvlc: the
// generated file with two audio tracks and a subtitle, and the generated
// Blu-ray folder with its two titles, chapters and named tracks.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTemporaryDir>

#include "ui_mainwindow.h"

#include "enginetestsupport.h"
#include "mainwindowrig.h"
#include "qbluraymenu.h"

#include <X11/Xlib.h>

namespace {

QStringList texts(const QMenu* menu)
{
    QStringList list;
    for (const QAction* action : menu->actions())
        list << action->text();
    return list;
}

int markedAfterOpening(QMenu* menu)
{
    emit menu->aboutToShow();
    const QList<QAction*> actions = menu->actions();
    for (int i = 0; i < actions.size(); ++i) {
        if (actions.at(i)->isChecked())
            return i;
    }
    return -1;
}

// The engine's own names of its tracks of one kind, as a menu shows them.
QStringList trackNames(QVlcPlayer* player, int type)
{
    QList<TrackInfo*> tracks;
    player->getTracks(type, tracks);
    QStringList names;
    for (const TrackInfo* track : qAsConst(tracks))
        names << QString(track->name).replace(QLatin1Char('&'), QLatin1String("&&"));
    QVlcPlayer::freeTrackList(tracks);
    return names;
}

} // namespace

class TestMainWindowTracks : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fileWithTwoAudioTracks();
    void discTitlesChaptersAndTracks();

private:
    std::unique_ptr<MainWindowRig> m_rig;
    QTemporaryDir m_temp;
};

void TestMainWindowTracks::init()
{
    m_rig = std::make_unique<MainWindowRig>();
    QVERIFY2(m_rig->build(), qPrintable(m_rig->error()));
    // The same product and settings, the engine on real libvlc.
    m_rig->window.reset();
    m_rig->fake = nullptr;
    m_rig->window = std::make_unique<MainWindow>(
        [this](QObject* parent) {
            std::unique_ptr<QVlcPlayer> player = EngineTest::makePlayer(m_temp.path());
            player->setParent(parent);
            return player.release();
        },
        nullptr);
    m_rig->player = m_rig->window->getVlcPlayer();
    m_rig->window->resize(640, 480);
    m_rig->window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_rig->window.get(), 10000));
}

void TestMainWindowTracks::cleanup() { m_rig.reset(); }

void TestMainWindowTracks::fileWithTwoAudioTracks()
{
    MainWindow& w = *m_rig->window;
    const Ui_MainWindow* ui = w.form();
    QSignalSpy tracks(m_rig->player, &QVlcPlayer::trackInfoChanged);
    w.openFileByName(VtFixtures::path(QStringLiteral("media/tracks.mkv")));
    QVERIFY(tracks.wait(30000) || !tracks.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(m_rig->player->state(), int(QVlcPlayer::PlayState_Playing), 30000);

    QCOMPARE(texts(ui->menuAudio_Track), QStringList({ "Disable", "Track 1", "Track 2" }));
    QCOMPARE(texts(ui->menuVideo_Track), QStringList({ "Disable", "Track 1" }));
    QCOMPARE(texts(ui->menuSubtitle_Track), QStringList({ "Disable", "Track 1" }));
    QVERIFY(ui->menuAudio_Track->isEnabled());
    QVERIFY(ui->menuSubtitle_Track->isEnabled());
    // A file has no titles.
    QVERIFY(ui->menuTitle->actions().isEmpty());

    QCOMPARE(markedAfterOpening(ui->menuAudio_Track), 1);
    // The third entry is the second audio track.
    ui->menuAudio_Track->actions().at(2)->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(m_rig->player->currentTrack(QVlcPlayer::TrackType_Audio), 2, 10000);
    QCOMPARE(markedAfterOpening(ui->menuAudio_Track), 2);
    ui->menuAudio_Track->actions().at(0)->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(m_rig->player->currentTrack(QVlcPlayer::TrackType_Audio), 0, 10000);
    QCOMPARE(markedAfterOpening(ui->menuAudio_Track), 0);
}

void TestMainWindowTracks::discTitlesChaptersAndTracks()
{
    MainWindow& w = *m_rig->window;
    const Ui_MainWindow* ui = w.form();
    QSignalSpy titles(m_rig->player, &QVlcPlayer::titleInfoChanged);
    QSignalSpy prepared(m_rig->player, &QVlcPlayer::blurayPrepareOK);
    w.openFileByName(VtFixtures::path(QStringLiteral("bluray/DISC")));
    QVERIFY(w.isDiscOpened());
    // A disc's clock may stand still for seconds after opening.
    QVERIFY(prepared.wait(60000) || !prepared.isEmpty());
    QVERIFY(!titles.isEmpty() || titles.wait(10000));
    // Ready and paused at its start, behind the Blu-ray menu.
    QTRY_VERIFY_WITH_TIMEOUT(!w.bluRayMenu()->isHidden(), 10000);

    QList<TitleInfo*> copy;
    m_rig->player->getTitles(copy);
    QStringList names;
    for (const TitleInfo* title : qAsConst(copy))
        names << title->name;
    QVlcPlayer::freeTitleList(copy);
    QVERIFY(names.size() >= 2);
    QCOMPARE(texts(ui->menuTitle), names);
    const int title = m_rig->player->currentTitle();
    QCOMPARE(markedAfterOpening(ui->menuTitle), title);

    // A chapter chosen behind the Blu-ray menu seeks and plays on.
    emit ui->menuControls->aboutToShow();
    QVERIFY(ui->menuCharter->actions().size() >= 3);
    QVERIFY(ui->menuCharter->actions().first()->text().startsWith(QStringLiteral("1. ")));
    ui->menuCharter->actions().at(2)->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(m_rig->player->state(), int(QVlcPlayer::PlayState_Playing), 60000);
    QTRY_COMPARE_WITH_TIMEOUT(m_rig->player->currentChapter(), 2, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(w.bluRayMenu()->isHidden(), 60000);

    // Its tracks carry libvlc's names, not numbers.
    QTRY_VERIFY_WITH_TIMEOUT(ui->menuAudio_Track->actions().size() == 3, 60000);
    const QStringList audio = texts(ui->menuAudio_Track);
    QCOMPARE(audio, trackNames(m_rig->player, QVlcPlayer::TrackType_Audio));
    QVERIFY2(audio.at(1) != QStringLiteral("Track 1") || audio.at(2) != QStringLiteral("Track 2"),
        qPrintable(audio.join(QStringLiteral(", "))));
    ui->menuAudio_Track->actions().at(2)->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(m_rig->player->currentTrack(QVlcPlayer::TrackType_Audio), 2, 10000);

    // Previous Chapter goes back one.
    QTRY_VERIFY_WITH_TIMEOUT(ui->actionPrevious_Chapter->isEnabled(), 60000);
    ui->actionPrevious_Chapter->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(m_rig->player->currentChapter(), 1, 60000);

    // The other title from the Title menu.
    const int other = title == 0 ? 1 : 0;
    ui->menuTitle->actions().at(other)->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(m_rig->player->currentTitle(), other, 60000);
    QCOMPARE(markedAfterOpening(ui->menuTitle), other);
}

int main(int argc, char** argv)
{
    // libvlc's video output talks to the display from its own threads.
    XInitThreads();
    QApplication app(argc, argv);
    TestMainWindowTracks test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_mainwindowtracks.moc"
