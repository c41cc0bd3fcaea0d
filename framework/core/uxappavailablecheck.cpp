/*
 * Posts the product's id and name to the OEM address, stores the code and interval from the XML
 * answer in UxSettings, and reports the stored code by signal. startChecking() makes the first
 * decision, and timer ticks repeat the request once it is due. m_pReply tracks the one request
 * whose end is reported. The manager must be set before a request can go out.
 */
#include "uxappavailablecheck.h"

#include <QDomDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include "uxlimitedreply.h"
#include "uxproductinfo.h"
#include "uxsafexml.h"
#include "uxsettings.h"
#include "uxwebcheck.h"

UxAppAvailableCheck::UxAppAvailableCheck(QObject* parent)
    : QObject(parent)
    , m_pTimer(new QTimer(this))
{
    m_pTimer->setInterval(UxWebCheck::timerIntervalMs(
        UxProductInfo::instance()->extendParam(QStringLiteral("timerAppAvailableCheckInterval"))));
    connect(m_pTimer, &QTimer::timeout, this, &UxAppAvailableCheck::processTimingCheck);
}

// A reply may outlive this object, so it is cut off first and then freed from the event loop.
UxAppAvailableCheck::~UxAppAvailableCheck()
{
    if (m_pReply) {
        m_pReply->disconnect(this);
        m_pReply->deleteLater();
    }
}

void UxAppAvailableCheck::setNetworkAccessManager(QNetworkAccessManager* pManager) { m_pManager = pManager; }

bool UxAppAvailableCheck::startChecking()
{
    if (!m_pTimer || m_bTimerRunning)
        return false;
    m_pTimer->start();
    m_bTimerRunning = true;
    // This signal is emitted inside the call, so receivers must be connected before
    // startChecking() runs.
    if (UxSettings::instance()->hasConnectedServer() && !isCheckDue())
        emit appAvailableCheck(availableCode());
    else if (!sendCheckRequest())
        emit appAvailableCheck(availableCode());
    return true;
}

int UxAppAvailableCheck::availableCode() const { return UxSettings::instance()->appVailabeCode(); }

bool UxAppAvailableCheck::isCheckDue() const
{
    UxSettings* settings = UxSettings::instance();
    const QDateTime due
        = UxWebCheck::dueTime(settings->appAvailableLastCheckTime(), settings->appAvailableCheckInterval());
    // The due moment itself already counts as due.
    return !(UxWebCheck::currentDateTime() < due);
}

bool UxAppAvailableCheck::sendCheckRequest()
{
    if (!m_pManager)
        return false;
    UxProductInfo* product = UxProductInfo::instance();
    const QByteArray body = UxWebCheck::formField("product_id", product->productID()) + '&'
        + UxWebCheck::formField("product_name", product->productName());
    QNetworkRequest request { QUrl(product->OEMUrl()) };
    request.setHeader(
        QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    // A newer request takes the place of one still running; the older one is not aborted, but its
    // answer is dropped.
    if (QNetworkReply* replaced = m_pReply) {
        // No longer tracked: its end is not reported, only frees it.
        replaced->disconnect(this);
        connect(replaced, &QNetworkReply::finished, replaced, &QObject::deleteLater);
    }
    m_pReply = m_pManager->post(request, body);
    UxLimitedReply::attach(m_pReply);
    UxWebCheck::writeDiagnosticDump(QStringLiteral("/appAvailable_req"), body);
    connect(m_pReply, &QNetworkReply::finished, this, &UxAppAvailableCheck::onReplyFinished);
    return true;
}

int UxAppAvailableCheck::timerInterval() const { return m_pTimer->interval(); }

void UxAppAvailableCheck::processTimingCheck()
{
    // A request that fails leaves the last check time as it was, so the check stays due and the
    // next tick tries again.
    if (m_bTimerRunning && isCheckDue())
        sendCheckRequest();
}

void UxAppAvailableCheck::onReplyFinished()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return;
    if (reply != m_pReply) {
        reply->deleteLater();
        return;
    }
    // A body too large to be the service's answer is no XML: nothing stored.
    UxLimitedReply* limited = UxLimitedReply::of(reply);
    // After any other network error nothing is read: the settings stay untouched and the code
    // stored earlier is reported below.
    if (limited && limited->isOverLimit())
        readReply(QByteArray());
    else if (reply->error() == QNetworkReply::NoError)
        readReply(limited ? limited->body() : reply->readAll());
    reply->deleteLater();
    // Cleared before the signal, so a receiver that sends a new request does not find the finished
    // reply still tracked.
    m_pReply = nullptr;
    emit appAvailableCheck(availableCode());
}

void UxAppAvailableCheck::readReply(const QByteArray& data)
{
    UxWebCheck::writeDiagnosticDump(QStringLiteral("/appAvailableCheck"), data);
    QDomDocument document;
    // Data that does not parse leaves the stored code, interval and check time alone.
    if (!UxSafeXml::setContent(document, data, UxSafeXml::kMaxReplyBytes))
        return;
    const QDomElement root = document.documentElement();
    UxSettings* settings = UxSettings::instance();
    settings->setConnectServerOK(true);
    settings->setAppAvailableLastCheckTime(UxWebCheck::currentSecs());
    // A missing element or attribute, or text that is no number, becomes 0 and replaces the
    // earlier code; code=" 1 " is trimmed and stored as 1.
    settings->setAppAvailabeCode(root.firstChildElement(QStringLiteral("disabled"))
                                     .attribute(QStringLiteral("code"))
                                     .trimmed()
                                     .toInt());
    settings->setAppAvailabeInterval(
        root.firstChildElement(QStringLiteral("interval")).text().trimmed().toInt());
}
