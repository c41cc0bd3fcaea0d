#pragma once

#include <memory>

#include <QUrl>

#include "uxdialogbase.h"

class UxApplicationUpdate;

namespace Ui {
class UxUpdateDialog;
}

// Announces a newer version: a question, the version history of the update
// reply and "Update Now" / "Remind Me Later". When the stored rule forces the
// update, "Remind Me Later" is disabled and every way of closing counts as
// confirmed. The dialog only answers; its owner opens the download address.
class UxUpdateDialog : public UxDialogBase
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UxUpdateDialog)

public:
    explicit UxUpdateDialog(QWidget* parent);
    ~UxUpdateDialog() override;

    // Shows the update's history; false for null, changing nothing.
    bool setApplicationUpdate(UxApplicationUpdate* update);
    bool isUpdateConfirmed() const;

protected slots:
    void onBtnUpdateNowClicked();
    void onBtnRemindMeLaterClicked();
    // Web links open in the system's browser; any other link is dropped.
    void onWebViewLinkClicked(QUrl url);

protected:
    void changeEvent(QEvent* event) override;
    // Follows the skin's colours and font into the history page.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setTexts();
    void styleHistory();

    std::unique_ptr<Ui::UxUpdateDialog> ui;
    bool m_bConfirmed = false;
};
