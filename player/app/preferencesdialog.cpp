/*
 * Fills the dialog's controls from the settings and writes them back when the user confirms.
 * loadSettings() has to run once the dialog is built, since the constructor fills only the lists:
 * it sets the controls and records what they then show, and askSaveChanges() compares against that
 * record. accept(), reject() and closeEvent() save through saveSettings() and leave the dialog
 * open when it returns false. The lists carry the stored value as item data, so translated texts
 * never reach the settings.
 */
#include "preferencesdialog.h"

#include "ui_preferencesdialog.h"

#include <iterator>

#include <QAbstractButton>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QUrl>

#include "uxfileutils.h"
#include "uxmessagebox.h"
#include "uxproductinfo.h"
#include "uxsettings.h"

namespace {
// What the format list stores and hands to the picture writer, whatever
// its items read in the user's language.
const char* const kFormats[] = { "JPEG", "PNG", "BMP" };
const QString kDefaultFormat = QStringLiteral("JPEG");
// In days, like the item data of the interval list, so 7 selects "Every Week".
constexpr int kDefaultInterval = 7;

// The store writes when a settings object goes; a write that failed stays
// pending, so a fresh object that syncs meets the same failure. A store the
// settings found unusable keeps the values for the run only.
bool settingsStoreWritten(QString& strStore)
{
    QSettings store;
    store.sync();
    // Set whatever the result is, because the caller names this file in its warning.
    strStore = store.fileName();
    return UxSettings::instance()->isStoreUsable() && store.status() != QSettings::AccessError
        && store.isWritable();
}
} // namespace

PreferencesDialog::PreferencesDialog(QWidget* parent)
    : UxDialogBase(parent, Qt::WindowFlags())
    , m_pUi(std::make_unique<Ui::PreferencesDialog>())
{
    m_pUi->setupUi(this);
    // The item texts come from the form and the data are attached by position, so the form must
    // list its formats in the order of kFormats.
    for (int i = 0; i < m_pUi->cmbSnapshotType->count() && i < int(std::size(kFormats)); ++i)
        m_pUi->cmbSnapshotType->setItemData(i, QString::fromLatin1(kFormats[i]));
    // The number is what the settings keep and what findData() looks for; the text is only shown.
    m_pUi->cmbUpdateInterval->addItem(QIcon(), tr("Every Day"), 1);
    m_pUi->cmbUpdateInterval->addItem(QIcon(), tr("Every Week"), 7);
    m_pUi->cmbUpdateInterval->addItem(QIcon(), tr("Every Month"), 30);

    QDialogButtonBox* box = m_pUi->buttonBox;
    box->button(QDialogButtonBox::Ok)->setDefault(true);

    // Hidden only: loadSettings() and saveSettings() still read and write the controls of this
    // group.
    if (!UxProductInfo::instance()->isSupportAutoUpdate())
        m_pUi->groupUpdateSetting->hide();

    connect(m_pUi->btnSnapshotFolderBrowse, &QPushButton::clicked, this,
        &PreferencesDialog::onSnapshotFolderBrowseClicked);
    connect(m_pUi->btnSnapshotFolderOpen, &QPushButton::clicked, this,
        &PreferencesDialog::onSnapshotFolderOpenClicked);
    connect(box, &QDialogButtonBox::clicked, this, &PreferencesDialog::onButtonBoxClicked);
    connect(m_pUi->chkAutoUpdate, &QCheckBox::stateChanged, this,
        &PreferencesDialog::onChkAutoUpdateStateChanged);
    postCreateDerivedDialog(true, false, nullptr);
}

// Defined here, where the Ui class is complete; the header only declares it, and unique_ptr needs
// the full type to delete it.
PreferencesDialog::~PreferencesDialog() = default;

void PreferencesDialog::loadSettings()
{
    UxSettings* settings = UxSettings::instance();
    m_pUi->editSnapshotFolder->setText(UxFileUtils::makeOSLikePath(settings->snapshotDir()));
    // setText() leaves the cursor at the end; moved to the front, the start of a long path is what
    // shows.
    m_pUi->editSnapshotFolder->setCursorPosition(0);
    m_pUi->editSnapshotFolder->deselect();

    // findData() answers -1 for a value that is not in the list, which clears the selection;
    // saveSettings() relies on that to leave such a value alone.
    m_pUi->cmbSnapshotType->setCurrentIndex(m_pUi->cmbSnapshotType->findData(settings->snapshotFormat()));

    const bool bAuto = settings->appAutoUpdateEnabled();
    m_pUi->chkAutoUpdate->setChecked(bAuto);
    // Set directly, because setChecked() sends no stateChanged when the box already has that
    // state, and the slot would not run.
    m_pUi->cmbUpdateInterval->setEnabled(bAuto);
    m_pUi->cmbUpdateInterval->setCurrentIndex(
        m_pUi->cmbUpdateInterval->findData(settings->appUpdateCheckInterval()));

    // Has to come last: it records the texts and indexes as the controls show them, so a path
    // whose separators were converted does not count as a change.
    recordLoadedValues();
}

bool PreferencesDialog::saveSettings()
{
    UxSettings* settings = UxSettings::instance();
    // Shown with the platform's separators, kept with forward slashes.
    settings->setSnapshotDir(QDir::fromNativeSeparators(m_pUi->editSnapshotFolder->text()));
    // A list without a selection shows a stored value that matches none of
    // its items; that value stays as it is.
    if (m_pUi->cmbSnapshotType->currentIndex() >= 0)
        settings->setSnapshotFormat(m_pUi->cmbSnapshotType->currentData().toString());
    const bool bAuto = m_pUi->chkAutoUpdate->isChecked();
    settings->setAppAutoUpdateEnabled(bAuto);
    // With automatic updates off the interval is not written, so the stored one is still there
    // when they are turned on again.
    if (bAuto && m_pUi->cmbUpdateInterval->currentIndex() >= 0)
        settings->setAppUpdateCheckInterval(m_pUi->cmbUpdateInterval->currentData().toInt());

    QString strStore;
    if (settingsStoreWritten(strStore))
        return true;
    UxMessageBox::warning(this, UxProductInfo::instance()->productName(),
        plainMessage(tr("The settings could not be saved, because \"%1\" cannot be written.")
                         .arg(QDir::toNativeSeparators(strStore))));
    return false;
}

QDialogButtonBox::StandardButton PreferencesDialog::askSaveChanges()
{
    // The interval counts only if updates were on at loading. If they were off, the list can
    // matter only once the box is ticked, and that already counts as a change; ticked and cleared
    // again, the interval would not be saved anyway.
    const bool bChanged = m_pUi->editSnapshotFolder->text() != m_strInitFolder
        || m_pUi->cmbSnapshotType->currentIndex() != m_nInitFormat
        || m_pUi->chkAutoUpdate->isChecked() != m_bInitAutoUpdate
        || (m_bInitAutoUpdate && m_pUi->cmbUpdateInterval->currentIndex() != m_nInitInterval);
    if (!bChanged)
        return QDialogButtonBox::No;
    return UxMessageBox::question(this, tr("Preferences"),
        tr("You have changed some settings. Do you want to save the changes before exiting?"),
        QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel, QDialogButtonBox::Yes,
        QDialogButtonBox::Cancel);
}

void PreferencesDialog::accept()
{
    // A store that cannot be written keeps the dialog open with the
    // user's choices, so nothing is lost without the user knowing.
    if (saveSettings())
        QDialog::accept();
}

void PreferencesDialog::reject()
{
    switch (askSaveChanges()) {
    case QDialogButtonBox::Yes:
        // Even after saving, the dialog ends as rejected, so its result does not tell whether
        // settings were written.
        if (saveSettings())
            QDialog::reject();
        break;
    case QDialogButtonBox::No:
        QDialog::reject();
        break;
    default:
        break;
    }
}

// Decides through the event itself and does not call QDialog::closeEvent(), which would go through
// reject() and ask the question a second time.
void PreferencesDialog::closeEvent(QCloseEvent* event)
{
    switch (askSaveChanges()) {
    case QDialogButtonBox::Yes:
        if (saveSettings())
            event->accept();
        else
            event->ignore();
        break;
    case QDialogButtonBox::No:
        event->accept();
        break;
    default:
        event->ignore();
        break;
    }
}

void PreferencesDialog::onSnapshotFolderBrowseClicked()
{
    const QString strFolder = m_pUi->editSnapshotFolder->text();
    const QString strChosen
        = UxFileUtils::getExistingDirectory(this, tr("Select Snapshot Folder"), strFolder);
    if (strChosen.isEmpty() || strChosen == strFolder)
        return;
    // Tested before the field is touched, so a refused folder leaves the former one in place. An
    // accepted one is stored only by saveSettings().
    if (UxFileUtils::isFolderPathWritable(strChosen)) {
        m_pUi->editSnapshotFolder->setText(UxFileUtils::makeOSLikePath(strChosen));
        return;
    }
    UxMessageBox::information(this, UxProductInfo::instance()->productName(),
        plainMessage(tr("\"%1\" is not writable, Please select another one.").arg(strChosen)),
        QDialogButtonBox::Ok, QDialogButtonBox::NoButton, QDialogButtonBox::Cancel);
}

void PreferencesDialog::onSnapshotFolderOpenClicked()
{
    // Opens the folder the field shows, which may be a choice not saved yet.
    QDesktopServices::openUrl(
        QUrl::fromLocalFile(QDir::fromNativeSeparators(m_pUi->editSnapshotFolder->text())));
}

void PreferencesDialog::onChkAutoUpdateStateChanged(int state)
{
    m_pUi->cmbUpdateInterval->setEnabled(state == Qt::Checked);
}

void PreferencesDialog::onButtonBoxClicked(QAbstractButton* button)
{
    // The signal comes for every button of the box, so the others pass through here without
    // effect.
    if (button == m_pUi->buttonBox->button(QDialogButtonBox::RestoreDefaults))
        restoreDefaults();
}

void PreferencesDialog::recordLoadedValues()
{
    m_strInitFolder = m_pUi->editSnapshotFolder->text();
    // An index of -1 is recorded like any other, so a stored value outside the list does not count
    // as a change by itself.
    m_nInitFormat = m_pUi->cmbSnapshotType->currentIndex();
    m_bInitAutoUpdate = m_pUi->chkAutoUpdate->checkState() == Qt::Checked;
    m_nInitInterval = m_pUi->cmbUpdateInterval->currentIndex();
}

// Does not call recordLoadedValues(), so defaults that differ from the loaded values count as
// changes when the user leaves.
void PreferencesDialog::restoreDefaults()
{
    m_pUi->editSnapshotFolder->setText(
        UxFileUtils::makeOSLikePath(UxSettings::instance()->defaultSnapshotDir()));
    m_pUi->editSnapshotFolder->setCursorPosition(0);
    m_pUi->cmbSnapshotType->setCurrentIndex(m_pUi->cmbSnapshotType->findData(kDefaultFormat));
    // If this ticks the box, stateChanged enables the interval list through
    // onChkAutoUpdateStateChanged().
    m_pUi->chkAutoUpdate->setChecked(true);
    m_pUi->cmbUpdateInterval->setCurrentIndex(m_pUi->cmbUpdateInterval->findData(kDefaultInterval));
}

// The whole text is escaped before the wrapper goes round it; the other way round, the wrapper
// would be shown as words.
QString PreferencesDialog::plainMessage(const QString& strText)
{
    // The message box reads rich text; a folder may be named like markup.
    return QStringLiteral("<qt>%1</qt>").arg(strText.toHtmlEscaped());
}
