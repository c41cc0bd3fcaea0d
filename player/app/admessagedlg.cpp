#include "admessagedlg.h"

#include "ui_admessagedlg.h"

#include <QDebug>
#include <QDesktopServices>
#include <QEvent>
#include <QPushButton>
#include <QUrl>

#include "adspolicy.h"

AdMessageDlg::AdMessageDlg(QWidget* parent)
    : UxDialogBase(parent, Qt::WindowFlags())
    , m_pUi(std::make_unique<Ui::AdMessageDlg>())
{
    m_pUi->setupUi(this);
    connect(m_pUi->btnUpdate, &QPushButton::clicked, this, &AdMessageDlg::slOpenUrl);
    postCreateDerivedDialog(true, false, nullptr);
}

AdMessageDlg::~AdMessageDlg() = default;

void AdMessageDlg::setMessage(const QString& strMessage) { m_pUi->lblInfo->setText(strMessage); }

void AdMessageDlg::setUrl(const QString& strUrl) { m_strUrl = strUrl; }

void AdMessageDlg::slOpenUrl()
{
    // The link comes from the advertising service: it leaves the program
    // only as a web address.
    const QUrl url(m_strUrl.trimmed(), QUrl::StrictMode);
    if (!AdsPolicy::isOpenableLink(url)) {
        qDebug() << "AdMessageDlg: not a web link:" << m_strUrl;
        return;
    }
    QDesktopServices::openUrl(url);
}

void AdMessageDlg::changeEvent(QEvent* event)
{
    UxDialogBase::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // The message and the title were set by the caller, not by the form;
    // they stay when the form's own words are read again.
    const QString strMessage = m_pUi->lblInfo->text();
    const QString strTitle = windowTitle();
    m_pUi->retranslateUi(this);
    m_pUi->lblInfo->setText(strMessage);
    setWindowTitle(strTitle);
}
