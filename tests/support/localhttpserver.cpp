/*
 * Accepts connections on the loopback address, gathers each request until it is whole, records it
 * and sends back a configured reply. Arriving bytes go from incomingConnection() to onReadyRead(),
 * which keeps partial input on the socket itself, so parallel connections don't mix. A complete
 * request is stored and announced before answer() asks the handler for a response. The
 * certificate, key and handler are shared by all connections, so set them before a client
 * connects.
 */
#include "localhttpserver.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QPointer>
#include <QProcess>
#include <QSslSocket>
#include <QTimer>

namespace {

// Bytes received so far on one connection.
const char* const kBufferProperty = "vtHttpBuffer";

// Requests larger than this are refused: the server is for tests, and a
// runaway client must not eat the machine.
constexpr int kMaxRequestBytes = 1 << 20;

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    // The number still goes out unchanged: 418 gives "HTTP/1.1 418 Status".
    default:
        return "Status";
    }
}

} // namespace

QByteArray LocalHttpServer::Request::header(const QByteArray& name) const
{
    for (const auto& h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    // A missing header and one sent with an empty value both read as empty.
    return {};
}

LocalHttpServer::LocalHttpServer(QObject* parent)
    : QTcpServer(parent)
{
}

LocalHttpServer::~LocalHttpServer() = default;

// Port 0 lets the system pick a free port, so servers running side by side don't collide.
bool LocalHttpServer::start() { return listen(QHostAddress::LocalHost, 0); }

void LocalHttpServer::setTlsIdentity(const QSslCertificate& certificate, const QSslKey& key)
{
    m_certificate = certificate;
    m_key = key;
}

// Call this after start() has succeeded: until then serverPort() is 0. The scheme follows the
// certificate, the same test that incomingConnection() uses to choose the socket type.
QUrl LocalHttpServer::url(const QString& path) const
{
    QUrl u;
    u.setScheme(m_certificate.isNull() ? QStringLiteral("http") : QStringLiteral("https"));
    u.setHost(QStringLiteral("127.0.0.1"));
    u.setPort(serverPort());
    u.setPath(path);
    return u;
}

void LocalHttpServer::setResponse(const Response& response)
{
    m_handler = [response](const Request&) { return response; };
}

// Shares one slot with setResponse(), so the later call wins. An empty handler brings back the
// default Response, status 200 with no body.
void LocalHttpServer::setHandler(Handler handler) { m_handler = std::move(handler); }

void LocalHttpServer::incomingConnection(qintptr descriptor)
{
    QTcpSocket* socket = nullptr;
    if (m_certificate.isNull()) {
        socket = new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
    } else {
        auto* ssl = new QSslSocket(this);
        if (!ssl->setSocketDescriptor(descriptor)) {
            delete ssl;
            return;
        }
        ssl->setLocalCertificate(m_certificate);
        ssl->setPrivateKey(m_key);
        // From here readyRead reports decrypted bytes, so onReadyRead() needs no TLS case.
        ssl->startServerEncryption();
        socket = ssl;
    }
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}

void LocalHttpServer::onReadyRead(QTcpSocket* socket)
{
    // A request may arrive in pieces, so each call joins the saved bytes with the new ones and
    // parses from the start. With Content-Length 5, a body of "abc" is saved and waits; when "de"
    // follows, the request is complete.
    QByteArray buffer = socket->property(kBufferProperty).toByteArray() + socket->readAll();
    if (buffer.size() > kMaxRequestBytes) {
        socket->abort();
        return;
    }
    const int headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0) {
        socket->setProperty(kBufferProperty, buffer);
        return;
    }
    Request request;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    // value() yields an empty array for a missing part, so a malformed request line leaves the
    // method or target empty instead of asserting.
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.target = requestLine.value(1);
    int contentLength = 0;
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const int colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed();
        const QByteArray value = line.mid(colon + 1).trimmed();
        request.headers.append({ name, value });
        if (name.compare("content-length", Qt::CaseInsensitive) == 0)
            contentLength = value.toInt();
    }
    const QByteArray body = buffer.mid(headerEnd + 4);
    if (body.size() < contentLength) {
        socket->setProperty(kBufferProperty, buffer);
        return;
    }
    socket->setProperty(kBufferProperty, QByteArray());
    request.body = body.left(contentLength);
    // Stored before the signal, so a slot already finds the request in requests().
    m_requests.append(request);
    emit requestReceived();
    answer(socket, request);
}

void LocalHttpServer::answer(QTcpSocket* socket, const Request& request)
{
    // The handler runs at once; delayMs holds back only the sending.
    const Response response = m_handler ? m_handler(request) : Response();
    // The client may disconnect during the delay and the socket then deletes itself; the guard
    // turns null and nothing is sent.
    QPointer<QTcpSocket> guarded(socket);
    auto send = [guarded, response] {
        if (!guarded)
            return;
        if (response.dropConnection) {
            guarded->abort();
            return;
        }
        QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + ' '
            + reasonPhrase(response.status) + "\r\nContent-Type: " + response.contentType
            + "\r\nContent-Length: " + QByteArray::number(response.body.size())
            + "\r\nConnection: close\r\n\r\n";
        // The header announces the full size even for a cut reply: with a body of 10 bytes and
        // cutAfter 4, the client is promised 10 and gets 4. A cutAfter of 0 sends headers alone.
        out += response.cutAfter >= 0 ? response.body.left(response.cutAfter) : response.body;
        guarded->write(out);
        if (response.cutAfter >= 0) {
            // abort() discards unsent data, so the partial reply must be flushed first. The normal
            // path uses disconnectFromHost(), which writes pending data before closing.
            guarded->flush();
            guarded->abort();
            return;
        }
        guarded->disconnectFromHost();
    };
    if (response.delayMs > 0)
        QTimer::singleShot(response.delayMs, this, send);
    else
        send();
}

bool LocalHttpServer::makeSelfSignedCertificate(
    const QString& folder, QSslCertificate& certificate, QSslKey& key)
{
    const QString certPath = folder + QStringLiteral("/cert.pem");
    const QString keyPath = folder + QStringLiteral("/key.pem");
    QProcess openssl;
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    // -nodes leaves the key without a passphrase, so QSslKey can read it below. The address is
    // also a subjectAltName because clients match the host of url() against it.
    openssl.start(QStringLiteral("openssl"),
        { QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
            QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"), keyPath,
            QStringLiteral("-out"), certPath, QStringLiteral("-days"), QStringLiteral("2"),
            QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
            QStringLiteral("subjectAltName=IP:127.0.0.1") });
    if (!openssl.waitForFinished(60000) || openssl.exitStatus() != QProcess::NormalExit
        || openssl.exitCode() != 0)
        return false;
    QFile certFile(certPath);
    QFile keyFile(keyPath);
    if (!certFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly))
        return false;
    certificate = QSslCertificate(certFile.readAll(), QSsl::Pem);
    key = QSslKey(keyFile.readAll(), QSsl::Rsa, QSsl::Pem);
    return !certificate.isNull() && !key.isNull();
}

quint16 LocalHttpServer::unusedPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    // Read the port before close(), which resets it to 0.
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}
