/*
 * Runs the cloud upload client against a real server process on the loopback address and checks
 * resuming, refused chunks and sign-in. The fixture picks a port once and keeps it, with one
 * storage folder, across server restarts, so a client can go on with the same address and the
 * server finds its earlier data. A server has to be started before a client calls it. The fixture
 * also switches a process-wide policy that admits plain HTTP to loopback, and the last test
 * depends on that switch being off again.
 */
#include "core/settings/languages.h"
#include "services/cloud_upload.h"
#include "services/web_request.h"
#include "support/common/environment.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator64>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <future>

namespace {

using testing::HasSubstr;

constexpr qint64 kDefaultBytes = 64ll << 20;

// Feeds the file to the hash through the device, so a large upload need not fit in memory. A
// failed open is recorded as a test failure, but the function still returns a digest.
QByteArray sha256OfFile(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result().toHex();
}

/// Pseudo-random bytes, so that a lost or repeated chunk changes the digest.
void writeRandomFile(const QString& path, qint64 size) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The fixed seed gives the same bytes on every run.
    QRandomGenerator64 random(51);
    QByteArray block(4 << 20, Qt::Uninitialized);
    for (qint64 written = 0; written < size; written += block.size()) {
        // The range is counted in 64-bit words, so the 4 MiB block takes 4194304 / 8 = 524288 of
        // them.
        random.fillRange(reinterpret_cast<quint64*>(block.data()), block.size() / 8);
        // The last block is cut to what remains: a size of 3 MiB writes 3145728 bytes of the first
        // block and ends the loop.
        ASSERT_EQ(file.write(block.constData(), std::min<qint64>(block.size(), size - written)),
                  std::min<qint64>(block.size(), size - written));
    }
}

/// The service of tests/services/cloud_server.py on a free port of 127.0.0.1.
class CloudService : public testing::Test {
protected:
    CloudService() {
        WebPolicy::instance().allowLoopbackHttp = true;
        // Listening without a port number lets the system choose a free one. The probe closes when
        // the constructor ends, which leaves the port to the Python process.
        QTcpServer probe;
        EXPECT_TRUE(probe.listen(QHostAddress::LocalHost));
        port = probe.serverPort();
    }
    ~CloudService() override {
        stopServer();
        WebPolicy::instance().allowLoopbackHttp = false;
    }

    void startServer(std::optional<qint64> dieAfter = {}, const QStringList& options = {}) {
        server = std::make_unique<QProcess>();
        QStringList arguments{support::sourcePath("tests/services/cloud_server.py"), QString::number(port),
                              storage.path()};
        if (dieAfter)
            arguments << QString::number(*dieAfter);
        arguments << options;
        server->start("python3", arguments);
        // Waits up to ten seconds for the first output, so that no client connects before the
        // server reports itself ready. A failed assertion leaves only this method, not the calling
        // test.
        ASSERT_TRUE(server->waitForReadyRead(10000));
        ASSERT_THAT(server->readAllStandardOutput().toStdString(), HasSubstr("ready"));
    }

    void stopServer() {
        if (server && server->state() != QProcess::NotRunning) {
            server->kill();
            // The port is free for the next start only once the killed process has ended.
            server->waitForFinished();
        }
    }

    QUrl base() const { return QUrl(QString("http://127.0.0.1:%1").arg(port)); }

    quint16 port = 0;
    QTemporaryDir storage;
    QTemporaryDir files;
    std::unique_ptr<QProcess> server;
};

TEST_F(CloudService, ResumesAnUploadAfterTheServerWasKilledAndEndsWithTheSameBytes) {
    const qint64 size = qEnvironmentVariableIsSet("TOLLVIK_UPLOAD_BYTES")
                            ? qEnvironmentVariable("TOLLVIK_UPLOAD_BYTES").toLongLong()
                            : kDefaultBytes;
    const QString source = files.filePath("site.qvx");
    writeRandomFile(source, size);
    // With the default size this is 67108864 / 3 = 22369621 bytes, which lies between the second
    // and third multiple of 8 MiB.
    startServer(size / 3);

    std::vector<qint64> offsets;
    // The upload needs its own thread because this one has to wait for the server's end and
    // restart it while the client is still trying.
    auto upload = std::async(std::launch::async, [&] {
        CloudUploadClient client(base());
        client.login("surveyor", "s3cret&more");
        EXPECT_EQ(client.createSurveyUpload("p7", "Site"), "upload-p7");
        const QUrl tus = client.addSurveyFile("upload-p7", "site.qvx", size);
        client.uploadFile(tus, source, [&](qint64 sent, qint64) {
            offsets.push_back(sent);
            return true;
        });
    });
    ASSERT_TRUE(server->waitForFinished(600000)) << "the server ends itself in the middle of the upload";
    EXPECT_EQ(server->exitCode(), 3);
    // Must come before the client gives up; the same port and storage folder let it continue.
    startServer();
    // Rethrows whatever the upload threw, and makes it safe to read the offsets without a lock,
    // since the writing thread is done.
    upload.get();

    // Either sign of a resume is enough: progress that steps back, or an offset off the 8 MiB
    // grid. The default size is exactly eight times 8 MiB, so its final offset does not count as
    // such a sign.
    EXPECT_TRUE(std::ranges::adjacent_find(offsets, std::greater<>()) != offsets.end() ||
                std::ranges::any_of(offsets, [&](qint64 offset) { return offset % (8 << 20) != 0; }))
        << "the upload went on from the offset that the server kept, not from the next chunk";
    EXPECT_EQ(sha256OfFile(storage.filePath("file0")), sha256OfFile(source));
}

TEST_F(CloudService, AnUploadWhoseChunksAreRefusedFailsWithWhatTheServerAcknowledged) {
    const QString source = files.filePath("site.qvx");
    writeRandomFile(source, 3 << 20);
    for (const auto& [status, reason] :
         {std::pair{401, "Sending the file failed: the service refused access"},
          std::pair{500, "Sending the file failed: The request failed with status 500; the service acknowledged"}}) {
        SCOPED_TRACE(status);
        startServer({}, {QString("--refuse-chunks=%1").arg(status)});
        CloudUploadClient client(base());
        client.login("surveyor", "s3cret&more");
        const QUrl tus = client.addSurveyFile(client.createSurveyUpload("p7", "Site"), "site.qvx", 3 << 20);
        std::vector<qint64> reported;
        try {
            client.uploadFile(
                tus, source,
                [&](qint64 sent, qint64) {
                    reported.push_back(sent);
                    return true;
                },
                CloudRetry{.attempts = 2, .pause = std::chrono::milliseconds(1)});
            // Unlike FAIL, this does not return, so the checks below and the server stop still
            // run.
            ADD_FAILURE() << "a refused upload was reported as done";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(reason));
            EXPECT_THAT(error.what(), HasSubstr("acknowledged 0 of 3145728 bytes"));
        }
        // Needed because all_of is also true for an empty list.
        EXPECT_FALSE(reported.empty());
        EXPECT_TRUE(std::ranges::all_of(reported, [](qint64 sent) { return sent == 0; }));
        stopServer();
    }
}

TEST_F(CloudService, RefusesAWrongPasswordAndCallsWithoutAValidToken) {
    startServer();
    CloudUploadClient client(base());
    try {
        client.login("surveyor", "wrong");
        FAIL() << "a wrong password was accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Signing in to the cloud service failed: The request failed with status 400");
    }
    {
        // The translation lasts only for this block; the messages compared further down are
        // English again.
        RunningLanguage polish;
        polish.load(":/translations/i18n_pl.qm");
        EXPECT_THAT([&] { client.login("surveyor", "wrong"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StrEq(
                        "Logowanie do usługi w chmurze nie powiodło się: Żądanie nie powiodło się ze stanem 400")));
    }
    // Two failed sign-ins must leave no token behind, which the call to user() below relies on.
    EXPECT_FALSE(client.isLoggedIn());
    try {
        client.user();
        FAIL() << "a call without a token was answered";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Reading the user of the cloud service failed: the service refused access");
    }
    client.login("surveyor", "s3cret&more");
    EXPECT_EQ(client.user()["name"].toString(), "surveyor");
}

TEST(CloudUploadClient, RefusesAnEmptyAddressAndPlainHttpToAnyOtherHost) {
    // The braces matter: with parentheses the statement would declare a function named QUrl, and
    // nothing would be constructed or thrown.
    EXPECT_THROW(CloudUploadClient{QUrl()}, std::runtime_error);
    EXPECT_THROW(CloudUploadClient(QUrl("http://cloud.example.org")), std::runtime_error);
    EXPECT_THROW(CloudUploadClient(QUrl("http://127.0.0.1:9")), std::runtime_error) << "unless tests allow it";
    EXPECT_NO_THROW(CloudUploadClient(QUrl("https://cloud.example.org")));
}

} // namespace
