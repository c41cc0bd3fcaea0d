// The player's entry run in this test process, with a product of the test's
// own: the exit code of the loop returned, the close-time saving after a
// close and after a quit without one, a second copy refused (no splash, the
// first copy's window raised), the caption-icon switch, a due forced update
// ending before any window, and the splash lines exactly as shown.
#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <functional>

#include <csignal>

#include "ui_mainwindow.h"

#include "framework.h"
#include "mainentry.h"
#include "mainwindowbase.h"
#include "platform/uxwindowactivator.h"
#include "uxplayseekingbar.h"
#include "uxsettings.h"
#include "uxsingleinstance.h"
#include "uxsplashscreen.h"
#include "vtmodaldriver.h"
#include "vtsandbox.h"

namespace {

// Watches a run of the entry from inside its event processing: the splash's
// lines as they change, and the main window once the loop runs, where the
// test's action ends the run.
class EntryWatcher : public QObject
{
public:
    // The action gets the visible main window and has to end the run itself, by closing the window
    // or by QApplication::exit, or runEntry does not come back. The watcher must be made before
    // runEntry, so that its timer is already going when the splash comes up.
    explicit EntryWatcher(std::function<void(MainWindowBase*)> action)
        : m_action(std::move(action))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { look(); });
        // A zero interval fires whenever the event queue has been worked off, so look() also gets
        // its turn in the short event processing of the start. A longer interval could miss a
        // splash line that stands only briefly.
        m_timer.start(0);
    }

    bool bSplashSeen = false;
    bool bWindowSeen = false;
    QStringList listMessages;
    QString strCopyright;
    QString strVersion;
    QPixmap picture;

private:
    void look()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* splash = qobject_cast<UxSplashScreen*>(widget)) {
                // Once seen, it stays true: the splash is normally gone by the time the test reads
                // the flag after the run.
                bSplashSeen = bSplashSeen || splash->isVisible();
                // A line is added only when it differs from the last one, so a text that stands
                // for many ticks is listed once. On the empty list value(-1) gives an empty string
                // instead of failing, which lets the first line in.
                const QString strMessage = label(splash, "lblMessage");
                // The form's own text, seen while the window system maps the
                // splash before the first line, is none of the entry's lines.
                if (strMessage.startsWith(QLatin1String("<font"))
                    && listMessages.value(listMessages.size() - 1) != strMessage)
                    listMessages << strMessage;
                // Overwritten at each tick while the splash exists, so the test reads the last
                // text the label had, not the first.
                strCopyright = label(splash, "lblCopyRight");
                strVersion = label(splash, "lblVersion");
                // A picture of the splash with all its lines, to look at.
                if (splash->isVisible() && strVersion.startsWith(QLatin1String("<b>")) && picture.isNull())
                    picture = splash->grab();
            }
            auto* window = qobject_cast<MainWindowBase*>(widget);
            if (!window || !window->isVisible())
                continue;
            bWindowSeen = true;
            // Inside the loop, not one of the start's own event turns.
            if (!m_bActed && QThread::currentThread()->loopLevel() > 0) {
                // Set so that the action runs once per watcher, however many ticks follow. In
                // returnsTheLoopsExitCode the first watcher is still alive during the second run;
                // without this flag it would act again and call exit(7) where 3 is expected.
                m_bActed = true;
                m_action(window);
            }
        }
    }
    // Finds a label by its object name among the splash's children. A missing label gives an empty
    // text, which the checks for "<font" and "<b>" in look() then pass over.
    static QString label(QWidget* splash, const char* name)
    {
        const auto* label = splash->findChild<QLabel*>(QLatin1String(name));
        return label ? label->text() : QString();
    }

    std::function<void(MainWindowBase*)> m_action;
    QTimer m_timer;
    bool m_bActed = false;
};

int runEntry(const QStringList& arguments = QStringList())
{
    // Owns the bytes that argv points into, so it must outlive the call of main_entry. The first
    // entry takes the place of the program name.
    QList<QByteArray> storage { QByteArrayLiteral("vantor") };
    for (const QString& argument : arguments)
        storage << argument.toLocal8Bit();
    QVector<char*> argv;
    // By reference: data() of a copy would point into a buffer that ends with the loop's turn. The
    // pointers are taken only after the last argument has been added.
    for (QByteArray& argument : storage)
        argv << argument.data();
    // C programs expect a null pointer after the last argument, and it is not counted. For "-l de"
    // storage holds 3 entries, argv holds 4, and main_entry gets 3 as the count.
    argv << nullptr;
    return main_entry(argv.size() - 1, argv.data());
}

// Raises nothing; notes which window it was asked to raise.
class RecordingActivator : public UxWindowActivator
{
public:
    // In the order of the calls; refusesASecondCopy compares the first one with the window id that
    // the first copy published.
    QList<quint32> raised;
    bool isWindow(quint32) override { return true; }
    bool isIconic(quint32) override { return false; }
    void restore(quint32) override { }
    void show(quint32) override { }
    void raise(quint32 nWindow) override { raised << nWindow; }
    void activate(quint32) override { }
    void repaint(quint32) override { }
    void demandAttention(quint32) override { }
};

// Takes the addresses the program asks the desktop to open, so that no browser starts.
// QDesktopServices calls open() by its name, which is why this class needs Q_OBJECT and a real
// slot.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

// Reads through the settings singleton, so it belongs inside a storeSettings() callback, where the
// framework is up.
QVariant stored(const QString& strKey) { return UxSettings::instance()->applicationParam(strKey); }

} // namespace

class TestMainEntry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void returnsTheLoopsExitCode();
    void closingSavesOnce();
    void refusesASecondCopy();
    void aboutIconSwitch_data();
    void aboutIconSwitch();
    void forcedUpdateEndsBeforeAnyWindow();
    void splashLines_data();
    void splashLines();
    void damagedSettingsValueStillStarts();
    void unusableStoreIsToldOnce_data();
    void unusableStoreIsToldOnce();
    void damagedInstallationIsTold_data();
    void damagedInstallationIsTold();
    void signalEndsThroughTheSaving();

private:
    // A fresh installation with the product's own parameters, the version
    // and the splash's colours given.
    void install(const QMap<QString, QString>& params, const QString& strVersion = QString(),
        const QString& strSplashColour = QString());
    // Stores settings as an earlier run would have.
    void storeSettings(const std::function<void(UxSettings*)>& write);

    // One sandbox at a time: init() makes it, install() replaces it when a test wants other
    // parameters, and cleanup() removes it.
    std::unique_ptr<VtSandbox> m_sandbox;
    UrlRecorder m_urls;
};

void TestMainEntry::initTestCase()
{
    // Registered once for the whole test run. QDesktopServices does not own the handler, so m_urls
    // is a member that lives through the tests, and init() only empties its list.
    for (const char* scheme : { "http", "https", "file" })
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_urls, "open");
}

void TestMainEntry::init()
{
    install({});
    m_urls.opened.clear();
}

void TestMainEntry::cleanup()
{
    // A dialog left from the run may still be closing; it has to be gone before the installation
    // under it is taken away.
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 10000);
    m_sandbox.reset();
    // A product's run starts with the caption icon shown.
    Framework::setAboutIcnShow(true);
}

// Builds the installation in layers: the shipped product.xml with the version exchanged, the
// extend parameters, and a splash layout if a colour is given. An empty version or colour keeps
// the shipped one.
void TestMainEntry::install(
    const QMap<QString, QString>& params, const QString& strVersion, const QString& strSplashColour)
{
    // Removed first, so that two sandboxes never exist at once. The assignment further down would
    // otherwise build the new one before it destroys the old one.
    m_sandbox.reset();
    VtSandbox::Options options;
    options.shippedProduct = false;
    // With a colour given, the shipped layout is left out and this function writes its own
    // splashscreen.xml below.
    options.shippedSplash = strSplashColour.isEmpty();
    // The engine's own libvlc plug-ins, which declare its instance options.
    options.borrowed << QStringLiteral("plugins");
    m_sandbox = std::make_unique<VtSandbox>(options);
    QVERIFY2(m_sandbox->isValid(), qPrintable(m_sandbox->errorString()));

    QFile shipped(qEnvironmentVariable("VT_SOURCE_DIR") + QStringLiteral("/data/product/product.xml"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QString product = QString::fromUtf8(shipped.readAll());
    if (!strVersion.isEmpty()) {
        // Works only while the shipped file has exactly this version; if that changes, the text is
        // left as it is and the pattern here and the version lines in splashLines_data() have to
        // follow. The version "2.0 %1" goes in by a single arg(), so its own %1 stays as text.
        product.replace(QRegularExpression(QStringLiteral("<Version>1\\.0\\.0\\.1000</Version>")),
            QStringLiteral("<Version>%1</Version>").arg(strVersion.toHtmlEscaped()));
    }
    // Files and discs, no web requests of the banner or the overlay.
    QMap<QString, QString> all { { QStringLiteral("enableVideoInput"), QStringLiteral("1") },
        { QStringLiteral("enableBDInput"), QStringLiteral("1") } };
    // The test's values win over the two defaults, and new names are added. An empty value is
    // still written, as value="", which aboutIconSwitch tells apart from a parameter that is
    // absent.
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        all[it.key()] = it.value();
    QString extend = QStringLiteral("<ProductExtendInfo>");
    for (auto it = all.cbegin(); it != all.cend(); ++it)
        extend
            += QStringLiteral("<Param name=\"%1\" value=\"%2\"/>").arg(it.key(), it.value().toHtmlEscaped());
    extend += QStringLiteral("</ProductExtendInfo>");
    QVERIFY(m_sandbox->writeFile(QStringLiteral("product/product.xml"), product.toUtf8()));
    QVERIFY(m_sandbox->writeFile(QStringLiteral("product/product_extend.xml"), extend.toUtf8()));
    if (!strSplashColour.isEmpty()) {
        const QString strLayout
            = QStringLiteral("<SplashScreen><Layout><Width>513</Width><Height>288</Height>"
                             "<Version x=\"29\" y=\"134\" width=\"260\" height=\"20\" color=\"%1v\"/>"
                             "<Message x=\"20\" y=\"236\" width=\"330\" height=\"18\" color=\"%1m\"/>"
                             "<CopyRight x=\"20\" y=\"259\" width=\"478\" height=\"20\" color=\"%1c\"/>"
                             "</Layout></SplashScreen>")
                  .arg(strSplashColour.toHtmlEscaped());
        QVERIFY(m_sandbox->writeFile(QStringLiteral("splashscreen.xml"), strLayout.toUtf8()));
    }
    // Last, so that the framework started in storeSettings() meets the finished installation.
    storeSettings([](UxSettings*) { VtSandbox::resetSettings(); });
}

// Runs a short framework session around the callback and takes it down again, so that the entry
// afterwards starts from nothing. Tests also use it to read settings back after a run. A QCOMPARE
// that fails in the callback leaves only the callback, so the session is still closed.
void TestMainEntry::storeSettings(const std::function<void(UxSettings*)>& write)
{
    // An array and not a pointer to a literal, because argv takes writable characters.
    char arg0[] = "vt-test";
    char* argv[] = { arg0, nullptr };
    Framework::init(0, 1, argv);
    write(UxSettings::instance());
    Framework::uninit();
    VtSandbox::releaseSingletons();
}

void TestMainEntry::returnsTheLoopsExitCode()
{
    int nVolume = -1;
    EntryWatcher watcher([&](MainWindowBase* window) {
        window->client()->form()->previewVolume->setValue(61);
        // Read back from the control, to show that it took 61 and did not limit it to its range.
        nVolume = window->client()->form()->previewVolume->value();
        // Ends the loop without closing the window. 7 cannot be mistaken for the 0 that a run
        // ended by a close returns.
        QApplication::exit(7);
    });
    QCOMPARE(runEntry(), 7);
    QVERIFY(watcher.bSplashSeen);
    QVERIFY(watcher.bWindowSeen);
    QCOMPARE(nVolume, 61);
    // The loop ended without a close: the close-time saving ran all the same,
    // and the window's place was kept.
    storeSettings([](UxSettings*) {
        QCOMPARE(stored(QStringLiteral("Preview/volume")).toInt(), 61);
        QVERIFY(!stored(QStringLiteral("Application/geometry")).toByteArray().isEmpty());
    });
    // Everything was given back: the next run starts.
    EntryWatcher again([](MainWindowBase*) { QApplication::exit(3); });
    QCOMPARE(runEntry(), 3);
}

void TestMainEntry::closingSavesOnce()
{
    int nSaved = -1;
    EntryWatcher watcher([&](MainWindowBase* window) {
        window->client()->form()->previewVolume->setValue(44);
        window->close();
        // Read directly after close(), so 44 here shows that the saving happened within the close
        // itself. The control still stands at 44 afterwards: a second saving would put 44 over the
        // 9 stored next.
        nSaved = UxSettings::instance()->applicationParam(QStringLiteral("Preview/volume")).toInt();
        // Changed after the close's saving: the end of the loop must not
        // save a second time.
        UxSettings::instance()->setApplicationParam(QStringLiteral("Preview/volume"), 9);
    });
    QCOMPARE(runEntry(), 0);
    QCOMPARE(nSaved, 44);
    storeSettings([](UxSettings*) { QCOMPARE(stored(QStringLiteral("Preview/volume")).toInt(), 9); });
}

void TestMainEntry::refusesASecondCopy()
{
    // The first copy: the real program from the built installation, on this
    // test's display and with this test's private runtime folder.
    QProcess first;
    first.setProgram(QStringLiteral(VT_HOST_PROGRAM));
    first.setWorkingDirectory(QFileInfo(QStringLiteral(VT_HOST_PROGRAM)).path());
    first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    first.start();
    QVERIFY(first.waitForStarted(30000));

    // Wait until it has published its window (the shipped product's key,
    // as this test's product has the same native name).
    RecordingActivator probe;
    UxSingleInstance::setActivatorForTesting(&probe);
    quint32 nPublished = 0;
    // Each try opens a whole framework session and asks the guard. If this process could run, the
    // first copy is not up yet and the id stays 0; otherwise the published id is taken, which may
    // still be 0 while the window is being made.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            storeSettings([&](UxSettings*) {
                UxSingleInstance* guard = UxSingleInstance::instance();
                nPublished = guard->isAppRunnabled() ? 0 : guard->publishedWindowId();
                // Given up after each look, so that this process does not itself hold the place
                // the first copy is about to take.
                UxSingleInstance::release();
            });
            return nPublished != 0;
        }(),
        60000);

    // A recorder of its own, so that nothing noted while waiting counts for the run under test.
    RecordingActivator activator;
    UxSingleInstance::setActivatorForTesting(&activator);
    EntryWatcher watcher([](MainWindowBase*) { QApplication::exit(5); });
    // Kept and compared only after the first copy has been ended. A failing QCOMPARE returns at
    // once, which here would leave the other process running and the activator set to an object
    // that is gone.
    const int nResult = runEntry();
    UxSingleInstance::setActivatorForTesting(nullptr);

    // The window raised is the first copy's own top-level window.
    QProcess search;
    // Prints the ids of the process's visible windows in decimal, one per line, which is the form
    // QString::number gives nPublished below.
    search.start(QStringLiteral("xdotool"),
        { QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
            QString::number(first.processId()), QStringLiteral("--name"), QStringLiteral("Vantor") });
    const bool bSearched = search.waitForFinished(30000);
    const QStringList windows
        = QString::fromLatin1(search.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    first.terminate();
    if (!first.waitForFinished(30000))
        first.kill();

    QCOMPARE(nResult, 0);
    QVERIFY(!watcher.bSplashSeen);
    QVERIFY(!watcher.bWindowSeen);
    QVERIFY(!activator.raised.isEmpty());
    QCOMPARE(activator.raised.first(), nPublished);
    QVERIFY2(bSearched, "xdotool is missing (bash scripts/setup.sh installs it)");
    QVERIFY2(windows.contains(QString::number(nPublished)), qPrintable(windows.join(QLatin1Char(' '))));
}

void TestMainEntry::aboutIconSwitch_data()
{
    QTest::addColumn<QString>("value"); // "-" for no parameter
    QTest::addColumn<bool>("shown");
    QTest::newRow("0 hides") << "0" << false;
    QTest::newRow("no number hides") << "none" << false;
    QTest::newRow("empty leaves it") << "" << true;
    QTest::newRow("absent leaves it") << "-" << true;
    QTest::newRow("1 leaves it") << "1" << true;
}

void TestMainEntry::aboutIconSwitch()
{
    QFETCH(QString, value);
    QFETCH(bool, shown);
    QMap<QString, QString> params;
    if (value != QLatin1String("-"))
        params.insert(QStringLiteral("isAboutIconShow"), value);
    install(params);
    // Starts as the opposite of what is expected, so the comparison fails if the action never ran.
    bool bShown = !shown;
    EntryWatcher watcher([&](MainWindowBase*) {
        bShown = Framework::isAboutIcnShow();
        QApplication::exit(0);
    });
    QCOMPARE(runEntry(), 0);
    QVERIFY(watcher.bWindowSeen);
    QCOMPARE(bShown, shown);
}

void TestMainEntry::forcedUpdateEndsBeforeAnyWindow()
{
    // The product's version is 1.0.0.1000, below the minimum of 3.1 stored here, so the update is
    // due at the next start.
    storeSettings([](UxSettings* settings) {
        settings->setAppForceMinVersion(QStringLiteral("3.1"));
        settings->setAppDownloadUrl(QStringLiteral("https://downloads.example.test/vantor"));
    });
    QString strWarning;
    VtModalDriver driver([&](QWidget* shown) {
        if (auto* box = qobject_cast<QMessageBox*>(shown))
            strWarning = box->text();
        QTest::keyClick(shown, Qt::Key_Escape);
    });
    // Should a window come up after all, the run ends with 5 and fails the comparison with 0
    // instead of waiting for ever.
    EntryWatcher watcher([](MainWindowBase*) { QApplication::exit(5); });
    QCOMPARE(runEntry(), 0);
    QVERIFY(driver.answered() && !driver.timedOut());
    QCOMPARE(strWarning, QStringLiteral("You have to update this program for the regular usage."));
    // Compared as a whole list: the address is opened exactly once, although the box was answered
    // with Esc.
    QCOMPARE(m_urls.opened, QList<QUrl> { QUrl(QStringLiteral("https://downloads.example.test/vantor")) });
    QVERIFY(!watcher.bSplashSeen);
    QVERIFY(!watcher.bWindowSeen);
}

void TestMainEntry::splashLines_data()
{
    QTest::addColumn<QString>("colour"); // the layout file's colour stem, "" for the shipped one
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("language");
    // The complete sequence: a missing, additional or reordered line fails the comparison with the
    // watcher's list.
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("copyright");
    QTest::addColumn<QString>("versionLine");

    QTest::newRow("shipped layout")
        << ""
        << ""
        << "en"
        << QStringList { "<font color = #bcd0ff>Loading language...</font>",
               "<font color = #bcd0ff>Framework initializing...</font>",
               "<font color = #bcd0ff>Loading skin...</font>",
               "<font color = #bcd0ff>Preparing main window...</font>" }
        << QString::fromUtf8(
               "<font color = #8b9acb>Copyright © 2008-2026 Tesmor Software. All rights reserved.</font>")
        << "<b><font color = #ffffff>Version: 1.0.0.1000</font>";
    // Placeholders in the colours or the version are shown as they are.
    QTest::newRow("placeholders in the texts")
        << "%2"
        << "2.0 %1"
        << "en"
        << QStringList { "<font color = %2m>Loading language...</font>",
               "<font color = %2m>Framework initializing...</font>",
               "<font color = %2m>Loading skin...</font>",
               "<font color = %2m>Preparing main window...</font>" }
        << QString::fromUtf8(
               "<font color = %2c>Copyright © 2008-2026 Tesmor Software. All rights reserved.</font>")
        << "<b><font color = %2v>Version: 2.0 %1</font>";
    QTest::newRow("German, chosen on the command line")
        << ""
        << ""
        << "de"
        << QStringList { "<font color = #bcd0ff>Sprache wird geladen...</font>",
               "<font color = #bcd0ff>Framework wird initialisiert...</font>",
               "<font color = #bcd0ff>Design wird geladen...</font>",
               "<font color = #bcd0ff>Hauptfenster wird vorbereitet...</font>" }
        << QString() << "<b><font color = #ffffff>Version: 1.0.0.1000</font>";
}

void TestMainEntry::splashLines()
{
    QFETCH(QString, colour);
    QFETCH(QString, version);
    QFETCH(QString, language);
    QFETCH(QStringList, messages);
    QFETCH(QString, copyright);
    QFETCH(QString, versionLine);
    install({}, version, colour);
    EntryWatcher watcher([](MainWindowBase*) { QApplication::exit(0); });
    // The English rows pass no option at all, so they also show what the entry does without a
    // choice of language.
    QStringList arguments;
    if (language != QLatin1String("en"))
        arguments << QStringLiteral("-l") << language;
    QCOMPARE(runEntry(arguments), 0);
    QVERIFY(watcher.bSplashSeen);
    QCOMPARE(watcher.listMessages, messages);
    if (!copyright.isEmpty())
        QCOMPARE(watcher.strCopyright, copyright);
    else
        QVERIFY2(watcher.strCopyright.contains(QStringLiteral("Tesmor Software")),
            qPrintable(watcher.strCopyright));
    QCOMPARE(watcher.strVersion, versionLine);
    QVERIFY(!watcher.picture.isNull());
    QString strDir = qEnvironmentVariable("VT_SCREENSHOT_DIR", QDir::tempPath());
    QDir().mkpath(strDir);
    // The name differs for each row, so no picture replaces another: splash_en.png,
    // splash_en_placeholders.png and splash_de.png.
    QVERIFY(watcher.picture.save(strDir
        + QStringLiteral("/splash_%1.png")
              .arg(language + (colour.isEmpty() ? QString() : QStringLiteral("_placeholders")))));
}

namespace {

QString storePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Tesmor Software/Vantor.conf");
}

// A file that is missing and a folder in its place both give empty bytes, because neither can be
// opened for reading.
QByteArray fileBytes(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes the folders above the file as needed and replaces what was there. True only if the whole
// of the data was taken.
bool writeBytes(const QString& strPath, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(strPath).path());
    QFile file(strPath);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

// The texts of the framework's message boxes that come up during a run;
// each is answered with Esc.
class BoxRecorder : public QObject
{
public:
    BoxRecorder()
    {
        // The timer also runs in the event loop of a modal box, which is how a box that blocks the
        // entry gets its answer.
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible() || modal == m_pLast)
                return;
            // Keeps a box that is still closing from being noted twice. The QPointer becomes null
            // when the box is destroyed, so a later box at the same address counts as a new one.
            m_pLast = modal;
            // A modal window without this label is answered too, but leaves no text in the list.
            if (const auto* label = modal->findChild<QLabel*>(QStringLiteral("labelinfo")))
                listTexts << label->text();
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        m_timer.start(20);
    }
    QStringList listTexts;

private:
    QTimer m_timer;
    QPointer<QWidget> m_pLast;
};

} // namespace

void TestMainEntry::damagedSettingsValueStillStarts()
{
    // A value claiming 2^31 - 1 list entries, between values of the user's.
    QVERIFY(writeBytes(storePath(),
        "[Preview]\nDeinterlaceMode=mean\nvolume=@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)\n"
        "[RecentFile]\nstrFile_0=/films/kept.mkv\n"));
    BoxRecorder boxes;
    QStringList listRecent;
    EntryWatcher watcher([&](MainWindowBase* window) {
        listRecent = window->client()->recentFiles();
        window->close();
    });
    QCOMPARE(runEntry(), 0);
    QVERIFY(watcher.bWindowSeen);
    // value(0) gives an empty string for an empty list, so a lost entry shows as a failed
    // comparison and not as a crash.
    QCOMPARE(listRecent.value(0), QStringLiteral("/films/kept.mkv"));
    QCOMPARE(boxes.listTexts, QStringList());
    // Read from the file itself after the run: the damaged entry is gone, while the values before
    // and after it are still there.
    const QByteArray stored = fileBytes(storePath());
    QVERIFY2(!stored.contains("@Variant"), stored.constData());
    QVERIFY(stored.contains("DeinterlaceMode=mean"));
    QVERIFY(stored.contains("strFile_0=/films/kept.mkv"));
}

void TestMainEntry::unusableStoreIsToldOnce_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("a folder in the file's place") << QStringLiteral("folder");
    QTest::newRow("UTF-16 text") << QStringLiteral("utf16");
}

void TestMainEntry::unusableStoreIsToldOnce()
{
    QFETCH(QString, fault);
    // install() may have left a settings file here, and mkpath() cannot make a folder where a file
    // lies.
    QFile::remove(storePath());
    if (fault == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(storePath()));
    } else {
        const QString text = QStringLiteral("[Preview]\nvolume=40\n");
        // The byte order mark of little-endian UTF-16, then the text's 20 characters as 40 bytes,
        // 42 in all. The lengths are given because every second byte of such plain text is zero
        // and would end a C string.
        QByteArray utf16("\xff\xfe", 2);
        utf16.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        QVERIFY(writeBytes(storePath(), utf16));
    }
    const QByteArray before = fileBytes(storePath());
    BoxRecorder boxes;
    EntryWatcher watcher([&](MainWindowBase* window) {
        // Waits with the event loop turning, so that the recorder can answer the box. Only then is
        // the volume changed, which shows whether a later change brings up a second one.
        QTRY_COMPARE_WITH_TIMEOUT(boxes.listTexts.size(), 1, 30000);
        // The run goes on; its changes do not bring up the box again.
        window->client()->form()->previewVolume->setValue(12);
        window->close();
    });
    QCOMPARE(runEntry(), 0);
    QVERIFY(watcher.bWindowSeen);
    QCOMPARE(boxes.listTexts.size(), 1);
    QVERIFY2(
        boxes.listTexts.first().contains(storePath().toHtmlEscaped()), qPrintable(boxes.listTexts.first()));
    // In the folder row the bytes are empty before and after, so this check is the one that shows
    // the folder was left in place.
    QCOMPARE(QFileInfo(storePath()).isDir(), fault == QLatin1String("folder"));
    QCOMPARE(fileBytes(storePath()), before);
    // Each row needs one of the two: the first removes the folder, the second the file.
    QDir(storePath()).removeRecursively();
    QFile::remove(storePath());
}

void TestMainEntry::damagedInstallationIsTold_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("product.xml") << QStringLiteral("product/product.xml");
    QTest::newRow("product_extend.xml") << QStringLiteral("product/product_extend.xml");
    QTest::newRow("product.data") << QStringLiteral("product/product.data");
}

void TestMainEntry::damagedInstallationIsTold()
{
    QFETCH(QString, file);
    QVERIFY(writeBytes(storePath(), "[Preview]\nvolume=40\n"));
    const QByteArray before = fileBytes(storePath());
    // Nested past the readers' limit; a package cut short.
    QByteArray refused;
    // 900 bytes of opened elements, none of them closed.
    for (int i = 0; i < 300; ++i)
        refused += "<a>";
    if (file.endsWith(QLatin1String(".data")))
        refused = QByteArray("qres\0\0\0\x03\0\0\x40\0\0\0\0\x18\0\0\x20\0", 20);
    // Replaces the file in the installation that init() has set up; the settings file was written
    // before and must outlast the run.
    QVERIFY(m_sandbox->writeFile(file, refused));
    BoxRecorder boxes;
    QString strTitle;
    EntryWatcher watcher([&](MainWindowBase* window) {
        QTRY_COMPARE_WITH_TIMEOUT(boxes.listTexts.size(), 1, 30000);
        strTitle = window->windowTitle();
        // Gives the close something to save, 12 against the 40 in the file. In the product.xml and
        // product.data rows the file must still be the same byte for byte afterwards.
        window->client()->form()->previewVolume->setValue(12);
        window->close();
    });
    QCOMPARE(runEntry(), 0);
    QVERIFY(watcher.bWindowSeen);
    QCOMPARE(boxes.listTexts.size(), 1);
    QVERIFY2(boxes.listTexts.first().contains(m_sandbox->path(file)), qPrintable(boxes.listTexts.first()));
    QVERIFY(!strTitle.isEmpty());
    // The user's settings stay where they are, and no store of a nameless
    // company took their place.
    if (!file.endsWith(QLatin1String("product_extend.xml")))
        QCOMPARE(fileBytes(storePath()), before);
    const QString strConfig = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QVERIFY(!QFileInfo::exists(strConfig + QStringLiteral("/Unknown Organization")));
}

void TestMainEntry::signalEndsThroughTheSaving()
{
    // The desktop's SIGTERM, here to this very process while the run is in
    // its loop: the run ends through its close and its saving.
    EntryWatcher watcher([&](MainWindowBase* window) {
        // Changed before the signal, so that 23 can reach the store only through the saving at the
        // end of this run.
        window->client()->form()->previewVolume->setValue(23);
        ::raise(SIGTERM);
    });
    QCOMPARE(runEntry(), 0);
    QVERIFY(watcher.bWindowSeen);
    // A new session reads the values back, so they come from the store and not from the memory of
    // the run.
    storeSettings([](UxSettings*) {
        QCOMPARE(stored(QStringLiteral("Preview/volume")).toInt(), 23);
        QVERIFY(!stored(QStringLiteral("Application/geometry")).toByteArray().isEmpty());
    });
}

// Makes the one QApplication that exists before the first test, which lets a watcher's timer start
// ahead of the entry. The .moc file is included because UrlRecorder and TestMainEntry declare
// Q_OBJECT in a source file, not in a header.
QTEST_MAIN(TestMainEntry)
#include "tst_mainentry.moc"
