// The main window with real libvlc on the generated media, in a real window
// on an X display of its own, in both shipped skins: a file reaches playing
// with its length shown, stop puts the blanks back, a broken file is told,
// and the idle and playing windows are left as screenshots.
#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QMovie>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>

#include <memory>

#include "ui_mainwindow.h"

#include "ui_formcontrolpanel.h"

#include "fakeengineconfig.h"
#include "formcontrolpanel.h"
#include "mainwindow.h"
#include "qvlcplayer.h"
#include "uxmessagebox.h"
#include "uxresourcemgr.h"
#include "vlcapi.h"
#include "vtfixtures.h"
#include "vtsandbox.h"
#include "vtscreenshots.h"

// Last: Xlib's macros clash with Qt's names.
#include <X11/Xlib.h>

namespace {

// Share of sampled pixels inside rect that are neither black nor the
// window's flat colours: the video's picture.
double colourfulShare(const QImage& image, const QRect& rect)
{
    int colourful = 0;
    int total = 0;
    for (int y = rect.top(); y <= rect.bottom(); y += 6) {
        for (int x = rect.left(); x <= rect.right(); x += 6) {
            const QColor c = image.pixelColor(x, y);
            ++total;
            if (c.saturation() > 80 && c.value() > 60)
                ++colourful;
        }
    }
    return total ? double(colourful) / total : 0;
}

// Answers every message box with Ok and keeps its text.
class MessageWatch : public QObject
{
public:
    MessageWatch() { qApp->installEventFilter(this); }
    ~MessageWatch() override { qApp->removeEventFilter(this); }

    QStringList texts;
    QImage firstShot;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<UxMessageBox*>(watched);
        if (box && event->type() == QEvent::Show) {
            const auto* label = box->findChild<QLabel*>(QStringLiteral("labelinfo"));
            texts << (label ? label->text() : QString());
            QTimer::singleShot(300, box, [this, box] {
                if (firstShot.isNull())
                    firstShot = box->grab().toImage();
                if (QAbstractButton* ok = box->button(QDialogButtonBox::Ok))
                    ok->click();
            });
        }
        return false;
    }
};

} // namespace

class TestMainWindowPlayback : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void playStopInSkin_data();
    void playStopInSkin();
    void brokenFileIsTold();

private:
    void makeWindow(const QString& strSkin);

    std::unique_ptr<VtSandbox> m_sandbox;
    std::unique_ptr<QTemporaryDir> m_temp;
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowPlayback::init()
{
    m_temp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_temp->isValid());
}

void TestMainWindowPlayback::cleanup()
{
    m_window.reset();
    m_sandbox.reset();
    m_temp.reset();
    VtSandbox::resetSettings();
}

void TestMainWindowPlayback::makeWindow(const QString& strSkin)
{
    VtSandbox::Options options;
    options.initFramework = true;
    options.skin = strSkin;
    options.language = QStringLiteral("en");
    m_sandbox = std::make_unique<VtSandbox>(options);
    QVERIFY2(m_sandbox->isValid(), qPrintable(m_sandbox->errorString()));
    // The banner as the installation ships it.
    QVERIFY(QFile::link(
        qEnvironmentVariable("VT_APP_DIR") + QStringLiteral("/ads"), m_sandbox->path(QStringLiteral("ads"))));
    m_window = std::make_unique<MainWindow>(
        [this](QObject* parent) {
            auto config = std::make_unique<FakeEngineConfig>();
            config->plugins = qEnvironmentVariable("VT_APP_DIR") + QStringLiteral("/plugins");
            config->tempFolder = m_temp->path();
            // A real picture on the display; the sound stays silent.
            return new QVlcPlayer(
                std::unique_ptr<VlcApi>(VlcApi::createLibVlc({ QByteArrayLiteral("--aout=dummy") })),
                std::move(config), parent);
        },
        nullptr);
    m_window->resize(int(1000 * UxResourceMgr::getZoomDPI()), int(640 * UxResourceMgr::getZoomDPI()));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), 10000));
}

void TestMainWindowPlayback::playStopInSkin_data()
{
    QTest::addColumn<QString>("skin");
    QTest::newRow("default") << "default";
    QTest::newRow("silver") << "silver";
}

void TestMainWindowPlayback::playStopInSkin()
{
    QFETCH(QString, skin);
    makeWindow(skin);
    if (QTest::currentTestFailed())
        return;
    MainWindow& w = *m_window;
    Ui_MainWindow* ui = w.form();
    const QString suffix = skin + (UxResourceMgr::getZoomDPI() > 1.01 ? QStringLiteral("_hidpi") : QString());

    // The skin gives the waiting animation.
    QVERIFY(w.waitingGif().endsWith(QLatin1String("/PlayerWindow/images/waiting.gif")));

    // Idle: the start page.
    QTest::qWait(200);
    QVERIFY(!ui->frm_Start->isHidden());
    QVERIFY(w.screen()->grabWindow(w.winId()).save(
        VtScreenshots::path(QStringLiteral("mainwindow_idle_") + suffix + QStringLiteral(".png"))));

    // A file plays, with its length shown.
    QSignalSpy states(w.getVlcPlayer(), &QVlcPlayer::stateChanged);
    w.openFileByName(VtFixtures::path(QStringLiteral("media/short.mp4")));
    QTRY_VERIFY_WITH_TIMEOUT(states.contains({ int(QVlcPlayer::PlayState_Opening) }), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!ui->btnPause->isHidden(), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(ui->lblDuration->text(), QStringLiteral("00:00:08"), 20000);
    QCOMPARE(ui->playSeekingBar->maximum(), 8);
    QVERIFY(ui->playSeekingBar->isEnabled());
    QVERIFY(ui->frm_Start->isHidden());
    QVERIFY(ui->btnStop->isEnabled());
    QVERIFY(ui->btnFullScreen->isEnabled());
    QCOMPARE(ui->lblMeidaName->text(), QStringLiteral("short.mp4"));
    QVERIFY(w.waitingLabel()->isHidden());
    QTRY_VERIFY_WITH_TIMEOUT(ui->playSeekingBar->value() >= 1, 20000);
    QVERIFY(ui->lblPlayPosition->text() != QLatin1String("00:00:00"));

    // Hold the picture while the screen is read.
    ui->btnPause->click();
    QTRY_VERIFY_WITH_TIMEOUT(!ui->btnPlay->isHidden(), 15000);
    const QRect video(ui->videoWidget->mapTo(&w, QPoint(0, 0)), ui->videoWidget->size());
    QImage shot;
    QTRY_VERIFY_WITH_TIMEOUT(
        (shot = w.screen()->grabWindow(w.winId()).toImage(), colourfulShare(shot, video) > 0.2), 15000);
    QVERIFY(shot.save(
        VtScreenshots::path(QStringLiteral("mainwindow_playing_") + suffix + QStringLiteral(".png"))));

    // The full-screen control bar in step with the window, as it looks.
    FormControlPanel* bar = w.controlPanel();
    QCOMPARE(bar->form()->lblDuration->text(), QStringLiteral("00:00:08"));
    QCOMPARE(bar->form()->lblMeidaName->text(), QStringLiteral("short.mp4"));
    QVERIFY(!bar->form()->btnPlay->isHidden());
    QVERIFY(bar->form()->btnStop->isEnabled());
    // In full screen the bar offers the way back.
    bar->form()->btnFullScreen->hide();
    bar->form()->btnRestore->show();
    bar->setGeometry(QRect(QPoint(0, 0), QSize(w.width(), bar->sizeHint().height())));
    bar->show();
    QVERIFY(QTest::qWaitForWindowExposed(bar, 10000));
    QTRY_VERIFY_WITH_TIMEOUT(!bar->form()->webViewlocal->isHidden(), 15000);
    // Like the banner it mirrors, the strip never scrolls; its page is made
    // once the bar is first shown.
    QTRY_VERIFY_WITH_TIMEOUT(bar->form()->webViewlocal->engineView(), 15000);
    const auto* stripView = qobject_cast<const QWebView*>(bar->form()->webViewlocal->engineView());
    QVERIFY(stripView);
    const QWebFrame* strip = stripView->page()->mainFrame();
    QCOMPARE(strip->scrollBarPolicy(Qt::Vertical), Qt::ScrollBarAlwaysOff);
    QCOMPARE(strip->scrollBarPolicy(Qt::Horizontal), Qt::ScrollBarAlwaysOff);
    QVERIFY(bar->grab().save(
        VtScreenshots::path(QStringLiteral("controlbar_") + suffix + QStringLiteral(".png"))));
    bar->hide();
    bar->form()->btnRestore->hide();
    bar->form()->btnFullScreen->show();

    // Stop: the blanks and the start page again.
    ui->btnStop->click();
    QCOMPARE(w.getVlcPlayer()->state(), int(QVlcPlayer::PlayState_Stopped));
    QCOMPARE(ui->lblDuration->text(), QStringLiteral("--:--:--"));
    QCOMPARE(ui->lblPlayPosition->text(), QStringLiteral("--:--:--"));
    QVERIFY(!ui->frm_Start->isHidden());
    QVERIFY(ui->frmVideoPlayer->isHidden());
    QVERIFY(!ui->playSeekingBar->isEnabled());
    // Nothing late brings the medium back.
    QTest::qWait(500);
    QVERIFY(!ui->frm_Start->isHidden());
    QCOMPARE(ui->lblDuration->text(), QStringLiteral("--:--:--"));

    // The opening look: the skin's waiting animation over the video area.
    w.updateUiOpening();
    QVERIFY(w.waitingMovie());
    QVERIFY(w.waitingMovie()->isValid());
    QTRY_COMPARE_WITH_TIMEOUT(w.waitingMovie()->state(), QMovie::Running, 10000);
    const int side = int(80 * UxResourceMgr::getZoomDPI());
    QCOMPARE(w.waitingMovie()->scaledSize(), QSize(side, side));
    QCOMPARE(w.waitingLabel()->geometry(), ui->videoWidget->rect());
    QTRY_VERIFY_WITH_TIMEOUT(w.waitingMovie()->currentFrameNumber() >= 2, 10000);
    QVERIFY(w.screen()->grabWindow(w.winId()).save(
        VtScreenshots::path(QStringLiteral("mainwindow_opening_") + suffix + QStringLiteral(".png"))));
    w.updateUiStopped();
    QVERIFY(w.waitingLabel()->isHidden() || !ui->frmVideoPlayer->isVisible());
}

void TestMainWindowPlayback::brokenFileIsTold()
{
    makeWindow(QStringLiteral("default"));
    if (QTest::currentTestFailed())
        return;
    MainWindow& w = *m_window;
    MessageWatch watch;
    w.openFileByName(VtFixtures::path(QStringLiteral("media/random.bin.mp4")));
    QTRY_COMPARE_WITH_TIMEOUT(watch.texts.size(), 1, 30000);
    QCOMPARE(watch.texts.first(), QStringLiteral("File loading failed."));
    QTRY_VERIFY_WITH_TIMEOUT(!w.form()->frm_Start->isHidden(), 15000);
    QCOMPARE(w.getVlcPlayer()->state(), int(QVlcPlayer::PlayState_Stopped));
    QVERIFY(w.form()->actionOpen->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!watch.firstShot.isNull(), 10000);
    QVERIFY(watch.firstShot.save(
        VtScreenshots::path(QStringLiteral("mainwindow_loadfailed") + QStringLiteral(".png"))));
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    QCOMPARE(watch.texts.size(), 1);
}

int main(int argc, char** argv)
{
    // libvlc's video output talks to the display from its own threads.
    XInitThreads();
    QApplication app(argc, argv);
    TestMainWindowPlayback test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindowplayback.moc"
