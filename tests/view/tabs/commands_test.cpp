/// The commands of the point-cloud tab, driven as a user drives them on beach's cloud: each must give what the engine
/// gives with the same options, and a stop must leave the cloud as it was.
#include "core/settings/languages.h"
#include "io/object_files.h"
#include "pointcloud/color/cloud_colorizer.h"
#include "pointcloud/color/color_based_selection.h"
#include "pointcloud/normals/cloud_normals_calculator.h"
#include "pointcloud/sampling/grid_sampling.h"
#include "pointcloud/sampling/random_sampling.h"
#include "project/cloud/point_manipulation.h"
#include "view/popups/clouds/cloud_normals_dialog.h"
#include "view/popups/clouds/cloud_offset_dialog.h"
#include "view/popups/clouds/color_based_selection_dialog.h"
#include "view/popups/clouds/generate_points_dialog.h"
#include "view/popups/clouds/point_class_dialog.h"
#include "view/popups/clouds/random_sampling_dialog.h"
#include "view/tabs/clouds/point_cloud_list_model.h"
#include "view/tabs/clouds/point_cloud_tab.h"
#include "view/tabs/clouds_fixture.h"
#include "view/widgets/controls/colorbox_selector.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QMenu>
#include <QSpinBox>
#include <QTimer>
#include <QTreeView>

using namespace support;

namespace {

/// The whole of beach's cloud, read once.
const MorvanePointCloud& beach() {
    // The lambda runs on the first call only, so the file is read once per process and later calls
    // get the same object. It is handed out as const because the tests share it; whoever wants to
    // change it works on copyOf(beach()).
    static const MorvanePointCloud::Ptr cloud = [] {
        const QString path = testDataPath("beach/reference.laz");
        Approximator::Root progress;
        auto loaded = loadPointCloud(*pointCloudFormatForExtension(path), path, progress, CsHandler::metric());
        // The names of derived clouds are built from this one: the tests below expect
        // "beach-reduced" and "beach + shifted".
        loaded->setName("beach");
        return loaded;
    }();
    return *cloud;
}

// The name is set explicitly after the copy construction, so the result carries it whatever the
// copy constructor does with names. Tests use such a copy as a reference that must stay as it was
// while a command changes the project's cloud.
MorvanePointCloud::Ptr copyOf(const MorvanePointCloud& cloud) {
    auto copy = std::make_shared<MorvanePointCloud>(cloud);
    copy->setName(cloud.name());
    return copy;
}

/// What a cloud holds, bit for bit: points with their flags, normals and colours, and where they are.
struct Contents {
    // Copied out of shownPoints(), so a snapshot stays as it was when the cloud changes later, and
    // points that the cloud does not show take no part in a comparison.
    std::vector<PointXYZRGBL> points;
    Eigen::Vector3d origin;
    bool hasNormals;
    MorvanePointCloud::PointClasses classes;

    explicit Contents(const MorvanePointCloud& cloud)
        : points(cloud.shownPoints().begin(), cloud.shownPoints().end()),
          origin(cloud.origin()),
          hasNormals(cloud.hasNormals()),
          classes(cloud.pointClasses()) {}

    /// Normals count only where the cloud says that it has them.
    bool operator==(const Contents& other) const {
        // The sizes are compared before the loop, which indexes both vectors with the same
        // counter. Name and intensity are not part of the comparison; a test that cares about them
        // checks them separately.
        if (origin != other.origin || hasNormals != other.hasNormals || classes != other.classes ||
            points.size() != other.points.size())
            return false;
        for (std::size_t index = 0; index < points.size(); ++index) {
            const PointXYZRGBL &a = points[index], &b = other.points[index];
            // The comparison is exact, without a tolerance, because both sides should come from
            // the same engine code on the same input. Both clouds agree on hasNormals by now, so
            // asking one of them is enough.
            if (a.position() != b.position() || a.color != b.color || a.flags != b.flags ||
                (hasNormals && a.normal() != b.normal()))
                return false;
        }
        return true;
    }
};

// Gives each test its own copy of beach in the project of a fake host, with a shown tab on top of
// it. Without the test data every test is skipped.
class CommandsOnBeach : public testing::Test {
protected:
    // Runs once before the first test of the suite, so the slow reading of the cloud is not
    // counted in any single test. It checks the data path as SetUp does, since beach() needs a
    // file to read.
    static void SetUpTestSuite() {
        registerProjectMetaTypes();
        if (!testDataPath().isEmpty())
            (void)beach();
    }

    void SetUp() override {
        // GTEST_SKIP returns from SetUp and keeps the test body from running, so no test reaches
        // the tab or the cloud while they are still null.
        if (testDataPath().isEmpty())
            GTEST_SKIP() << "TOLLVIK_TEST_DATA is not set";
        cloud = copyOf(beach());
        project().addPointCloud(cloud);
        tab = std::make_unique<QvPointCloudTab>(host);
        tab->resize(360, 760);
        support::show(*tab);
    }

    // Asks the host on each call instead of keeping a reference, so it still gives the right
    // project after a test has put another one into the host.
    MorvaneProject& project() { return *host.project(); }

    // A fatal failure in chooseFromCloudMenu leaves only that helper, not the test. The test goes
    // on, so its own checks must cope with a command that was not carried out.
    void chooseFromMenu(const MorvanePointCloud& target, const QString& text) {
        chooseFromCloudMenu(*tab, target, text);
    }

    // Members are destroyed in reverse order, so the tab goes before the host that it was
    // constructed on. Keep the host declared first.
    FakeTabHost host;
    MorvanePointCloud::Ptr cloud;
    std::unique_ptr<QvPointCloudTab> tab;
};

TEST_F(CommandsOnBeach, NormalsAreTheEnginesAndAStopLeavesNone) {
    // Taken before any command. It first serves as the unchanged state that the stopped run is
    // held against, then as the input on which the engine is run directly.
    const MorvanePointCloud::Ptr expected = copyOf(*cloud);
    const auto driveDialog = [](CloudNormalsCalculationDialog& dialog) {
        screenshot(dialog, "cloud_normals_dialog");
        typeText(find<QDoubleSpinBox>(dialog, "samplePercentageSpin"), "100");
        typeText(find<QSpinBox>(dialog, "neighboursSpin"), "12");
        clickButton(dialog, "Calculate");
    };
    {
        // This stop goes through the real progress dialog, which a 10 ms timer looks for. The
        // calculation must last until a tick finds the Stop button; the check of clicked() reports
        // a run that ended too early. The answers to the questions are set up before the command,
        // since the dialogs appear while the command runs.
        const StopWhenShown user;
        const auto question = expectMessage("Do you want to calculate normals?", QMessageBox::Yes);
        const auto dialog = expectDialog<CloudNormalsCalculationDialog>(driveDialog);
        const auto reallyStop = expectMessage("Do you really want to stop?", QMessageBox::Yes);
        chooseFromMenu(*cloud, "Calculate normals");
        EXPECT_TRUE(user.clicked());
    }
    EXPECT_TRUE(takeJobError().contains("stopped"));
    EXPECT_TRUE(Contents(*cloud) == Contents(*expected)) << "a stopped calculation leaves no normals";

    {
        const auto question = expectMessage("Do you want to calculate normals?", QMessageBox::Yes);
        const auto dialog = expectDialog<CloudNormalsCalculationDialog>(driveDialog);
        chooseFromMenu(*cloud, "Calculate normals");
    }
    ASSERT_TRUE(cloud->hasNormals());

    // Repeats by hand what the dialog was told to do: sample 100 percent of the points, then
    // calculate with 12 neighbours on the sampled indices. A full sample leaves no point out, so
    // the random choice cannot make the two results differ.
    PointCloudRandomSampling sampling(expected.get());
    sampling.setPercentage(100);
    CloudNormalsCalculator calculator(expected.get(), 12);
    calculator.setPointIndices(sampling.run());
    calculator.run();
    EXPECT_TRUE(Contents(*cloud) == Contents(*expected));
}

TEST_F(CommandsOnBeach, ReductionKeepsTheSourcePointsThatTheEnginePicks) {
    // Beach must have at least this many points, as the reduced cloud is checked to have exactly
    // this size.
    constexpr int kKept = 123456;
    const auto driveDialog = [](RandomSamplingDialog& dialog) {
        EXPECT_FALSE(find<QComboBox>(dialog, "point_cloud").isEnabled()) << "fixed to the clicked cloud";
        screenshot(dialog, "random_sampling_dialog");
        typeText(find<QSpinBox>(dialog, "new_number_points"), QString::number(kKept));
        clickButton(dialog, "Reduce");
    };
    // The fake host stops the job itself, so this test needs neither a timer nor a job that runs
    // long enough to be caught.
    host.stopAtOnce = true;
    {
        const auto dialog = expectDialog<RandomSamplingDialog>(driveDialog);
        chooseFromMenu(*cloud, "Reduce point cloud");
    }
    EXPECT_TRUE(takeJobError().contains("stopped"));
    // A finished reduction adds a second cloud and hides the source, so a stopped one is
    // recognised by a single cloud that is still shown.
    EXPECT_EQ(project().pointClouds().size(), 1u);
    EXPECT_TRUE(cloud->isRendered());

    host.stopAtOnce = false;
    {
        const auto dialog = expectDialog<RandomSamplingDialog>(driveDialog);
        chooseFromMenu(*cloud, "Reduce point cloud");
    }
    ASSERT_EQ(project().pointClouds().size(), 2u);
    const auto& reduced = project().pointClouds()[1];
    EXPECT_EQ(reduced->name(), "beach-reduced");
    EXPECT_TRUE(reduced->isRendered());
    EXPECT_FALSE(cloud->isRendered());
    ASSERT_EQ(reduced->size(), static_cast<std::size_t>(kKept));

    // The engine's indices are ascending, so the kept points are found in order.
    std::vector<std::size_t> indices;
    // One pass finds all indices: indices.size() is both the number found so far and the position
    // of the next wanted point. If the engine kept source points 2 and 5, sources 0 and 1 fail
    // against reduced point 0, source 2 matches, and from then on reduced point 1 is sought until
    // source 5. The loop ends once all are found, so point() is not asked past the end.
    for (std::size_t source = 0; source < cloud->size() && indices.size() < reduced->size(); ++source) {
        const PointXYZRGBL& wanted = reduced->point(indices.size());
        if (cloud->point(source).position() == wanted.position() && cloud->point(source).color == wanted.color)
            indices.push_back(source);
    }
    // Fewer matches mean that a reduced point is not among the source points, or that the order
    // was changed.
    ASSERT_EQ(indices.size(), reduced->size());
    const MorvanePointCloud expected(*cloud, indices);
    EXPECT_TRUE(Contents(*reduced) == Contents(expected));
    // Contents does not cover intensity, so it needs a check of its own.
    EXPECT_EQ(reduced->intensity(), expected.intensity());
}

/// A reduction to classes that hold no shown point, as when every class is unticked, would leave an empty cloud in the
/// source's place: it says so, adds nothing and leaves the source shown.
TEST(CommandsOnAGrid, AReductionThatWouldKeepNoPointSaysSoAndAddsNothing) {
    registerProjectMetaTypes();
    FakeTabHost host;
    const auto cloud = gridOfPoints("grid", 400);
    // The grid is 20 by 20, so the first 100 points are its first five rows. The other 300 keep
    // class 0, and the cloud has points of two classes.
    for (std::size_t index = 0; index < 100; ++index)
        cloud->setPointClass(index, MorvanePointCloud::GROUND);
    host.project()->addPointCloud(cloud);
    QvPointCloudTab tab(host);
    tab.resize(360, 760);
    show(tab);
    {
        const auto dialog = expectDialog<RandomSamplingDialog>([](RandomSamplingDialog& dialog) {
            auto& classes = find<QListWidget>(dialog);
            // A click toggles a box, so this unticks every class because the dialog opens with the
            // classes ticked.
            for (int row = 0; row < classes.count(); ++row)
                clickCheckBoxOf(classes, classes.item(row)->text());
            clickButton(dialog, "Reduce");
        });
        chooseFromCloudMenu(tab, *cloud, "Reduce point cloud");
    }
    EXPECT_THAT(takeJobError().toStdString(),
                testing::HasSubstr("No shown point of the chosen classes is left to keep."));
    EXPECT_EQ(host.project()->pointClouds().size(), 1u);
    EXPECT_TRUE(cloud->isRendered());
}

/// The reduced cloud's name ended in English ("-reduced") in every language; it ends in the language's own word, as the
/// other names that the window makes do.
TEST(CommandsOnAGrid, AReducedCloudIsNamedInTheInterfacesLanguage) {
    registerProjectMetaTypes();
    for (const auto& [language, name] :
         {std::pair("en", "grid-reduced"), std::pair("cs", "grid-zredukované"), std::pair("tr", "grid-azaltılmış")}) {
        SCOPED_TRACE(language);
        // Made anew for each language and before the tab, so that the widgets are built with the
        // translation already loaded.
        RunningLanguage running;
        running.load(QString(":/translations/i18n_%1.qm").arg(language));
        FakeTabHost host;
        host.project()->addPointCloud(gridOfPoints("grid", 400));
        QvPointCloudTab tab(host);
        tab.resize(360, 760);
        show(tab);
        {
            const auto dialog = expectDialog<RandomSamplingDialog>([](RandomSamplingDialog& dialog) {
                typeText(find<QSpinBox>(dialog, "new_number_points"), "100");
                // The button is found by its translated text, looked up by context and key, so the
                // same lines drive the dialog in all three languages.
                clickButton(dialog, QCoreApplication::translate("RandomSamplingDialog", "reduce"));
            });
            chooseFromCloudMenu(tab, *host.project()->pointClouds()[0],
                                QCoreApplication::translate("QvPointCloudTab", "reduce_point_cloud"));
        }
        ASSERT_EQ(host.project()->pointClouds().size(), 2u);
        EXPECT_EQ(host.project()->pointClouds()[1]->name(), QString::fromUtf8(name));
    }
}

TEST_F(CommandsOnBeach, GeneratedPointsAreTheEnginesAndAStopAddsNone) {
    const auto driveDialog = [](GeneratePointsDialog& dialog) {
        // The interpolation radius is left as the dialog offers it. The 2.0 expected in the event
        // and given to the engine below is that offered value, so a change of the default has to
        // be made there too.
        typeText(find<QDoubleSpinBox>(dialog, "grid_cell_size"), "2.5");
        setChecked(find<QCheckBox>(dialog, "select_lowest"), true);
        screenshot(dialog, "generate_points_dialog");
        clickButton(dialog, "From current selection");
    };
    host.stopAtOnce = true;
    {
        const auto dialog = expectDialog<GeneratePointsDialog>(driveDialog);
        clickButton(*tab, "Generate CAD points");
    }
    EXPECT_TRUE(takeJobError().contains("stopped"));
    EXPECT_TRUE(project().geometryData()->isEmpty());

    host.stopAtOnce = false;
    // Installed after the stopped run, so exactly one event is expected, that of the finished run.
    // The recorder is taken out again right after the command.
    const auto events = RecordedEvents::install();
    {
        const auto dialog = expectDialog<GeneratePointsDialog>(driveDialog);
        clickButton(*tab, "Generate CAD points");
    }
    SQLITEEventLogger::instance().install(nullptr);
    ASSERT_EQ(events->events.size(), 1u);
    EXPECT_EQ(events->events[0].first, "generatePoints");
    EXPECT_EQ(events->events[0].second,
              QVariantMap({{"grid_cell_size", 2.5}, {"interpolation_radius", 2.0}, {"lowest_point_selection", true}}));
    PointCloudGridSampling options;
    options.cloud = cloud.get();
    options.gridCellSize = 2.5;
    options.interpolationRadius = 2.0;
    options.lowestPointSelection = true;
    const MorvanePointCloud::Ptr expected = options.generatePoints();
    const MorvaneGeometryData& drawing = *project().geometryData();
    // Guards against a comparison of two nearly empty results, which would prove little.
    ASSERT_GT(expected->size(), 100u);
    ASSERT_EQ(static_cast<std::size_t>(drawing.points().size()), expected->size());
    for (std::size_t index = 0; index < expected->size(); ++index) {
        const auto& made = drawing.points()[static_cast<int>(index)];
        // The location is widened to double before the origin is added. Near a northing of
        // 5,000,000 m neighbouring single-precision values are 0.5 m apart, far more than the
        // millimetre allowed here.
        const Eigen::Vector3d at = made.location.cast<double>() + drawing.origin();
        ASSERT_LT((at - expected->worldPosition(index)).norm(), 1e-3) << index;
        EXPECT_TRUE(made.displayHeight && !made.displayName && !made.displayCode);
    }
}

TEST_F(CommandsOnBeach, ColourSelectionIsTheEnginesAndAStopSelectsNothing) {
    // The colour of a point from the middle of the cloud, so at least one point is sure to match.
    const QColor sand = QColor::fromRgb(cloud->point(cloud->size() / 2).color);
    ColorBasedSelectionDialog* dialog = nullptr;
    triggerAction(*tab, "By color");
    // This dialog does not block the command that opens it, so the test fetches it from the tab
    // and drives it directly. Only the colour chooser, opened by the click on the selector, is
    // answered through expectDialog.
    dialog = tab->colorSelectionDialog();
    ASSERT_TRUE(dialog);
    support::show(*dialog);
    typeText(find<QSpinBox>(*dialog, "tolerance"), "12");
    {
        const auto colors = expectDialog<QColorDialog>([&](QColorDialog& chooser) {
            chooser.setCurrentColor(sand);
            clickButton(chooser, "OK");
        });
        click(find<QvColorboxSelector>(*dialog));
    }
    screenshot(*dialog, "color_based_selection_dialog");

    const MorvanePointCloud::Ptr expected = copyOf(*cloud);
    host.stopAtOnce = true;
    // Apply leaves the dialog open with its settings, so OK can start the second run with the same
    // colour and tolerance.
    clickButton(*dialog, "Apply");
    EXPECT_TRUE(takeJobError().contains("stopped"));
    EXPECT_TRUE(Contents(*cloud) == Contents(*expected)) << "nothing is selected";

    host.stopAtOnce = false;
    clickButton(*dialog, "OK");
    // The pointer held by this test must not be used from here on, as the tab has let go of the
    // dialog.
    EXPECT_TRUE(waitUntil([&] { return tab->colorSelectionDialog() == nullptr; })) << "OK closes it";
    ColorBasedSelection direct;
    direct.cloud = expected.get();
    direct.color = sand.rgb();
    // The dialog takes the tolerance in percent and the engine as a fraction: 12 there is 0.12
    // here.
    direct.tolerance = 0.12;
    direct.selectPointsByColor();
    // Without this check the test would also pass if both the tab and the engine selected nothing.
    const auto selected = std::ranges::count_if(*cloud, &PointXYZRGBL::isSelected);
    EXPECT_GT(selected, 1000);
    EXPECT_TRUE(Contents(*cloud) == Contents(*expected));
}

TEST_F(CommandsOnBeach, OffsetMovesTheSelectionAsTheEngineDoes) {
    std::vector<std::size_t> chosen;
    for (std::size_t index = 0; index < cloud->size(); index += 3)
        chosen.push_back(index);
    // Selected before the copy is taken, so both clouds carry the same selection. Two points in
    // three stay unselected, and a move of the whole cloud would show up in the comparison.
    cloud->setSelected(chosen, true);
    const MorvanePointCloud::Ptr expected = copyOf(*cloud);
    {
        const auto dialog = expectDialog<CloudOffsetDialog>([](CloudOffsetDialog& offsets) {
            typeText(find<QDoubleSpinBox>(offsets, "axis1"), "1.5");
            typeText(find<QDoubleSpinBox>(offsets, "axis2"), "-2.25");
            typeText(find<QDoubleSpinBox>(offsets, "axis3"), "0.5");
            screenshot(offsets, "cloud_offset_dialog");
            clickButton(offsets, "Confirm");
        });
        triggerAction(*tab, "Move...");
    }
    manipulateSelectedPoints(*expected, Manipulation::Move, {1.5, -2.25, 0.5});
    EXPECT_TRUE(Contents(*cloud) == Contents(*expected));
}

TEST_F(CommandsOnBeach, MergeKeepsEveryWorldPosition) {
    auto shifted = copyOf(*cloud);
    shifted->setName("shifted");
    // Gives the second cloud an origin about 1.4 km away. The merged cloud has a single origin, so
    // points have to be converted to it, and that is where positions could get lost.
    shifted->shiftOrigin(cloud->origin() + Eigen::Vector3d(1234.5, -765.25, 10));
    project().addPointCloud(shifted);
    const MorvanePointCloud::Ptr expected = mergePointClouds({copyOf(*cloud), copyOf(*shifted)});
    clickButton(*tab, "Merge");
    ASSERT_EQ(project().pointClouds().size(), 3u);
    const auto& merged = project().pointClouds()[2];
    EXPECT_EQ(merged->name(), "beach + shifted");
    EXPECT_FALSE(cloud->isRendered());
    EXPECT_FALSE(shifted->isRendered());
    EXPECT_TRUE(Contents(*merged) == Contents(*expected));
    ASSERT_EQ(merged->size(), 2 * cloud->size());
    // The merged cloud holds the points of the first source and then those of the second: with n
    // points in each, point i of the second is found at n + i. The largest error is kept, so a
    // failure gives one number instead of one message per point.
    double worst = 0;
    for (std::size_t index = 0; index < cloud->size(); ++index) {
        worst = std::max(worst, (merged->worldPosition(index) - cloud->worldPosition(index)).norm());
        worst = std::max(worst, (merged->worldPosition(cloud->size() + index) - shifted->worldPosition(index)).norm());
    }
    EXPECT_LT(worst, 1e-3);
}

TEST_F(CommandsOnBeach, ClassesGoToTheSelectedPointsOfVisibleClasses) {
    cloud->setSelected(std::vector<std::size_t>{0, 1, 2, 3}, true);
    {
        const auto dialog = expectDialog<PointClassDialog>([](PointClassDialog& classes) {
            typeText(find<QLineEdit>(classes), "Kerbs");
            screenshot(classes, "point_class_dialog");
            clickButton(classes, "OK");
        });
        chooseFromMenu(*cloud, "Set class to selected points");
    }
    const auto& classes = cloud->pointClasses();
    // Looked up by name, because the code of a new class is picked by the program. The test only
    // requires it to lie in the range for user-defined classes.
    const auto added = std::ranges::find_if(classes, [](const auto& entry) { return entry.second.name == "Kerbs"; });
    ASSERT_NE(added, classes.end());
    EXPECT_GE(added->first, MorvanePointCloud::USER_DEFINED_START);
    for (std::size_t index = 0; index < 4; ++index)
        EXPECT_EQ(cloud->pointClass(index), added->first);
    screenshot(*tab, "point_cloud_tab_beach");
}

/// Colours from the photographs need the oriented project that `examples/survey.js` saved into TOLLVIK_BEACH_SITE.
TEST_F(CommandsOnBeach, ColoursAreTheEnginesAndAStopKeepsTheOldOnes) {
    const QString site = qEnvironmentVariable("TOLLVIK_BEACH_SITE");
    if (site.isEmpty())
        GTEST_SKIP() << "TOLLVIK_BEACH_SITE is not set";
    const QString path = site + "/site.qvx";
    // The tab was built on the old project, so it is destroyed before the project is exchanged and
    // built again afterwards. The cloud is also fetched anew, since the old one belongs to the old
    // project.
    tab.reset();
    host.base.currentProject = MorvaneProject::load(path);
    ASSERT_FALSE(project().pointClouds().empty());
    cloud = project().pointClouds().front();
    tab = std::make_unique<QvPointCloudTab>(host);
    support::show(*tab);
    const MorvanePointCloud::Ptr before = copyOf(*cloud);

    host.stopAtOnce = true;
    {
        const auto question = expectMessage("Do you want to (re)calculate point cloud color?", QMessageBox::Yes);
        chooseFromMenu(*cloud, "Colorize");
    }
    EXPECT_TRUE(takeJobError().contains("stopped"));
    EXPECT_TRUE(Contents(*cloud) == Contents(*before));

    host.stopAtOnce = false;
    {
        const auto question = expectMessage("Do you want to (re)calculate point cloud color?", QMessageBox::Yes);
        chooseFromMenu(*cloud, "Colorize");
    }
    // Must come before the engine colours the reference in place below. It also shows that the
    // command changed something, without which the final equality would mean little.
    EXPECT_FALSE(Contents(*cloud) == Contents(*before)) << "the photographs gave other colours";
    Approximator::Root progress;
    CloudColorizer(before.get(), project().imageSet().get()).run(progress);
    EXPECT_TRUE(Contents(*cloud) == Contents(*before));
}

} // namespace
