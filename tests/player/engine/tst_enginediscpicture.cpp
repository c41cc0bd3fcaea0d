// A Blu-ray folder through real libvlc into a real window: after a chapter
// or a title is chosen at the disc's paused start, and after a seek while it
// plays, the picture moves on. (libvlc's input on such a folder may stop
// reading after a seek in place; the picture then stands still while the
// clock runs.)
#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <X11/Xlib.h>

#include "enginetestsupport.h"
#include "videohost.h"

using namespace EngineTest;

namespace {

// Share of sampled pixels that differ clearly between two pictures.
double changedShare(const QImage& a, const QImage& b)
{
    if (a.isNull() || b.isNull() || a.size() != b.size())
        return 0;
    int changed = 0;
    int all = 0;
    for (int y = 0; y < a.height(); y += 4) {
        for (int x = 0; x < a.width(); x += 4) {
            ++all;
            if (qAbs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 24)
                ++changed;
        }
    }
    return all == 0 ? 0 : double(changed) / double(all);
}

} // namespace

class TestEngineDiscPicture : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pictureMovesAfterTheMove_data();
    void pictureMovesAfterTheMove();

private:
    QImage shot() const { return m_host->window.screen()->grabWindow(m_host->window.winId()).toImage(); }
    bool pictureMoves();

    std::unique_ptr<QTemporaryDir> m_temp;
    std::unique_ptr<VideoHost> m_host;
    std::unique_ptr<QVlcPlayer> m_player;
};

void TestEngineDiscPicture::init()
{
    m_temp = std::make_unique<QTemporaryDir>();
    m_host = std::make_unique<VideoHost>(QSize(480, 384));
    QVERIFY(m_host->exposed());
    // A real video output on the display; sound stays silent.
    m_player = makePlayer(m_temp->path(), false);
    m_player->setVideoWidget(m_host->video);
}

void TestEngineDiscPicture::cleanup()
{
    if (m_player)
        m_player->stop();
    m_player.reset();
    m_host.reset();
}

// The picture changes within a generous while, as a playing test picture does.
bool TestEngineDiscPicture::pictureMoves()
{
    QImage before;
    return QTest::qWaitFor(
        [&] {
            const QImage now = shot();
            const bool moved = changedShare(before, now) > 0.01;
            before = now;
            if (!moved)
                QTest::qWait(250);
            return moved;
        },
        30000);
}

void TestEngineDiscPicture::pictureMovesAfterTheMove_data()
{
    QTest::addColumn<QString>("move");
    QTest::newRow("chapter at the paused start") << "chapter";
    QTest::newRow("other title at the paused start") << "title";
    QTest::newRow("seek while playing") << "seek";
}

void TestEngineDiscPicture::pictureMovesAfterTheMove()
{
    QFETCH(QString, move);
    QSignalSpy prepared(m_player.get(), &QVlcPlayer::blurayPrepareOK);
    m_player->openBD(VtFixtures::path(QStringLiteral("bluray/DISC")));
    QVERIFY(prepared.wait(60000) || !prepared.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(m_player->state(), int(QVlcPlayer::PlayState_Paused), 30000);

    if (move == QLatin1String("chapter")) {
        // As the disc's menu does: the chapter, then play.
        QVERIFY(m_player->setChapter(2));
        m_player->play();
    } else if (move == QLatin1String("title")) {
        QList<TitleInfo*> titles;
        m_player->getTitles(titles);
        const int count = titles.size();
        QVlcPlayer::freeTitleList(titles);
        QVERIFY(count >= 2);
        QVERIFY(m_player->setTitle(m_player->currentTitle() == 0 ? 1 : 0));
        m_player->play();
    } else {
        m_player->play();
        QTRY_COMPARE_WITH_TIMEOUT(m_player->state(), int(QVlcPlayer::PlayState_Playing), 30000);
        QVERIFY(pictureMoves());
        m_player->seek(40.0f);
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_player->state(), int(QVlcPlayer::PlayState_Playing), 30000);
    QVERIFY2(pictureMoves(), "the picture stands still after the move");
    // And it still does a few seconds on, when libvlc has played out what
    // it read before a stall.
    QTest::qWait(3000);
    QVERIFY2(pictureMoves(), "the picture stopped a while after the move");
}

int main(int argc, char** argv)
{
    // libvlc's video output talks to the display from its own threads.
    XInitThreads();
    QApplication app(argc, argv);
    TestEngineDiscPicture test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_enginediscpicture.moc"
