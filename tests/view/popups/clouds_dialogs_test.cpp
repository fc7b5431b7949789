/*
 * Tests the small point cloud dialogs: random sampling, points on a grid, class choice, offset and
 * selection by colour. Most tests lend a dialog an options object of their own, edit its fields as
 * a user does and read what arrives in that object. The dialogs are shown but not executed, so
 * each test goes on while its dialog is open and closes it itself. The colour test also builds
 * several dialogs in a row, because what one of them stores becomes the start of the next.
 */
#include "crs/cs_handler.h"
#include "crs/epsg/registries.h"
#include "pointcloud/color/color_based_selection.h"
#include "pointcloud/sampling/grid_sampling.h"
#include "pointcloud/sampling/random_sampling.h"
#include "project/project.h"
#include "support/gui/gui.h"
#include "view/popups/clouds/cloud_offset_dialog.h"
#include "view/popups/clouds/color_based_selection_dialog.h"
#include "view/popups/clouds/generate_points_dialog.h"
#include "view/popups/clouds/point_class_dialog.h"
#include "view/popups/clouds/random_sampling_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>

using namespace support;

namespace {

// The points keep their default values, as these tests need only a cloud's size and name. The
// history is reset last, once the points are in place.
MorvanePointCloud::Ptr cloudOfSize(std::size_t points, const QString& name = "cloud") {
    auto cloud = std::make_shared<MorvanePointCloud>();
    cloud->setName(name);
    cloud->storedPoints().resize(points);
    cloud->resetHistory();
    return cloud;
}

TEST(RandomSamplingDialog, StepsByAPowerOfTenBelowATenthOfTheCloud) {
    // The step is the largest power of ten not above a tenth of the count, or 0 if that tenth is
    // below 1. For 99 the tenth is 9.9 and the step 1; for 1,234,567 it is 123,456.7 and the step
    // 100,000.
    const std::pair<std::uint64_t, int> steps[] = {{7, 0},    {10, 1},   {99, 1},
                                                   {100, 10}, {999, 10}, {1'234'567, 100'000}};
    for (const auto& [points, step] : steps)
        EXPECT_EQ(RandomSamplingDialog::countStep(points), step) << points;
}

TEST(RandomSamplingDialog, OffersTheWholeOfTheChosenCloud) {
    registerProjectMetaTypes();
    auto project = MorvaneProject::create();
    project->addPointCloud(cloudOfSize(1'234'567, "large"));
    project->addPointCloud(cloudOfSize(7, "small"));
    // With the first cloud hidden the dialog has to start with the second, so the test can tell
    // "first rendered" from plain "first".
    project->pointClouds()[0]->setRendered(false);
    // Declared before the dialog that is given its address, so it outlives the dialog.
    PointCloudRandomSampling sampling;
    RandomSamplingDialog dialog(project, &sampling, nullptr);
    support::show(dialog);
    auto& count = find<QSpinBox>(dialog, "new_number_points");
    EXPECT_EQ(dialog.cloud()->name(), "small") << "the first rendered cloud";
    EXPECT_EQ(count.maximum(), 7);
    EXPECT_EQ(count.singleStep(), 0);
    chooseEntry(find<QComboBox>(dialog, "point_cloud"), "large");
    // Choosing a cloud sets the count to all of its points, and the step follows the new size.
    EXPECT_EQ(count.value(), 1'234'567);
    // Compared in the grouping of the current locale, so the test does not depend on the separator
    // for thousands.
    EXPECT_EQ(count.text(), QLocale().toString(1'234'567));
    EXPECT_EQ(count.singleStep(), 100'000);
    typeText(count, "1000");
    hitKey(count, Qt::Key_Tab);
    EXPECT_EQ(dialog.count(), 1000u);
    // The sampling gets no set-up from the test itself, so 1000 points prove that the dialog
    // handed over both the cloud and the count.
    EXPECT_EQ(sampling.run().size(), 1000u) << "the sampling was told";
    dialog.reject();
}

// One edit and the options expected after it, in metres. `act` gets a newly built dialog with new
// options, so no case builds on another.
struct GridCase {
    const char* name;
    std::function<void(GeneratePointsDialog&)> act;
    double spacing;
    double radius;
    bool lowest;
};

TEST(GeneratePointsDialog, KeepsTheRadiusWithinTheSpacing) {
    registerProjectMetaTypes();
    auto project = MorvaneProject::create();
    project->addPointCloud(cloudOfSize(10));
    const auto spacing = [](GeneratePointsDialog& dialog) -> QDoubleSpinBox& {
        return find<QDoubleSpinBox>(dialog, "grid_cell_size");
    };
    const auto radius = [](GeneratePointsDialog& dialog) -> QDoubleSpinBox& {
        return find<QDoubleSpinBox>(dialog, "interpolate_radius");
    };
    const auto type = [](QDoubleSpinBox& box, const char* text) {
        typeText(box, text);
        hitKey(box, Qt::Key_Tab);
    };
    // Each dialog starts with spacing 5 and radius 2, as the third case shows by changing neither.
    // A spacing of 0.1 pulls the radius down from 2 to 0.1, while a radius of 9 is cut to the
    // spacing of 5: the radius gives way, never the spacing.
    const GridCase cases[] = {
        {"spacing below the radius", [&](auto& dialog) { type(spacing(dialog), "0.1"); }, 0.1, 0.1, false},
        {"radius above the spacing", [&](auto& dialog) { type(radius(dialog), "9"); }, 5, 5, false},
        {"snap on lowest", [](auto& dialog) { setChecked(find<QCheckBox>(dialog, "select_lowest"), true); }, 5, 2,
         true},
        {"snap on lowest with a small spacing",
         [&](auto& dialog) {
             type(spacing(dialog), "1");
             setChecked(find<QCheckBox>(dialog, "select_lowest"), true);
         },
         1, 1, true},
    };
    for (const GridCase& example : cases) {
        SCOPED_TRACE(example.name);
        PointCloudGridSampling options;
        int layer = 0;
        GeneratePointsDialog dialog(CsHandler::metric(), project, &options, &layer);
        support::show(dialog);
        example.act(dialog);
        EXPECT_NEAR(options.gridCellSize, example.spacing, 1e-9);
        EXPECT_NEAR(options.interpolationRadius, example.radius, 1e-9);
        EXPECT_EQ(options.lowestPointSelection, example.lowest);
        // The options point at the project's own cloud, not at a copy.
        EXPECT_EQ(options.cloud, project->pointClouds()[0].get());
        dialog.reject();
    }

    PointCloudGridSampling options;
    const CsHandler feet = CsHandler::fromUnit("ft", 0.3048);
    // The null pointer in place of a layer leaves out the layer row, so the search for it below
    // has to throw.
    GeneratePointsDialog dialog(feet, project, &options, nullptr);
    // The fields show feet: 5 m / 0.3048 is 16.40, and the maximum of 328.08 is 100 m.
    EXPECT_NEAR(spacing(dialog).value(), 16.40, 0.005);
    EXPECT_NEAR(spacing(dialog).maximum(), 328.08, 0.005);
    EXPECT_THROW(find<QComboBox>(dialog, "cad_layer"), std::runtime_error) << "no layer row without a layer";
}

TEST(PointClassDialog, OffersANewClassAndTheStandardOnes) {
    PointClassDialog dialog;
    support::show(dialog);
    auto& codes = find<QComboBox>(dialog);
    auto& name = find<QLineEdit>(dialog);
    // Codes 0 to 18 without 8 and 12 make 17 classes, and the first class stands in row 2. Code 0
    // is therefore in row 2, while code 18 has lost two places to the gaps and is in row 18.
    ASSERT_EQ(codes.count(), 19) << "new, a separator and 17 standard classes";
    EXPECT_EQ(codes.itemText(0), "Create new class");
    EXPECT_EQ(codes.itemText(2), "0 - Never classified");
    EXPECT_EQ(codes.itemText(18), "18 - High Noise");
    EXPECT_EQ(codes.findData(8), -1);
    EXPECT_EQ(codes.findData(12), -1);
    EXPECT_TRUE(name.isEnabled());
    // While "new" is chosen, the dialog proposes the first code of the range for users.
    EXPECT_EQ(dialog.pointClass().first, MorvanePointCloud::USER_DEFINED_START);
    typeText(name, "Kerbs");
    chooseEntry(codes, "2 - Ground");
    EXPECT_FALSE(name.isEnabled());
    // The disabled field keeps its text, so the pair joins the code 2 of the chosen class with the
    // name typed before.
    EXPECT_EQ(dialog.pointClass(), std::make_pair(std::uint8_t{2}, PointClass{true, "Kerbs"}));
    dialog.reject();
}

TEST(CloudOffsetDialog, ReadsTheDisplayedAxesBackInStoredOrder) {
    ASSERT_TRUE(crs::loadEpsgDatabase());
    // This system puts northing first. The swap is asserted, because with easting first the test
    // could not tell displayed from stored order.
    const CsHandler northingFirst = CsHandler::fromCrs(MorvaneCRS::fromUserInput("EPSG:2180"), CsHandler::metric());
    ASSERT_TRUE(northingFirst.isSwapped());
    CloudOffsetDialog dialog(northingFirst, false);
    support::show(dialog);
    auto& first = find<QDoubleSpinBox>(dialog, "axis1");
    EXPECT_EQ(first.minimum(), -1e8);
    EXPECT_EQ(first.maximum(), 1e8);
    EXPECT_EQ(first.decimals(), 3);
    typeText(first, "5");
    hitKey(first, Qt::Key_Tab);
    // The first field shows northing here, so the 5 typed there comes back as the stored Y and X
    // stays 0.
    EXPECT_EQ(dialog.offsetX(), 0);
    EXPECT_EQ(dialog.offsetY(), 5);
    dialog.reject();

    // The second argument limits the offset to the height: both horizontal axes are locked.
    CloudOffsetDialog vertical(CsHandler::metric(), true);
    EXPECT_FALSE(find<QDoubleSpinBox>(vertical, "axis1").isEnabled());
    EXPECT_FALSE(find<QDoubleSpinBox>(vertical, "axis2").isEnabled());
    EXPECT_TRUE(find<QDoubleSpinBox>(vertical, "axis3").isEnabled());
}

// Edits reach the record at once, but Cancel keeps them from the next dialog. The tolerance shows
// it: 0.15 at first, 0.15 again after 40 was typed and cancelled, and 0.25 after 25 was typed and
// applied.
TEST(ColorBasedSelectionDialog, RemembersWhatApplyAndOkStoreOnly) {
    ColorBasedSelection record;
    auto* dialog = new ColorBasedSelectionDialog(&record);
    support::show(*dialog);
    // The field counts in percent and the record in fractions, so 15 here is 0.15 there.
    EXPECT_EQ(find<QSpinBox>(*dialog, "tolerance").value(), 15) << "nothing stored yet";
    EXPECT_EQ(record.color, 0xff000000u);
    QSignalSpy changes(dialog, &ColorBasedSelectionDialog::settingsChanged);
    typeText(find<QSpinBox>(*dialog, "tolerance"), "40");
    hitKey(find<QSpinBox>(*dialog, "tolerance"), Qt::Key_Tab);
    EXPECT_EQ(find<QSlider>(*dialog).value(), 40);
    EXPECT_DOUBLE_EQ(record.tolerance, 0.4);
    EXPECT_GT(changes.count(), 0);
    dialog->setColor(Qt::red);
    EXPECT_FALSE(dialog->isLivePreviewChecked());
    // A preview overwrites the colour in the record only. The dialog still holds the fixed red and
    // writes it back when it is entered.
    dialog->previewColor(Qt::green);
    EXPECT_EQ(record.color, QColor(Qt::green).rgb());
    enter(*dialog);
    EXPECT_EQ(record.color, QColor(Qt::red).rgb()) << "entering the dialog restores the fixed colour";
    clickButton(*dialog, "Cancel");
    processEvents();

    ColorBasedSelection again;
    dialog = new ColorBasedSelectionDialog(&again);
    EXPECT_DOUBLE_EQ(again.tolerance, 0.15) << "Cancel stores nothing";
    typeText(find<QSpinBox>(*dialog, "tolerance"), "25");
    dialog->setColor(Qt::blue);
    support::show(*dialog);
    QSignalSpy applied(dialog, &ColorBasedSelectionDialog::applyButtonClicked);
    clickButton(*dialog, "Apply");
    EXPECT_EQ(applied.count(), 1);
    EXPECT_TRUE(dialog->isLivePreviewChecked()) << "Apply previews hovered points again";
    // Apply leaves the dialog open, and closing it afterwards must not take back what was applied.
    dialog->close();
    processEvents();

    ColorBasedSelection third;
    dialog = new ColorBasedSelectionDialog(&third);
    EXPECT_DOUBLE_EQ(third.tolerance, 0.25);
    EXPECT_EQ(third.color, QColor(Qt::blue).rgb());
    delete dialog;
}

} // namespace
