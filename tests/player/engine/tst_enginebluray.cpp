// The engine on the generated Blu-ray folder through our "rvbd" plug-in and
// real libvlc: the paused start, titles and chapters with their names, title
// and chapter switching, the title end and the cover.
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "enginetestsupport.h"

using namespace EngineTest;

namespace {

// "n. hh:mm:ss" back to seconds.
int secondsOfName(const QString& name)
{
    const QRegularExpressionMatch m
        = QRegularExpression(QStringLiteral("^\\d+\\. (\\d\\d):(\\d\\d):(\\d\\d)$")).match(name);
    if (!m.hasMatch())
        return -1;
    return m.captured(1).toInt() * 3600 + m.captured(2).toInt() * 60 + m.captured(3).toInt();
}

} // namespace

class TestEngineBluRay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void preparedPausedAtStart();
    void titlesAndChapters();
    void playChapterAndTitle();
    void titleEnd();
    void truncatedStreamsFail();

private:
    // Opens the disc and waits for the paused start.
    bool openDisc();

    QString m_disc;
    std::unique_ptr<QTemporaryDir> m_temp;
    std::unique_ptr<QVlcPlayer> m_player;
};

void TestEngineBluRay::initTestCase()
{
    m_disc = VtFixtures::path(QStringLiteral("bluray/DISC"));
    QVERIFY(QFileInfo(m_disc + QStringLiteral("/BDMV/index.bdmv")).isFile());
}

void TestEngineBluRay::init()
{
    m_temp = std::make_unique<QTemporaryDir>();
    m_player = makePlayer(m_temp->path());
}

void TestEngineBluRay::cleanup() { m_player.reset(); }

bool TestEngineBluRay::openDisc()
{
    QSignalSpy prepared(m_player.get(), &QVlcPlayer::blurayPrepareOK);
    QSignalSpy errors(m_player.get(), &QVlcPlayer::errorOccurred);
    StateLog log(m_player.get());
    m_player->openBD(m_disc);
    // A disc's clock may stand still for seconds after opening, more so on a
    // loaded machine.
    if (prepared.wait(60000))
        return true;
    QStringList states;
    for (int s : log.states)
        states << QString::number(s);
    qWarning("no paused start: states %s, %d errors", qPrintable(states.join(QLatin1Char(' '))),
        int(errors.size()));
    return false;
}

void TestEngineBluRay::preparedPausedAtStart()
{
    StateLog log(m_player.get());
    QSignalSpy time(m_player.get(), &QVlcPlayer::timeChanged);
    QSignalSpy titles(m_player.get(), &QVlcPlayer::titleInfoChanged);
    QVERIFY(openDisc());
    QCOMPARE(m_player->mediaLocation(), QStringLiteral("rvbd:///") + m_disc);
    QCOMPARE(m_player->mediaName(), QStringLiteral("DISC"));
    QCOMPARE(log.states.mid(0, 1), QList<int> { QVlcPlayer::PlayState_Opening });
    QVERIFY(log.states.contains(QVlcPlayer::PlayState_Playing));
    QTRY_COMPARE_WITH_TIMEOUT(m_player->state(), int(QVlcPlayer::PlayState_Paused), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(titles.size(), 1, 10000);
    QVERIFY(time.isEmpty()); // no time until the user resumes
    // libvlc's clock is libbluray's read-ahead, which runs on (1-24 s) while
    // the disc is paused at its start; the engine reports none of it, and
    // the first chapter is the current one.
    QTest::qWait(2000);
    QVERIFY2(
        time.isEmpty(), qPrintable(QString::number(time.isEmpty() ? 0.0 : time.last().first().toDouble())));
    QCOMPARE(m_player->currentChapter(), 0);

    // The cover is the largest picture of META/DL.
    const QFileInfoList covers = QDir(m_disc + QStringLiteral("/BDMV/META/DL"))
                                     .entryInfoList({ QStringLiteral("*.jpg") }, QDir::Files, QDir::Size);
    QVERIFY(covers.size() >= 2);
    const QImage expected(covers.first().absoluteFilePath());
    QVERIFY(!m_player->discCoverImage().isNull());
    QCOMPARE(m_player->discCoverImage().size(), expected.size());
}

void TestEngineBluRay::titlesAndChapters()
{
    QSignalSpy titlesSignal(m_player.get(), &QVlcPlayer::titleInfoChanged);
    QVERIFY(openDisc());
    QTRY_COMPARE_WITH_TIMEOUT(titlesSignal.size(), 1, 10000);
    QList<TitleInfo*> titles;
    m_player->getTitles(titles);
    QVERIFY2(titles.size() >= 2, qPrintable(QString::number(titles.size())));
    QList<int> lengths;
    for (int i = 0; i < titles.size(); ++i) {
        const TitleInfo* title = titles.at(i);
        QCOMPARE(title->id, i);
        QVERIFY2(
            title->name.startsWith(QString::number(i + 1) + QStringLiteral(". ")), qPrintable(title->name));
        lengths << secondsOfName(title->name);
        QVERIFY(title->chapters.size() >= 3);
        for (int k = 0; k < title->chapters.size(); ++k) {
            QCOMPARE(title->chapters.at(k)->id, k);
            QVERIFY(title->chapters.at(k)->name.startsWith(QString::number(k + 1) + QStringLiteral(". ")));
        }
        QCOMPARE(title->chapters.first()->name, QStringLiteral("1. 00:00:00"));
    }
    // Titles follow the folder's order: find them by length.
    std::sort(lengths.begin(), lengths.end());
    QVERIFY2(qAbs(lengths.at(0) - 70) <= 3, qPrintable(QString::number(lengths.at(0))));
    QVERIFY2(qAbs(lengths.at(1) - 90) <= 3, qPrintable(QString::number(lengths.at(1))));
    QVlcPlayer::freeTitleList(titles);
}

void TestEngineBluRay::playChapterAndTitle()
{
    QVERIFY(openDisc());
    QTRY_COMPARE_WITH_TIMEOUT(m_player->state(), int(QVlcPlayer::PlayState_Paused), 10000);
    QSignalSpy time(m_player.get(), &QVlcPlayer::timeChanged);
    m_player->play();
    QTRY_COMPARE_WITH_TIMEOUT(m_player->state(), int(QVlcPlayer::PlayState_Playing), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!time.isEmpty(), 30000);

    QList<TrackInfo*> audio;
    QTRY_VERIFY_WITH_TIMEOUT((m_player->getTracks(QVlcPlayer::TrackType_Audio, audio), audio.size() == 3)
            || (QVlcPlayer::freeTrackList(audio), false),
        20000);
    QVlcPlayer::freeTrackList(audio);

    const int title = m_player->currentTitle();
    QVERIFY(title >= 0);
    // libvlc's time on a disc is libbluray's read position, which may already
    // stand in the second chapter this early; it is a chapter of the title all the same.
    const int startChapter = m_player->currentChapter();
    QVERIFY2(startChapter == 0 || startChapter == 1, qPrintable(QString::number(startChapter)));
    QVERIFY(m_player->setChapter(2));
    QTRY_COMPARE_WITH_TIMEOUT(m_player->currentChapter(), 2, 30000);

    QList<TitleInfo*> titles;
    m_player->getTitles(titles);
    const int other = title == 0 ? 1 : 0;
    const int titleCount = titles.size();
    QVlcPlayer::freeTitleList(titles);
    QSignalSpy length(m_player.get(), &QVlcPlayer::lengthChanged);
    QVERIFY(m_player->setTitle(other));
    QTRY_COMPARE_WITH_TIMEOUT(m_player->currentTitle(), other, 20000);
    QVERIFY(length.wait(20000) || !length.isEmpty());
    QVERIFY(!m_player->setTitle(titleCount));
    m_player->stop();
    QCOMPARE(m_player->state(), int(QVlcPlayer::PlayState_Stopped));
}

void TestEngineBluRay::titleEnd()
{
    QSignalSpy length(m_player.get(), &QVlcPlayer::lengthChanged);
    QVERIFY(openDisc());
    QVERIFY(!length.isEmpty());
    const float seconds = length.last().first().toFloat();
    QSignalSpy ended(m_player.get(), &QVlcPlayer::blurayTitleEnded);
    m_player->play();
    QTRY_COMPARE_WITH_TIMEOUT(m_player->state(), int(QVlcPlayer::PlayState_Playing), 10000);
    m_player->seek(seconds - 2.0f);
    QVERIFY(ended.wait(60000));
    QTRY_COMPARE_WITH_TIMEOUT(m_player->state(), int(QVlcPlayer::PlayState_Paused), 10000);
    QTest::qWait(1500);
    QCOMPARE(ended.size(), 1); // once per end, although the disc's clock lags
}

void TestEngineBluRay::truncatedStreamsFail()
{
    // The disc's description intact, its streams cut to a few packets:
    // libvlc reports a length and titles, then ends as if it had played.
    const QString disc = m_temp->filePath(QStringLiteral("CUT"));
    QVERIFY(QProcess::execute(QStringLiteral("cp"), { QStringLiteral("-r"), m_disc, disc }) == 0);
    const QFileInfoList streams = QDir(disc + QStringLiteral("/BDMV/STREAM"))
                                      .entryInfoList({ QStringLiteral("*.m2ts") }, QDir::Files);
    QVERIFY(!streams.isEmpty());
    for (const QFileInfo& stream : streams)
        QVERIFY(QFile::resize(stream.absoluteFilePath(), 30000));

    StateLog log(m_player.get());
    QSignalSpy errors(m_player.get(), &QVlcPlayer::errorOccurred);
    QSignalSpy prepared(m_player.get(), &QVlcPlayer::blurayPrepareOK);
    m_player->openBD(disc);
    QVERIFY(errors.wait(30000));
    QTRY_VERIFY_WITH_TIMEOUT(
        !log.states.isEmpty() && log.states.last() == QVlcPlayer::PlayState_Stopped, 10000);
    QCOMPARE(errors.size(), 1);
    QCOMPARE(prepared.size(), 0);
}

QTEST_GUILESS_MAIN(TestEngineBluRay)
#include "tst_enginebluray.moc"
