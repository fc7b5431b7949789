#include "project/project.h"
#include "support/view/view_fixture.h"
#include "view/popups/report/measurements_report_options_dialog.h"
#include "view/popups/report/report_options_dialog.h"
#include "view/tabs/volumes/volume_heatmap_widget.h"
#include "view/tabs/volumes/volumes_tab.h"
#include "window_fixture.h"

#include <QColorDialog>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>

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

TEST_F(ReportCommandsTest, TheReportsHeatMapHasTheColoursThatTheVolumesTabGaveTheViews) {
    start();
    const MorvaneVolume::Ptr volume = wedgeVolume();
    volume->setName("Pile");
    window->project()->addVolume(volume);
    auto& tabs = find<QTabWidget>(window->view());
    showTab(tabs, "Volumes");
    using Type = VolumeHeatmapModel::Type;
    QDoubleSpinBox& highest = find<QvVolumesTab>(window->view()).heatmapWidget().maximumBox(Type::Fill);
    QWidget& swatch = *static_cast<VolumeHeatmapSpinboxWidget*>(highest.parentWidget())->colorBox();
    {
        const auto picked = expectDialog<QColorDialog>([](QColorDialog& dialog) {
            dialog.setCurrentColor(Qt::magenta);
            dialog.accept();
        });
        doubleClick(swatch);
        ASSERT_TRUE(picked.wasAnswered());
    }
    const auto options = expectDialog<QvMeasurementsReportOptions>([&](QvMeasurementsReportOptions& dialog) {
        const auto files = expectFileDialog({folder.path()});
        clickButton(dialog, "Browse:");
        clickButton(dialog, "Create");
    });
    triggerAction(*window, "Generate measurements report ...");

    // The plan comes first, then the heat map over its legend: fill from the views' yellow to the magenta picked.
    const QString heatmap = folder.filePath("heatmap.png");
    const auto extracted = runPython(R"py(
import docx, sys
document = docx.Document(sys.argv[1])
blip = document.inline_shapes[1]._inline.graphic.graphicData.pic.blipFill.blip
open(sys.argv[2], "wb").write(document.part.related_parts[blip.embed].blob)
)py",
                                     {folder.filePath(window->project()->name() + " measurements.docx"), heatmap});
    ASSERT_EQ(extracted.exitCode, 0) << extracted.errors.toStdString();
    const QImage picture(heatmap);
    ASSERT_FALSE(picture.isNull());
    const int stripHeight = std::max(60, picture.width() / 14);
    const int barMiddle = picture.height() - stripHeight + int(0.325 * stripHeight);
    const int margin = int(std::ceil(picture.width() * 0.03)) + 3;
    const auto near = [](QRgb seen, QRgb wanted) {
        constexpr int kGradientStep = 8;
        return std::abs(qRed(seen) - qRed(wanted)) + std::abs(qGreen(seen) - qGreen(wanted)) +
                   std::abs(qBlue(seen) - qBlue(wanted)) <
               kGradientStep;
    };
    EXPECT_TRUE(near(picture.pixel(margin, barMiddle), qRgb(255, 255, 0)));
    EXPECT_TRUE(near(picture.pixel(picture.width() / 2 - margin, barMiddle), qRgb(255, 0, 255)));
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
