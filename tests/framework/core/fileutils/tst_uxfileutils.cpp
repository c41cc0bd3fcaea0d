// Paths, disc kinds, the write probe and the file dialogs of UxFileUtils.
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "uxfileutils.h"

namespace {

// Replaces an existing file. Comparing the byte count makes a short write return false, and the
// file is closed on return, so a test can inspect it at once.
bool writeFile(const QString& strPath, const QByteArray& content)
{
    QFile file(strPath);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A file that cannot be opened reads as empty. The caller compares with text that is not empty, so
// a vanished file still fails the test.
QByteArray readFile(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs check on the next file dialog that opens, then accepts it with
// the given selection (or rejects it when the selection is empty).
void answerNextFileDialog(const std::function<void(QFileDialog*)>& check, const QStringList& selection)
{
    // Created on the heap because this function returns before the dialog opens; the timer
    // disposes of itself once it has answered. Call the function before the dialog call, which
    // blocks until the answer comes.
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, check, selection]() {
        // Finds the dialog only if it is a Qt widget, so a native file dialog would be left
        // unanswered.
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped before anything else, as checking or accepting may run an event loop in which
        // another tick would answer the same dialog twice.
        timer->stop();
        // Deleted later and not at once, because the lambda now running belongs to the timer's
        // connection.
        timer->deleteLater();
        check(dialog);
        if (selection.isEmpty()) {
            dialog->reject();
            return;
        }
        // The dialog reads several names from one line when each is in quotes: a.mkv and b.mkv
        // become "a.mkv" "b.mkv". Quotes also keep a name with spaces in one piece.
        QStringList quoted;
        for (const QString& strName : selection)
            quoted.append(QLatin1Char('"') + strName + QLatin1Char('"'));
        // The object name belongs to the line edit inside Qt's own dialog. Typing there picks the
        // files without depending on the file list having loaded.
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(quoted.join(QLatin1Char(' ')));
        // QFileDialog declares accept() protected while QDialog has it public. The call is
        // virtual, so the file dialog's own version with its checks still runs.
        static_cast<QDialog*>(dialog)->accept();
    });
    timer->start();
}

} // namespace

// The tests share no members. Those that need files build them in a QTemporaryDir, which removes
// them when the test ends, so no test relies on what another one left.
class TestUxFileUtils : public QObject
{
    Q_OBJECT

private slots:
    void makeOSLikePath_data();
    void makeOSLikePath();
    void tempDirectoryBelongsToTheUser();
    void deviceIdFromChar_data();
    void deviceIdFromChar();
    void discKinds_data();
    void discKinds();
    void writableProbe_data();
    void writableProbe();
    void probeNeverFollowsALink();
    void readOnlyFolders_data();
    void readOnlyFolders();
    void runningSystemDriveList();
    void openFileDialogs();
    void saveAndFolderDialogs();
};

void TestUxFileUtils::makeOSLikePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
#ifdef Q_OS_WIN
    QTest::newRow("forward slashes") << "C:/Users/me/Videos"
                                     << "C:\\Users\\me\\Videos";
#else
    // The separator is a slash here already, so the path must come back unchanged.
    QTest::newRow("forward slashes") << "/home/me/Videos"
                                     << "/home/me/Videos";
#endif
    QTest::newRow("no slash") << "Videos"
                              << "Videos";
    QTest::newRow("empty") << ""
                           << "";
}

void TestUxFileUtils::makeOSLikePath()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(UxFileUtils::makeOSLikePath(path), expected);
}

void TestUxFileUtils::tempDirectoryBelongsToTheUser()
{
    const QString strTemp = UxFileUtils::getTempDirectory();
    QVERIFY(!strTemp.isEmpty());
    // Never the folder that every user shares.
    QVERIFY2(QDir(strTemp).canonicalPath() != QDir(QDir::tempPath()).canonicalPath(), qPrintable(strTemp));
    // mkpath() also succeeds for a folder that exists, so the test works whether
    // getTempDirectory() creates the folder or just names it. The checks below need it on disk.
    QVERIFY(QDir().mkpath(strTemp));
    const QFileInfo info(strTemp);
    // The effective user id is compared because it is the one that new files and folders are owned
    // by.
    QCOMPARE(info.ownerId(), uint(::geteuid()));
    QVERIFY(!(info.permissions() & (QFile::WriteGroup | QFile::WriteOther)));
}

void TestUxFileUtils::deviceIdFromChar_data()
{
    QTest::addColumn<QChar>("letter");
    // One bit for each letter, counted from a: a is bit 0 and gives 1, d is bit 3 and gives 8, z
    // is bit 25. Upper and lower case share a bit.
    QTest::addColumn<unsigned int>("expected");
    QTest::newRow("a") << QChar(u'a') << 1u;
    QTest::newRow("A") << QChar(u'A') << 1u;
    QTest::newRow("d") << QChar(u'd') << 8u;
    QTest::newRow("D") << QChar(u'D') << 8u;
    QTest::newRow("z") << QChar(u'z') << (1u << 25);
    QTest::newRow("Z") << QChar(u'Z') << (1u << 25);
    // Outside a to z there is no drive bit (and no shift out of range).
    QTest::newRow("digit") << QChar(u'1') << 0u;
    // The characters @, [ and { are direct neighbours of the two letter ranges, so a limit that is
    // off by one shows up here.
    QTest::newRow("before A") << QChar(u'@') << 0u;
    QTest::newRow("after Z") << QChar(u'[') << 0u;
    QTest::newRow("after z") << QChar(u'{') << 0u;
    // QChar counts é as a letter, so a test with isLetter() alone would not keep it out.
    QTest::newRow("accented") << QChar(0xe9) << 0u;
}

void TestUxFileUtils::deviceIdFromChar()
{
    QFETCH(QChar, letter);
    QFETCH(unsigned int, expected);
    QCOMPARE(UxFileUtils::getDeviceIDFromChar(letter), expected);
}

void TestUxFileUtils::discKinds_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("dvd");
    QTest::addColumn<bool>("bluray");
    QTest::newRow("Blu-ray") << QStringList { "BDMV", "CERTIFICATE" } << QStringList {} << false << true;
    QTest::newRow("Blu-ray recording") << QStringList { "BDAV" } << QStringList {} << false << true;
    // The folder names are matched with their case, so a lower-case name is not recognised even
    // though it exists.
    QTest::newRow("lower-case bdmv") << QStringList { "bdmv" } << QStringList {} << false << false;
    QTest::newRow("DVD") << QStringList { "VIDEO_TS", "AUDIO_TS" } << QStringList {} << true << false;
    QTest::newRow("lower-case video_ts") << QStringList { "video_ts" } << QStringList {} << false << false;
    // The two kinds are tested independently, and a disc may be both.
    QTest::newRow("both") << QStringList { "VIDEO_TS", "BDMV" } << QStringList {} << true << true;
    // Any entry counts, as the disc root is only listed, not inspected.
    QTest::newRow("files of those names")
        << QStringList {} << QStringList { "BDMV", "VIDEO_TS" } << true << true;
    QTest::newRow("audio CD") << QStringList {} << QStringList { "Track01.cda" } << false << false;
    QTest::newRow("empty") << QStringList {} << QStringList {} << false << false;
}

void TestUxFileUtils::discKinds()
{
    QFETCH(QStringList, folders);
    QFETCH(QStringList, files);
    QFETCH(bool, dvd);
    QFETCH(bool, bluray);
    QTemporaryDir dir;
    for (const QString& strName : folders)
        QVERIFY(QDir(dir.path()).mkdir(strName));
    for (const QString& strName : files)
        QVERIFY(writeFile(dir.filePath(strName), "x"));
    QCOMPARE(UxFileUtils::isDVDDiscInDriver(dir.path()), dvd);
    QCOMPARE(UxFileUtils::isBDDiscInDriver(dir.path()), bluray);
    // The disc folder itself, or a folder that does not exist, is no root.
    QVERIFY(!UxFileUtils::isBDDiscInDriver(dir.filePath(QStringLiteral("BDMV/STREAM"))));
    // QDir takes an empty path for the current directory, so an empty root must be refused before
    // anything is listed.
    QVERIFY(!UxFileUtils::isDVDDiscInDriver(QString()));
    QVERIFY(!UxFileUtils::isBDDiscInDriver(QString()));
}

void TestUxFileUtils::writableProbe_data()
{
    // The rows occupy the names the probe would use, so it has to find a free one without touching
    // what is there.
    QTest::addColumn<QStringList>("takenFiles");
    QTest::addColumn<QStringList>("takenFolders");
    QTest::newRow("empty folder") << QStringList {} << QStringList {};
    QTest::newRow("1.temp taken") << QStringList { "1.temp" } << QStringList {};
    QTest::newRow("1.temp and 1(0).temp taken") << QStringList { "1.temp", "1(0).temp" } << QStringList {};
    // A folder takes a name just as a file does. With 1(0).temp in use as well, neither of the
    // first two names is free.
    QTest::newRow("1.temp is a folder") << QStringList { "1(0).temp" } << QStringList { "1.temp" };
}

void TestUxFileUtils::writableProbe()
{
    QFETCH(QStringList, takenFiles);
    QFETCH(QStringList, takenFolders);
    QTemporaryDir dir;
    // Each file holds its own name, such as "keep me 1.temp", so a truncated, replaced or swapped
    // file is noticed.
    for (const QString& strName : takenFiles)
        QVERIFY(writeFile(dir.filePath(strName), "keep me " + strName.toUtf8()));
    for (const QString& strName : takenFolders)
        QVERIFY(QDir(dir.path()).mkdir(strName));
    // Hidden entries are listed too, so a probe file that was left behind under a hidden name
    // would make the two lists differ.
    const QStringList before
        = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    QVERIFY(UxFileUtils::isFolderPathWritable(dir.path()));

    // The probe is gone and every file that was there is untouched.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    for (const QString& strName : takenFiles)
        QCOMPARE(readFile(dir.filePath(strName)), "keep me " + strName.toUtf8());
}

void TestUxFileUtils::probeNeverFollowsALink()
{
    // A dangling link named like the probe must not lead the probe into
    // creating (or truncating) the file it points at.
    QTemporaryDir dir;
    // The target lies outside the probed folder and is never created by the test, so its existence
    // afterwards can only come from writing through the link.
    const QString strVictim = dir.filePath(QStringLiteral("victim"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    QVERIFY(QFile::link(strVictim, dir.filePath(QStringLiteral("folder/1.temp"))));
    // A taken name is no reason to call the folder read-only; the answer must still be true.
    QVERIFY(UxFileUtils::isFolderPathWritable(dir.filePath(QStringLiteral("folder"))));
    QVERIFY(!QFileInfo::exists(strVictim));
    // The link must survive as a link, neither removed nor replaced by a plain file.
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("folder/1.temp"))).isSymLink());
    // The next name after 1.temp must be free again, so the probe has to remove what it created.
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("folder/1(0).temp"))));
}

void TestUxFileUtils::readOnlyFolders_data()
{
    // A word and not a path, since most of the folders are made in a temporary directory that
    // exists only while the row runs.
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing folder") << "missing";
    QTest::newRow("empty path") << "empty";
    // procfs refuses new files even to root.
    QTest::newRow("/proc") << "proc";
    QTest::newRow("mode 555") << "mode555";
}

void TestUxFileUtils::readOnlyFolders()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    // Stays null for the "empty" row, which has no branch below.
    QString strFolder;
    if (kind == QLatin1String("missing")) {
        strFolder = dir.filePath(QStringLiteral("does/not/exist"));
    } else if (kind == QLatin1String("proc")) {
        if (!QFileInfo(QStringLiteral("/proc/self")).exists())
            QSKIP("no /proc on this system");
        strFolder = QStringLiteral("/proc");
    } else if (kind == QLatin1String("mode555")) {
        // The permission bits do not hold root back, so the expected refusal would not come.
        if (::geteuid() == 0)
            QSKIP("root writes into a folder of mode 555");
        strFolder = dir.filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkdir(strFolder));
        // Read and enter for owner, group and others make 555; nobody has the write bit, not even
        // the owner.
        QVERIFY(QFile::setPermissions(strFolder,
            QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                | QFile::ExeOther));
    }
    QVERIFY(!UxFileUtils::isFolderPathWritable(strFolder));
    // Gives the owner write access back before the temporary directory is removed, so the removal
    // does not meet a locked folder.
    if (kind == QLatin1String("mode555"))
        QFile::setPermissions(strFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestUxFileUtils::runningSystemDriveList()
{
    if (!QFileInfo(QStringLiteral("/sys/block")).isDir())
        QSKIP("no /sys/block on this system");
    // The list goes in with an entry that is no drive, to show that the call replaces the content
    // and does not append to it.
    QStringList roots { QStringLiteral("stale entry") };
    // Success is expected on a machine without a disc drive too; the list is then empty and the
    // loop has nothing to check.
    QVERIFY(UxFileUtils::getCDDrivers(roots));
    QVERIFY(!roots.contains(QStringLiteral("stale entry")));
    // qAsConst() keeps the loop from detaching the shared list.
    for (const QString& strRoot : qAsConst(roots)) {
        QVERIFY2(strRoot.endsWith(QLatin1Char('/')), qPrintable(strRoot));
        // Ties the two functions together: a root that getCDDrivers() lists must be accepted by
        // isCDDriver().
        QVERIFY(UxFileUtils::isCDDriver(strRoot));
    }
    // The temporary folder of a test is never on a disc.
    QTemporaryDir dir;
    QVERIFY(!UxFileUtils::isCDDriver(dir.path()));
    // A folder that is not on a disc has no volume name, and that is reported as an empty string.
    QVERIFY(UxFileUtils::getCDVolumeName(dir.path()).isEmpty());
}

void TestUxFileUtils::openFileDialogs()
{
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath(QStringLiteral("a.mkv")), "a"));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("b.mkv")), "b"));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("c.txt")), "c"));
    // Two semicolons separate the filters, so the dialog must show two: the video one and the one
    // for all files.
    const QString strFilter = QStringLiteral("Video (*.mkv *.mp4);;All files (*)");

    // A failed QCOMPARE returns only from the lambda. The failure is recorded and the dialog is
    // still answered, so the test does not hang.
    answerNextFileDialog(
        [&](QFileDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Open a video"));
            // Canonical paths are compared here and below because the temporary folder may itself
            // be reached through a link.
            QCOMPARE(QDir(dialog->directory()).canonicalPath(), QDir(dir.path()).canonicalPath());
            QCOMPARE(dialog->nameFilters(), strFilter.split(QStringLiteral(";;")));
            QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
        },
        { QStringLiteral("a.mkv") });
    const QString strOne
        = UxFileUtils::getOpenFileName(nullptr, QStringLiteral("Open a video"), dir.path(), strFilter);
    QCOMPARE(QFileInfo(strOne).canonicalFilePath(),
        QFileInfo(dir.filePath(QStringLiteral("a.mkv"))).canonicalFilePath());

    answerNextFileDialog(
        [&](QFileDialog* dialog) { QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFiles); },
        { QStringLiteral("a.mkv"), QStringLiteral("b.mkv") });
    const QStringList many
        = UxFileUtils::getOpenFileNames(nullptr, QStringLiteral("Open"), dir.path(), strFilter);
    QCOMPARE(many.size(), 2);
    // The names come back in the order they were typed, so the second one is b.mkv.
    QCOMPARE(QFileInfo(many.at(1)).fileName(), QStringLiteral("b.mkv"));

    // The empty selection cancels the dialog, which the caller sees as an empty name.
    answerNextFileDialog([](QFileDialog*) {}, {});
    QVERIFY(UxFileUtils::getOpenFileName(nullptr, QStringLiteral("Open"), dir.path(), strFilter).isEmpty());
}

void TestUxFileUtils::saveAndFolderDialogs()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("movies")));
    // The link stands beside the folder it leads to, so the name of the result tells which of the
    // two was returned.
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("movies")), dir.filePath(QStringLiteral("link"))));

    // shot.png does not exist yet, so no question about overwriting gets in between. Saving has to
    // accept such a name, unlike opening.
    answerNextFileDialog(
        [&](QFileDialog* dialog) {
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Save snapshot"));
        },
        { QStringLiteral("shot.png") });
    const QString strSaved = UxFileUtils::getSaveFileName(
        nullptr, QStringLiteral("Save snapshot"), dir.path(), QStringLiteral("PNG (*.png)"));
    QCOMPARE(QFileInfo(strSaved).fileName(), QStringLiteral("shot.png"));

    answerNextFileDialog(
        [&](QFileDialog* dialog) {
            // Qt reports the folder mode as its older "directories only" value here.
            QVERIFY(dialog->fileMode() != QFileDialog::ExistingFile
                && dialog->fileMode() != QFileDialog::AnyFile);
            QVERIFY(dialog->testOption(QFileDialog::ShowDirsOnly));
            // Without this option Qt would resolve the link, and the result below would be named
            // movies.
            QVERIFY(dialog->testOption(QFileDialog::DontResolveSymlinks));
        },
        { QStringLiteral("link") });
    const QString strFolder
        = UxFileUtils::getExistingDirectory(nullptr, QStringLiteral("Folder"), dir.path());
    // The link is handed back as chosen, not as the folder it leads to.
    QCOMPARE(QFileInfo(strFolder).fileName(), QStringLiteral("link"));
}

// Supplies the QApplication that the dialogs and their timers need. The .moc file after it holds
// the generated code for the Q_OBJECT class declared in this source.
QTEST_MAIN(TestUxFileUtils)
#include "tst_uxfileutils.moc"
