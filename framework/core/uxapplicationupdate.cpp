#include "uxapplicationupdate.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QNetworkReply>
#include <QUrl>

#include "uxproductinfo.h"
#include "uxsafexml.h"
#include "uxsettings.h"
#include "uxwebcheck.h"

// The timer's period is read before any language is set, so only the
// global parameters apply.
UxApplicationUpdate::UxApplicationUpdate(QObject* parent)
    : QObject(parent)
    , m_client(this, QStringLiteral("timerAutoUpdateCheckInterval"), [this] { processTimingCheck(); })
{
}

UxApplicationUpdate::~UxApplicationUpdate() = default;

void UxApplicationUpdate::setNetworkAccessManager(QNetworkAccessManager* pManager)
{
    m_client.setNetworkAccessManager(pManager);
}

bool UxApplicationUpdate::startTimingChecking() { return m_client.startTimer(); }

void UxApplicationUpdate::stopTimingChecking() { m_client.stopTimer(); }

bool UxApplicationUpdate::isTimingChecking() const { return m_client.isTimerRunning(); }

int UxApplicationUpdate::timerInterval() const { return m_client.timerInterval(); }

bool UxApplicationUpdate::sendCheckUpdateRequest(QString& strReason)
{
    // The attempt counts as a check even when it cannot be sent, so a
    // failing timer tick does not retry before the next interval.
    UxSettings::instance()->setAppUpdateLastCheckTime(UxWebCheck::currentSecs());
    if (!m_client.hasNetworkAccessManager()) {
        strReason = tr("No network support.");
        return false;
    }
    UxProductInfo* product = UxProductInfo::instance();
    const QString strAddress = m_strRequestUrl.isEmpty() ? product->updateUrl() : m_strRequestUrl;
    const QByteArray body = UxWebCheck::formField("product_id", product->productID()) + '&'
        + UxWebCheck::formField("product_version", product->productVersion());
    QNetworkReply* reply = m_client.post(QUrl(strAddress), body, QStringLiteral("/update_req"));
    connect(reply, &QNetworkReply::finished, this, &UxApplicationUpdate::onReplyFinished);
    return true;
}

bool UxApplicationUpdate::checkApplicationUpdate(QString& strReason)
{
    if (m_client.isPending())
        return true;
    const bool bSent = sendCheckUpdateRequest(strReason);
    if (!bSent)
        emit appUpdateCheckResult(false, strReason);
    return bSent;
}

void UxApplicationUpdate::cancelUpdateCheck() { m_client.cancel(); }

QString UxApplicationUpdate::newVersion() const { return m_strNewVersion; }

QString UxApplicationUpdate::downloadUrl() const { return m_strDownloadUrl; }

QString UxApplicationUpdate::historyHtml() const { return m_strHistory; }

void UxApplicationUpdate::setUpdateRequestUrl(const QString& strUrl) { m_strRequestUrl = strUrl; }

void UxApplicationUpdate::processTimingCheck()
{
    if (!m_client.isTimerRunning())
        return;
    UxSettings* settings = UxSettings::instance();
    const QDateTime due
        = UxWebCheck::dueTime(settings->appUpdateLastCheckTime(), settings->appUpdateCheckInterval());
    if (UxWebCheck::currentDateTime() < due)
        return;
    QString strReason;
    sendCheckUpdateRequest(strReason);
}

void UxApplicationUpdate::onReplyFinished()
{
    const UxWebCheckClient::Answer answer = m_client.finish(sender());
    if (!answer.bCurrent)
        return;
    bool bNewVersion = false;
    QString strReason;
    if (answer.error != QNetworkReply::NoError)
        strReason = tr("Failed to connect network, please check your device and network connection.")
            + QLatin1Char('\n') + tr("Error code: %1.").arg(static_cast<int>(answer.error));
    else
        readReply(answer.body, bNewVersion, strReason);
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
