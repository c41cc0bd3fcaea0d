// The open flow of the main window on a scripted libvlc: where each kind of
// path goes (file, Blu-ray root, refused DVD, audio CD or plain folder, a
// missing path), what a refusal leaves alone, the Play button in every
// state, the Open File and Open Disc dialogs and the disc chooser's folder
// entry, and the name shown for the open medium.
#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "ui_formcontrolpanel.h"
#include "ui_mainwindow.h"

#include "dlgopendisc.h"
#include "formcontrolpanel.h"
#include "mainwindowrig.h"
#include "uxmessagebox.h"
#include "uxresourcemgr.h"
#include "vtmodaldriver.h"

namespace {

// The recorded libvlc calls that open a medium, counted from the index `from`. Callers read
// callCount() just before the action under test, so media opened while setting up the test do not
// count. The entries keep their "newMedia " prefix; most callers look only at the end of the
// string, and routes() cuts the prefix off.
QStringList openedMedia(const FakeVlcApi& fake, int from)
{
    return fake.callsSince(from).filter(QStringLiteral("newMedia "));
}

QString stored(const QString& key) { return UxSettings::instance()->applicationParam(key).toString(); }

// The file names a file dialog lists in its folder.
QStringList listedFiles(QFileDialog* dialog)
{
    QStringList names;
    // The widgets of the file dialog are looked up by object name. Without the view or its model
    // the list is empty, which a polling caller takes as "not listed yet".
    const auto* view = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
    if (!view || !view->model())
        return names;
    // Rows are counted under the folder the view shows. The model behind a file dialog holds the
    // file system as a tree, so counting from its top would list other entries than the folder's
    // own.
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < view->model()->rowCount(root); ++row)
        names << view->model()->index(row, 0, root).data().toString();
    return names;
}

// Answers a message box, noting its title and text.
struct BoxSeen
{
    QString strTitle;
    QString strText;
};
// The returned action keeps a reference to `seen`, so the BoxSeen has to outlive the driver; the
// callers declare it first for that. Escape closes the box, which lets the blocked open call
// return. The text stays empty if the box has no "labelinfo" label.
VtModalDriver::Action noteAndClose(BoxSeen& seen)
{
    return [&seen](QWidget* shown) {
        seen.strTitle = shown->windowTitle();
        if (auto* label = shown->findChild<QLabel*>(QStringLiteral("labelinfo")))
            seen.strText = label->text();
        QTest::keyClick(shown, Qt::Key_Escape);
    };
}

} // namespace

// The tests share no window: each builds its own MainWindowRig, whose fake libvlc records calls as
// strings. The usual order is to build the rig, note callCount(), set up a VtModalDriver, trigger
// the action, then compare callsSince() with what is expected. The driver must exist before the
// action, because a modal dialog blocks the triggering call until something closes it.
class TestMainWindowOpen : public QObject
{
    Q_OBJECT

private slots:
    void routes_data();
    void routes();
    void refusalLeavesThePlayingDisc();
    void deinterlacingCarriesOver();
    void playButton_data();
    void playButton();
    void openFileDialog();
    void allFilesAndTheStartFolder();
    void openDiscChooser_data();
    void openDiscChooser();
    void chooserReloadsOnDriveNotices();
    void displayNames();

private:
    // A tree in the rig's media folder for the kind of path.
    static QString makePath(MainWindowRig& rig, const QString& strKind);
};

// The kinds are shared by routes() and refusalLeavesThePlayingDisc(). A string that matches no
// branch, such as "missing", falls through to the last line, which returns a path without creating
// it.
QString TestMainWindowOpen::makePath(MainWindowRig& rig, const QString& strKind)
{
    // The rig is asked for a file only to learn its media folder: absolutePath() drops the file
    // name, and the hand-made trees below go beside the rig's own files.
    const QString strBase = QFileInfo(rig.mediaFile(QStringLiteral("base"))).absolutePath();
    if (strKind == QLatin1String("file"))
        return rig.mediaFile(QStringLiteral("film.mp4"));
    if (strKind == QLatin1String("bluray"))
        return rig.discFolder(QStringLiteral("Film"));
    if (strKind == QLatin1String("inside"))
        return rig.discFolder(QStringLiteral("Film")) + QStringLiteral("/BDMV/STREAM");
    if (strKind == QLatin1String("dvd")) {
        QDir().mkpath(strBase + QStringLiteral("/Holiday/VIDEO_TS"));
        return strBase + QStringLiteral("/Holiday/VIDEO_TS");
    }
    if (strKind == QLatin1String("cd")) {
        QDir().mkpath(strBase + QStringLiteral("/Music"));
        // One .cda track in an otherwise ordinary folder is what sets this tree apart as an audio
        // CD.
        QFile track(strBase + QStringLiteral("/Music/Track01.cda"));
        if (track.open(QIODevice::WriteOnly))
            track.write("cd");
        return strBase + QStringLiteral("/Music");
    }
    if (strKind == QLatin1String("folder")) {
        // "MyBDMVs" contains the letters "BDMV" without being a folder of that name. A check by
        // plain substring would take this path for a Blu-ray, while the row in routes_data()
        // expects a refusal.
        QDir().mkpath(strBase + QStringLiteral("/MyBDMVs/x"));
        return strBase + QStringLiteral("/MyBDMVs/x");
    }
    // The missing path is shaped like the inside of a Blu-ray, so its names alone must not be
    // enough to open a disc.
    return strBase + QStringLiteral("/gone/BDMV/STREAM");
}

void TestMainWindowOpen::routes_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("opened"); // the location's scheme and end, or "" for none
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("navShown");

    QTest::newRow("a file") << "file"
                            << "file:///|/film.mp4" << false << false;
    QTest::newRow("a Blu-ray folder") << "bluray"
                                      << "rvbd:///|/Film/" << false << true;
    QTest::newRow("from inside BDMV/STREAM") << "inside"
                                             << "rvbd:///|/Film/" << false << true;
    QTest::newRow("a DVD") << "dvd"
                           << "" << true << false;
    QTest::newRow("an audio CD") << "cd"
                                 << "" << true << false;
    QTest::newRow("a folder that only looks like a disc") << "folder"
                                                          << "" << true << false;
    // Not opened and not refused either: a missing path is passed over without a message box,
    // unlike the three rows above it.
    QTest::newRow("a missing path") << "missing"
                                    << "" << false << false;
}

void TestMainWindowOpen::routes()
{
    QFETCH(QString, kind);
    QFETCH(QString, opened);
    QFETCH(bool, refused);
    QFETCH(bool, navShown);
    MainWindowRig rig;
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    const QString strPath = makePath(rig, kind);
    const int from = rig.fake->callCount();

    BoxSeen seen;
    // The limit is long where a box has to appear, so a slow machine does not fail the row, and
    // short where none may appear. The comparison of answered() with `refused` then covers both
    // directions: a missing box and an unexpected one.
    VtModalDriver driver(noteAndClose(seen), refused ? 30000 : 500);
    rig.window->openFileByName(strPath);
    QCOMPARE(driver.answered(), refused);
    if (refused) {
        QCOMPARE(seen.strTitle, QStringLiteral("Vantor"));
        QCOMPARE(seen.strText, QStringLiteral("Invalid Blu-ray file."));
    }

    const QStringList media = openedMedia(*rig.fake, from);
    // The window and its control panel each have a navigation button, and both must agree.
    // isHidden() reads the button's own state, so the result does not depend on whether its
    // parents are on screen.
    QCOMPARE(rig.window->form()->btnNavPanel->isHidden(), !navShown);
    QCOMPARE(rig.window->controlPanel()->form()->btnNavPanel->isHidden(), !navShown);
    // Refused and missing paths end here. They must leave no trace: no medium, no open disc and no
    // recent entry. value(0) gives an empty string for an empty list, where an index would assert.
    if (opened.isEmpty()) {
        QCOMPARE(media, QStringList());
        QVERIFY(!rig.window->isDiscOpened());
        QCOMPARE(rig.window->recentFiles().value(0), QString());
        return;
    }
    QCOMPARE(media.size(), 1);
    const QString strScheme = opened.section(QLatin1Char('|'), 0, 0);
    const QString strEnd = opened.section(QLatin1Char('|'), 1, 1);
    const QString strLocation = media.first().mid(QStringLiteral("newMedia ").size());
    QVERIFY2(strLocation.startsWith(strScheme) && strLocation.endsWith(strEnd), qPrintable(strLocation));
    QCOMPARE(rig.window->isDiscOpened(), navShown);
    if (navShown) {
        // The root as the finder gives it: "/" separators, a trailing "/".
        const QString strRoot = QFileInfo(rig.discFolder(QStringLiteral("Film"))).absoluteFilePath() + '/';
        QCOMPARE(rig.window->recentFiles().value(0), strRoot);
        QCOMPARE(stored(QStringLiteral("Edit/LastDiscFilePath")), strRoot);
        // The window shows its opening state at once.
        QVERIFY(rig.window->form()->frm_Start->isHidden());
    } else {
        QCOMPARE(rig.window->recentFiles().value(0), strPath);
        QCOMPARE(stored(QStringLiteral("Edit/LastVideoFilePath")), strPath);
    }
}

// All three kinds run against the same window, so each one also has to leave the disc intact for
// the next. The disc must be open before the loop, or the checks inside would have nothing to
// protect.
void TestMainWindowOpen::refusalLeavesThePlayingDisc()
{
    MainWindowRig rig;
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    const QString strDisc = rig.discFolder(QStringLiteral("Film"));
    QVERIFY(rig.open(strDisc));
    QVERIFY(rig.window->isDiscOpened());
    for (const QString& kind : { QStringLiteral("dvd"), QStringLiteral("cd"), QStringLiteral("missing") }) {
        // Taken anew for each kind, so the calls that opened the disc, and those of earlier
        // rounds, stay out of the comparison.
        const int from = rig.fake->callCount();
        BoxSeen seen;
        VtModalDriver driver(noteAndClose(seen), kind == QLatin1String("missing") ? 500 : 30000);
        rig.window->openFileByName(makePath(rig, kind));
        QCOMPARE(openedMedia(*rig.fake, from), QStringList());
        // contains() on a string list compares whole entries, so only a call recorded as exactly
        // "stop" fails this, not one that merely has the word in it.
        QVERIFY2(!rig.fake->callsSince(from).contains(QStringLiteral("stop")), qPrintable(kind));
        // Still the disc: its navigation button and its name stay.
        QVERIFY2(rig.window->isDiscOpened(), qPrintable(kind));
        QVERIFY(!rig.window->form()->btnNavPanel->isHidden());
        QCOMPARE(rig.window->mediaDisplayName(), QStringLiteral("Film"));
    }
}

// The setting is made on the player before a medium is opened, and the test waits for the open to
// hand it to libvlc. It goes both ways: a file with a mode set, then a disc with deinterlacing
// off.
void TestMainWindowOpen::deinterlacingCarriesOver()
{
    MainWindowRig rig;
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    rig.player->setDeinterlace(true, QStringLiteral("blend"));
    int from = rig.fake->callCount();
    rig.window->openFileByName(rig.mediaFile(QStringLiteral("a.mp4")));
    // The mode reaches libvlc from the engine's command thread.
    QTRY_VERIFY2_WITH_TIMEOUT(rig.fake->callsSince(from).contains(QStringLiteral("deinterlace blend")),
        qPrintable(rig.fake->callsSince(from).join(QLatin1Char(','))), 30000);

    // Off before: an empty mode, which switches it off for the disc too.
    rig.player->setDeinterlace(false, QString());
    from = rig.fake->callCount();
    rig.window->openFileByName(rig.discFolder(QStringLiteral("Film")));
    // The trailing space belongs to the entry: an empty mode is recorded as "deinterlace " with
    // nothing after it. As whole entries are compared, "deinterlace blend" does not satisfy this.
    QTRY_VERIFY2_WITH_TIMEOUT(rig.fake->callsSince(from).contains(QStringLiteral("deinterlace ")),
        qPrintable(rig.fake->callsSince(from).join(QLatin1Char(','))), 30000);
}

// The last column has four forms: an engine call as the fake records it, "newMedia" for opening
// the recent file, the class name of a dialog, or nothing. The idle rows show the order of choice:
// a recent entry comes before the file dialog, and the disc dialog is used when file input is off.
void TestMainWindowOpen::playButton_data()
{
    QTest::addColumn<QString>("state"); // idle, opening, playing, paused
    QTest::addColumn<QString>("recent"); // first recent entry: "", "file"
    QTest::addColumn<QString>("video");
    QTest::addColumn<QString>("bd");
    QTest::addColumn<QString>("expected"); // engine call or the dialog shown

    QTest::newRow("paused resumes") << "paused"
                                    << ""
                                    << "1"
                                    << "1"
                                    << "setPause 0";
    QTest::newRow("opening plays") << "opening"
                                   << ""
                                   << "1"
                                   << "1"
                                   << "play";
    QTest::newRow("playing plays") << "playing"
                                   << ""
                                   << "1"
                                   << "1"
                                   << "play";
    QTest::newRow("idle opens the first recent entry") << "idle"
                                                       << "file"
                                                       << "1"
                                                       << "1"
                                                       << "newMedia";
    QTest::newRow("idle without recent files asks for a file") << "idle"
                                                               << ""
                                                               << "1"
                                                               << "1"
                                                               << "QFileDialog";
    QTest::newRow("idle without file input asks for a disc") << "idle"
                                                             << ""
                                                             << "0"
                                                             << "1"
                                                             << "DlgOpenDisc";
    QTest::newRow("idle without any input does nothing") << "idle"
                                                         << ""
                                                         << "0"
                                                         << "0"
                                                         << "";
}

void TestMainWindowOpen::playButton()
{
    QFETCH(QString, state);
    QFETCH(QString, recent);
    QFETCH(QString, video);
    QFETCH(QString, bd);
    QFETCH(QString, expected);
    MainWindowRig rig;
    rig.setParam(QStringLiteral("enableVideoInput"), video);
    rig.setParam(QStringLiteral("enableBDInput"), bd);
    // The recent file must exist before rig.build(), so it gets a folder of its own instead of one
    // from the rig. The folder is removed when `media` goes out of scope at the end of the row.
    QTemporaryDir media;
    const QString strRecent = media.path() + QStringLiteral("/recent.mp4");
    if (!recent.isEmpty()) {
        QFile file(strRecent);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("x") == 1);
        // The entry is stored ahead of the window, so the window already finds it. The lambda
        // captures by reference, which holds because build() is called below while strRecent is
        // still in scope.
        rig.beforeWindow = [&] {
            UxSettings::instance()->setApplicationParam(QStringLiteral("RecentFile/strFile_0"), strRecent);
        };
    }
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    const QString strFile = rig.mediaFile(QStringLiteral("film.mp4"));
    if (state == QLatin1String("opening")) {
        // Opening without the rig's play step leaves the player in its opening state. The playing
        // and paused rows go on through rig.play().
        QVERIFY(rig.open(strFile));
    } else if (state != QLatin1String("idle")) {
        QVERIFY2(rig.play(strFile, 100000), qPrintable(rig.error()));
        if (state == QLatin1String("paused")) {
            rig.event(libvlc_MediaPlayerPaused);
            // The state follows the reported event with a delay, so it is polled. Clicking earlier
            // could find the player still playing and test the wrong row.
            QTRY_COMPARE_WITH_TIMEOUT(rig.player->state(), int(QVlcPlayer::PlayState_Paused), 10000);
        }
    }

    // Noted after the setup, whose own calls to open and play would otherwise be taken for the
    // effect of the button.
    const int from = rig.fake->callCount();
    QString strShown;
    // Of the expected values only "QFileDialog" starts with "Q" and only "DlgOpenDisc" with "Dlg".
    // The engine calls and the empty string fall outside, and so get the short limit.
    const bool bDialog = expected.startsWith(QLatin1Char('Q')) || expected.startsWith(QLatin1String("Dlg"));
    VtModalDriver driver(
        [&](QWidget* shown) {
            strShown = QString::fromLatin1(shown->metaObject()->className());
            QTest::keyClick(shown, Qt::Key_Escape);
        },
        bDialog ? 30000 : 500);
    // The slot is called by name, which works whatever its access level. On the same thread the
    // call is direct, so it returns only after a dialog has been closed by the driver.
    QMetaObject::invokeMethod(rig.window.get(), "onBtnPlayClicked");
    // The engine asks libvlc to play or pause from its command thread.
    if (expected == QLatin1String("play") || expected == QLatin1String("setPause 0"))
        QVERIFY(rig.fake->waitForCall(expected, from));
    const QStringList calls = rig.fake->callsSince(from);
    if (bDialog) {
        QVERIFY(driver.answered());
        QCOMPARE(strShown, expected);
        QCOMPARE(calls.filter(QStringLiteral("newMedia")), QStringList());
    } else if (expected.isEmpty()) {
        QVERIFY(!driver.answered());
        // The whole list must be empty, not just free of "newMedia": with both inputs off the
        // button makes no libvlc call at all.
        QCOMPARE(calls, QStringList());
    } else if (expected == QLatin1String("newMedia")) {
        QCOMPARE(calls.filter(QStringLiteral("newMedia")).size(), 1);
        QVERIFY(calls.filter(QStringLiteral("newMedia")).first().endsWith(QStringLiteral("/recent.mp4")));
    } else {
        QVERIFY2(calls.contains(expected), qPrintable(calls.join(QLatin1Char(','))));
        QCOMPARE(calls.filter(QStringLiteral("newMedia")), QStringList());
    }
}

void TestMainWindowOpen::openFileDialog()
{
    MainWindowRig rig;
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    const QString strFilm = rig.mediaFile(QStringLiteral("film.mp4"));
    rig.mediaFile(QStringLiteral("song.flac"));
    rig.mediaFile(QStringLiteral("notes.txt"));
    // The dialog is expected to start in the folder of the last file. This one lies beside the
    // others, so film.mp4, song.flac and notes.txt are candidates for the listing.
    rig.window->setLastSelectedVideoFilePath(rig.mediaFile(QStringLiteral("earlier.mkv")));

    QString strCaption;
    QString strFolder;
    QStringList listed;
    // A QVERIFY that fails in here marks the test as failed but leaves only the lambda. The values
    // are therefore copied out and compared after the dialog has closed.
    VtModalDriver driver([&](QWidget* shown) {
        auto* dialog = qobject_cast<QFileDialog*>(shown);
        QVERIFY(dialog);
        strCaption = dialog->windowTitle();
        strFolder = dialog->directory().absolutePath();
        // The media filter is the one in force and lists media files only.
        QVERIFY(dialog->selectedNameFilter().startsWith(QStringLiteral("Media Files")));
        // A file dialog fills its list in the background. The copy is taken once film.mp4 shows
        // up, as an earlier one could be empty and the check on notes.txt would then pass for no
        // reason.
        QTRY_VERIFY_WITH_TIMEOUT(listedFiles(dialog).contains(QStringLiteral("film.mp4")), 10000);
        listed = listedFiles(dialog);
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("film.mp4"));
        QTest::keyClick(dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")), Qt::Key_Return);
    });
    const int from = rig.fake->callCount();
    QMetaObject::invokeMethod(rig.window.get(), "openFile");
    QVERIFY(driver.answered() && !driver.timedOut());
    QCOMPARE(strCaption, QStringLiteral("Open File"));
    QCOMPARE(strFolder, QFileInfo(strFilm).absolutePath());
    QVERIFY2(listed.contains(QStringLiteral("song.flac")), qPrintable(listed.join(QLatin1Char(','))));
    QVERIFY2(!listed.contains(QStringLiteral("notes.txt")), qPrintable(listed.join(QLatin1Char(','))));
    const QStringList media = openedMedia(*rig.fake, from);
    QCOMPARE(media.size(), 1);
    QVERIFY(media.first().endsWith(QStringLiteral("/film.mp4")));

    // A cancelled dialog opens nothing.
    VtModalDriver cancel([](QWidget* shown) { QTest::keyClick(shown, Qt::Key_Escape); });
    // A fresh start index, since the film opened by the first dialog is already among the recorded
    // calls.
    const int again = rig.fake->callCount();
    QMetaObject::invokeMethod(rig.window.get(), "openFile");
    QVERIFY(cancel.answered());
    QCOMPARE(openedMedia(*rig.fake, again), QStringList());
}

void TestMainWindowOpen::allFilesAndTheStartFolder()
{
    MainWindowRig rig;
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    rig.mediaFile(QStringLiteral("film.mp4"));
    rig.mediaFile(QStringLiteral("recording"));
    rig.window->setLastSelectedVideoFilePath(rig.mediaFile(QStringLiteral("earlier.mkv")));

    // "All Files" lists the names without a dot too.
    QStringList listed;
    VtModalDriver all([&](QWidget* shown) {
        auto* dialog = qobject_cast<QFileDialog*>(shown);
        QVERIFY(dialog);
        const QStringList filters = dialog->nameFilters();
        QCOMPARE(filters.size(), 2);
        QVERIFY2(filters.last().startsWith(QStringLiteral("All Files")), qPrintable(filters.last()));
        // Choosing the filter reloads the listing, so both names are awaited before the copy.
        // film.mp4 was already listed under the media filter; "recording" is the one that depends
        // on the change.
        dialog->selectNameFilter(filters.last());
        QTRY_VERIFY_WITH_TIMEOUT(listedFiles(dialog).contains(QStringLiteral("film.mp4")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(listedFiles(dialog).contains(QStringLiteral("recording")), 10000);
        listed = listedFiles(dialog);
        QTest::keyClick(shown, Qt::Key_Escape);
    });
    QMetaObject::invokeMethod(rig.window.get(), "openFile");
    QVERIFY(all.answered() && !all.timedOut());
    QVERIFY2(listed.contains(QStringLiteral("recording")), qPrintable(listed.join(QLatin1Char(','))));

    // No last file and no movies folder: the dialog starts in the nearest
    // folder that exists, with no file name typed in.
    rig.window->setLastSelectedVideoFilePath(QString());
    const QString strMovies = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    QDir(strMovies).removeRecursively();
    QString strFolder;
    // A value no dialog would give, so that the final comparison with an empty string proves the
    // field was read and found empty.
    QString strTyped = QStringLiteral("unset");
    VtModalDriver start([&](QWidget* shown) {
        auto* dialog = qobject_cast<QFileDialog*>(shown);
        QVERIFY(dialog);
        strFolder = dialog->directory().absolutePath();
        strTyped = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        QTest::keyClick(shown, Qt::Key_Escape);
    });
    QMetaObject::invokeMethod(rig.window.get(), "openFile");
    QVERIFY(start.answered() && !start.timedOut());
    QCOMPARE(strFolder, QFileInfo(strMovies).absolutePath());
    QCOMPARE(strTyped, QString());
}

void TestMainWindowOpen::openDiscChooser_data()
{
    QTest::addColumn<QString>("choice"); // "folder", "disc", "cancel"
    QTest::newRow("Open Folder, then the folder dialog") << "folder";
    QTest::newRow("a disc in a drive") << "disc";
    QTest::newRow("cancelled") << "cancel";
}

void TestMainWindowOpen::openDiscChooser()
{
    QFETCH(QString, choice);
    MainWindowRig rig;
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    const QString strDrive = QFileInfo(rig.discFolder(QStringLiteral("Drive"))).absoluteFilePath() + '/';
    const QString strFolderDisc = rig.discFolder(QStringLiteral("Film"));
    // Replaces the real drives with one folder and a fixed label, so the chooser lists the same on
    // any machine. The chooser gets a pointer to this local object, and its lambda refers to
    // strDrive; both must stay alive while a chooser can ask for drives.
    DlgOpenDisc::DriveSource source;
    source.drives = [&] { return QStringList { strDrive }; };
    source.volumeName = [](const QString&) { return QStringLiteral("MY_FILM"); };
    DlgOpenDisc::setDriveSourceForTesting(&source);
    // The parent of the disc folder, with a trailing "/". The folder dialog has to start there,
    // which strFolderStart confirms below.
    rig.window->setLastSelectedDiscFilePath(QFileInfo(strFolderDisc).absolutePath() + '/');

    QWidget* chooserParent = nullptr;
    QString strFolderCaption;
    QString strFolderStart;
    bool bChooserGoneFirst = false;
    // Declared out here because it must outlive the chooser's lambda: it is created while the
    // chooser is open but answers a dialog that comes after the chooser has returned.
    std::unique_ptr<VtModalDriver> folderDialog;
    VtModalDriver chooser([&](QWidget* shown) {
        auto* dialog = qobject_cast<DlgOpenDisc*>(shown);
        QVERIFY(dialog);
        chooserParent = dialog->parentWidget();
        auto* list = dialog->findChild<QListWidget*>(QStringLiteral("discListWidget"));
        if (choice == QLatin1String("cancel")) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        if (choice == QLatin1String("folder")) {
            folderDialog = std::make_unique<VtModalDriver>([&](QWidget* next) {
                auto* files = qobject_cast<QFileDialog*>(next);
                QVERIFY(files);
                // The chooser is gone before the folder dialog comes.
                bChooserGoneFirst = true;
                // The flag starts as true and drops to false at the first chooser still among the
                // top-level widgets, even a hidden one.
                for (QWidget* widget : QApplication::topLevelWidgets())
                    bChooserGoneFirst = bChooserGoneFirst && !qobject_cast<DlgOpenDisc*>(widget);
                strFolderCaption = files->windowTitle();
                strFolderStart = files->directory().absolutePath();
                files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(strFolderDisc);
                QTest::keyClick(files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")), Qt::Key_Return);
            });
        }
        // Row 0 is the "Open Folder..." entry and the drives follow, so the single drive is row 1.
        list->item(choice == QLatin1String("folder") ? 0 : 1)->setSelected(true);
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    });
    const int from = rig.fake->callCount();
    QMetaObject::invokeMethod(rig.window.get(), "OpenDis");
    QVERIFY(chooser.answered() && !chooser.timedOut());
    // The chooser belongs to the top-level window that holds the main window, not necessarily to
    // the main window widget itself.
    QCOMPARE(chooserParent, rig.window->window());

    if (choice == QLatin1String("cancel")) {
        // Lets the event loop run for a moment, so that an open queued behind the cancelled
        // chooser would still be seen.
        QTest::qWait(50);
        QCOMPARE(openedMedia(*rig.fake, from), QStringList());
    } else if (choice == QLatin1String("disc")) {
        const QStringList media = openedMedia(*rig.fake, from);
        QCOMPARE(media.size(), 1);
        QVERIFY2(media.first().endsWith(QStringLiteral("/Drive/")), qPrintable(media.first()));
    } else {
        // The folder dialog is not open yet when the chooser has returned.
        QVERIFY(!folderDialog->answered());
        QTRY_VERIFY_WITH_TIMEOUT(folderDialog->answered(), 30000);
        QVERIFY(bChooserGoneFirst);
        QCOMPARE(strFolderCaption, QStringLiteral("Open Disc"));
        QCOMPARE(strFolderStart, QFileInfo(strFolderDisc).absolutePath());
        // Polled, because answered() can already be true while the window has yet to act on the
        // chosen folder.
        QTRY_COMPARE_WITH_TIMEOUT(openedMedia(*rig.fake, from).size(), 1, 10000);
        QVERIFY(openedMedia(*rig.fake, from).first().endsWith(QStringLiteral("/Film/")));
    }
    // Takes back the pointer to the local source before that object goes out of scope.
    DlgOpenDisc::setDriveSourceForTesting(nullptr);
}

void TestMainWindowOpen::chooserReloadsOnDriveNotices()
{
    MainWindowRig rig;
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    QStringList drives;
    const QString strDrive = QFileInfo(rig.discFolder(QStringLiteral("Drive"))).absoluteFilePath() + '/';
    DlgOpenDisc::DriveSource source;
    // `drives` is captured by reference, so adding to it later changes what the next query
    // returns, without a new source.
    source.drives = [&] { return drives; };
    source.volumeName = [](const QString&) { return QStringLiteral("ARRIVED"); };
    DlgOpenDisc::setDriveSourceForTesting(&source);
    QStringList before;
    QStringList after;
    VtModalDriver chooser([&](QWidget* shown) {
        auto* list = shown->findChild<QListWidget*>(QStringLiteral("discListWidget"));
        before << list->item(0)->text();
        drives << strDrive;
        // The notice is given while the chooser is open, and the list is read straight afterwards,
        // so the reload has to happen within this call. With one drive added, the list grows from
        // "Open Folder..." to "Open Folder...", "ARRIVED".
        rig.window->onMediaArrived();
        for (int i = 0; i < list->count(); ++i)
            after << list->item(i)->text();
        QTest::keyClick(shown, Qt::Key_Escape);
    });
    QMetaObject::invokeMethod(rig.window.get(), "OpenDis");
    QVERIFY(chooser.answered());
    QCOMPARE(before, QStringList { "Open Folder..." });
    // The extra parentheses keep the comma inside the braces from being read as a separator
    // between macro arguments.
    QCOMPARE(after, (QStringList { "Open Folder...", "ARRIVED" }));
    DlgOpenDisc::setDriveSourceForTesting(nullptr);
}

void TestMainWindowOpen::displayNames()
{
    MainWindowRig rig;
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    QCOMPARE(rig.window->mediaDisplayName(), QString());

    rig.window->openFileByName(rig.mediaFile(QStringLiteral("film.mp4")));
    QCOMPARE(rig.window->mediaDisplayName(), QStringLiteral("film.mp4"));

    // A disc folder on disk has no volume label: the folder's name.
    rig.window->openFileByName(rig.discFolder(QStringLiteral("Film")) + QStringLiteral("/BDMV"));
    QCOMPARE(rig.window->mediaDisplayName(), QStringLiteral("Film"));

    // A long name keeps its start and end.
    const QString strLong = QStringLiteral("A very long film name that cannot fit in the label at all.mp4");
    rig.window->openFileByName(rig.mediaFile(strLong));
    const QString strElided = rig.window->elidedMediaName();
    QVERIFY2(strElided.size() < strLong.size(), qPrintable(strElided));
    QVERIFY(strElided.startsWith(QStringLiteral("A very")));
    QVERIFY(strElided.endsWith(QStringLiteral(".mp4")));
    // U+2026 is the single ellipsis character, so three typed dots would not pass. Together with
    // the start and end checks this shows that the cut is in the middle.
    QVERIFY(strElided.contains(QChar(0x2026)));
    // The label allows 150 pixels at a zoom of 1, and the limit grows with the zoom: 1.5 gives
    // 225. The width is measured in the application's default font.
    const int nWidth = int(UxResourceMgr::getZoomDPI() * 150);
    QVERIFY(QFontMetrics(QFont()).horizontalAdvance(strElided) <= nWidth);
}

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the Q_OBJECT class is defined in this source file and must be complete by then.
QTEST_MAIN(TestMainWindowOpen)
#include "tst_mainwindowopen.moc"
