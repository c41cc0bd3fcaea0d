/*
 * Leads two kinds of click to one dialog: the button calls slshowmessageDlg directly, while a
 * mouse release on the picture is caught by the event filter and gets there through
 * sgToShowMessage. The message and link are read when the dialog opens, so a change made before a
 * click shows in it.
 */
#include "adwidget.h"

#include "ui_adwidget.h"

#include <QEvent>

#include "admessagedlg.h"
#include "uxproductinfo.h"

AdWidget::AdWidget(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_pUi(std::make_unique<Ui::AdWidget>())
{
    m_pUi->setupUi(this);
    connect(m_pUi->btnClose, &QToolButton::clicked, this, &AdWidget::slshowmessageDlg);
    connect(this, &AdWidget::sgToShowMessage, this, &AdWidget::slshowmessageDlg);
    m_pUi->lblImage->installEventFilter(this);
}

AdWidget::~AdWidget() = default;

void AdWidget::setPicture(const QPixmap& picture) { m_pUi->lblImage->setPixmap(picture); }

void AdWidget::setMessageInfo(const QString& strMessage, const QString& strUrl)
{
    m_strMessage = strMessage;
    m_strUrl = strUrl;
}

void AdWidget::setCloseButtonVisible(bool bVisible)
{
    m_pUi->btnClose->setVisible(bVisible);
    // Puts the button above its sibling widgets, so the picture does not cover it.
    if (bVisible)
        m_pUi->btnClose->raise();
}

void AdWidget::setMainWindow(QWidget* window) { m_pMainWindow = window; }

bool AdWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pUi->lblImage && event->type() == QEvent::MouseButtonRelease)
        emit sgToShowMessage();
    return QWidget::eventFilter(watched, event);
}

void AdWidget::slshowmessageDlg()
{
    AdMessageDlg dialog(m_pMainWindow);
    dialog.setMessage(m_strMessage);
    dialog.setUrl(m_strUrl);
    dialog.setWindowTitle(UxProductInfo::instance()->productName());
    dialog.adjuestDlgSizeAndShow(m_pMainWindow);
    // Must come before exec(), which blocks until the dialog closes; emitted later, it would pause
    // playback only after the message.
    emit sgbtnCloseClicked();
    dialog.exec();
}
