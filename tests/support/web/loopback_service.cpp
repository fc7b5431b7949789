#include "support/web/loopback_service.h"

#include "services/service_settings.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSettings>
#include <QTcpSocket>

namespace support {

LoopbackService::LoopbackService() {
    // No port is given, so the system picks a free one; `url` can tell it only after this call.
    if (!m_server.listen(QHostAddress::LocalHost))
        throw std::runtime_error("Cannot listen on the loopback interface");
    QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
        QTcpSocket* socket = m_server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { serve(*socket); });
    });
    WebPolicy::instance().allowLoopbackHttp = true;
    ServiceSettings::kAddress.setValue(url({}));
}

LoopbackService::~LoopbackService() {
    // Puts the whole policy back to its defaults, not just the flag set by the constructor.
    WebPolicy::instance() = {};
    ServiceSettings::kAddress.remove();
}

QString LoopbackService::url(const QString& path) const {
    return QString("http://127.0.0.1:%1").arg(m_server.serverPort()) + path;
}

void LoopbackService::offer(const QString& version, const QByteArray& installer, const QString& notes) {
    QJsonObject json{{"name", version}, {"url", url("/setup.deb")}, {"sha256", QString(sha256Of(installer))}};
    // Null notes leave the key out, while empty ones are written as an empty string.
    if (!notes.isNull())
        json["notes"] = notes;
    answers["/updates/4.0.0/"] = {QJsonDocument(json).toJson()};
    answers["/setup.deb"] = {installer};
}

void LoopbackService::serve(QTcpSocket& socket) {
    // A request may arrive in pieces. Peeking leaves them in the socket, so the next `readyRead`
    // sees the request from its start.
    const QByteArray received = socket.peek(socket.bytesAvailable());
    const int headEnd = received.indexOf("\r\n\r\n");
    const QByteArray body = received.mid(headEnd + 4);
    // A request without the header counts as length 0 and is complete with its head.
    if (headEnd < 0 || body.size() < QRegularExpression(R"(Content-Length: (\d+))").match(received).captured(1).toInt())
        return;
    socket.readAll();
    // Recorded before the lookup, so requests that get a 404 or no answer are listed too.
    requests.push_back({received.split(' ').at(1), body});

    const auto found = answers.find(requests.back().path);
    const Answer answer = found == answers.end() ? Answer{.status = 404} : found->second;
    if (answer.status == 0)
        return;
    socket.write("HTTP/1.1 " + QByteArray::number(answer.status) + " Answer\r\nConnection: close\r\n");
    if (!answer.location.isEmpty())
        socket.write("Location: " + answer.location + "\r\n");
    socket.write("Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n\r\n" + answer.body);
    // Closes only after the pending bytes are written.
    socket.disconnectFromHost();
}

QByteArray sha256Of(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

} // namespace support
