#pragma once

#include "framework_export.h"

#include <QObject>

#include "uxwebcheckclient.h"

class QNetworkAccessManager;

// Asks the OEM product's availability service whether the product may still
// be used. The service answers a code (the main window ends the program on
// code 1) and the number of days until the next question; both are kept in
// the settings, so a product that cannot reach the service goes on with the
// code it was last given. Exported so that tests can drive it; products
// reach it through Framework::appAvailableCheck().
class FRAMEWORK_EXPORT UxAppAvailableCheck final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UxAppAvailableCheck)

public:
    explicit UxAppAvailableCheck(QObject* parent = nullptr);
    ~UxAppAvailableCheck() override;

    void setNetworkAccessManager(QNetworkAccessManager* pManager);

    // Starts the timer and decides at once: the stored code is reported when
    // the service answered before and no check is due, else a request goes
    // out (and the stored code is reported when it cannot). False when the
    // timer already runs.
    bool startChecking();
    int availableCode() const;
    bool isCheckDue() const;
    bool sendCheckRequest();
    int timerInterval() const;

signals:
    void appAvailableCheck(int state);

protected slots:
    void processTimingCheck();
    void onReplyFinished();

private:
    void readReply(const QByteArray& data);

    UxWebCheckClient m_client;
};
