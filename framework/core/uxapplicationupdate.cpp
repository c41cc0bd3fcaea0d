/*
 * Posts the product's id and version to the update service and reads from the XML answer whether a
 * newer version is offered. Checks start either from checkApplicationUpdate() or from the timer,
 * and both go through sendCheckUpdateRequest(). Their replies end in onReplyFinished(), which
 * emits appUpdateCheckResult() with the outcome and a reason. The offered version, address and
 * history stay in this object, while the download address and update rules go to UxSettings.
 * m_pReply is set only while a tracked request is running.
 */
#include "uxapplicationupdate.h"

#include <QCoreApplication>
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

UxApplicationUpdate::UxApplicationUpdate(QObject* parent)
    : QObject(parent)
    , m_pTimer(new QTimer(this))
{
    // Read before any language is set, so only the global parameters apply.
    m_pTimer->setInterval(UxWebCheck::timerIntervalMs(
        UxProductInfo::instance()->extendParam(QStringLiteral("timerAutoUpdateCheckInterval"))));
    connect(m_pTimer, &QTimer::timeout, this, &UxApplicationUpdate::processTimingCheck);
}

UxApplicationUpdate::~UxApplicationUpdate()
{
    // A reply still in flight belongs to the manager; make sure it can no
    // longer reach this object.
    if (m_pReply) {
        m_pReply->disconnect(this);
        m_pReply->deleteLater();
    }
}

void UxApplicationUpdate::setNetworkAccessManager(QNetworkAccessManager* pManager) { m_pManager = pManager; }

// Only starts the timer: the first check comes with the first tick at the earliest. False means
// that it was already running.
bool UxApplicationUpdate::startTimingChecking()
{
    if (!m_pTimer || m_bTimerRunning)
        return false;
    m_pTimer->start();
    m_bTimerRunning = true;
    return true;
}

// Stops further ticks only; a request already under way goes on and still reports its result.
void UxApplicationUpdate::stopTimingChecking()
{
    if (!m_bTimerRunning)
        return;
    m_pTimer->stop();
    m_bTimerRunning = false;
}

int UxApplicationUpdate::timerInterval() const { return m_pTimer->interval(); }

// Fails only without a manager, and only then fills strReason. True means that the request went
// out, not that it succeeded; later errors arrive through the signal.
bool UxApplicationUpdate::sendCheckUpdateRequest(QString& strReason)
{
    // The attempt counts as a check even when it cannot be sent, so a
    // failing timer tick does not retry before the next interval.
    UxSettings::instance()->setAppUpdateLastCheckTime(UxWebCheck::currentSecs());
    if (!m_pManager) {
        strReason = tr("No network support.");
        return false;
    }
    UxProductInfo* product = UxProductInfo::instance();
    // An address given through setUpdateRequestUrl() wins over the product's own; setting an empty
    // one goes back to the product's.
    const QString strAddress = m_strRequestUrl.isEmpty() ? product->updateUrl() : m_strRequestUrl;
    const QByteArray body = UxWebCheck::formField("product_id", product->productID()) + '&'
        + UxWebCheck::formField("product_version", product->productVersion());

    QNetworkRequest request { QUrl(strAddress) };
    request.setHeader(
        QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    if (QNetworkReply* replaced = m_pReply) {
        // No longer tracked: its end is not reported, only frees it.
        replaced->disconnect(this);
        connect(replaced, &QNetworkReply::finished, replaced, &QObject::deleteLater);
    }
    m_pReply = m_pManager->post(request, body);
    UxLimitedReply::attach(m_pReply);
    UxWebCheck::writeDiagnosticDump(QStringLiteral("/update_req"), body);
    connect(m_pReply, &QNetworkReply::finished, this, &UxApplicationUpdate::onReplyFinished);
    return true;
}

bool UxApplicationUpdate::checkApplicationUpdate(QString& strReason)
{
    // A running request, also one the timer began, serves this call too: its result signal answers
    // both, and strReason is left as it was.
    if (m_pReply)
        return true;
    const bool bSent = sendCheckUpdateRequest(strReason);
    // The caller learns of this failure twice, by the signal and by the return value with
    // strReason.
    if (!bSent)
        emit appUpdateCheckResult(false, strReason);
    return bSent;
}

// Emits no result, so a caller that waits for the signal must end its wait itself. The check time
// recorded on sending is kept.
void UxApplicationUpdate::cancelUpdateCheck()
{
    if (!m_pReply)
        return;
    // Deleting the reply aborts it; it must not report back.
    m_pReply->disconnect(this);
    m_pReply->deleteLater();
    // Without this, checkApplicationUpdate() would take the cancelled request for a running one
    // and send nothing.
    m_pReply = nullptr;
}

QString UxApplicationUpdate::newVersion() const { return m_strNewVersion; }

QString UxApplicationUpdate::downloadUrl() const { return m_strDownloadUrl; }

QString UxApplicationUpdate::historyHtml() const { return m_strHistory; }

void UxApplicationUpdate::setUpdateRequestUrl(const QString& strUrl) { m_strRequestUrl = strUrl; }

void UxApplicationUpdate::processTimingCheck()
{
    if (!m_bTimerRunning)
        return;
    UxSettings* settings = UxSettings::instance();
    const QDateTime due
        = UxWebCheck::dueTime(settings->appUpdateLastCheckTime(), settings->appUpdateCheckInterval());
    if (UxWebCheck::currentDateTime() < due)
        return;
    QString strReason;
    // The reason is dropped: a tick that cannot send stays silent, unlike
    // checkApplicationUpdate(), which emits the failure.
    sendCheckUpdateRequest(strReason);
}

void UxApplicationUpdate::onReplyFinished()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return;
    // A reply that is no longer tracked must neither clear m_pReply nor report, as both belong to
    // the newer request.
    if (reply != m_pReply) {
        reply->deleteLater();
        return;
    }
    bool bNewVersion = false;
    QString strReason;
    UxLimitedReply* limited = UxLimitedReply::of(reply);
    // Tested before the network error, so an oversized reply gives "Server response error."
    // whatever error it also carries.
    if (limited && limited->isOverLimit()) {
        // Too large to be a reply of the service: as if it were no XML.
        readReply(QByteArray(), bNewVersion, strReason);
    } else if (reply->error() != QNetworkReply::NoError) {
        strReason = tr("Failed to connect network, please check your device and network connection.")
            + QLatin1Char('\n') + tr("Error code: %1.").arg(static_cast<int>(reply->error()));
    } else {
        readReply(limited ? limited->body() : reply->readAll(), bNewVersion, strReason);
    }
    reply->deleteLater();
    // Cleared before the signal, so a receiver can call checkApplicationUpdate() at once and get a
    // new request.
    m_pReply = nullptr;
    emit appUpdateCheckResult(bNewVersion, strReason);
}

void UxApplicationUpdate::readReply(const QByteArray& data, bool& bNewVersion, QString& strReason)
{
    UxWebCheck::writeDiagnosticDump(QStringLiteral("/update"), data);
    QDomDocument document;
    if (!UxSafeXml::setContent(document, data, UxSafeXml::kMaxReplyBytes)) {
        strReason = tr("Server response error.");
        return;
    }
    const QDomElement root = document.documentElement();
    // Only the number 1 announces a version: a missing attribute, "0" or "yes" all end here.
    // Version, address and history then keep the values of an earlier offer, so read them only
    // after a result of true.
    if (root.attribute(QStringLiteral("available")).toInt() != 1) {
        strReason = tr("The current version is the latest version.");
        return;
    }
    UxSettings* settings = UxSettings::instance();
    m_strNewVersion
        = root.firstChildElement(QStringLiteral("version")).attribute(QStringLiteral("head")).trimmed();
    m_strDownloadUrl
        = root.firstChildElement(QStringLiteral("download")).attribute(QStringLiteral("url")).trimmed();
    settings->setAppDownloadUrl(m_strDownloadUrl);
    m_strHistory = root.firstChildElement(QStringLiteral("history")).text().trimmed();
    const QDomElement rules = root.firstChildElement(QStringLiteral("update_rules"));
    // Without this element the stored rules stay in force. With it all three are rewritten, and a
    // missing child stores an empty text, or false for self_include.
    if (!rules.isNull()) {
        const QDomElement minimum = rules.firstChildElement(QStringLiteral("minimum_version"));
        settings->setAppForceMinVersion(minimum.text().trimmed());
        settings->setSelfVersionIncluded(minimum.attribute(QStringLiteral("self_include")).toInt() == 1);
        settings->setExcludeVersion(
            rules.firstChildElement(QStringLiteral("exclude_version")).text().trimmed());
    }
    // Set last, when the members and settings that a receiver of the result may read are in place.
    bNewVersion = true;
}
