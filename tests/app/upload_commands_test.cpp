#include "project/project.h"
#include "services/cloud_upload.h"
#include "services/web_request.h"
#include "support/web/loopback_service.h"
#include "view/popups/upload/cloud_upload_wizard.h"
#include "window_fixture.h"

#include <QLineEdit>
#include <QProcess>
#include <QTcpServer>

using namespace support;

namespace {

/// The cloud service of tests/services/cloud_server.py on a free port of 127.0.0.1.
class CloudUploadCommand : public WindowFixture {
protected:
    CloudUploadCommand() {
        WebPolicy::instance().allowLoopbackHttp = true;
        QTcpServer probe;
        EXPECT_TRUE(probe.listen(QHostAddress::LocalHost));
        const quint16 port = probe.serverPort();
        probe.close();
        server.start("python3", {sourcePath("tests/services/cloud_server.py"), QString::number(port), storage.path()});
        EXPECT_TRUE(server.waitForReadyRead(10000));
        CloudSettings::kBaseAddress.setValue(QString("http://127.0.0.1:%1").arg(port));
    }
    ~CloudUploadCommand() override {
        server.kill();
        server.waitForFinished();
        CloudSettings::kBaseAddress.setValue({});
        WebPolicy::instance().allowLoopbackHttp = false;
    }

    QTemporaryDir storage;
    QProcess server;
};

TEST_F(CloudUploadCommand, UploadsTheSavedProjectFileThroughTheWizard) {
    start();
    const QString path = folder.filePath("site.qvx");
    window->project()->setFilePath(path);
    window->refreshCommands();
    const auto wizard = expectDialog<CloudUploadWizard>([](CloudUploadWizard& dialog) {
        typeText(find<QLineEdit>(dialog, 0), "surveyor");
        typeText(find<QLineEdit>(dialog, 1), "s3cret&more");
        clickButton(dialog, "Next >");
        typeText(find<QLineEdit>(dialog, 2), "p7");
        clickButton(dialog, "Upload");
    });
    triggerAction(*window, "Upload to the cloud ...");
    EXPECT_EQ(fileBytes(storage.filePath("file0")), fileBytes(path));
}

TEST_F(CloudUploadCommand, IsOfferedOnlyForASavedProjectAndAnAddress) {
    start();
    EXPECT_FALSE(findAction(*window, "Upload to the cloud ...").isEnabled());
    window->project()->setFilePath(folder.filePath("site.qvx"));
    window->refreshCommands();
    EXPECT_TRUE(findAction(*window, "Upload to the cloud ...").isEnabled());
    CloudSettings::kBaseAddress.setValue({});
    window->refreshCommands();
    EXPECT_FALSE(findAction(*window, "Upload to the cloud ...").isEnabled());
}

} // namespace
