#include "core/settings/languages.h"
#include "core/text.h"
#include "image/camera/pinhole.h"
#include "project/project.h"
#include "sfm/bundle/bundle_operations.h"
#include "support/gui/gui.h"
#include "support/host/fake_host.h"
#include "view/tabs/images/gcps_list_model.h"
#include "view/tabs/images/images_list_model.h"
#include "view/tabs/images/images_tab.h"
#include "view/tabs/images/images_tab_commands.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>
#include <QStyle>
#include <QTreeView>

#include <Eigen/Geometry>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

using namespace support;

namespace {

constexpr double kFocal = 1000;
const Eigen::Vector2d kOffset{3, 4};
const QStringList kNames{"IMG_0001", "IMG_0005", "IMG_0009"};

/// Three photographs with view ids 0, 5 and 9 of one camera. The first two are oriented; the first sees four
/// landmarks, each observed 3 px right and 4 px below where it projects, and has telemetry 1 m and 2 degrees off.
void buildScene(MorvaneImageSet& images) {
    Bundle& bundle = *images.bundle();
    bundle.intrinsics_prior[0].camera_make = "Maker";
    bundle.intrinsics_prior[0].camera_model = "Cam";
    bundle.intrinsics_prior[0].focal_length = 8.8;
    bundle.intrinsics_prior[0].image_size = {1000, 800};
    bundle.intrinsics_prior[0].camera = std::make_shared<Pinhole>(1000, 800, kFocal, 500, 400);
    bundle.intrinsics[0].camera = std::make_shared<Pinhole>(1000, 800, kFocal, 500, 400);
    for (int index = 0; const std::uint64_t id : {0, 5, 9}) {
        bundle.views[id] =
            View{.image_path = kNames[index++] + ".jpg", .id_view = id, .id_pose = id, .id_intrinsic = 0};
    }
    BundlePosePrior prior;
    prior.setPosition(10, 20, 50);
    const Eigen::Matrix3d turn = Eigen::AngleAxisd(2 * M_PI / 180, Eigen::Vector3d::UnitZ()).toRotationMatrix();
    bundle.poses_prior[0] = prior;
    bundle.poses[0] = multiview::Pose3(turn.transpose() * prior.rotation(), prior.center() + Eigen::Vector3d(0, 1, 0));
    bundle.poses[5] = multiview::Pose3(prior.rotation(), Eigen::Vector3d(30, 20, 50));
    const multiview::Pose3& pose = bundle.poses[0];
    for (std::uint64_t id = 0; id < 4; ++id) {
        const Eigen::Vector3d inCamera(double(id) - 1.5, 0.5 * double(id) - 1, 40);
        BundleLandmark landmark;
        landmark.position = pose.rotation().transpose() * inCamera + pose.center();
        const Eigen::Vector2d pixel = kFocal * inCamera.head<2>() / inCamera.z() + Eigen::Vector2d(500, 400);
        landmark.observations[0].position = pixel + kOffset;
        bundle.landmarks[id] = landmark;
    }
    images.setBaseDirectory(QDir::temp());
    images.syncMetadataWithViews();
}

QModelIndex imageRow(const QAbstractItemModel& model, int row, int column = 0) {
    return model.index(row, column, model.index(0, 0));
}

struct NoCommands : ImagesTabCommands {
    bool offers(Optional) const override { return false; }
    void loadImages() override {}
    void importTelemetry() override {}
    void openCameraParameters() override {}
    void importGroundControlPoints() override {}
    void importGroundControlPointObservations() override {}
    void bundleAdjustment() override { ++adjustments; }
    void reconstruction() override {}
    QList<QAction*> georeferencingActions() const override { return {}; }
    int adjustments = 0;
};

TEST(ImagesListModel, ShowsErrorsAgainstTheKnownOffsets) {
    FakeHost host;
    MorvaneImageSet& images = *host.currentProject->imageSet();
    buildScene(images);
    ImagesListModel model(host.csHandler(), host.currentProject->imageSet());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);

    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.index(0, 0).data().toString(), "Maker Cam 8.8 mm 1000x800");
    EXPECT_EQ(model.index(0, 0).data(Qt::ToolTipRole).toString(), "f:1000 ppx:500 ppy:400");
    ASSERT_EQ(model.rowCount(model.index(0, 0)), 3);
    const auto cell = [&](int row, int column, int role = Qt::DisplayRole) {
        return imageRow(model, row, column).data(role);
    };
    EXPECT_EQ(cell(0, 0).toString(), "IMG_0001");
    EXPECT_EQ(cell(0, 7).toString(), "5.00");
    EXPECT_EQ(cell(0, 7, Qt::ToolTipRole).toString(), "RMSE: 5.00");
    EXPECT_EQ(cell(0, 6).toInt(), 4);
    EXPECT_EQ(cell(0, 4).toString(), "1.00");
    EXPECT_EQ(cell(0, 5).toString(), "2.00");
    EXPECT_EQ(cell(0, 1).toString(), "10.00");
    EXPECT_FALSE(cell(0, 8).isValid()) << "a pose without motion has none to show";

    EXPECT_EQ(cell(1, 6).toInt(), 0);
    EXPECT_FALSE(cell(1, 7).isValid()) << "an oriented image without observations has no error, and sorts on none";
    EXPECT_FALSE(cell(1, 4).isValid());

    EXPECT_FALSE(cell(2, 1).isValid()) << "an image without a pose has no position once others are oriented";
    EXPECT_EQ(cell(2, 0, Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::gray));
    EXPECT_EQ(model.checkState(), Qt::Checked);
}

bool showsLabel(const QWidget& tab, const QString& text) {
    return std::ranges::any_of(tab.findChildren<QLabel*>(), [&](const QLabel* found) { return found->text() == text; });
}

/// More landmarks than a tab works out at once, each seen by the first photograph at the same offset.
void addLandmarks(MorvaneImageSet& images, std::uint64_t count) {
    Bundle& bundle = *images.bundle();
    const BundleLandmark seen = bundle.landmarks.at(0);
    for (std::uint64_t id = bundle.landmarks.size(); id < count; ++id)
        bundle.landmarks[id] = seen;
}

/// `host`, with the scene of `buildScene` and 30 000 landmarks in all.
FakeHost& withLargeScene(FakeHost& host) {
    buildScene(*host.currentProject->imageSet());
    addLandmarks(*host.currentProject->imageSet(), 30'000);
    return host;
}

/// The errors come after the rows, with a change of their columns, and again after a change of the scene; a cell that
/// asks before they have come has them at once.
TEST(ImagesListModel, GivesTheErrorsWhenAskedAndWhenTheyCome) {
    FakeHost host;
    MorvaneImageSet& images = *host.currentProject->imageSet();
    buildScene(images);
    const auto errorCell = [](const QAbstractItemModel& model) { return imageRow(model, 0, 7).data().toString(); };
    ImagesListModel model(host.csHandler(), host.currentProject->imageSet());
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    const auto changedColumns = [&] {
        const QList<QVariant> last = changes.takeLast();
        return std::pair(last.at(0).value<QModelIndex>().column(), last.at(1).value<QModelIndex>().column());
    };
    ASSERT_TRUE(waitUntil([&] { return !changes.isEmpty(); }));
    EXPECT_EQ(changedColumns(), std::pair(6, 7));
    EXPECT_EQ(errorCell(model), "5.00");

    // One of the four observations 10 px off.
    images.bundle()->landmarks.at(0).observations[0].position += kOffset;
    Q_EMIT images.bundleChanged();
    ASSERT_TRUE(waitUntil([&] { return !changes.isEmpty(); }));
    EXPECT_EQ(changedColumns(), std::pair(6, 7));
    EXPECT_EQ(errorCell(model), "6.25");

    const ImagesListModel asking(host.csHandler(), host.currentProject->imageSet());
    EXPECT_EQ(errorCell(asking), "6.25") << "asked before the errors came";
}

/// A large scene's mean error comes at a later turn of the event loop.
TEST(ImagesTab, ShowsTheMeanErrorOfALargeScene) {
    FakeHost host;
    NoCommands commands;
    QvImagesTab tab(withLargeScene(host), commands);
    show(tab);
    const auto label = [&tab](const QString& text) { return showsLabel(tab, text); };
    EXPECT_TRUE(waitUntil([&] { return label("5.00 px"); }));
    EXPECT_EQ(imageRow(*tab.imagesView()->model(), 0, 6).data().toInt(), 30'000);
}

/// The images' errors and the scene's mean error, tens of milliseconds each on a large scene, are worked out at turns
/// of the event loop of their own: what comes meanwhile is handled between them.
TEST(ImagesTab, WorksOutALargeScenesErrorsAtTurnsOfTheirOwn) {
    FakeHost host;
    NoCommands commands;
    // Not shown, so that no cell asks for the images' errors before they come.
    QvImagesTab tab(withLargeScene(host), commands);
    const auto meanShown = [&tab] { return showsLabel(tab, "5.00 px"); };
    std::optional<bool> meanShownBetween;
    QObject::connect(tab.imagesView()->model(), &QAbstractItemModel::dataChanged, &tab, [&] {
        EXPECT_FALSE(meanShown());
        QMetaObject::invokeMethod(
            &tab, [&] { meanShownBetween = meanShown(); }, Qt::QueuedConnection);
    });
    ASSERT_TRUE(waitUntil(meanShown));
    processEvents();
    ASSERT_TRUE(meanShownBetween.has_value()) << "the images' errors never came";
    EXPECT_FALSE(*meanShownBetween);
}

/// `count` landmarks in front of the two oriented photographs, each seen by both at offsets that vary, so that sums in
/// another order would come out otherwise in their last digits: observations over several turns' slices.
void addLandmarksSeenTwice(MorvaneImageSet& images, std::uint64_t count) {
    Bundle& bundle = *images.bundle();
    const multiview::Pose3& pose = bundle.poses.at(0);
    for (std::uint64_t id = bundle.landmarks.size(); id < count; ++id) {
        const double step = double(id % 997) / 997;
        const Eigen::Vector3d inCamera(40 * step - 20, 13 * step - 6, 40 + 17 * step);
        BundleLandmark& landmark = bundle.landmarks[id];
        landmark.position = pose.rotation().transpose() * inCamera + pose.center();
        const Eigen::Vector2d pixel = kFocal * inCamera.head<2>() / inCamera.z() + Eigen::Vector2d(500, 400);
        landmark.observations[0].position = pixel + Eigen::Vector2d(std::sin(double(id)), std::cos(double(id)));
        landmark.observations[5].position = pixel + Eigen::Vector2d(0.1 * double(id % 31), -3);
    }
}

/// Each oriented view's mean and RMS error and projections from one walk over the whole scene, summed as the images'
/// list sums them; and the mean over every observation.
struct WholeWalk {
    explicit WholeWalk(const Bundle& scene) {
        std::map<std::uint64_t, std::array<double, 3>> sums;
        forEachReprojectionResidual(scene, ObservedViews::Oriented,
                                    [&sums](std::uint64_t viewId, const Eigen::Vector2d& residual) {
                                        auto& [lengths, squares, count] = sums[viewId];
                                        const double r = residual.norm();
                                        lengths += r;
                                        squares += r * r;
                                        ++count;
                                    });
        for (const auto& [id, view] : sums)
            byView[id] = {view[0] / view[2], std::sqrt(view[1] / view[2]), int(view[2])};
        if (const double overall = meanReprojectionError(scene).mean; std::isfinite(overall))
            mean = plainNumber(overall, 2) + " px";
    }

    std::map<std::uint64_t, ImagesListModel::SceneErrors::ViewErrors> byView;
    QString mean = "N/A";
};

/// The images' figures, and the mean over the scene, are those of one walk over the whole scene, to the double,
/// however many slices they were worked out in.
void expectFiguresOfTheWholeWalk(QvImagesTab& tab, const Bundle& scene) {
    const WholeWalk whole(scene);
    const QAbstractItemModel& model = *tab.imagesView()->model();
    for (int row = 0; row < 3; ++row) {
        const std::uint64_t viewId = std::array{0, 5, 9}[row];
        SCOPED_TRACE(viewId);
        const auto found = whole.byView.find(viewId);
        const QVariant mean = imageRow(model, row, 7).data(ImagesListModel::kSortRole);
        if (found == whole.byView.end()) {
            EXPECT_FALSE(mean.isValid());
            continue;
        }
        EXPECT_EQ(mean.toDouble(), found->second.mean);
        EXPECT_EQ(imageRow(model, row, 7).data(Qt::ToolTipRole).toString(),
                  "RMSE: " + plainNumber(found->second.rms, 2));
        EXPECT_EQ(imageRow(model, row, 6).data().toInt(), found->second.projections);
    }
    EXPECT_TRUE(showsLabel(tab, whole.mean)) << whole.mean;
}

/// The scene's mean error, or its lack, is shown.
bool meanShown(const QvImagesTab& tab) {
    return std::ranges::any_of(tab.findChildren<QLabel*>(), [](const QLabel* label) {
        return label->text().endsWith(" px") || label->text() == "N/A";
    });
}

std::size_t observationCount(const Bundle& scene) {
    std::size_t count = 0;
    for (const auto& [id, landmark] : scene.landmarks)
        count += landmark.observations.size();
    return count;
}

TEST(ImagesTab, WorksOutTheFiguresOfTheWholeScene) {
    const struct {
        const char* scene;
        std::uint64_t landmarks;
        bool observed;
    } cases[] = {
        {"no observation", 30'000, false},
        {"one view", 4, true},
        {"one view over several slices", 2 * ImagesListModel::SceneErrors::kObservationsPerTurn + 10, true},
        {"two views over several slices", ImagesListModel::SceneErrors::kObservationsPerTurn + 10, true},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.scene);
        FakeHost host;
        MorvaneImageSet& images = *host.currentProject->imageSet();
        buildScene(images);
        if (std::string_view(sample.scene).starts_with("two"))
            addLandmarksSeenTwice(images, sample.landmarks);
        else
            addLandmarks(images, sample.landmarks);
        if (!sample.observed)
            for (auto& [id, landmark] : images.bundle()->landmarks)
                landmark.observations.clear();
        NoCommands commands;
        QvImagesTab tab(host, commands);
        const QSignalSpy errorsCame(tab.imagesView()->model(), &QAbstractItemModel::dataChanged);
        ASSERT_TRUE(waitUntil([&] { return !errorsCame.isEmpty() && meanShown(tab); }));
        expectFiguresOfTheWholeWalk(tab, *images.bundle());
    }
}

/// A change of the scene while its figures are under way drops the walk over the scene before: what comes is that
/// of the new scene, and comes once.
TEST(ImagesTab, DropsTheWalkOfASceneThatChanged) {
    FakeHost host;
    MorvaneImageSet& images = *host.currentProject->imageSet();
    buildScene(images);
    addLandmarksSeenTwice(images, 2 * ImagesListModel::SceneErrors::kObservationsPerTurn);
    NoCommands commands;
    QvImagesTab tab(host, commands);
    const QSignalSpy errorsCame(tab.imagesView()->model(), &QAbstractItemModel::dataChanged);
    // After the first slice of each walk: the landmarks walked already are seen elsewhere now.
    std::optional<int> cameBeforeTheChange;
    LaterTurn change([&] {
        cameBeforeTheChange = int(errorsCame.size());
        for (auto& [id, landmark] : images.bundle()->landmarks)
            if (id < 1000)
                landmark.observations[0].position += Eigen::Vector2d(7, -2);
        Q_EMIT images.bundleChanged();
    });
    change.start();
    ASSERT_TRUE(waitUntil([&] { return !errorsCame.isEmpty() && meanShown(tab); }));
    processEvents();
    ASSERT_TRUE(cameBeforeTheChange.has_value());
    EXPECT_EQ(*cameBeforeTheChange, 0) << "the figures came in one turn";
    EXPECT_EQ(errorsCame.size(), 1);
    expectFiguresOfTheWholeWalk(tab, *images.bundle());
}

/// Each turn walks a slice of the observations: the figures take a turn for each, and what else waits for a later
/// turn is handled between them.
TEST(ImagesTab, WorksOutALargeScenesErrorsASliceAtATurn) {
    FakeHost host;
    MorvaneImageSet& images = *host.currentProject->imageSet();
    buildScene(images);
    addLandmarksSeenTwice(images, 3 * ImagesListModel::SceneErrors::kObservationsPerTurn / 2);
    const std::size_t observations = observationCount(*images.bundle());
    NoCommands commands;
    QvImagesTab tab(host, commands);
    int turns = 0;
    std::optional<int> turnsToTheImages, turnsToTheMean;
    LaterTurn count([&] {
        ++turns;
        if (meanShown(tab))
            turnsToTheMean = turns;
        else
            count.start();
    });
    count.start();
    QObject::connect(tab.imagesView()->model(), &QAbstractItemModel::dataChanged, &tab,
                     [&] { turnsToTheImages = turns; });
    ASSERT_TRUE(waitUntil([&] { return turnsToTheMean.has_value(); }));
    ASSERT_TRUE(turnsToTheImages.has_value());
    const int slices = int((observations - 1) / ImagesListModel::SceneErrors::kObservationsPerTurn) + 1;
    EXPECT_GE(*turnsToTheImages, slices - 1);
    EXPECT_GE(*turnsToTheMean, slices);
}

TEST(ImagesListModel, TogglesImagesWithGappedIdsWithoutRebuilding) {
    FakeHost host;
    MorvaneImageSet& images = *host.currentProject->imageSet();
    buildScene(images);
    ImagesListModel model(host.csHandler(), host.currentProject->imageSet());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy states(&model, &ImagesListModel::stateChanged);

    EXPECT_TRUE(model.setData(imageRow(model, 1), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_FALSE(images.metadata(5)->isEnabled());
    EXPECT_EQ(model.checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(imageRow(model, 1).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);

    model.setAllCheckStates(Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_EQ(images.enabledImageCount(), 0u);
    EXPECT_EQ(model.checkState(), Qt::Unchecked);
    model.setCheckStates({imageRow(model, 0), imageRow(model, 2)}, Qt::Checked, Qt::CheckStateRole);
    EXPECT_TRUE(images.metadata(0)->isEnabled() && images.metadata(9)->isEnabled());
    processEvents();
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(states.last().first().value<Qt::CheckState>(), Qt::PartiallyChecked);

    Q_EMIT images.bundleChanged();
    Q_EMIT images.telemetryChanged();
    EXPECT_EQ(resets.count(), 0) << "the rebuild waits for the event loop";
    processEvents();
    EXPECT_EQ(resets.count(), 1) << "and comes once for both changes";
}

TEST(GCPsListModel, ListsSurveyedPointsAndTheirMarks) {
    FakeHost host;
    MorvaneImageSet& images = *host.currentProject->imageSet();
    buildScene(images);
    Bundle& bundle = *images.bundle();
    const multiview::Pose3& pose = bundle.poses[0];
    const Eigen::Vector3d inCamera(0, 0, 40);
    BundleGroundControlPointPrior prior;
    prior.name = "A";
    prior.position = pose.rotation().transpose() * inCamera + pose.center();
    prior.parameters = std::make_shared<CircleGCPParameters>();
    bundle.ground_control_points_prior[0] = prior;
    prior.name = "B";
    prior.control = true;
    bundle.ground_control_points_prior[1] = prior;
    BundleGroundControlPoint located;
    located.position = bundle.ground_control_points_prior[0].position + Eigen::Vector3d(0.3, 0.4, 0);
    located.observations[0].position = Eigen::Vector2d(500, 400) + kOffset;
    located.observations[5].enabled = false;
    bundle.ground_control_points[0] = located;

    GCPsListModel model(host.csHandler(), images.bundle());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.index(0, 0).data().toString(), "A (1 projection)");
    EXPECT_EQ(model.index(0, 1).data().toString(), "Circle");
    EXPECT_EQ(model.index(0, 5).data().toString(), "0.500 m");
    EXPECT_EQ(model.index(1, 0).data().toString(), "B (0 projections)");
    EXPECT_EQ(model.index(1, 0).data(Qt::ToolTipRole).toString(), "Validation point");
    EXPECT_FALSE(model.index(1, 5).data().isValid());
    const QModelIndex mark = model.index(0, 5, model.index(0, 0));
    EXPECT_EQ(mark.data().toString(), "5.00 px");
    EXPECT_EQ(model.index(0, 0, model.index(0, 0)).data().toString(), "IMG_0001.jpg");
}

TEST(GCPsListModel, ShowsNoErrorForPointsMeasuredInTheScenesOwnFrame) {
    FakeHost host;
    MorvaneImageSet& images = *host.currentProject->imageSet();
    buildScene(images);
    Bundle& bundle = *images.bundle();
    // Surveyed at map coordinates, and triangulated in an oriented scene that nothing has placed: their differences
    // would be the coordinates themselves.
    for (std::uint64_t id = 0; id < 4; ++id) {
        const Eigen::Vector3d surveyed(235250 + 10.0 * double(id), 3811190 + 7.0 * double(id * id), 30);
        bundle.ground_control_points_prior[id] = {.position = surveyed, .name = QString("P%1").arg(id)};
        bundle.ground_control_points[id].position = 0.05 * (surveyed - Eigen::Vector3d(235250, 3811190, 0));
    }
    GCPsListModel model(host.csHandler(), images.bundle());
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(model.index(row, 5).data().toString(), "N/A") << row;

    // Placed by them, the same differences are errors to show.
    for (auto& [id, point] : bundle.ground_control_points)
        point.position = bundle.ground_control_points_prior.at(id).position + Eigen::Vector3d(0.3, 0.4, 0);
    Q_EMIT bundle.bundleChanged();
    processEvents();
    EXPECT_EQ(model.index(2, 5).data().toString(), "0.500 m");
}

// A point marked in two photographs, one of them switched off, is marked in one photograph in use: it needs a second,
// as the georeferencing says, until that photograph is switched on again.
TEST(GCPsListModel, APointMarkedInASwitchedOffPhotographNeedsASecond) {
    FakeHost host;
    const auto images = host.currentProject->imageSet();
    buildScene(*images);
    Bundle& bundle = *images->bundle();
    bundle.ground_control_points_prior[0] = {.position = Eigen::Vector3d(10, 20, 10), .name = "A"};
    BundleGroundControlPoint marked;
    marked.position = Eigen::Vector3d::Constant(std::numeric_limits<double>::quiet_NaN());
    marked.observations[0].position = Eigen::Vector2d(500, 400);
    marked.observations[5].position = Eigen::Vector2d(300, 400);
    bundle.ground_control_points[0] = marked;

    const GCPsListModel model(host.csHandler(), images);
    EXPECT_FALSE(model.index(0, 5).data().isValid()) << "marked in two photographs";
    images->setImagesEnabled({5}, false);
    processEvents();
    EXPECT_EQ(model.index(0, 5).data().toString(), "Needs a second photograph");
    EXPECT_EQ(model.index(0, 5).data(Qt::ToolTipRole).toString(),
              "Marked only in IMG_0001.jpg: a point needs marks in two photographs to be used");
    images->setImagesEnabled({5}, true);
    processEvents();
    EXPECT_FALSE(model.index(0, 5).data().isValid());
}

TEST(ImagesTab, ShowsTheNamesOfTheGcpsAndOfTheirImagesWhole) {
    FakeHost host;
    MorvaneImageSet& images = *host.currentProject->imageSet();
    buildScene(images);
    // A tab made for a project that has its points, as when it is opened.
    Bundle& bundle = *images.bundle();
    const multiview::Pose3& pose = bundle.poses[0];
    for (const std::uint64_t id : {0, 1}) {
        BundleGroundControlPointPrior& prior = bundle.ground_control_points_prior[id];
        prior.name = id == 0 ? "GCP1" : "Bench mark 12";
        prior.position = pose.rotation().transpose() * Eigen::Vector3d(0, 0, 40) + pose.center();
        prior.parameters = std::make_shared<CircleGCPParameters>();
        BundleGroundControlPoint& located = bundle.ground_control_points[id];
        located.position = prior.position;
        for (const std::uint64_t view : {0, 1, 2})
            located.observations[view].position = Eigen::Vector2d(500, 400) + kOffset;
    }
    NoCommands commands;
    QvImagesTab tab(host, commands);
    tab.resize(485, 640); // beside the view of a window maximised on a laptop
    show(tab);
    auto& gcps = find<QTreeView>(tab, "gcps");
    ASSERT_EQ(gcps.model()->rowCount(), 2);
    const int margins = 2 * (gcps.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &gcps) + 1);
    const auto expectWhole = [&](const QModelIndex& cell) {
        const QString text = cell.data().toString();
        EXPECT_GE(gcps.visualRect(cell).width(), gcps.fontMetrics().horizontalAdvance(text) + margins)
            << text.toStdString() << " is cut";
    };
    expectWhole(gcps.model()->index(0, 0));
    expectWhole(gcps.model()->index(1, 0));
    // Opened with a double click on the second, whose name is the longer.
    const QModelIndex second = gcps.model()->index(1, 0);
    doubleClick(*gcps.viewport(), QPointF(gcps.visualRect(second).center()));
    processEvents();
    ASSERT_TRUE(gcps.isExpanded(second));
    ASSERT_GE(gcps.model()->rowCount(second), 1);
    expectWhole(gcps.model()->index(0, 0, second));

    // And a point imported while it is on show.
    bundle.ground_control_points_prior[2] = {.position = bundle.ground_control_points_prior[0].position,
                                             .name = "Trig pillar north 1978"};
    Q_EMIT bundle.bundleChanged();
    processEvents();
    ASSERT_EQ(gcps.model()->rowCount(), 3);
    expectWhole(gcps.model()->index(2, 0));
    screenshot(tab, "images_tab_gcps");
}

// The error column of a point marked in one photograph only says whole what the point needs, as a Turkish one does.
TEST(ImagesTab, ShowsWhatAPointMarkedOnceNeedsWhole) {
    FakeHost host;
    MorvaneImageSet& images = *host.currentProject->imageSet();
    buildScene(images);
    Bundle& bundle = *images.bundle();
    bundle.ground_control_points_prior[0] = {.position = Eigen::Vector3d(10, 20, 10), .name = "P4"};
    BundleGroundControlPoint& marked = bundle.ground_control_points[0];
    marked.position = Eigen::Vector3d::Constant(std::numeric_limits<double>::quiet_NaN());
    marked.observations[0].position = Eigen::Vector2d(500, 400);
    for (const char* language : {"en", "tr"}) {
        SCOPED_TRACE(language);
        RunningLanguage running;
        running.load(QString(":/translations/i18n_%1.qm").arg(language));
        NoCommands commands;
        QvImagesTab tab(host, commands);
        tab.resize(485, 640);
        show(tab);
        auto& gcps = find<QTreeView>(tab, "gcps");
        const QModelIndex error = gcps.model()->index(0, 5);
        const QString text = error.data().toString();
        ASSERT_EQ(text, QCoreApplication::translate("GCPsListModel", "needs_second_photograph"));
        const int margins = 2 * (gcps.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &gcps) + 1);
        EXPECT_GE(gcps.visualRect(error).width(), gcps.fontMetrics().horizontalAdvance(text) + margins)
            << text.toStdString() << " is cut";
        if (QString(language) == "tr")
            screenshot(tab, "images_tab_marked_once_tr");
    }
}

/// Frames taken from a video: long names under a camera of no make, model or focal length, whose own row is short and
/// spans the columns.
TEST(ImagesTab, ShowsTheNamesOfThePhotographsWhole) {
    FakeHost host;
    MorvaneImageSet& images = *host.currentProject->imageSet();
    buildScene(images);
    Bundle& bundle = *images.bundle();
    const auto nameFrames = [&](const QString& video) {
        for (auto& [id, view] : bundle.views)
            view.image_path = QString("%1-%2.jpg").arg(video).arg(id, 7, 10, QChar('0'));
        images.syncMetadataWithViews();
    };
    bundle.intrinsics_prior[0] = {.image_size = {1280, 720}, .camera = bundle.intrinsics_prior[0].camera};
    nameFrames("flight 1");
    NoCommands commands;
    QvImagesTab tab(host, commands);
    tab.resize(485, 640);
    show(tab);
    QTreeView& view = *tab.imagesView();
    // Beside its check box.
    const int margins = 2 * (view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1) +
                        view.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &view);
    const auto expectNamesWhole = [&] {
        const QAbstractItemModel& model = *view.model();
        ASSERT_EQ(model.rowCount(model.index(0, 0)), 3);
        for (int row = 0; row < 3; ++row) {
            const QModelIndex cell = imageRow(model, row);
            const QString text = cell.data().toString();
            EXPECT_GE(view.visualRect(cell).width(), view.fontMetrics().horizontalAdvance(text) + margins)
                << text.toStdString() << " is cut";
        }
    };
    expectNamesWhole();

    // And frames of another video loaded in their place while the list is on show.
    nameFrames("prelet nad plážou pri jazere 2");
    Q_EMIT images.rawFilesModelChanged();
    processEvents();
    expectNamesWhole();
    screenshot(tab, "images_tab_frames");
}

TEST(ImagesTab, CountsAndEnablesByTheImages) {
    FakeHost host;
    buildScene(*host.currentProject->imageSet());
    NoCommands commands;
    QvImagesTab tab(host, commands);
    show(tab);
    const auto label = [&tab](const QString& text) { return showsLabel(tab, text); };
    EXPECT_TRUE(label("3 images"));
    EXPECT_TRUE(label("2 images"));
    EXPECT_TRUE(label("5.00 px"));
    EXPECT_TRUE(waitUntil([&] { return tab.imagesView()->currentIndex().isValid(); }));

    auto& box = find<QCheckBox>(tab);
    clickOn(box);
    EXPECT_EQ(host.currentProject->imageSet()->enabledImageCount(), 0u);
    EXPECT_FALSE(findButton(tab, "Bundle Adjustment").isEnabled());
    clickOn(box);
    EXPECT_EQ(host.currentProject->imageSet()->enabledImageCount(), 3u);
    EXPECT_EQ(box.checkState(), Qt::Checked);
    clickOn(findButton(tab, "Bundle Adjustment"));
    EXPECT_EQ(commands.adjustments, 1);
    screenshot(tab, "images_tab");
}

/// The counters say their counts in each language's plural forms: Czech has one for 1, one for 2 to 4 and one for the
/// rest, Greek and English one for 1 and one for the rest.
TEST(ImagesTab, CountsInTheLanguagesPluralForms) {
    struct Counts {
        const char* language;
        QString three, two, none, one;
    };
    for (const auto& [language, three, two, none, one] :
         {Counts{"en", "3 images", "2 images", "0 images", "1 image"},
          Counts{"cs", "3 snímky", "2 snímky", "0 snímků", "1 snímek"},
          Counts{"gr", "3 εικόνες", "2 εικόνες", "0 εικόνες", "1 εικόνα"},
          Counts{"ru", "3 снимка", "2 снимка", "0 снимков", "1 снимок"}}) {
        SCOPED_TRACE(language);
        RunningLanguage running;
        running.load(QString(":/translations/i18n_%1.qm").arg(language));
        FakeHost host;
        buildScene(*host.currentProject->imageSet());
        NoCommands commands;
        QvImagesTab tab(host, commands);
        show(tab);
        // Three photographs, all switched on, two of them oriented.
        EXPECT_TRUE(showsLabel(tab, three));
        EXPECT_TRUE(showsLabel(tab, two));
        QTreeView& view = *tab.imagesView();
        ASSERT_TRUE(waitUntil([&] { return view.currentIndex().isValid(); }));
        clickOn(find<QCheckBox>(tab));
        EXPECT_TRUE(showsLabel(tab, none));
        view.setFocus();
        hitKey(view, Qt::Key_Space);
        EXPECT_TRUE(showsLabel(tab, one));
    }
}

/// Toggling one photograph from the keyboard changes its flag and the counters, and rebuilds no list.
TEST(ImagesTab, TogglesOnePhotographWithoutRebuilding) {
    FakeHost host;
    MorvaneImageSet& images = *host.currentProject->imageSet();
    buildScene(images);
    NoCommands commands;
    QvImagesTab tab(host, commands);
    show(tab);
    QTreeView& view = *tab.imagesView();
    ASSERT_TRUE(waitUntil([&] { return view.currentIndex().isValid(); }));
    const QSignalSpy resets(view.model(), &QAbstractItemModel::modelReset);
    const std::uint64_t enabled = images.enabledImageCount();

    view.setFocus();
    hitKey(view, Qt::Key_Space);
    EXPECT_EQ(images.enabledImageCount(), enabled - 1);
    hitKey(view, Qt::Key_Space);
    EXPECT_EQ(images.enabledImageCount(), enabled);
    processEvents();
    EXPECT_EQ(resets.count(), 0);
}

} // namespace
