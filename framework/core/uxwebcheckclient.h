#pragma once

#include <functional>

#include <QByteArray>
#include <QNetworkReply>
#include <QString>

class QNetworkAccessManager;
class QObject;
class QTimer;
class QUrl;

// What the update check and the availability check share: the repeating
// check timer, and the one form post in flight, whose reply this owns. A new
// post replaces the one in flight (the old reply is freed when it ends, never
// reported), and whatever is still in flight when the client goes can no
// longer reach the check.
//
//     m_client.post(url, body, "/update_req");  // connect its finished()
//     ... in the check's slot for it:
//     const UxWebCheckClient::Answer answer = m_client.finish(sender());
//     if (!answer.bCurrent) return;
class UxWebCheckClient final
{
public:
    // The timer is a child of owner, with the period of the product
    // parameter strIntervalParam (seconds); each tick calls onTick.
    UxWebCheckClient(QObject* owner, const QString& strIntervalParam, std::function<void()> onTick);
    ~UxWebCheckClient();
    Q_DISABLE_COPY_MOVE(UxWebCheckClient)

    // False when the timer already runs.
    bool startTimer();
    void stopTimer();
    bool isTimerRunning() const { return m_bTimerRunning; }
    int timerInterval() const;

    void setNetworkAccessManager(QNetworkAccessManager* pManager) { m_pManager = pManager; }
    bool hasNetworkAccessManager() const { return m_pManager != nullptr; }

    // Posts the form body to url and writes it to the diagnostic file
    // strDumpName. The reply's body is collected by the limited reader. Null
    // without a network manager.
    QNetworkReply* post(const QUrl& url, const QByteArray& body, const QString& strDumpName);
    bool isPending() const { return m_pReply != nullptr; }
    // Forgets the post in flight; its end is never reported.
    void cancel();

    struct Answer
    {
        // The reply is the post in flight; any other is only freed.
        bool bCurrent = false;
        QNetworkReply::NetworkError error = QNetworkReply::NoError;
        // The body; empty when it was too large to be the service's answer,
        // which is the same case as an answer that is no XML.
        QByteArray body;
    };
    // Takes the reply whose finished() arrived: reads what it brought and
    // frees it.
    Answer finish(QObject* pSender);

private:
    QTimer* m_pTimer = nullptr;
    bool m_bTimerRunning = false;
    QNetworkAccessManager* m_pManager = nullptr;
    QNetworkReply* m_pReply = nullptr;
    QObject* m_pOwner = nullptr;
};
