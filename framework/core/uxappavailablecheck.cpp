#include "uxappavailablecheck.h"

#include <QDomDocument>
#include <QNetworkReply>
#include <QUrl>

#include "uxproductinfo.h"
#include "uxsafexml.h"
#include "uxsettings.h"
#include "uxwebcheck.h"

UxAppAvailableCheck::UxAppAvailableCheck(QObject* parent)
    : QObject(parent)
    , m_client(this, QStringLiteral("timerAppAvailableCheckInterval"), [this] { processTimingCheck(); })
{
}

UxAppAvailableCheck::~UxAppAvailableCheck() = default;

void UxAppAvailableCheck::setNetworkAccessManager(QNetworkAccessManager* pManager)
{
    m_client.setNetworkAccessManager(pManager);
}

bool UxAppAvailableCheck::startChecking()
{
    if (!m_client.startTimer())
        return false;
    // The stored code holds while no check is due, or when none can be sent.
    const bool bAnswered = UxSettings::instance()->hasConnectedServer() && !isCheckDue();
    if (bAnswered || !sendCheckRequest())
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
    UxProductInfo* product = UxProductInfo::instance();
    const QByteArray body = UxWebCheck::formField("product_id", product->productID()) + '&'
        + UxWebCheck::formField("product_name", product->productName());
    QNetworkReply* reply = m_client.post(QUrl(product->OEMUrl()), body, QStringLiteral("/appAvailable_req"));
    if (!reply)
        return false;
    connect(reply, &QNetworkReply::finished, this, &UxAppAvailableCheck::onReplyFinished);
    return true;
}

int UxAppAvailableCheck::timerInterval() const { return m_client.timerInterval(); }

void UxAppAvailableCheck::processTimingCheck()
{
    if (m_client.isTimerRunning() && isCheckDue())
        sendCheckRequest();
}

void UxAppAvailableCheck::onReplyFinished()
{
    const UxWebCheckClient::Answer answer = m_client.finish(sender());
    if (!answer.bCurrent)
        return;
    // A body too large to be the service's answer is no XML: nothing stored.
    if (answer.error == QNetworkReply::NoError)
        readReply(answer.body);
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
