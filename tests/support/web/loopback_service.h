#pragma once

#include "services/web_request.h"

#include <QTcpServer>

#include <map>
#include <vector>

class QTcpSocket;

namespace support {

/// A web service on the loopback interface. While it lives it is the program's service, and plain http to it is
/// allowed.
class LoopbackService {
public:
    struct Answer {
        QByteArray body;
        /// 0 never answers.
        int status = 200;
        QByteArray location;
    };
    struct Request {
        QByteArray path;
        QByteArray body;
    };

    LoopbackService();
    ~LoopbackService();

    QString url(const QString& path) const;
    /// Offers `installer` as that version to a user without an account key.
    void offer(const QString& version, const QByteArray& installer = "installer", const QString& notes = {});

    /// By path; all others are not found.
    std::map<QByteArray, Answer> answers;
    std::vector<Request> requests;

private:
    void serve(QTcpSocket& socket);

    QTcpServer m_server;
};

QByteArray sha256Of(const QByteArray& bytes);

} // namespace support
