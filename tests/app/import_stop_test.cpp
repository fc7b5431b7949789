// A point list imported through the window and stopped: the question "Are you sure?" holds the import while it is
// open, and the window says what became of the import, whether the stop came in time or after the import had ended.
#include "project/cloud/point_cloud.h"
#include "view/popups/import/load_point_cloud_dialog.h"
#include "view/widgets/jobs/progress_dialog.h"
#include "window_fixture.h"

#include <QMessageBox>
#include <QThreadPool>

namespace {

using namespace std::chrono_literals;
using namespace support;

QString progressText(const char* key) {
    return QCoreApplication::translate("MorProgressDialog", key);
}

class ImportStop : public WindowFixture {
protected:
    ImportStop() {
        start();
        window->resize(1366, 768);
        window->project()->setProjection(MorvaneCRS::fromUserInput("EPSG:32633"));
    }

    /// Easting, northing, elevation and a colour a line, as the importer's defaults read them.
    QString pointList(int records) {
        QByteArray text;
        for (int record = 0; record < records; ++record)
            text += QString::asprintf("%d.25 %d.5 12.75 10 20 30\n", 500000 + record % 1000, 6650000 + record / 1000)
                        .toUtf8();
        const QString path = folder.filePath("list.txt");
        writeBytes(path, text);
        return path;
    }

    /// Imports `path` through the window's command with the dialog's defaults, and returns what the progress dialog
    /// said at the end. `whileShown` runs once the progress dialog is on show.
    QString importAndStop(const QString& path, const std::function<void(MorProgressDialog&)>& whileShown,
                          const std::function<void(QMessageBox&)>& askedToStop) {
        QString notice;
        const auto question = expectDialog<QMessageBox>([&](QMessageBox& box) {
            EXPECT_THAT(box.text().toStdString(), testing::HasSubstr(progressText("stop_confirm_text").toStdString()));
            askedToStop(box);
            clickOn(*box.button(QMessageBox::Yes));
        });
        const auto progress = expectDialog<MorProgressDialog>([&](MorProgressDialog& dialog) {
            whileShown(dialog);
            clickButton(dialog, "Stop");
        });
        const auto importer = expectDialog<LoadPointCloudDialog>([&](LoadPointCloudDialog& dialog) {
            screenshot(dialog, "import_stop_dialog");
            clickButton(dialog, "Import");
            notice = takeJobError();
            if (dialog.isVisible())
                clickButton(dialog, "Cancel");
        });
        const auto fileDialog = expectFileDialog({path});
        triggerAction(*window, "Load Point Cloud");
        EXPECT_TRUE(waitUntil([&] { return importer.wasAnswered(); }));
        return notice;
    }
};

TEST_F(ImportStop, AStopConfirmedWhileTheImportRunsHoldsItAndAddsNothing) {
    const QString path = pointList(1'000'000);
    double reported = 0;
    const QString notice = importAndStop(
        path,
        [&](MorProgressDialog& dialog) {
            QObject::connect(&dialog, &MorProgressDialog::progressReported, [&](double share) { reported = share; });
        },
        [&](QMessageBox&) {
            // Unheld, the import reads far more than a twentieth of the file in this time; held, it reads on at most
            // to its next check, a block of the file (a quarter of a percent).
            const double asked = reported;
            EXPECT_FALSE(waitUntil([&] { return reported > asked + 0.05; }, 3s))
                << "the import ran on behind the question";
        });
    EXPECT_THAT(notice.toStdString(), testing::HasSubstr(progressText("stopped_notice").toStdString()));
    EXPECT_TRUE(window->project()->pointClouds().empty());
}

TEST_F(ImportStop, AStopConfirmedAfterTheImportEndedSaysThatItWasKept) {
    constexpr int kRecords = 20'000;
    const QString path = pointList(kRecords);
    const QString notice = importAndStop(
        path,
        [](MorProgressDialog&) {
            // The import's only worker has ended; the dialog goes once these events are handled.
            ASSERT_TRUE(waitUntil([] { return QThreadPool::globalInstance()->activeThreadCount() == 0; }));
        },
        [](QMessageBox&) {});
    EXPECT_EQ(notice, progressText("stopped_after_finish"));
    ASSERT_EQ(window->project()->pointClouds().size(), 1u);
    const MorvanePointCloud& cloud = *window->project()->pointClouds().front();
    ASSERT_EQ(cloud.size(), std::size_t(kRecords));
    EXPECT_LT((cloud.worldPosition(kRecords - 1) - Eigen::Vector3d(500999.25, 6650019.5, 12.75)).norm(), 1e-3);
}

} // namespace
