#pragma once

#include <memory>

#include <QDialogButtonBox>
#include <QString>

#include "uxdialogbase.h"

class QAbstractButton;
class QCloseEvent;

namespace Ui {
class PreferencesDialog;
}

// The preferences of the Tools menu: the snapshot folder and picture
// format, and whether and how often the program looks for updates. Nothing
// is written until Ok, or Yes to the question asked when the user leaves
// with changes; "Restore Defaults" only fills the controls.
class PreferencesDialog final : public UxDialogBase
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PreferencesDialog)

public:
    explicit PreferencesDialog(QWidget* parent = nullptr);
    ~PreferencesDialog() override;

    // Fills the controls from the settings and remembers what they showed.
    void loadSettings();
    // Writes the controls to the settings; false (after telling the user)
    // when the settings store could not be written.
    bool saveSettings();
    // No without a question when nothing changed since loadSettings();
    // otherwise the user's answer: Yes, No or Cancel.
    QDialogButtonBox::StandardButton askSaveChanges();

public slots:
    void accept() override;
    void reject() override;
    void onSnapshotFolderBrowseClicked();
    void onSnapshotFolderOpenClicked();
    void onChkAutoUpdateStateChanged(int state);
    void onButtonBoxClicked(QAbstractButton* button);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void recordLoadedValues();
    void restoreDefaults();
    // Shows a text that holds a path from the file system as plain words,
    // whatever characters the path has.
    static QString plainMessage(const QString& strText);

    std::unique_ptr<Ui::PreferencesDialog> m_pUi;
    QString m_strInitFolder;
    int m_nInitFormat = -1;
    bool m_bInitAutoUpdate = false;
    int m_nInitInterval = -1;
};
