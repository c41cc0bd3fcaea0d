// The replies of the update and availability services, through the real
// checks on a network manager of the harness's own that answers every
// request with the input.
#include <QBuffer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include "fuzzsupport.h"
#include "uxappavailablecheck.h"
#include "uxapplicationdir.h"
#include "uxapplicationupdate.h"
#include "uxproductinfo.h"
#include "uxresourcemgr.h"
#include "uxsettings.h"

namespace {

// A finished reply whose body is the input.
class InputReply final : public QNetworkReply
{
public:
    InputReply(const QNetworkRequest& request, QNetworkAccessManager::Operation operation,
        const QByteArray& body, QObject* parent)
        : QNetworkReply(parent)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(operation);
        m_body.setData(body);
        m_body.open(QIODevice::ReadOnly);
        // The reply is a device apart from m_body: until it is open itself, QIODevice::read()
        // fails without reaching readData().
        open(QIODevice::ReadOnly);
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, 200);
        setHeader(QNetworkRequest::ContentLengthHeader, body.size());
        // The zero timer waits for the event loop, so the caller has the reply and can connect to
        // it before a signal comes. With this as context, a reply deleted earlier emits nothing.
        QTimer::singleShot(0, this, [this] {
            emit metaDataChanged();
            emit readyRead();
            // Set before finished() is emitted, so a slot that asks isFinished() gets true.
            setFinished(true);
            emit finished();
        });
    }
    void abort() override { }
    qint64 bytesAvailable() const override
    {
        // The base adds what QIODevice has already moved into its own buffer. After a 4-byte read
        // of a 10-byte body, m_body may have 0 left and the buffer 6: the sum is still 6.
        return m_body.bytesAvailable() + QNetworkReply::bytesAvailable();
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 nMax) override { return m_body.read(data, nMax); }

private:
    QBuffer m_body;
};

class InputManager final : public QNetworkAccessManager
{
public:
    QByteArray body;

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request, QIODevice*) override
    {
        // The manager is the parent, so a reply nobody deletes goes with it at the end of the
        // input.
        return new InputReply(request, operation, body, this);
    }
};

// Runs the event loop for about 5 ms, which lets the replies' zero timers fire.
void settle()
{
    QEventLoop loop;
    QTimer::singleShot(5, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    VtFuzz::application();
    static bool s_bReady = false;
    if (!s_bReady) {
        s_bReady = true;
        // Set before UxSettings::instance() below, so a configuration path taken from the
        // environment there lies in the run's folder.
        qputenv("XDG_CONFIG_HOME", VtFuzz::folder().toLocal8Bit() + "/config");
        UxApplicationDir::setPathForTesting(VtFuzz::folder() + QStringLiteral("/app"));
        UxProductInfo::instance()->parseProductInfoContent(QStringLiteral(
            "<Root><Company><FullName>Fuzz</FullName><OEM>1</OEM></Company><Product><Name>Replies</Name>"
            "<Version>1.0</Version><UpdateUrl>http://127.0.0.1:9/update</UpdateUrl>"
            "<OEMUrl>http://127.0.0.1:9/oem</OEMUrl></Product></Root>"));
        UxSettings::instance();
    }
    // Declared outside both blocks, so it outlives the two checks that are given its address.
    InputManager manager;
    manager.body = VtFuzz::bytes(data, size);
    {
        UxApplicationUpdate update;
        update.setNetworkAccessManager(&manager);
        QString strReason;
        update.sendCheckUpdateRequest(strReason);
        settle();
        update.newVersion();
        update.historyHtml();
    }
    {
        UxAppAvailableCheck available;
        available.setNetworkAccessManager(&manager);
        available.sendCheckRequest();
        settle();
        available.availableCode();
    }
    return 0;
}
