// The disc chooser with a drive list of the test's own: which drives are
// listed, what Ok, Enter and a double click accept or refuse, the rebuild on
// the notifier's signal and the ways of cancelling. Screenshots in both skins.
#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "dlgopendisc.h"
#include "uxresourcemgr.h"
#include "vtcontrast.h"
#include "vtmodaldriver.h"
#include "vtsandbox.h"
#include "vtscreenshots.h"

namespace {

// Stands in for the main window: the dialog listens to its signal by name.
class Notifier : public QObject
{
    Q_OBJECT

signals:
    // The signature has to stay as it is: a connection made by name is resolved at run time, so a
    // renamed signal would still compile here while the drive list stopped rebuilding.
    void onReloadDevice();
};

} // namespace

// A test describes its drives with addDrive(), then builds a dialog, which reads them back through
// m_source. Drives therefore have to be added before the dialog is constructed, or be followed by
// the notifier's signal. Tests that run the dialog with exec() put their clicks into a
// VtModalDriver beforehand and check the outcome afterwards.
class TestDlgOpenDisc : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase and cleanupTestCase once around the whole run, but init and
    // cleanup around each data row as well, so a row finds none of the drives of the row before
    // it.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void listsLabelledDiscs_data();
    void listsLabelledDiscs();
    void okFollowsTheSelection();
    void accepts_data();
    void accepts();
    void refusesADvd();
    void refusesWithoutMessage_data();
    void refusesWithoutMessage();
    void reloadsOnTheNotice();
    void cancels_data();
    void cancels();
    void screenshots();

private:
    // A drive root under the test's folder: its kind of disc and label.
    QString addDrive(const QString& strName, const QString& strMarker, const QString& strLabel);
    QString item(const DlgOpenDisc& dialog, int nRow) const;
    QStringList texts(const DlgOpenDisc& dialog) const;
    static QListWidget* list(const DlgOpenDisc& dialog)
    {
        // The lookup is by object name and gives null if the form's widget is renamed; the helpers
        // below use the result without a check.
        return dialog.findChild<QListWidget*>(QStringLiteral("discListWidget"));
    }
    bool selectRow(DlgOpenDisc& dialog, int nRow);

    // A pointer because the options are only put together in initTestCase. It is released in
    // cleanupTestCase, not left to this object's destructor.
    std::unique_ptr<VtSandbox> m_sandbox;
    // The parent folder of the drive roots. init() empties it, and its path stays the same for the
    // whole run.
    QTemporaryDir m_drives;
    // Roots in the order they were added, which is also the order of the dialog's rows from row 1
    // on. Each ends in a slash.
    QStringList m_listDrives;
    // Labels by root, with the same closing slash as in m_listDrives. A root that is not in the
    // map yields an empty label.
    QMap<QString, QString> m_labels;
    // The dialog class is given the address of this member, so it has to stay in place until
    // cleanupTestCase takes the pointer back.
    DlgOpenDisc::DriveSource m_source;
};

void TestDlgOpenDisc::initTestCase()
{
    QVERIFY(m_drives.isValid());
    VtSandbox::Options options;
    options.initFramework = true;
    options.skin = QStringLiteral("default");
    // The tests compare captions and messages with English texts such as "Open Disc".
    options.language = QStringLiteral("en");
    m_sandbox = std::make_unique<VtSandbox>(options);
    QVERIFY2(m_sandbox->isValid(), qPrintable(m_sandbox->errorString()));
    // As the player does at start-up: the caption shows this icon.
    QApplication::setWindowIcon(QIcon(UxResourceMgr::applicationIconPath()));
    // The lambdas read the members when they are called, not now. A test can change m_listDrives
    // while a dialog is open, and the next rebuild sees the change.
    m_source.drives = [this] { return m_listDrives; };
    m_source.volumeName = [this](const QString& strRoot) { return m_labels.value(strRoot); };
    // Set once for all tests; between tests only the contents of the two members change, not the
    // source.
    DlgOpenDisc::setDriveSourceForTesting(&m_source);
}

void TestDlgOpenDisc::init()
{
    // Every test brings its own discs.
    QVERIFY(QDir(m_drives.path()).removeRecursively());
    // removeRecursively() deletes the folder itself too, so it is made again under the path that
    // m_drives keeps.
    QVERIFY(QDir().mkpath(m_drives.path()));
    m_listDrives.clear();
    m_labels.clear();
}

// A modal window left over from one test would take the input meant for the next. Waiting up to 10
// seconds lets a closing one go, and one that stays fails the test that left it.
void TestDlgOpenDisc::cleanup() { QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 10000); }

void TestDlgOpenDisc::cleanupTestCase()
{
    // Taken back while this object still exists, since both the source and its lambdas point into
    // it.
    DlgOpenDisc::setDriveSourceForTesting(nullptr);
    m_sandbox.reset();
}

// The marker decides what lies in the root: a name ending in ".cda" becomes a small file, any
// other name a folder, and an empty one leaves the root bare. For "sr0", "BDMV", "FILM" this makes
// sr0/BDMV, lists sr0/ and labels it FILM. The returned root is the exact string that
// selectedPath() is later compared with.
QString TestDlgOpenDisc::addDrive(const QString& strName, const QString& strMarker, const QString& strLabel)
{
    // The closing slash is part of the root's identity: list, label map and expected paths share
    // this one string.
    const QString strRoot = m_drives.path() + QLatin1Char('/') + strName + QLatin1Char('/');
    QDir().mkpath(strRoot);
    if (strMarker.endsWith(QLatin1String(".cda"))) {
        QFile track(strRoot + strMarker);
        if (track.open(QIODevice::WriteOnly))
            track.write("cd");
    } else if (!strMarker.isEmpty()) {
        // The folder stays empty; its name alone marks the kind of disc.
        QDir().mkpath(strRoot + strMarker);
    }
    m_listDrives << strRoot;
    m_labels.insert(strRoot, strLabel);
    return strRoot;
}

// Row 0 holds DlgOpenDisc::kOpenFolder, the rows after it the root of their drive. The row has to
// exist, as QListWidget gives null for one out of range.
QString TestDlgOpenDisc::item(const DlgOpenDisc& dialog, int nRow) const
{
    return list(dialog)->item(nRow)->data(Qt::UserRole).toString();
}

// Returns the texts from top to bottom, so that one comparison covers the number of entries, their
// order and their wording.
QStringList TestDlgOpenDisc::texts(const DlgOpenDisc& dialog) const
{
    QStringList result;
    for (int i = 0; i < list(dialog)->count(); ++i)
        result << list(dialog)->item(i)->text();
    return result;
}

// Selects with a real click instead of setting the current row, so the dialog reacts as it does
// for a user. The result tells whether the click took effect, and callers verify it before they go
// on.
bool TestDlgOpenDisc::selectRow(DlgOpenDisc& dialog, int nRow)
{
    QListWidget* view = list(dialog);
    // visualItemRect() is in the viewport's coordinates, so the click has to go to the viewport
    // and not to the list around it.
    const QRect rect = view->visualItemRect(view->item(nRow));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    return view->item(nRow)->isSelected();
}

void TestDlgOpenDisc::listsLabelledDiscs_data()
{
    QTest::addColumn<QStringList>("drives"); // name:marker:label
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("no drive") << QStringList() << QStringList { "Open Folder..." };
    // "sr0::" is a drive with neither marker nor label. Being in the drive list is not enough for
    // an entry.
    QTest::newRow("empty drives") << QStringList { "sr0::", "sr1::" } << QStringList { "Open Folder..." };
    QTest::newRow("a Blu-ray disc") << QStringList { "sr0:BDMV:MY_FILM" }
                                    << QStringList { "Open Folder...", "MY_FILM" };
    // A DVD has a label too and is listed; choosing it is refused.
    QTest::newRow("discs in drive order, the unlabelled left out") << QStringList { "sr0:VIDEO_TS:HOLIDAY",
        "sr1:Track01.cda:", "sr2:BDMV:FILM_2" } << QStringList { "Open Folder...", "HOLIDAY", "FILM_2" };
}

void TestDlgOpenDisc::listsLabelledDiscs()
{
    QFETCH(QStringList, drives);
    QFETCH(QStringList, shown);
    // The three fields are cut at the colons: "sr0:BDMV:MY_FILM" gives the name sr0, the marker
    // BDMV and the label MY_FILM. In "sr1:Track01.cda:" the label comes out empty, which is why
    // that disc is missing from the expected rows.
    for (const QString& drive : qAsConst(drives))
        addDrive(drive.section(QLatin1Char(':'), 0, 0), drive.section(QLatin1Char(':'), 1, 1),
            drive.section(QLatin1Char(':'), 2, 2));

    // The dialog is not shown in this test, so the constructor alone has to fill the list.
    DlgOpenDisc dialog(nullptr);
    QCOMPARE(dialog.objectName(), QStringLiteral("DlgOpenDisc"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Open Disc"));
    QCOMPARE(
        dialog.findChild<QLabel*>(QStringLiteral("label"))->text(), QStringLiteral("Select a Blu-ray disc:"));
    QCOMPARE(texts(dialog), shown);
    QCOMPARE(item(dialog, 0), DlgOpenDisc::kOpenFolder);
    // The text itself is pinned too, since comparing rows with the constant alone would let its
    // value change unnoticed.
    QCOMPARE(DlgOpenDisc::kOpenFolder, QStringLiteral("OpenFlder"));
    // Each disc entry stands for its drive's root.
    for (int i = 1; i < shown.size(); ++i)
        QCOMPARE(m_labels.value(item(dialog, i)), shown.at(i));
    // The side of 32 grows with the zoom and is cut to a whole number: a zoom of 1.25 gives 40,
    // one of 1.5 gives 48.
    const int nIcon = int(UxResourceMgr::getZoomDPI() * 32);
    QCOMPARE(list(dialog)->iconSize(), QSize(nIcon, nIcon));
    QCOMPARE(list(dialog)->spacing(), 3);
    QVERIFY(!dialog.okButton()->isEnabled());
    QVERIFY(dialog.selectedPath().isEmpty());
}

void TestDlgOpenDisc::okFollowsTheSelection()
{
    addDrive(QStringLiteral("sr0"), QStringLiteral("BDMV"), QStringLiteral("FILM"));
    DlgOpenDisc dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(!dialog.okButton()->isEnabled());
    // Ok and Enter without a selection do nothing.
    QTest::keyClick(list(dialog), Qt::Key_Return);
    // Called directly because a disabled Ok button takes no click; this way the dialog's own check
    // for a selection is reached.
    dialog.accept();
    QVERIFY(dialog.isVisible());
    QVERIFY(selectRow(dialog, 1));
    QVERIFY(dialog.okButton()->isEnabled());
    // Ok has to follow in both directions: losing the selection disables it again.
    list(dialog)->clearSelection();
    QVERIFY(!dialog.okButton()->isEnabled());
}

void TestDlgOpenDisc::accepts_data()
{
    // Row 0 is the folder entry. Rows 1 and 2 are sr0 and sr1, in the order in which accepts()
    // adds them.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("expected"); // "folder" or the drive name

    QTest::newRow("Open Folder by Ok") << 0 << "ok"
                                       << "folder";
    QTest::newRow("Open Folder by a double click") << 0 << "double"
                                                   << "folder";
    QTest::newRow("a Blu-ray disc by Ok") << 1 << "ok"
                                          << "sr0";
    QTest::newRow("a Blu-ray disc by Enter") << 1 << "enter"
                                             << "sr0";
    QTest::newRow("a Blu-ray disc by a double click") << 1 << "double"
                                                      << "sr0";
    // Passed on: the main window tells the user it plays no audio CD.
    QTest::newRow("an audio CD by Ok") << 2 << "ok"
                                       << "sr1";
}

void TestDlgOpenDisc::accepts()
{
    QFETCH(int, row);
    QFETCH(QString, how);
    QFETCH(QString, expected);
    // The entries of a braced list are evaluated from left to right, so sr0 is added before sr1
    // and the row numbers of the data table hold.
    const QMap<QString, QString> roots {
        { QStringLiteral("sr0"),
            addDrive(QStringLiteral("sr0"), QStringLiteral("BDMV"), QStringLiteral("FILM")) },
        { QStringLiteral("sr1"),
            addDrive(QStringLiteral("sr1"), QStringLiteral("Track01.cda"), QStringLiteral("MUSIC")) },
    };

    DlgOpenDisc dialog(nullptr);
    // exec() does not return until the dialog is closed, so the driver has to be in place before
    // it. The lambda does the clicking while exec() runs.
    VtModalDriver driver([&](QWidget*) {
        QListWidget* view = list(dialog);
        const QPoint centre = view->visualItemRect(view->item(row)).center();
        if (how == QLatin1String("double")) {
            // A single click comes before the double one, as from a real mouse, so the row is
            // selected by the time the double click arrives.
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
            return;
        }
        // A failing QVERIFY in here leaves only the lambda, not the test, so the result and the
        // driver's state are checked again after exec().
        QVERIFY(selectRow(dialog, row));
        if (how == QLatin1String("enter"))
            QTest::keyClick(view, Qt::Key_Return);
        else
            QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(driver.answered() && !driver.timedOut());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // "folder" stands for the constant; any other value is a drive name that is looked up for its
    // full root, closing slash included.
    QCOMPARE(dialog.selectedPath(),
        expected == QLatin1String("folder") ? DlgOpenDisc::kOpenFolder : roots[expected]);
}

void TestDlgOpenDisc::refusesADvd()
{
    const QString strDvd
        = addDrive(QStringLiteral("sr0"), QStringLiteral("VIDEO_TS"), QStringLiteral("HOLIDAY"));
    const QString strFilm = addDrive(QStringLiteral("sr1"), QStringLiteral("BDMV"), QStringLiteral("FILM"));
    DlgOpenDisc dialog(nullptr);
    QString strMessage;
    QString strTitle;
    // These variables are filled in the lambda and compared after exec(), so that a wrong text
    // does not end the lambda before it has closed both windows.
    bool bStillOpen = false;
    QString strRefused;
    VtModalDriver driver([&](QWidget*) {
        QVERIFY(selectRow(dialog, 1));
        // The message box comes up inside the click on Ok further down, and that click returns
        // only when the box is gone. Its driver therefore has to exist before the click.
        VtModalDriver box([&](QWidget* shown) {
            strTitle = shown->windowTitle();
            if (auto* label = shown->findChild<QLabel*>(QStringLiteral("labelinfo")))
                strMessage = label->text();
            QTest::mouseClick(
                shown->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        QVERIFY(box.answered() && !box.timedOut());
        bStillOpen = dialog.isVisible();
        // The refused path is already stored although the dialog stays open; cancels() checks that
        // cancelling empties it.
        strRefused = dialog.selectedPath();
        // The next choice is taken as usual.
        QVERIFY(selectRow(dialog, 2));
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(driver.answered() && !driver.timedOut());
    QCOMPARE(strMessage, QStringLiteral("Invalid Blu-ray file."));
    QCOMPARE(strTitle, QStringLiteral("Vantor"));
    QVERIFY(bStillOpen);
    QCOMPARE(strRefused, strDvd);
    QCOMPARE(dialog.selectedPath(), strFilm);
}

void TestDlgOpenDisc::refusesWithoutMessage_data()
{
    QTest::addColumn<QString>("marker");
    QTest::addColumn<bool>("vanished");
    // The drive is given the label DATA, so it is listed, but its root holds no marker that would
    // make it a Blu-ray disc.
    QTest::newRow("a data disc") << "" << false;
    QTest::newRow("a disc taken out after the list was built") << "BDMV" << true;
}

void TestDlgOpenDisc::refusesWithoutMessage()
{
    QFETCH(QString, marker);
    QFETCH(bool, vanished);
    const QString strRoot = addDrive(QStringLiteral("sr0"), marker, QStringLiteral("DATA"));
    DlgOpenDisc dialog(nullptr);
    // The folder goes only after the constructor has listed the drive, so row 1 is still there to
    // be chosen.
    if (vanished)
        QVERIFY(QDir(strRoot).removeRecursively());
    const QWidget* before = nullptr;
    bool bBox = false;
    VtModalDriver driver([&](QWidget* shown) {
        before = shown;
        QVERIFY(selectRow(dialog, 1));
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        // Gives a message box that comes up late the time to appear.
        QTest::qWait(200);
        // The dialog itself is the modal window noted above; a different one at this point would
        // be a message box.
        bBox = QApplication::activeModalWidget() != before;
        QVERIFY(dialog.isVisible());
        QVERIFY(!dialog.isValidDiscPath(strRoot));
        // The refusal leaves the dialog open, so Escape is what ends exec(), with Rejected.
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(driver.answered() && !driver.timedOut());
    QVERIFY(!bBox);
}

void TestDlgOpenDisc::reloadsOnTheNotice()
{
    Notifier notifier;
    addDrive(QStringLiteral("sr0"), QStringLiteral("BDMV"), QStringLiteral("FIRST"));
    DlgOpenDisc dialog(nullptr);
    dialog.setDeviceNotifier(&notifier);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(selectRow(dialog, 1));
    QVERIFY(dialog.okButton()->isEnabled());

    // A disc arrives: listed, and the rebuilt list has no selection.
    addDrive(QStringLiteral("sr1"), QStringLiteral("BDMV"), QStringLiteral("SECOND"));
    // The slot runs within the emit, so the rebuilt list can be compared on the next line without
    // a wait.
    emit notifier.onReloadDevice();
    QCOMPARE(texts(dialog), (QStringList { "Open Folder...", "FIRST", "SECOND" }));
    QVERIFY(list(dialog)->selectedItems().isEmpty());
    QVERIFY(!dialog.okButton()->isEnabled());

    // The first is taken out.
    m_listDrives.removeFirst();
    emit notifier.onReloadDevice();
    QCOMPARE(texts(dialog), (QStringList { "Open Folder...", "SECOND" }));

    // Another notifier replaces the first, which is heard no more.
    Notifier other;
    dialog.setDeviceNotifier(&other);
    m_listDrives.clear();
    emit notifier.onReloadDevice();
    // The drive list is already empty here. A rebuild through the old notifier would leave one
    // entry, so a count of two shows that none took place.
    QCOMPARE(texts(dialog).size(), 2);
    emit other.onReloadDevice();
    QCOMPARE(texts(dialog), QStringList { "Open Folder..." });
}

void TestDlgOpenDisc::cancels_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("the caption's close button") << "close";
}

void TestDlgOpenDisc::cancels()
{
    QFETCH(QString, how);
    addDrive(QStringLiteral("sr0"), QStringLiteral("VIDEO_TS"), QStringLiteral("HOLIDAY"));
    DlgOpenDisc dialog(nullptr);
    VtModalDriver driver([&](QWidget*) {
        // A refused DVD leaves its path behind; cancelling clears it.
        QVERIFY(selectRow(dialog, 1));
        // Escape closes only the message box; the dialog below it stays open for the way of
        // cancelling under test.
        VtModalDriver box([](QWidget* shown) { QTest::keyClick(shown, Qt::Key_Escape); });
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        QVERIFY(box.answered() && !box.timedOut());
        QVERIFY(!dialog.selectedPath().isEmpty());
        if (how == QLatin1String("cancel"))
            QTest::mouseClick(dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
                                  ->button(QDialogButtonBox::Cancel),
                Qt::LeftButton);
        else if (how == QLatin1String("escape"))
            QTest::keyClick(list(dialog), Qt::Key_Escape);
        else
            QTest::mouseClick(dialog.findChild<QAbstractButton*>(QStringLiteral("btnClose")), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(driver.answered() && !driver.timedOut());
    QVERIFY(dialog.selectedPath().isEmpty());
}

// Skin and language are set before each dialog is built, so that it comes up in that look. Colours
// are measured on images of the widgets, while the saved pictures are taken from the screen.
void TestDlgOpenDisc::screenshots()
{
    addDrive(QStringLiteral("sr0"), QStringLiteral("BDMV"), QStringLiteral("MOUNTAIN_FILM"));
    addDrive(QStringLiteral("sr1"), QStringLiteral("VIDEO_TS"), QStringLiteral("HOLIDAY_2024"));
    // Used for nothing but the file names here, so that runs at different font resolutions do not
    // overwrite each other's pictures.
    const QString strDpi = qEnvironmentVariable("QT_FONT_DPI", QStringLiteral("96"));
    const QList<QPair<QString, QString>> looks = { { QStringLiteral("default"), QStringLiteral("en") },
        { QStringLiteral("silver"), QStringLiteral("en") },
        { QStringLiteral("default"), QStringLiteral("de") },
        { QStringLiteral("silver"), QStringLiteral("ja") } };
    for (const auto& look : looks) {
        const QString& strSkin = look.first;
        UxResourceMgr::instance()->setCurrentSkin(strSkin);
        UxResourceMgr::instance()->setCurrentLanguage(look.second);
        QCOMPARE(UxResourceMgr::instance()->currentSkin(), strSkin);
        // English carries no suffix: "silver" with "en" stays silver, with "ja" it becomes
        // silver_ja.
        const QString strName
            = look.second == QLatin1String("en") ? strSkin : strSkin + QLatin1Char('_') + look.second;
        DlgOpenDisc dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.activateWindow();
        // Styles may draw an inactive window differently, so colours are sampled only once the
        // dialog is active.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));

        // As it opens: nothing chosen, so no entry looks chosen while Ok
        // is disabled.
        QListWidget* view = list(dialog);
        QVERIFY(!dialog.okButton()->isEnabled());
        QVERIFY(view->selectedItems().isEmpty());
        const QImage opened = view->viewport()->grab().toImage();
        const QRect first = view->visualItemRect(view->item(0));
        // One pixel is taken close to the lower right corner, below the entries, the other near
        // the right end of the first row, away from icon and text. This needs a list that its
        // three entries do not fill.
        const QRgb background = opened.pixel(opened.width() - 3, opened.height() - 3);
        const QRgb row = opened.pixel(first.right() - 3, first.center().y());
        QVERIFY2(row == background,
            qPrintable(
                QStringLiteral("first row %1, list %2").arg(QColor(row).name(), QColor(background).name())));
        // Every text of the chooser reads at 4.5:1 or better.
        const QImage whole = dialog.grab().toImage();
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            // A hidden or empty label has no text whose contrast could be measured.
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            // The image shows the whole dialog, so the label's area is mapped to the dialog's
            // coordinates first.
            const QRect area(
                label->mapTo(&dialog, label->contentsRect().topLeft()), label->contentsRect().size());
            QVERIFY2(VtContrast::inArea(whole, area) >= 4.5, qPrintable(label->text()));
        }
        for (int i = 0; i < view->count(); ++i) {
            // Item rectangles count from the viewport's corner and need the same mapping.
            const QRect area(view->viewport()->mapTo(&dialog, view->visualItemRect(view->item(i)).topLeft()),
                view->visualItemRect(view->item(i)).size());
            QVERIFY2(VtContrast::inArea(whole, area) >= 4.5, qPrintable(view->item(i)->text()));
        }
        // The window's frame and 10 more pixels on each side are in the picture.
        const QRect openedArea = dialog.frameGeometry().adjusted(-10, -10, 10, 10);
        QVERIFY(QGuiApplication::primaryScreen()
                    ->grabWindow(0, openedArea.x(), openedArea.y(), openedArea.width(), openedArea.height())
                    .save(VtScreenshots::path(
                        QStringLiteral("dlgopendisc_opened_%1_dpi%2.png").arg(strName, strDpi))));

        QVERIFY(selectRow(dialog, 1));
        // The dialog keeps its form's proportions as the screen grows.
        const double dZoom = UxResourceMgr::getZoomDPI();
        // At a zoom of 1.5 both sides have to be at least 450 pixels.
        QVERIFY2(dialog.width() >= int(300 * dZoom) && dialog.height() >= int(300 * dZoom),
            qPrintable(QStringLiteral("%1x%2").arg(dialog.width()).arg(dialog.height())));
        QVERIFY(dialog.okButton()->isEnabled());
        // The picture comes from the screen, which shows the new selection only after the repaint
        // has got there.
        QTest::qWait(300);
        const QRect area = dialog.frameGeometry().adjusted(-10, -10, 10, 10);
        const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(
            0, area.x(), area.y(), area.width(), area.height());
        QVERIFY(
            shot.save(VtScreenshots::path(QStringLiteral("dlgopendisc_%1_dpi%2.png").arg(strName, strDpi))));
    }
    UxResourceMgr::instance()->setCurrentSkin(QStringLiteral("default"));
    UxResourceMgr::instance()->setCurrentLanguage(QStringLiteral("en"));
}

// The classes with Q_OBJECT are defined in this .cpp, so moc's output has to be included after
// them.
QTEST_MAIN(TestDlgOpenDisc)
#include "tst_dlgopendisc.moc"
