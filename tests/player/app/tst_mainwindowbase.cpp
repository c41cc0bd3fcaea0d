// The host window around a main window on a scripted libvlc: the embedded
// main window and the framework's frame and menus, the hooks answered by the
// main window, disc notices from a media monitor on a prepared system, and
// the close-time saving, on close or once after a loop that ended without one.
#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <vlc/vlc.h>

#include "ui_mainwindow.h"

#include "fakeengineconfig.h"
#include "fakevlcapi.h"
#include "mainwindowbase.h"
#include "platform/uxmediamonitor.h"
#include "qvlcplayer.h"
#include "uxplayseekingbar.h"
#include "uxproductinfo.h"
#include "uxsettings.h"
#include "vtfilefaults.h"
#include "vtsandbox.h"

namespace {

// Parent folders are created first, because QFile::open does not create them. Truncate makes a
// shorter text replace a longer one whole, and the result is true only if every byte was accepted.
bool writeFile(const QString& strPath, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(strPath).path());
    QFile file(strPath);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

// One optical drive sr0 and its mount table; a disc is mounted or not.
class FakeDrive
{
public:
    // Builds the file tree under a temporary directory, so these paths exist only as long as this
    // object does. It starts with no disc mounted.
    FakeDrive()
    {
        m_sources.strMountInfo = m_dir.path() + QStringLiteral("/proc/self/mountinfo");
        m_sources.strBlockDir = m_dir.path() + QStringLiteral("/sys/block");
        m_sources.strDevDir = m_dir.path() + QStringLiteral("/dev");
        QDir().mkpath(m_sources.strDevDir);
        setMounted(QString());
    }
    const UxMediaMonitor::Sources& sources() const { return m_sources; }

    // An empty mount point means no disc: the size file reads 0 and the sr0 row is left out, so
    // only the root row remains. With /x/cdrom the size becomes 2048 and a udf row for /dev/sr0 at
    // /x/cdrom is added. If the size file cannot be written, the table is left untouched and the
    // result is false.
    bool setMounted(const QString& strMountPoint)
    {
        QByteArray table = "1 0 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n";
        if (!strMountPoint.isEmpty())
            table += "40 1 11:0 / " + strMountPoint.toUtf8() + " ro,nosuid shared:20 - udf /dev/sr0 ro\n";
        return writeFile(m_sources.strBlockDir + QStringLiteral("/sr0/size"),
                   strMountPoint.isEmpty() ? "0\n" : "2048\n")
            && writeFile(m_sources.strMountInfo, table);
    }

private:
    QTemporaryDir m_dir;
    UxMediaMonitor::Sources m_sources;
};

} // namespace

class TestMainWindowBase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void embedsTheMainWindow();
    void hooksAnswerFromTheMainWindow();
    void discNotices();
    void closeSaves();
    void quitWithoutCloseSavesOnce();
    void startPageFitsAfterAStop();

private:
    void build();
    bool playDisc(const QString& strRoot);

    std::unique_ptr<VtSandbox> m_sandbox;
    std::unique_ptr<MainWindowBase> m_window;
    // Not owned: the player inside m_window takes over the object, so the pointer is good only
    // while that window lives, and cleanup() clears both together.
    FakeVlcApi* m_fake = nullptr;
    // Shared by the whole run, so folders made by one test are still there in the next.
    QTemporaryDir m_media;
};

void TestMainWindowBase::initTestCase()
{
    QVERIFY(m_media.isValid());
    VtSandbox::Options options;
    options.initFramework = true;
    options.language = QStringLiteral("en");
    m_sandbox = std::make_unique<VtSandbox>(options);
    QVERIFY2(m_sandbox->isValid(), qPrintable(m_sandbox->errorString()));
}

// Settings outlive a window; without the reset, the volume of 5 that closeSaves() leaves behind
// would reach the next test.
void TestMainWindowBase::init() { VtSandbox::resetSettings(); }

void TestMainWindowBase::cleanup()
{
    m_window.reset();
    m_fake = nullptr;
}

void TestMainWindowBase::cleanupTestCase() { m_sandbox.reset(); }

void TestMainWindowBase::build()
{
    m_window = std::make_unique<MainWindowBase>(
        [this](QObject* parent) {
            // The raw pointer is taken before the move, since the unique_ptr is null afterwards.
            auto api = std::make_unique<FakeVlcApi>();
            m_fake = api.get();
            return new QVlcPlayer(std::move(api), std::make_unique<FakeEngineConfig>(), parent);
        },
        nullptr);
    // cleanup() left the pointer null, so a value here proves that the constructor itself called
    // the factory.
    QVERIFY(m_fake);
}

// Opens strRoot as a disc and brings the player to the Opening state. False means that play was
// not called or the state was not reached in time. Needs build() first, for m_fake and the window.
bool TestMainWindowBase::playDisc(const QString& strRoot)
{
    // BDMV/STREAM is the folder layout of a Blu-ray disc; the folders stay empty, as the scripted
    // engine reads no media.
    QDir().mkpath(strRoot + QStringLiteral("/BDMV/STREAM"));
    // Marked before the open, so that a play call made at once by the other thread is still
    // counted as new.
    const int from = m_fake->callCount();
    m_window->client()->openFileByName(strRoot);
    // The engine starts the medium on its own thread; a report before that
    // belongs to no medium and is dropped.
    if (!m_fake->waitForCall(QStringLiteral("play"), from))
        return false;
    m_fake->sendEvent(libvlc_MediaPlayerOpening);
    QVlcPlayer* player = m_window->client()->getVlcPlayer();
    // Waiting runs the event loop, so a state change delivered through queued events can arrive.
    return QTest::qWaitFor([player] { return player->state() == QVlcPlayer::PlayState_Opening; }, 10000);
}

void TestMainWindowBase::embedsTheMainWindow()
{
    build();
    MainWindowBase& w = *m_window;
    MainWindow* client = w.client();
    QCOMPARE(w.objectName(), QStringLiteral("uxMainWindowBase"));
    QVERIFY(client);
    QCOMPARE(client->hostWindow(), &w);
    QCOMPARE(client->window(), &w);
    QVERIFY(!client->isWindow());
    auto* frame = w.findChild<QFrame*>(QStringLiteral("uxMainWindowClient"));
    QVERIFY(frame);
    QVERIFY(frame->isAncestorOf(client));
    QCOMPARE(client->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    QCOMPARE(client->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);

    // The extended caption took the main window's menu bar, which now holds
    // the framework's entries too.
    QWidget* caption = nullptr;
    // Matched by class name through the meta-object, which needs no header for the caption's type.
    for (QWidget* child : w.findChildren<QWidget*>()) {
        if (child->inherits("UxWinTitleBarEx"))
            caption = child;
    }
    QVERIFY(caption);
    QVERIFY(caption->isAncestorOf(client->form()->menuBar));
    QVERIFY(w.menuFile() && w.menuTools() && w.menuHelp());
    QCOMPARE(w.menuFile(), client->form()->menuFile);
    QVERIFY(!w.menuFile()->actions().isEmpty());
    QVERIFY(!w.menuTools()->actions().isEmpty());
    QVERIFY(!w.menuHelp()->actions().isEmpty());
    QVERIFY(w.mediaMonitor());
    QCOMPARE(w.mediaMonitor()->parent(), &w);
}

void TestMainWindowBase::hooksAnswerFromTheMainWindow()
{
    build();
    // The main window answers false to every hook, so the title is the
    // framework's: the product's name.
    m_window->updateWindowTitle();
    QCOMPARE(m_window->windowTitle(), UxProductInfo::instance()->productName());
    QString title = QStringLiteral("kept");
    // The title goes in by reference, so both the false answer and the untouched text are checked.
    QVERIFY(!m_window->client()->derivedProcGenerateWindowTitle(title));
    QCOMPARE(title, QStringLiteral("kept"));
}

void TestMainWindowBase::discNotices()
{
    build();
    FakeDrive drive;
    auto* monitor = new UxMediaMonitor(drive.sources());
    m_window->setMediaMonitor(monitor);
    QCOMPARE(m_window->mediaMonitor(), monitor);
    // Both spies are attached before the disc is mounted, so no early notice is missed.
    QSignalSpy arrived(m_window.get(), &MainWindowBase::DeviecArriveal);
    QSignalSpy reloads(m_window->client(), &MainWindow::onReloadDevice);

    const QString strMount = m_media.path() + QStringLiteral("/cdrom");
    QVERIFY(drive.setMounted(strMount));
    monitor->rescan();
    QTRY_VERIFY_WITH_TIMEOUT(arrived.count() >= 1, 10000);
    // Checked without a wait: the reload has to have happened by the time the arrival is seen.
    QVERIFY(reloads.count() >= 1);

    // A disc played from under the mount point stops when it goes away;
    // the chooser's list is reloaded.
    QVERIFY(playDisc(strMount));
    // Both marks are taken after playback has begun, so calls and reloads from the arrival do not
    // count. If the arrival gave one reload, the removal must bring the count to at least two.
    const int from = m_fake->callCount();
    const int nReloads = reloads.count();
    QVERIFY(drive.setMounted(QString()));
    monitor->rescan();
    QTRY_VERIFY_WITH_TIMEOUT(reloads.count() > nReloads, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(m_fake->callsSince(from).contains(QStringLiteral("stop")), 10000);
}

void TestMainWindowBase::closeSaves()
{
    build();
    m_window->client()->form()->previewVolume->setValue(37);
    QVERIFY(playDisc(m_media.path() + QStringLiteral("/Film")));
    const int from = m_fake->callCount();
    m_window->show();
    const QFileInfo store(UxSettings::instance()->storeFileName());
    QVERIFY(QDir().mkpath(store.path()));
    VtFileFaults::WriteCounter writes(store.path(), store.fileName());
    QVERIFY(writes.isValid());
    QVERIFY(m_window->close());
    QVERIFY(m_fake->callsSince(from).contains(QStringLiteral("stop")));
    QCOMPARE(UxSettings::instance()->applicationParam(QStringLiteral("Preview/volume")).toInt(), 37);
    QVERIFY(m_window->isStateSaved());
    // Volume, mute, recent files, deinterlace mode and the window's place in
    // one rewrite of the store; the saving after the loop finds them there.
    QCOMPARE(UxSettings::instance()->applicationParam(QStringLiteral("Application/geometry")).toByteArray(),
        m_window->saveGeometry());
    QCOMPARE(writes.take(), 1);
    m_window->saveWindowPos();
    QCOMPARE(writes.take(), 0);

    // The loop's end after a close saves nothing again.
    UxSettings::instance()->setApplicationParam(QStringLiteral("Preview/volume"), 5);
    m_window->saveStateIfNotClosed();
    QCOMPARE(UxSettings::instance()->applicationParam(QStringLiteral("Preview/volume")).toInt(), 5);
}

void TestMainWindowBase::quitWithoutCloseSavesOnce()
{
    build();
    m_window->client()->form()->previewVolume->setValue(42);
    QVERIFY(playDisc(m_media.path() + QStringLiteral("/Film")));
    // Playing alone must not mark the state as saved, or the call below would do nothing.
    QVERIFY(!m_window->isStateSaved());
    const int from = m_fake->callCount();
    m_window->saveStateIfNotClosed();
    QVERIFY(m_fake->callsSince(from).contains(QStringLiteral("stop")));
    QCOMPARE(UxSettings::instance()->applicationParam(QStringLiteral("Preview/volume")).toInt(), 42);
    // The newest entry has index 0 and is stored with forward slashes and a closing slash: media
    // under /tmp/m gives /tmp/m/Film/.
    QCOMPARE(UxSettings::instance()->applicationParam(QStringLiteral("RecentFile/strFile_0")).toString(),
        QDir::fromNativeSeparators(m_media.path()) + QStringLiteral("/Film/"));

    // The window is still open and its slider still at 42, so only the saved mark from the first
    // call keeps the 5 in place.
    UxSettings::instance()->setApplicationParam(QStringLiteral("Preview/volume"), 5);
    m_window->saveStateIfNotClosed();
    QCOMPARE(UxSettings::instance()->applicationParam(QStringLiteral("Preview/volume")).toInt(), 5);
}

void TestMainWindowBase::startPageFitsAfterAStop()
{
    build();
    MainWindowBase& w = *m_window;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(playDisc(m_media.path() + QStringLiteral("/Film")));
    QWidget* page = w.client()->findChild<QWidget*>(QStringLiteral("frm_Start"));
    QTRY_VERIFY_WITH_TIMEOUT(page->isHidden(), 10000);
    // As small as a size command may make it around a small video.
    w.resize(w.minimumSize());
    QTRY_COMPARE_WITH_TIMEOUT(w.size(), w.minimumSize(), 10000);

    QVERIFY(QMetaObject::invokeMethod(w.client(), "onBtnStopClicked"));
    QTRY_VERIFY_WITH_TIMEOUT(page->isVisible(), 10000);
    // The window grows until the page holds what it shows: the picture and
    // the two buttons one under the other.
    QTRY_VERIFY_WITH_TIMEOUT(page->height() >= page->layout()->minimumSize().height()
            && page->width() >= page->layout()->minimumSize().width(),
        10000);
    QCoreApplication::processEvents();
    const QWidget* picture = page->findChild<QWidget*>(QStringLiteral("lblBlu_Ray"));
    const QWidget* openFile = page->findChild<QWidget*>(QStringLiteral("btnOpenFolder"));
    const QWidget* openDisc = page->findChild<QWidget*>(QStringLiteral("btnOpenDisc"));
    QTRY_VERIFY_WITH_TIMEOUT(picture->geometry().bottom() < openFile->geometry().top()
            && openFile->geometry().bottom() < openDisc->geometry().top()
            && openDisc->geometry().bottom() < page->height(),
        10000);
}

// Creates the application object and runs the private slots: initTestCase() once, init() and
// cleanup() around each test, cleanupTestCase() last. The moc file is included below because the
// Q_OBJECT class is declared in this source file, not in a header.
QTEST_MAIN(TestMainWindowBase)
#include "tst_mainwindowbase.moc"
