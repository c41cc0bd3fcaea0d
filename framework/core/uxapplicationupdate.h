#pragma once

#include "framework_export.h"

#include <QObject>
#include <QString>

#include "uxwebcheckclient.h"

class QNetworkAccessManager;

// Asks the product's update service whether a newer version exists, keeps
// the answer for the update dialog and stores the service's forced-update
// rules and the download address in the settings. Every outcome is reported
// through appUpdateCheckResult; a check that cannot even be sent is reported
// before the call returns.
class FRAMEWORK_EXPORT UxApplicationUpdate final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UxApplicationUpdate)

public:
    explicit UxApplicationUpdate(QObject* parent = nullptr);
    ~UxApplicationUpdate() override;

    void setNetworkAccessManager(QNetworkAccessManager* pManager);

    // The repeating check timer; a tick checks only once the stored interval
    // has passed since the last check.
    bool startTimingChecking();
    void stopTimingChecking();
    bool isTimingChecking() const;
    int timerInterval() const;

    // Sends a request; false with the reason when it cannot.
    bool sendCheckUpdateRequest(QString& strReason);
    // The user's check: sends unless a request is already in flight, and
    // reports a failure to send at once.
    bool checkApplicationUpdate(QString& strReason);
    // Forgets the request in flight; its outcome is never reported.
    void cancelUpdateCheck();

    // Values of the last positive reply.
    QString newVersion() const;
    QString downloadUrl() const;
    QString historyHtml() const;

    // An empty address goes back to the product's update address.
    void setUpdateRequestUrl(const QString& strUrl);

signals:
    void appUpdateCheckResult(bool bNewVersion, QString strReason);

protected slots:
    void processTimingCheck();
    void onReplyFinished();

private:
    void readReply(const QByteArray& data, bool& bNewVersion, QString& strReason);

    UxWebCheckClient m_client;
    QString m_strNewVersion;
    QString m_strDownloadUrl;
    QString m_strHistory;
    QString m_strRequestUrl;
};
