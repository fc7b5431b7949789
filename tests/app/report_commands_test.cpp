/*
 * Runs the report commands of a started main window and checks what they leave behind: the
 * document on disk, the status bar message and the folder opened on the desktop. A test sets up
 * the answers to the dialogs first and then triggers the menu action that opens them, because the
 * answers have to be waiting when the dialogs appear. The heat map fixture goes further: it picks
 * colours in the volumes tab, takes the picture out of the written document and compares pixels of
 * its legend. Reports go under the fixture's own folder, so the expected paths are built from it
 * and from the project's name.
 */
#include "project/project.h"
#include "support/view/view_fixture.h"
#include "view/popups/report/measurements_report_options_dialog.h"
#include "view/popups/report/report_options_dialog.h"
#include "view/tabs/volumes/volume_heatmap_widget.h"
#include "view/tabs/volumes/volumes_tab.h"
#include "view/widgets/widget_settings.h"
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
    // The desktop is asked for the folder that holds the report, not for the document itself.
    EXPECT_THAT(desktop.opened, testing::Contains(QUrl::fromLocalFile(folder.path())));
}

class HeatMapColours : public WindowFixture {
protected:
    using Type = VolumeHeatmapModel::Type;

    // Brings the tab to the front on each call, so the helpers below work whichever tab was shown
    // before.
    QvVolumesTab& volumesTab() {
        showTab(find<QTabWidget>(window->view()), "Volumes");
        return find<QvVolumesTab>(window->view());
    }

    /// The swatch beside the field of the largest thickness of `type`.
    VolumeHeatmapColorboxSelector& swatch(Type type) {
        // The swatch is reached through the parent of the spin box. The cast is unchecked, so the
        // box must stay a direct child of the widget that also owns the colour box.
        QDoubleSpinBox& highest = volumesTab().heatmapWidget().maximumBox(type);
        return *static_cast<VolumeHeatmapSpinboxWidget*>(highest.parentWidget())->colorBox();
    }

    void pick(Type type, const QColor& color) {
        const auto picked = expectDialog<QColorDialog>([&](QColorDialog& dialog) {
            dialog.setCurrentColor(color);
            dialog.accept();
        });
        // The double click opens the colour dialog, which the handler above accepts with the
        // wanted colour. A failed assertion here leaves only this helper, and the calling test
        // runs on.
        doubleClick(swatch(type));
        ASSERT_TRUE(picked.wasAnswered());
    }

    /// The colours at the start of the fill's legend in a new measurements report and at its end.
    std::pair<QRgb, QRgb> reportedFillColours() {
        const auto options = expectDialog<QvMeasurementsReportOptions>([&](QvMeasurementsReportOptions& dialog) {
            const auto files = expectFileDialog({folder.path()});
            clickButton(dialog, "Browse:");
            clickButton(dialog, "Create");
        });
        triggerAction(*window, "Generate measurements report ...");
        // The plan comes first, then the heat map over its legend.
        const QString heatmap = folder.filePath("heatmap.png");
        // The status bar is the source of the document's path: section 3 to the end drops the
        // words "Report written to" and keeps a path with spaces whole, so "Report written to
        // /tmp/a b.docx" gives "/tmp/a b.docx". The script follows the second inline picture's
        // relation to its image part and writes those bytes out unchanged.
        const auto extracted = runPython(R"py(
import docx, sys
document = docx.Document(sys.argv[1])
blip = document.inline_shapes[1]._inline.graphic.graphicData.pic.blipFill.blip
open(sys.argv[2], "wb").write(document.part.related_parts[blip.embed].blob)
)py",
                                         {window->statusBar()->currentMessage().section(' ', 3, -1), heatmap});
        EXPECT_EQ(extracted.exitCode, 0) << extracted.errors.toStdString();
        const QImage picture(heatmap);
        EXPECT_FALSE(picture.isNull());
        // An unreadable picture gives two zero colours, which are near neither yellow nor magenta,
        // so the callers' comparisons fail as well instead of reading pixels of a null image.
        if (picture.isNull())
            return {};
        // These proportions have to follow the way the report lays out its legend, or the samples
        // miss the bar. For a picture of 1400 x 1000 the strip is 100 high, the row read is 900 +
        // 32 = 932 and the margin is 42 + 3 = 45. The fill's legend takes the left half, so its
        // ends are read at x = 45 and x = 700 - 45 = 655.
        const int stripHeight = std::max(60, picture.width() / 14);
        const int barMiddle = picture.height() - stripHeight + int(0.325 * stripHeight);
        const int margin = int(std::ceil(picture.width() * 0.03)) + 3;
        return {picture.pixel(margin, barMiddle), picture.pixel(picture.width() / 2 - margin, barMiddle)};
    }
};

/// Within one step of the legend's gradient.
bool nearColour(QRgb seen, QRgb wanted) {
    // The differences of red, green and blue are added up and must stay below this sum; alpha is
    // ignored. Against magenta (255, 0, 255), a seen (253, 2, 253) differs by 6 and passes, while
    // (255, 5, 250) differs by 10 and fails.
    constexpr int kGradientStep = 8;
    return std::abs(qRed(seen) - qRed(wanted)) + std::abs(qGreen(seen) - qGreen(wanted)) +
               std::abs(qBlue(seen) - qBlue(wanted)) <
           kGradientStep;
}

TEST_F(HeatMapColours, TheReportsHeatMapHasTheColoursThatTheVolumesTabGaveTheViews) {
    start();
    const MorvaneVolume::Ptr volume = wedgeVolume();
    volume->setName("Pile");
    window->project()->addVolume(volume);
    pick(Type::Fill, Qt::magenta);
    // Fill from the views' yellow to the magenta picked.
    const auto [low, high] = reportedFillColours();
    EXPECT_TRUE(nearColour(low, qRgb(255, 255, 0)));
    EXPECT_TRUE(nearColour(high, qRgb(255, 0, 255)));
}

/// The colours are the project's: after a save, a quit and a new start on the file, the tab, the 3D view and a new
/// report draw with them, and picking one is a change that the program asks to save.
TEST_F(HeatMapColours, ComeBackWithTheProjectAfterAQuitAndANewStart) {
    const QString path = folder.filePath("pile.qvx");
    start();
    window->resize(1366, 768);
    window->project()->addVolume(wedgeVolume());
    {
        // Saving comes before the picks, so the question on closing can only be due to the colours
        // and not to the added volume.
        const auto saveTo = expectFileDialog({path});
        triggerAction(*window, "Save as...");
    }
    pick(Type::Fill, Qt::magenta);
    pick(Type::Cut, Qt::darkGreen);
    {
        const auto save = answerSaveQuestion(QMessageBox::Yes);
        ASSERT_TRUE(window->close());
        ASSERT_TRUE(save.wasAnswered()) << "the picked colours are a change of the project";
    }
    // Destroys the first window, so that what the second one shows has to come from the file.
    window.reset();

    start({path});
    window->resize(1366, 768);
    // The project may still be loading when the start returns; its file path is the sign that the
    // saved one is in place.
    ASSERT_TRUE(waitUntil([&] { return window->project()->hasFilePath(); }));
    // Only the high ends were picked. The low ends, yellow and cyan, are the defaults and must
    // come back untouched.
    const VolumeHeatmapColors picked{.fillLow = qRgb(255, 255, 0),
                                     .fillHigh = qRgb(255, 0, 255),
                                     .cutLow = qRgb(0, 255, 255),
                                     .cutHigh = QColor(Qt::darkGreen).rgb()};
    EXPECT_EQ(window->project()->volumeHeatmapColors(), picked);
    EXPECT_EQ(swatch(Type::Fill).color(), picked.fillHigh);
    EXPECT_EQ(swatch(Type::Cut).color(), picked.cutHigh);
    EXPECT_EQ(volumesTab().heatmapWidget().scale(Type::Fill).rampColor(1), QColor(picked.fillHigh));
    EXPECT_EQ(window->view().volumeHeatmapModel().colors(), picked) << "the model that the 2D and 3D views draw with";
    ASSERT_TRUE(waitUntilSteady(*window));
    screenshot(*window, "heat_map_colours_reopened");
    if (openGlUsable()) {
        QvRenderArea* view = window->view().renderArea();
        ASSERT_TRUE(view);
        // The wedge's thickest fill is magenta, which the default colours never give.
        const QImage picture = steadyCapture(*view);
        screenshot(*window, "heat_map_colours_reopened_in_3d");
        // The limits are wide enough for shading: a darkened (200, 60, 200) counts, while the
        // yellow of thin fill fails on both blue and green. A single such pixel is enough.
        int magenta = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                magenta += qRed(picture.pixel(x, y)) > 160 && qBlue(picture.pixel(x, y)) > 160 &&
                           qGreen(picture.pixel(x, y)) < 100;
        EXPECT_GT(magenta, 0) << "the 3D view draws the fill in the picked colours";
    }
    const auto [low, high] = reportedFillColours();
    EXPECT_TRUE(nearColour(low, picked.fillLow));
    EXPECT_TRUE(nearColour(high, picked.fillHigh));
}

TEST_F(ReportCommandsTest, TheReportGoesIntoATypedFolderAndTheStatusBarSaysWhere) {
    start();
    window->project()->addVolume(wedgeVolume());
    const QString typed = folder.filePath("typed");
    ASSERT_TRUE(QDir().mkpath(typed));
    const auto options = expectDialog<QvMeasurementsReportOptions>([&](QvMeasurementsReportOptions& dialog) {
        // The path goes straight into the field, without "Browse", so this covers the typed way
        // into the dialog.
        typeText(find<QLineEdit>(dialog, "folderEdit"), typed);
        clickButton(dialog, "Create");
    });
    triggerAction(*window, "Generate measurements report ...");

    const QString path = QDir(typed).filePath(window->project()->name() + " measurements.docx");
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(window->statusBar()->currentMessage(), "Report written to " + QDir::toNativeSeparators(path));
}

/// A folder typed as a bare name lies where "Browse" starts, the project's folder, and not in the working folder, which
/// goes when the program quits.
TEST_F(ReportCommandsTest, AFolderTypedAsABareNameLiesInTheProjectsFolder) {
    // Forgets the folders remembered for reports and for any purpose before the window starts; one
    // left from earlier use could otherwise be taken in place of the project's folder.
    for (const QString& purpose : {QString("report"), WidgetSettings::kAnyPurpose})
        WidgetSettings::kLastFolder.arg(purpose).remove();
    start();
    window->project()->setFilePath(folder.filePath("site.qvx"));
    window->project()->addVolume(wedgeVolume());
    ASSERT_TRUE(QDir(folder.path()).mkpath("reports"));
    const auto options = expectDialog<QvMeasurementsReportOptions>([&](QvMeasurementsReportOptions& dialog) {
        auto& edit = find<QLineEdit>(dialog, "folderEdit");
        // Selects what the field already holds, so that the typed name replaces it.
        edit.selectAll();
        typeText(edit, "reports");
        clickButton(dialog, "Create");
    });
    triggerAction(*window, "Generate measurements report ...");

    // Checked before the file, so that a failed job shows its own error and not just a missing
    // document.
    EXPECT_EQ(takeJobError(), "");
    EXPECT_TRUE(QFileInfo::exists(QDir(folder.filePath("reports")).filePath("site measurements.docx")))
        << window->statusBar()->currentMessage().toStdString();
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
        // Replaces the first report with a known text after round 0. If a later round wrote to the
        // same name, that text would be gone, which the last check would show.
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
        // The dialog still opens, but only "Cancel" leads out of it, and nothing may be opened on
        // the desktop afterwards.
        EXPECT_FALSE(findButton(dialog, "Create").isEnabled());
        clickButton(dialog, "Cancel");
    });
    triggerAction(*window, "Generate report ...");
    EXPECT_TRUE(desktop.opened.isEmpty());
}

} // namespace
