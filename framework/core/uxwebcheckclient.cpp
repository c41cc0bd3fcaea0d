/*
 * Runs the repeating timer of a web check and keeps track of its one form post. post() sends the
 * body and remembers the reply; the owner passes a finished reply to finish(), which frees it and
 * hands out its error or body only if it is still the remembered one. A newer post, cancel() and
 * the destructor cut the old reply's connections to the owner, so m_pReply marks the one reply
 * that still counts.
 */
#include "uxwebcheckclient.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include "uxlimitedreply.h"
#include "uxproductinfo.h"
#include "uxwebcheck.h"

UxWebCheckClient::UxWebCheckClient(
    QObject* owner, const QString& strIntervalParam, std::function<void()> onTick)
    : m_pTimer(new QTimer(owner))
    , m_pOwner(owner)
{
    m_pTimer->setInterval(
        UxWebCheck::timerIntervalMs(UxProductInfo::instance()->extendParam(strIntervalParam)));
    // owner is also the context of the connection, so ticks end when it goes. The client must not
    // outlive it: the timer is its child, and cancel() uses m_pOwner.
    QObject::connect(m_pTimer, &QTimer::timeout, owner, std::move(onTick));
}

UxWebCheckClient::~UxWebCheckClient()
{
    // A reply still in flight belongs to the manager; make sure it can no
    // longer reach the check.
    cancel();
}

bool UxWebCheckClient::startTimer()
{
    // Starting a running QTimer again would begin its period anew and put off the next tick.
    if (m_bTimerRunning)
        return false;
    m_pTimer->start();
    m_bTimerRunning = true;
    return true;
}

void UxWebCheckClient::stopTimer()
{
    if (!m_bTimerRunning)
        return;
    m_pTimer->stop();
    m_bTimerRunning = false;
}

int UxWebCheckClient::timerInterval() const { return m_pTimer->interval(); }

QNetworkReply* UxWebCheckClient::post(const QUrl& url, const QByteArray& body, const QString& strDumpName)
{
    if (!m_pManager)
        return nullptr;
    QNetworkRequest request { url };
    request.setHeader(
        QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    if (QNetworkReply* replaced = m_pReply) {
        // No longer tracked: its end is not reported, only frees it.
        replaced->disconnect(m_pOwner);
        QObject::connect(replaced, &QNetworkReply::finished, replaced, &QObject::deleteLater);
    }
    m_pReply = m_pManager->post(request, body);
    UxLimitedReply::attach(m_pReply);
    UxWebCheck::writeDiagnosticDump(strDumpName, body);
    return m_pReply;
}

void UxWebCheckClient::cancel()
{
    if (!m_pReply)
        return;
    // Deleting the reply aborts it; it must not report back.
    m_pReply->disconnect(m_pOwner);
    m_pReply->deleteLater();
    m_pReply = nullptr;
}

UxWebCheckClient::Answer UxWebCheckClient::finish(QObject* pSender)
{
    Answer answer;
    auto* reply = qobject_cast<QNetworkReply*>(pSender);
    if (!reply)
        return answer;
    reply->deleteLater();
    // If post B has replaced post A, a late A is freed above and B stays pending.
    if (reply != m_pReply)
        return answer;
    m_pReply = nullptr;
    answer.bCurrent = true;
    UxLimitedReply* limited = UxLimitedReply::of(reply);
    // Returns before the error is read, so the caller sees NoError with an empty body.
    if (limited && limited->isOverLimit())
        return answer;
    answer.error = reply->error();
    if (answer.error == QNetworkReply::NoError)
        answer.body = limited ? limited->body() : reply->readAll();
    return answer;
}
