/*
 * Fills a list with a folder entry and the labelled drives, each item carrying its path or marker
 * as user data. Ok and a double click both end in acceptSelection, which records the choice and
 * closes the dialog only if it passes. Whatever rebuilds the list also refreshes the Ok button.
 * Cancelling and closing the window both go through reject, which empties the choice.
 */
#include "dlgopendisc.h"
#include "ui_dlgopendisc.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QListWidgetItem>
#include <QPushButton>

#include "discroots.h"
#include "uxfileutils.h"
#include "uxmessagebox.h"
#include "uxproductinfo.h"
#include "uxresourcemgr.h"

// Stands in the item data where a drive has its path, so callers must compare selectedPath() with
// it before using it as a path.
const QString DlgOpenDisc::kOpenFolder = QStringLiteral("OpenFlder");

namespace {

// Shared by every dialog and not owned, so the source must outlive its use here.
const DlgOpenDisc::DriveSource* g_pTestDrives = nullptr;

QStringList opticalDrives()
{
    if (g_pTestDrives)
        return g_pTestDrives->drives();
    QStringList drives;
    UxFileUtils::getCDDrivers(drives);
    return drives;
}

QString volumeName(const QString& strRoot)
{
    if (g_pTestDrives)
        return g_pTestDrives->volumeName(strRoot);
    return UxFileUtils::getCDVolumeName(strRoot);
}

} // namespace

void DlgOpenDisc::setDriveSourceForTesting(const DriveSource* pSource) { g_pTestDrives = pSource; }

DlgOpenDisc::DlgOpenDisc(QWidget* parent)
    : UxDialogBase(parent, Qt::WindowFlags())
    , m_pUi(std::make_unique<Ui::DlgOpenDisc>())
{
    m_pUi->setupUi(this);
    m_pUi->discListWidget->setSpacing(3);
    // Scales the 32-pixel icon with the display: a zoom of 1.5 gives 48.
    const int nIcon = int(UxResourceMgr::getZoomDPI() * 32);
    m_pUi->discListWidget->setIconSize(QSize(nIcon, nIcon));
    okButton()->setEnabled(false);
    fillDiscList();
    connect(m_pUi->discListWidget, &QListWidget::itemDoubleClicked, this, &DlgOpenDisc::onItemDoubleClicked);
    connect(m_pUi->discListWidget, &QListWidget::itemSelectionChanged, this,
        &DlgOpenDisc::onItemSelectionChanged);
    postCreateDerivedDialog(true, false, nullptr);
}

DlgOpenDisc::~DlgOpenDisc() = default;

QPushButton* DlgOpenDisc::okButton() const { return m_pUi->buttonBox->button(QDialogButtonBox::Ok); }

void DlgOpenDisc::setDeviceNotifier(QObject* pNotifier)
{
    // Drops the old connection first; setting the same notifier twice would otherwise rebuild the
    // list twice per signal.
    if (m_pNotifier)
        disconnect(m_pNotifier, nullptr, this, nullptr);
    m_pNotifier = pNotifier;
    // The notifier is any object with that signal (the main window), so the
    // connection goes by name.
    if (pNotifier)
        connect(pNotifier, SIGNAL(onReloadDevice()), this, SLOT(reLoadDiscList()));
}

void DlgOpenDisc::reLoadDiscList() { fillDiscList(); }

void DlgOpenDisc::fillDiscList()
{
    const QStringList drives = opticalDrives();
    QListWidget* list = m_pUi->discListWidget;
    list->clear();
    const QFileIconProvider icons;
    auto* folder = new QListWidgetItem(
        icons.icon(QFileInfo(QCoreApplication::applicationDirPath())), tr("Open Folder..."), list);
    folder->setData(Qt::UserRole, kOpenFolder);
    for (const QString& strDrive : drives) {
        const QString strName = volumeName(strDrive);
        // A drive without a label gets no entry.
        if (strName.isEmpty())
            continue;
        auto* item = new QListWidgetItem(driveIcon(strDrive), strName, list);
        // The item shows the label, so the path has to travel as data for acceptSelection.
        item->setData(Qt::UserRole, strDrive);
        item->setToolTip(strDrive);
    }
    // The rebuilt list has no selection, and Ok follows it.
    onItemSelectionChanged();
}

void DlgOpenDisc::onItemSelectionChanged()
{
    okButton()->setEnabled(!m_pUi->discListWidget->selectedItems().isEmpty());
}

void DlgOpenDisc::accept()
{
    // Checked again here because accept() is a public slot and can be called while Ok is disabled.
    const QList<QListWidgetItem*> selected = m_pUi->discListWidget->selectedItems();
    if (selected.isEmpty())
        return;
    acceptSelection(selected.first()->data(Qt::UserRole).toString());
}

void DlgOpenDisc::onItemDoubleClicked(QListWidgetItem* item)
{
    if (item)
        acceptSelection(item->data(Qt::UserRole).toString());
}

void DlgOpenDisc::acceptSelection(const QString& strPath)
{
    // Stored before the check, so a refused path stays in selectedPath() while the dialog remains
    // open, until another choice or reject() replaces it.
    m_strSelectedPath = strPath;
    // The marker is no folder and would fail the disc check, so it is compared first. The
    // qualified call below closes the dialog without coming back into the accept() override.
    if (m_strSelectedPath == kOpenFolder || isValidDiscPath(m_strSelectedPath))
        QDialog::accept();
}

void DlgOpenDisc::reject()
{
    m_strSelectedPath.clear();
    QDialog::reject();
}

void DlgOpenDisc::closeEvent(QCloseEvent* event)
{
    // Closing the window counts as cancelling, so no earlier choice is left for the caller to
    // read.
    reject();
    event->accept();
}

bool DlgOpenDisc::isValidDiscPath(const QString& strPath)
{
    if (!QFileInfo(strPath).isDir())
        return false;
    // The DVD test comes first, so a folder holding both kinds is refused, and with a message,
    // unlike the other refusals.
    if (!DiscRoots::getDVDRoot(strPath).isEmpty()) {
        UxMessageBox::information(nullptr, UxProductInfo::instance()->productNativeName(),
            tr("Invalid Blu-ray file."), QDialogButtonBox::Ok, QDialogButtonBox::NoButton,
            QDialogButtonBox::Cancel);
        return false;
    }
    // The finders also look upwards, so a folder inside a disc passes: "/media/disc/BDMV/STREAM"
    // has the root "/media/disc/".
    return !DiscRoots::getBDRoot(strPath).isEmpty() || !DiscRoots::getCDRoot(strPath).isEmpty();
}
