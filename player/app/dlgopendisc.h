#pragma once

#include <functional>
#include <memory>

#include <QIcon>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "uxdialogbase.h"

class QCloseEvent;
class QListWidgetItem;
class QPushButton;

namespace Ui {
class DlgOpenDisc;
}

// The skinned chooser behind "Open Disc...": an "Open Folder..." entry and
// every optical drive holding a labelled UDF disc, shown by its label. Ok,
// Enter or a double click accepts a Blu-ray disc (or an audio CD, which the
// main window refuses) or the folder entry; a DVD is refused on the spot.
// The list is rebuilt whenever the device notifier reports a change.
class DlgOpenDisc final : public UxDialogBase
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DlgOpenDisc)

public:
    // The selection of the "Open Folder..." entry.
    static const QString kOpenFolder;

    // Where the drives and their labels come from: the system's optical
    // drives unless a test hands in its own.
    struct DriveSource
    {
        std::function<QStringList()> drives;
        std::function<QString(const QString& strRoot)> volumeName;
    };
    // Borrowed; null goes back to the system's drives.
    static void setDriveSourceForTesting(const DriveSource* pSource);

    explicit DlgOpenDisc(QWidget* parent = nullptr);
    ~DlgOpenDisc() override;

    // Its onReloadDevice() signal rebuilds the list; not owned.
    void setDeviceNotifier(QObject* pNotifier);
    QString selectedPath() const { return m_strSelectedPath; }
    // A Blu-ray or audio-CD folder; a DVD is refused with a message.
    bool isValidDiscPath(const QString& strPath);

    QPushButton* okButton() const;

public slots:
    void accept() override;
    void reject() override;
    void reLoadDiscList();
    void onItemDoubleClicked(QListWidgetItem* item);
    void onItemSelectionChanged();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void fillDiscList();
    // The icon of a drive's entry (dlgopendisc_linux.cpp, _win.cpp).
    QIcon driveIcon(const QString& strRoot) const;
    void acceptSelection(const QString& strPath);

    std::unique_ptr<Ui::DlgOpenDisc> m_pUi;
    QPointer<QObject> m_pNotifier;
    QString m_strSelectedPath;
};
