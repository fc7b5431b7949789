#include "project/project.h"
#include "view/popups/report/measurements_report_options_dialog.h"
#include "view/popups/report/report_options_dialog.h"
#include "window_fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

using namespace support;

namespace {

using ReportCommandsTest = WindowFixture;

TEST_F(ReportCommandsTest, TheMeasurementsReportIsWrittenIntoTheChosenFolderAndShown) {
    start();
    const MorvaneVolume::Ptr volume = wedgeVolume();
    volume->setName("Pile");
    volume->fill = 12.5;
    window->project()->addVolume(volume);
    const auto options = expectDialog<QvMeasurementsReportOptions>([&](QvMeasurementsReportOptions& dialog) {
        const auto files = expectFileDialog({folder.path()});
        clickButton(dialog, "Browse:");
        clickButton(dialog, "Create");
    });
    triggerAction(*window, "Generate measurements report ...");

    const QString path = folder.filePath(window->project()->name() + " measurements.docx");
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_THAT(desktop.opened, testing::Contains(QUrl::fromLocalFile(folder.path())));
}

TEST_F(ReportCommandsTest, TheReportGoesIntoATypedFolderAndTheStatusBarSaysWhere) {
    start();
    window->project()->addVolume(wedgeVolume());
    const QString typed = folder.filePath("typed");
    ASSERT_TRUE(QDir().mkpath(typed));
    const auto options = expectDialog<QvMeasurementsReportOptions>([&](QvMeasurementsReportOptions& dialog) {
        typeText(find<QLineEdit>(dialog, "folderEdit"), typed);
        clickButton(dialog, "Create");
    });
    triggerAction(*window, "Generate measurements report ...");

    const QString path = QDir(typed).filePath(window->project()->name() + " measurements.docx");
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(window->statusBar()->currentMessage(), "Report written to " + QDir::toNativeSeparators(path));
}

/// A report made again under the same name keeps the first, as the status bar says.
TEST_F(ReportCommandsTest, AReportMadeAgainKeepsTheFirst) {
    start();
    window->project()->addVolume(wedgeVolume());
    const QString first = folder.filePath(window->project()->name() + " measurements.docx");
    QStringList written;
    for (int round = 0; round < 3; ++round) {
        const auto options = expectDialog<QvMeasurementsReportOptions>([&](QvMeasurementsReportOptions& dialog) {
            const auto files = expectFileDialog({folder.path()});
            clickButton(dialog, "Browse:");
            clickButton(dialog, "Create");
        });
        triggerAction(*window, "Generate measurements report ...");
        written << window->statusBar()->currentMessage();
        if (round == 0)
            writeBytes(first, "the first, which the user has edited");
    }
    const QString name = window->project()->name() + " measurements";
    EXPECT_EQ(written,
              QStringList({"Report written to " + QDir::toNativeSeparators(first),
                           "Report written to " + QDir::toNativeSeparators(folder.filePath(name + " (1).docx")),
                           "Report written to " + QDir::toNativeSeparators(folder.filePath(name + " (2).docx"))}));
    EXPECT_EQ(fileBytes(first), "the first, which the user has edited");
}

TEST_F(ReportCommandsTest, TheProjectReportOfAProjectWithoutImagesCannotBeCreated) {
    start();
    const auto options = expectDialog<QvReportOptions>([&](QvReportOptions& dialog) {
        EXPECT_FALSE(findButton(dialog, "Create").isEnabled());
        clickButton(dialog, "Cancel");
    });
    triggerAction(*window, "Generate report ...");
    EXPECT_TRUE(desktop.opened.isEmpty());
}

} // namespace
