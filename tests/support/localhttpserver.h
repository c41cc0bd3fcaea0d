#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>
#include <QUrl>

#include <functional>

class QTcpSocket;

// A small HTTP/1.1 server on 127.0.0.1 for tests of web clients. It records
// every request and answers each with what the test configured: a status and
// body, after a delay, cut short, or not at all. With a certificate it speaks
// HTTPS (the certificate is made at test time, see makeSelfSignedCertificate).
class LocalHttpServer final : public QTcpServer
{
    Q_OBJECT

public:
    struct Request
    {
        QByteArray method;
        QByteArray target;
        // Header names as sent, in order.
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;

        // First header of that name (case-insensitive), or empty.
        QByteArray header(const QByteArray& name) const;
    };

    struct Response
    {
        int status = 200;
        QByteArray contentType = "text/xml; charset=utf-8";
        QByteArray body;
        // Milliseconds to wait before answering.
        int delayMs = 0;
        // Send the headers (with the full length) and only this many body
        // bytes, then close: a reply cut in the middle.
        int cutAfter = -1;
        // Close the connection without any answer.
        bool dropConnection = false;
    };

    using Handler = std::function<Response(const Request&)>;

    explicit LocalHttpServer(QObject* parent = nullptr);
    ~LocalHttpServer() override;

    // Listens on 127.0.0.1 at a free port; HTTPS when a certificate was set.
    bool start();
    void setTlsIdentity(const QSslCertificate& certificate, const QSslKey& key);

    // http(s)://127.0.0.1:<port><path>
    QUrl url(const QString& path = QStringLiteral("/")) const;

    void setResponse(const Response& response);
    void setHandler(Handler handler);

    const QList<Request>& requests() const { return m_requests; }

    // Makes a self-signed certificate for 127.0.0.1 with the openssl command
    // into folder; false when openssl is missing or fails.
    static bool makeSelfSignedCertificate(const QString& folder, QSslCertificate& certificate, QSslKey& key);

    // A port on 127.0.0.1 where nothing listens (for refused connections).
    static quint16 unusedPort();

signals:
    void requestReceived();

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void onReadyRead(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const Request& request);

    QList<Request> m_requests;
    Handler m_handler;
    QSslCertificate m_certificate;
    QSslKey m_key;
};
