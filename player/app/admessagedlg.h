#pragma once

#include <memory>

#include <QString>

#include "uxdialogbase.h"

class QEvent;

namespace Ui {
class AdMessageDlg;
}

// The advertising message of the full-screen overlay: a text and one
// button that opens the advertised page in the system's browser.
class AdMessageDlg final : public UxDialogBase
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AdMessageDlg)

public:
    explicit AdMessageDlg(QWidget* parent = nullptr);
    ~AdMessageDlg() override;

    // Shown as plain words: the text comes from a web reply.
    void setMessage(const QString& strMessage);
    void setUrl(const QString& strUrl);

public slots:
    // Opens the link when it is a web address; the dialog stays open.
    void slOpenUrl();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::AdMessageDlg> m_pUi;
    QString m_strUrl;
};
