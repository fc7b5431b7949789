#include "core/text.h"
#include "support/view/recording_device.h"
#include "support/view/view_fixture.h"
#include "view/render/gl/gl_functions.h"
#include "view/render/gl/gl_objects.h"
#include "view/render/renderer_registry.h"
#include "view/render/renderers/contour_lines_render.h"
#include "view/render/renderers/texture_decoder.h"
#include "view/render/renderers/volume_render.h"
#include "view/widgets/heightmap/heightmap_widget.h"
#include "view/widgets/models/volume_heatmap_model.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

#include <atomic>
#include <functional>
#include <numeric>
#include <thread>

using namespace support;

namespace {

constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kGreen = qRgb(0, 255, 0);
constexpr QRgb kBlue = qRgb(0, 0, 255);
constexpr QRgb kWhite = qRgb(255, 255, 255);

QPointF centroidOf(const QImage& image, QRgb color) {
    QPointF sum;
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (testing::Matches(IsColor(color, 2))(image.pixel(x, y))) {
                sum += QPointF(x + 0.5, y + 0.5);
                ++count;
            }
        }
    }
    return count > 0 ? sum / count : QPointF(-100, -100);
}

class Renderers : public ViewFixture {
protected:
    Renderers() { model.setRenderPointSize(7); }

    PointCloudRender& showCloud(const MorvanePointCloud::Ptr& cloud, double height = 30) {
        project->addPointCloud(cloud);
        lookFrom(height);
        return *view->pointCloudRenderer(cloud.get());
    }

    MeshRender& showMesh(const MorvaneMesh::Ptr& mesh) {
        project->addMesh(mesh);
        lookFrom(30);
        return *view->meshRenderer(mesh.get());
    }

    HeightmapWidget& legend() { return find<HeightmapWidget>(*view); }
    QRgb scaleColor(double share) { return toQRgb(legend().colormap()->color(share)); }

    /// What a frame hands to the driver after `change`.
    std::uint64_t bytesUploadedAfter(const std::function<void()>& change) {
        view->capture();
        const GlStatistics before = glStatistics();
        change();
        view->requestFrame();
        view->capture();
        EXPECT_EQ(glStatistics().linkedPrograms, before.linkedPrograms);
        return glStatistics().uploadedBytes - before.uploadedBytes;
    }
};

TEST_F(Renderers, PointsOneCentimetreApartAtMapCoordinatesAppearWhereTheyBelong) {
    // The cloud's own origin is 800 m away, and so is the world centre in the second round.
    const Eigen::Vector3d far(700, -400, 20);
    std::vector<Marker> markers;
    for (int index = 0; index < 9; ++index)
        markers.push_back({(far + Eigen::Vector3d(index % 3 - 1, index / 3 - 1, 0) * 0.01).cast<float>(),
                           qRgb(40 + 25 * index, 250 - 20 * index, 100 + 60 * (index % 3))});
    const auto cloud = cloudOf(markers);
    cloud->setOrigin(kSite - far);
    constexpr double kHeight = 0.25;
    showCloud(cloud, kHeight);

    const double pixelsPerMetre = 150 / std::tan(qDegreesToRadians(22.5)) / kHeight;
    for (const Eigen::Vector3d& worldCenter : {kSite, cloud->origin()}) {
        view->rig().setWorldCenter(worldCenter);
        view->rig().setPose(view->rig().poseFromWorld({kSite + Eigen::Vector3d(0, 0, kHeight)}));
        const QImage image = view->capture();
        const double ratio = view->devicePixelRatioF();
        ASSERT_EQ(image.size(), QSize(400, 300) * ratio);
        EXPECT_THAT(pixelAt({5, 5}), IsColor(kViewBackground, 1));
        for (int index = 0; index < 9; ++index) {
            const QPointF expected = QPointF(200, 150) + QPointF(index % 3 - 1, 1 - index / 3) * 0.01 * pixelsPerMetre;
            EXPECT_LT(QLineF(centroidOf(image, markers[index].color) / ratio, expected).length(), 1) << index;
        }
    }
}

TEST_F(Renderers, HidingAClassOrClippingRemovesExactlyThosePoints) {
    const auto cloud =
        cloudOf({{{-6, 0, 0}, kRed, 6}, {{-2, 0, 0}, kGreen, 2}, {{2, 0, 0}, kBlue, 4}, {{6, 0, 0}, kWhite, 9}});
    const PointCloudRender& renderer = showCloud(cloud);
    const auto drawn = [&] {
        return std::vector{isDrawn({-6, 0, 0}), isDrawn({-2, 0, 0}), isDrawn({2, 0, 0}), isDrawn({6, 0, 0})};
    };

    cloud->pointClasses().erase(4);
    cloud->setPointClassInfo(9, {.visible = false});
    EXPECT_THAT(drawn(), testing::ElementsAre(true, true, false, false));
    EXPECT_NEAR(renderer.boundingBox().max().x(), kSite.x() - 2, 1e-6);

    cloud->pointClasses().clear();
    Q_EMIT cloud->pointClassesModelChanged();
    view->rig().clipBox().setFromMinMax({-3, -1, -1}, {3, 1, 1});
    view->rig().clipBox().setClipping(true);
    EXPECT_THAT(drawn(), testing::ElementsAre(false, true, true, false));
}

TEST_F(Renderers, ALargeCloudIsThinnedEvenlyAndSortedByClass) {
    const auto cloud = gridCloud(1);
    cloud->setPointClass(2, 5);
    PointCloudRender& renderer = showCloud(cloud);
    renderer.setMaxPoints(5);
    EXPECT_THAT(renderer.drawnPointIndices(), testing::ElementsAre(0, 4, 6, 8, 2));
    renderer.setMaxPoints(1);
    EXPECT_THAT(renderer.drawnPointIndices(), testing::ElementsAre(0));
}

TEST_F(Renderers, ACloudsBoxHoldsItsDrawnPointsOfVisibleClassesWholeOrThinned) {
    // Five rows of five points, the top row of a class that is hidden.
    const auto cloud = gridCloud(2);
    for (std::size_t index = 20; index < 25; ++index)
        cloud->setPointClass(index, 5);
    cloud->rebuildPointClasses();
    PointCloudRender& renderer = showCloud(cloud);
    const auto box = [&] {
        const Eigen::AlignedBox3d world = renderer.boundingBox();
        return std::pair<Eigen::Vector3d, Eigen::Vector3d>(world.min() - kSite, world.max() - kSite);
    };
    EXPECT_EQ(box(), std::pair(Eigen::Vector3d(-2, -2, 0), Eigen::Vector3d(2, 2, 0)));
    cloud->setPointClassInfo(5, {.visible = false});
    EXPECT_EQ(box(), std::pair(Eigen::Vector3d(-2, -2, 0), Eigen::Vector3d(2, 1, 0)));
    // Thinned to the first point and the fourteenth, (1, 0).
    renderer.setMaxPoints(2);
    ASSERT_THAT(renderer.drawnPointIndices(), testing::ElementsAre(0, 13));
    EXPECT_EQ(box(), std::pair(Eigen::Vector3d(-2, -2, 0), Eigen::Vector3d(1, 0, 0)));
    // Whole again, without the bottom row, which is deleted.
    renderer.setMaxPoints(PointCloudRenderData::kDefaultMaxPoints);
    cloud->setSelected(std::vector<std::size_t>{0, 1, 2, 3, 4}, true);
    cloud->deleteSelected(true);
    EXPECT_EQ(box(), std::pair(Eigen::Vector3d(-2, -1, 0), Eigen::Vector3d(2, 1, 0)));
}

/// The shown points of the drawn classes, counted before any list is made, are as many as the list then holds.
TEST(CloudRenderData, CountsTheDrawnPointsOfShownClassesAsTheDrawListHoldsThem) {
    // Five rows of five points, the top row of a class of its own.
    const auto rows = [](bool classified) {
        const auto cloud = gridCloud(2);
        for (std::size_t index = 20; index < 25; ++index)
            cloud->setPointClass(index, 5);
        if (classified)
            cloud->rebuildPointClasses();
        return cloud;
    };
    const auto topRowHidden = [&] {
        auto cloud = rows(true);
        cloud->setPointClassInfo(5, {.visible = false});
        return cloud;
    };
    struct Case {
        const char* name;
        std::function<MorvanePointCloud::Ptr()> make;
        std::size_t maxPoints = PointCloudRenderData::kDefaultMaxPoints;
        std::size_t count;
    };
    const std::vector<Case> cases = {
        {"empty", [] { return cloudOf({}); }, PointCloudRenderData::kDefaultMaxPoints, 0},
        {"one point", [] { return cloudOf({{Eigen::Vector3f(1, 2, 3)}}); }, PointCloudRenderData::kDefaultMaxPoints, 1},
        {"all classes shown", [&] { return rows(true); }, PointCloudRenderData::kDefaultMaxPoints, 25},
        {"a class hidden", topRowHidden, PointCloudRenderData::kDefaultMaxPoints, 20},
        {"codes without a class table", [&] { return rows(false); }, PointCloudRenderData::kDefaultMaxPoints, 25},
        {"the bottom row deleted",
         [&] {
             auto cloud = topRowHidden();
             cloud->setSelected(std::vector<std::size_t>{0, 1, 2, 3, 4}, true);
             cloud->deleteSelected(true);
             return cloud;
         },
         PointCloudRenderData::kDefaultMaxPoints, 15},
        {"all of them", topRowHidden, 25, 20},
        // Every fifth point is kept, the last of them in the hidden row.
        {"thinned", topRowHidden, 5, 4},
        {"thinned to one", topRowHidden, 1, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto data = PointCloudRenderData::of(test.make());
        data->setMaxPoints(test.maxPoints);
        EXPECT_EQ(data->visibleCount(), test.count);
        std::size_t listed = 0;
        for (const auto& [first, last] : data->visibleRanges())
            listed += last - first;
        EXPECT_EQ(listed, test.count);
        EXPECT_EQ(data->visibleCount(), test.count);
    }
}

/// A job gives the points other classes while a view lists them, as the class given to the selected points does: each
/// point is listed once, in the range of the class that it was read with.
TEST(CloudRenderData, AListMadeWhileAJobGivesThePointsOtherClassesHoldsEachPointOnce) {
    const auto cloud = gridCloud(300); // 361,201 points, in six blocks of the listing.
    const auto data = PointCloudRenderData::of(cloud);
    std::vector<std::size_t> everyPoint(cloud->size());
    std::iota(everyPoint.begin(), everyPoint.end(), std::size_t{0});
    std::atomic<bool> listing = true;
    std::thread job([&] {
        for (std::uint8_t code = MorvanePointCloud::USER_DEFINED_START; listing;
             code = code == 0 ? MorvanePointCloud::USER_DEFINED_START : 0)
            for (std::size_t index = 0; index < cloud->size(); ++index)
                cloud->setPointClass(index, code);
    });
    int faults = 0;
    for (int round = 0; round < 40 && faults == 0; ++round) {
        Q_EMIT cloud->cloudModelChanged(MorvaneCloud::Everything);
        std::vector<std::size_t> listed = data->drawList();
        std::ranges::sort(listed);
        faults += listed != everyPoint;
    }
    listing = false;
    job.join();
    EXPECT_EQ(faults, 0);
}

int litPixels(const QImage& image) {
    int lit = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            lit += qGray(image.pixel(x, y)) > 128;
    return lit;
}

TEST_F(Renderers, ACloudOfManyBlocksIsListedByClassInStorageOrder) {
    const auto cloud = gridCloud(300); // 361,201 points.
    for (std::size_t index = 0; index < cloud->size(); ++index)
        cloud->setPointClass(index, static_cast<std::uint8_t>((index * 7919) % 13 == 0 ? 200 : (index * 31) % 5));
    PointCloudRender& renderer = showCloud(cloud);
    std::vector<std::size_t> expected(cloud->size());
    std::iota(expected.begin(), expected.end(), std::size_t{0});
    std::ranges::stable_sort(expected, {}, [&](std::size_t index) { return cloud->pointClass(index); });
    EXPECT_EQ(renderer.drawnPointIndices(), expected);

    renderer.setMaxPoints(100'001);
    const std::vector<std::size_t>& thinned = renderer.drawnPointIndices();
    EXPECT_EQ(thinned.size(), 100'001u);
    EXPECT_TRUE(std::ranges::is_sorted(thinned, [&](std::size_t a, std::size_t b) {
        return std::pair(cloud->pointClass(a), a) < std::pair(cloud->pointClass(b), b);
    }));
}

TEST_F(Renderers, DeletedPointsGoAndAnUndoDrawsTheCloudAsBefore) {
    const auto cloud = gridCloud(5);
    showCloud(cloud);
    std::vector<std::size_t> east;
    for (std::size_t index = 0; index < cloud->size(); ++index)
        if (cloud->point(index).position().x() > 0)
            east.push_back(index);
    cloud->setSelected(east, true);
    const QImage before = view->capture();
    ASSERT_TRUE(isDrawn({3, 0, 0}));

    cloud->deleteSelected(true);
    EXPECT_FALSE(isDrawn({3, 0, 0}));
    EXPECT_TRUE(isDrawn({-3, 0, 0}));
    ASSERT_TRUE(cloud->undoAndNotify());
    EXPECT_EQ(view->capture(), before);
}

TEST_F(Renderers, WhileTheCameraMovesALargeCloudDrawsFewerPointsAndEveryPickOrCaptureAllOfThem) {
    model.setRenderPointSize(1);
    const auto cloud = gridCloud(520); // 1,083,681 points, one metre apart.
    ASSERT_GT(cloud->size(), PointCloudRender::kOnePiecePoints);
    PointCloudRender& renderer = showCloud(cloud, 20);
    ASSERT_GT(renderer.pieceCount(), 1u);
    const int still = litPixels(view->capture());

    press(*view, QPointF(200, 150));
    moveMouse(*view, {215, 150});
    ASSERT_TRUE(view->isCameraMoving());
    const int moving = litPixels(view->grabFramebuffer());
    const double kept = double(PointCloudRenderData::kMovingPoints) / double(cloud->size());
    EXPECT_NEAR(moving, kept * still, 0.1 * still);
    // A pick or a capture in the middle of the drag sees the whole cloud, drawn at once.
    const QImage whole = view->capture();
    EXPECT_NEAR(litPixels(whole), still, 0.1 * still);
    EXPECT_TRUE(view->rig().nearestDepth(placeOf({0, 0, 0}).toPoint(), 6));

    // Where the camera stops, the still frame is drawn in pieces between events, to the same pixels.
    release(*view, QPointF(215, 150));
    ASSERT_TRUE(waitUntil([&] { return !view->isCameraMoving(); }));
    const QImage settled = view->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(settled, view->capture());
    view->requestFrame();
    const QImage atOnce = view->capture();
    EXPECT_EQ(settled, atOnce);
}

/// Of a drag begun from the middle of the view, which goes on.
QImage frameWhileDragged(QvRenderArea& view) {
    press(view, QPointF(200, 150));
    moveMouse(view, {215, 150});
    return view.grabFramebuffer();
}

TEST_F(Renderers, WhileTheCameraMovesACloudOfEightyThousandPointsIsThinnedToo) {
    // A moving frame's points cost a software renderer about as much whatever the cloud, so that this one pays for
    // most of its points.
    model.setRenderPointSize(1);
    const auto cloud = gridCloud(141); // 80,089 points.
    showCloud(cloud, 20);
    const int still = litPixels(view->capture());
    const QImage moving = frameWhileDragged(*view);
    ASSERT_TRUE(view->isCameraMoving());
    const double kept = double(PointCloudRenderData::kMovingPoints) / double(cloud->size());
    EXPECT_LT(kept, 0.7);
    EXPECT_NEAR(litPixels(moving), kept * still, 0.1 * still);

    release(*view, QPointF(215, 150));
    ASSERT_TRUE(waitUntil([&] { return !view->isCameraMoving(); }));
    EXPECT_EQ(view->grabFramebuffer().convertToFormat(QImage::Format_RGB32), view->capture());
}

TEST_F(Renderers, TheStillPiecesOfALargeCloudUploadItsPointsInTurnToTheSamePixels) {
    model.setRenderPointSize(1);
    const auto cloud = gridCloud(520);
    PointCloudRender& renderer = showCloud(cloud, 20);
    const std::size_t pieces = renderer.pieceCount();
    ASSERT_GT(pieces, 2u);
    // Deleting points and undoing it brings every point back, all of them to be uploaded again.
    const auto reload = [&] {
        cloud->setSelected(std::vector<std::size_t>{0, 1, 2}, true);
        cloud->deleteSelected(true);
        view->capture();
        EXPECT_TRUE(cloud->undoAndNotify());
    };
    reload();
    view->makeCurrent();
    std::vector<std::uint64_t> bytes;
    for (std::size_t piece = 0; piece < pieces; ++piece) {
        const std::uint64_t before = glStatistics().uploadedBytes;
        renderer.renderPiece(view->rig().camera(), piece);
        bytes.push_back(glStatistics().uploadedBytes - before);
    }
    view->doneCurrent();
    const std::uint64_t total = std::accumulate(bytes.begin(), bytes.end(), std::uint64_t{0});
    EXPECT_GE(total, 16 * cloud->size());
    for (const std::uint64_t piece : bytes)
        EXPECT_LT(piece, 2 * total / pieces);
    const QImage inPieces = view->capture();
    reload();
    EXPECT_EQ(view->capture(), inPieces);
}

// The driver clears the room that it makes for a buffer: that of a large cloud's still frame is made a buffer at a
// call, ahead of the pieces, uploading nothing, and the pieces then upload every point.
TEST_F(Renderers, TheRoomOfALargeCloudsStillFrameIsMadeABufferAtACall) {
    model.setRenderPointSize(1);
    const auto cloud = gridCloud(520);
    lookFrom(20);
    project->addPointCloud(cloud);
    PointCloudRender& renderer = *view->pointCloudRenderer(cloud.get());
    view->makeCurrent();
    const GlStatistics before = glStatistics();
    int calls = 1;
    while (renderer.prepareStill())
        ++calls;
    EXPECT_GE(calls, 4); // Positions, colours and selection, then none left.
    EXPECT_EQ(glStatistics().uploadedBytes, before.uploadedBytes);
    EXPECT_FALSE(renderer.prepareStill());
    for (std::size_t piece = 0; piece < renderer.pieceCount(); ++piece)
        renderer.renderPiece(view->rig().camera(), piece);
    EXPECT_GE(glStatistics().uploadedBytes - before.uploadedBytes, 16 * cloud->size());
    view->doneCurrent();
}

// A new view's readying draw of a cloud's moving frame listed and uploaded the points that moving frames draw, in the
// turn in which the driver made the code of its program. They are made at a step of their own before it.
TEST_F(Renderers, TheReadyingMakesACloudsMovingBuffersAheadOfItsDraw) {
    model.setRenderPointSize(1);
    const auto cloud = gridCloud(141); // 80,089 points, thinned while moving.
    lookFrom(20);
    project->addPointCloud(cloud);
    PointCloudRender& renderer = *view->pointCloudRenderer(cloud.get());
    view->makeCurrent();
    ShaderPass::setMovingFrame(true);
    const GlStatistics before = glStatistics();
    EXPECT_FALSE(renderer.prepareBuffers());
    const std::uint64_t uploaded = glStatistics().uploadedBytes - before.uploadedBytes;
    EXPECT_GE(uploaded, 16 * PointCloudRenderData::kMovingPoints * 9 / 10); // Positions, colours and selection.
    EXPECT_LT(uploaded, 16 * cloud->size());
    ShaderPass::setReadying(true);
    renderer.render(view->rig().camera());
    ShaderPass::setReadying(false);
    ShaderPass::setMovingFrame(false);
    EXPECT_EQ(glStatistics().uploadedBytes - before.uploadedBytes, uploaded);
    view->doneCurrent();
}

TEST_F(Renderers, ACloudOfOnePieceDrawsAllItsPointsInIt) {
    // Another object's pieces have the still frame drawn piece by piece, this cloud's one among them.
    model.setRenderPointSize(1);
    const auto cloud = gridCloud(273); // 299,209 points, nearly all that one piece holds.
    PointCloudRender& renderer = showCloud(cloud, 20);
    ASSERT_LE(cloud->size(), PointCloudRender::kOnePiecePoints);
    ASSERT_EQ(renderer.pieceCount(), 1u);
    // Deleting points and undoing it brings every point back, all of them to be uploaded again.
    cloud->setSelected(std::vector<std::size_t>{0, 1, 2}, true);
    cloud->deleteSelected(true);
    view->capture();
    ASSERT_TRUE(cloud->undoAndNotify());
    view->makeCurrent();
    const std::uint64_t before = glStatistics().uploadedBytes;
    renderer.renderPiece(view->rig().camera(), 0);
    EXPECT_GE(glStatistics().uploadedBytes - before, 16 * cloud->size());
    view->doneCurrent();
}

TEST_F(Renderers, EachColouringFollowsItsScale) {
    const auto cloud = cloudOf({{{-6, 0, 0}}, {{0, 0, 1}}, {{6, 0, 4}}});
    cloud->intensity() = {300, 100, 250};
    cloud->gpsTimes() = {1e9, 1e9 + 0.5, 1e9 + 1};
    cloud->returns() = {0x03, 0x23, 0x13};
    showCloud(cloud);
    const auto expectColors = [&](HeightmapType type, std::array<QRgb, 3> colors) {
        view->setHeightmapType(type);
        for (std::size_t index = 0; index < 3; ++index)
            EXPECT_THAT(colorAt(cloud->point(index).position().cast<double>()), IsColor(colors[index], 3))
                << int(type) << " " << index;
    };
    const auto distinct = [&](int index) { return toQRgb(legend().discreteColormap()->entry(index)); };

    expectColors(HeightmapType::Height, {scaleColor(0), scaleColor(0.25), scaleColor(1)});
    expectColors(HeightmapType::Intensity, {scaleColor(1), scaleColor(0), scaleColor(0.75)});
    expectColors(HeightmapType::GpsTime, {scaleColor(0), scaleColor(0.5), scaleColor(1)});
    expectColors(HeightmapType::ReturnData, {distinct(0), distinct(2), distinct(1)});
    EXPECT_EQ(legend().discreteModel()->maximum(), 3);
    expectColors(HeightmapType::Confidence, {kWhite, kWhite, kWhite});

    legend().renderModel()->setLowerLimit(HeightmapType::Height, kSite.z() + 0.5);
    legend().renderModel()->setUpperLimit(HeightmapType::Height, kSite.z() + 1.5);
    expectColors(HeightmapType::Height, {kWhite, scaleColor(0.5), kWhite});
}

TEST_F(Renderers, PointsAreTintedBySelectionAndByLikenessAndShadedByTheirNormals) {
    const auto cloud = cloudOf({{{-6, 0, 0}, kRed}, {{0, 0, 0}, qRgb(240, 10, 10)}, {{6, 0, 0}, kGreen}});
    cloud->setHasNormals(true);
    cloud->point(2).setNormal({0.8f, 0, 0.6f});
    PointCloudRender& renderer = showCloud(cloud);
    renderer.setSelectColor(Qt::blue);
    renderer.setColorSelectionEnabled(true);
    renderer.setColorSelectionReferenceColor(Qt::red);
    cloud->setSelected(std::array<std::size_t, 1>{0}, true);
    EXPECT_THAT(colorAt({-6, 0, 0}), IsColor(mixArgb(kRed, kBlue, 0.3), 2));
    EXPECT_THAT(colorAt({0, 0, 0}), IsColor(mixArgb(qRgb(240, 10, 10), kBlue, 0.8), 2));
    EXPECT_THAT(colorAt({6, 0, 0}), IsColor(kGreen, 0));
    model.setRenderShading(true);
    EXPECT_THAT(colorAt({6, 0, 0}), IsColor(mixArgb(kGreen, qRgb(0, 153, 0), 0.8), 2));
}

TEST_F(Renderers, OnlyWhatChangedIsUploadedAndNothingIsLinkedAgain) {
    const auto cloud = gridCloud(5);
    const auto mesh = squareMesh();
    project->addVolume(wedgeVolume());
    project->addMesh(mesh);
    addCameras(*project->imageSet(), {{0, 0, 5}, {5, 0, 5}});
    project->imageSet()->bundle()->ground_control_points_prior[1] = {kSite, "A"};
    project->imageSet()->bundle()->setRendered(true);
    showCloud(cloud);
    view->setHeightmapType(HeightmapType::Height);
    model.setRenderAll(true);
    model.setRenderCameras(true);
    model.setRenderBoundingBox(true);
    view->toggleTransformBox(view->meshRenderer(mesh.get()));

    EXPECT_EQ(bytesUploadedAfter([] {}), 0);
    EXPECT_EQ(bytesUploadedAfter([&] { drag(*view, {200, 200}, {240, 160}); }), 0);
    EXPECT_EQ(bytesUploadedAfter([&] { cloud->setPointClassInfo(0, {.visible = false}); }), 0);
    EXPECT_EQ(bytesUploadedAfter([&] { cloud->clearSelection(); }), cloud->size());
    EXPECT_EQ(bytesUploadedAfter([&] { mesh->clearSelection(); }), mesh->size());
}

TEST_F(Renderers, TwoViewsShareTheBuffersOfACloud) {
    showCloud(gridCloud(50), 200);
    view->capture();
    const std::uint64_t before = glStatistics().uploadedBytes;
    MorViewModel otherModel;
    otherModel.setRenderPointSize(7);
    QvRenderArea other(&csHandler, project, &otherModel);
    other.enablePointClouds();
    show(other);
    other.rig().setPose(other.rig().frame(other.sceneBox(false)));
    view.reset();
    const QPointF corner = *other.camera().project(kSite, {20, 20, 0}) * other.devicePixelRatioF();
    EXPECT_EQ(other.capture().pixel(corner.toPoint()), kWhite);
    EXPECT_LT(glStatistics().uploadedBytes - before, 1000);
}

TEST_F(Renderers, WhatAViewLeftIsFreedWithNoViewToDraw) {
    showCloud(gridCloud(50), 200);
    view->capture();
    const std::size_t before = abandonedGlObjectCount();
    view->makeCurrent();
    {
        GlBuffer buffer;
        buffer.upload(std::vector<float>(16));
        GlTexture texture;
        texture.upload(fourColorImage());
    }
    view->doneCurrent();
    ASSERT_EQ(abandonedGlObjectCount(), before + 2);
    releaseClosedViewsGlObjects();
    EXPECT_EQ(abandonedGlObjectCount(), 0u);
}

TEST_F(Renderers, ATextureShowsEachColourInItsCorner) {
    MeshRender& renderer = showMesh(texturedSquare(fourColorImage()));
    for (const auto& [compressed, tolerance] : {std::pair(true, 10), std::pair(false, 2)}) {
        renderer.setTextureCompression(compressed);
        ASSERT_TRUE(waitUntil([&] { return colorAt({-5, 5, 0}) != kWhite && colorAt({5, -5, 0}) != kWhite; }));
        EXPECT_THAT(colorAt({-5, 5, 0}), IsColor(kRed, tolerance));
        EXPECT_THAT(colorAt({6, 4, 0}), IsColor(kGreen, tolerance));
        EXPECT_THAT(colorAt({-6, -4, 0}), IsColor(kBlue, tolerance));
        EXPECT_THAT(colorAt({5, -5, 0}), IsColor(qRgb(255, 255, 0), tolerance));
    }
    model.setRenderTexture(false);
    EXPECT_EQ(colorAt({-5, 5, 0}), kWhite);
    model.setRenderTexture(true);
    renderer.mesh()->removeTextures();
    EXPECT_EQ(colorAt({-5, 5, 0}), kWhite);
}

/// The largest difference of red along the middle row of `image`.
int redSpread(const QImage& image) {
    int lowest = 255;
    int highest = 0;
    for (int x = image.width() / 4; x < 3 * image.width() / 4; ++x) {
        lowest = std::min(lowest, qRed(image.pixel(x, image.height() / 2)));
        highest = std::max(highest, qRed(image.pixel(x, image.height() / 2)));
    }
    return highest - lowest;
}

TEST_F(Renderers, WhileTheCameraMovesATexturedMeshDrawsASmallerCopyOfALargeTexture) {
    // Texels of red and blue in turn, seen from so close that each covers a few pixels: a still frame shows them, a
    // moving one the smoothed copy of half their number.
    const int side = 2 * MeshRenderTextureDecoder::kCoarseSide;
    QImage checks(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            checks.setPixel(x, y, (x + y) % 2 ? kRed : kBlue);
    showMesh(texturedSquare(checks));
    lookFrom(2);
    ASSERT_TRUE(waitUntil([&] { return colorAt({0, 0, 0}) != kWhite; }));
    EXPECT_GT(redSpread(view->capture()), 100);

    press(*view, QPointF(200, 150));
    moveMouse(*view, {215, 150});
    ASSERT_TRUE(view->isCameraMoving());
    const QImage moving = view->grabFramebuffer();
    EXPECT_LT(redSpread(moving), 40);
    EXPECT_THAT(moving.pixel(200, 150), IsColor(qRgb(127, 0, 127), 10));
    release(*view, QPointF(215, 150));
}

/// A hill from -10 to 10 in x and y, of `side` x `side` vertices that grow redder with height; of its triangles, row
/// by row, those from `first` to `last`.
MorvaneMesh::Ptr hillMesh(int side, std::size_t first = 0, std::size_t last = std::numeric_limits<std::size_t>::max()) {
    std::vector<Marker> markers;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const float x = -10 + 20.0f * column / float(side - 1);
            const float y = -10 + 20.0f * row / float(side - 1);
            const float height = 4 * std::exp(-(x * x + y * y) / 30) + 0.3f * std::sin(x) * std::cos(2 * y);
            markers.push_back({{x, y, height}, qRgb(std::clamp(int(60 * height), 0, 255), 200, 80)});
        }
    }
    auto mesh = std::make_shared<MorvaneMesh>();
    mesh->setOrigin(kSite);
    for (const Marker& marker : markers) {
        PointXYZRGBL point{.color = marker.color};
        point.setPosition(marker.offset);
        mesh->storedPoints().push_back(point);
    }
    mesh->resetHistory();
    const auto vertex = [&](int column, int row) { return std::uint32_t(row * side + column); };
    for (int row = 0; row + 1 < side; ++row) {
        for (int column = 0; column + 1 < side; ++column) {
            mesh->triangles().push_back({vertex(column, row), vertex(column + 1, row), vertex(column + 1, row + 1)});
            mesh->triangles().push_back({vertex(column, row), vertex(column + 1, row + 1), vertex(column, row + 1)});
        }
    }
    const std::size_t count = mesh->triangleCount();
    mesh->triangles().erase(mesh->triangles().begin() + std::min(last, count), mesh->triangles().end());
    mesh->triangles().erase(mesh->triangles().begin(), mesh->triangles().begin() + std::min(first, count));
    return mesh;
}

/// The share of pixels whose colours differ by more than `tolerance` in a channel.
double differingShare(const QImage& a, const QImage& b, int tolerance) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += !testing::Matches(IsColor(a.pixel(x, y), tolerance))(b.pixel(x, y));
    return double(differing) / (a.width() * a.height());
}

/// Starts a drag, whose frame shows the scene as a capture does, which draws it whole, but less finely.
void expectCoarseFrameWhileDragged(QvRenderArea& view) {
    press(view, QPointF(200, 150));
    moveMouse(view, {215, 150});
    ASSERT_TRUE(view.isCameraMoving());
    const QImage moving = view.grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    const QImage whole = view.capture();
    EXPECT_NE(moving, whole);
    EXPECT_LT(differingShare(moving, whole, 40), 0.05);
}

TEST_F(Renderers, WhileTheCameraMovesALargeMeshDrawsACoarseCopyAndWhenStillTheWholeMesh) {
    constexpr int kSide = 710;
    const auto mesh = hillMesh(kSide);
    ASSERT_GT(mesh->triangleCount(), MeshRender::kOnePieceTriangles);
    MeshRender& renderer = showMesh(mesh);
    lookFrom(12);
    model.setRenderShading(true);
    // The copy is made in the background.
    ASSERT_TRUE(
        waitUntil([&] { return renderer.movingTriangleCount() < mesh->triangleCount(); }, std::chrono::minutes(1)));
    EXPECT_NEAR(double(renderer.movingTriangleCount()), double(MeshRender::kCoarseTriangles),
                0.4 * MeshRender::kCoarseTriangles);

    // A capture in the middle of the drag sees the whole mesh: the moving frame shows the same hill, less finely.
    expectCoarseFrameWhileDragged(*view);

    // Where the camera stops, the still frame is drawn in pieces between events, to the pixels of the whole mesh: to
    // those of two meshes of half as many triangles each, which have no coarse copy and are drawn at once.
    release(*view, QPointF(215, 150));
    ASSERT_TRUE(waitUntil([&] { return !view->isCameraMoving(); }));
    const QImage settled = view->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(settled, view->capture());
    const auto halves = MorvaneProject::create();
    const std::size_t half = mesh->triangleCount() / 2;
    for (const auto& part : {hillMesh(kSide, 0, half), hillMesh(kSide, half)})
        halves->addMesh(part);
    QvRenderArea reference(&csHandler, halves, &model);
    reference.enableMeshes();
    reference.setTab(TabMode::Meshes);
    reference.renderers().worldCenter().setVisible(false);
    reference.resize(view->size());
    show(reference);
    const Eigen::Vector3d reach = Eigen::Vector3d::Constant(12);
    reference.rig().frame({kSite - reach, kSite + reach});
    reference.rig().place(view->rig().pose(), view->rig().worldMatrix());
    for (const auto& part : halves->meshes())
        ASSERT_EQ(reference.meshRenderer(part.get())->pieceCount(), 1u);
    EXPECT_EQ(reference.capture(), settled);
}

TEST_F(Renderers, ALargeMeshHasItsCoarseCopyBeforeItIsFirstDrawn) {
    view->hide();
    const auto mesh = hillMesh(710);
    project->addMesh(mesh);
    const MeshRender& renderer = *view->meshRenderer(mesh.get());
    ASSERT_TRUE(
        waitUntil([&] { return renderer.movingTriangleCount() < mesh->triangleCount(); }, std::chrono::minutes(1)));
    EXPECT_NEAR(double(renderer.movingTriangleCount()), double(MeshRender::kCoarseTriangles),
                0.4 * MeshRender::kCoarseTriangles);
}

/// The hill of `hillMesh`, textured: its triangles of the northern half are drawn with the first texture, those of
/// the southern half, listed before them, with the second.
MorvaneMesh::Ptr texturedHill(int side) {
    const auto mesh = hillMesh(side);
    for (const PointXYZRGBL& point : *mesh)
        mesh->uvs().push_back({(point.x + 10) / 20, (point.y + 10) / 20});
    mesh->triangleUvIds() = mesh->triangles();
    std::vector<std::int64_t> south(mesh->triangleCount() / 2);
    std::iota(south.begin(), south.end(), 0);
    std::vector<std::int64_t> north(mesh->triangleCount() - south.size());
    std::iota(north.begin(), north.end(), std::int64_t(south.size()));
    for (auto* triangles : {&north, &south})
        mesh->textures().emplace_back(std::make_unique<UncompressedImageContainer>(fourColorImage()),
                                      std::move(*triangles));
    return mesh;
}

/// What the whole mesh is drawn from: its vertices, or those of each corner of a textured mesh's triangles, texture by
/// texture.
CoarseMeshSource drawnFrom(const MorvaneMesh& mesh) {
    CoarseMeshSource source;
    if (!mesh.hasTextures()) {
        for (const PointXYZRGBL& point : mesh)
            source.positions.push_back(point.position());
        source.triangles = mesh.triangles();
        return source;
    }
    for (const MorvaneMesh::Texture& texture : mesh.textures()) {
        for (const std::int64_t triangle : texture.triangles) {
            const auto first = std::uint32_t(source.positions.size());
            for (int corner = 0; corner < 3; ++corner) {
                source.positions.push_back(mesh.point(mesh.triangle(triangle)[corner]).position());
                const MorvaneMesh::Uv uv = mesh.uv(mesh.triangleUvIds(triangle)[corner]);
                source.uvs.emplace_back(uv.u, uv.v);
            }
            source.triangles.push_back({first, first + 1, first + 2});
        }
        source.trianglesPerTexture.push_back(texture.triangles.size());
    }
    return source;
}

TEST_F(Renderers, ALargeMeshChangedWhileItsCoarseCopyIsTakenGetsTheCopyOfItsNewShape) {
    for (const bool textured : {false, true}) {
        const auto mesh = textured ? texturedHill(600) : hillMesh(600);
        const std::size_t before = makeCoarseMesh(drawnFrom(*mesh), MeshRender::kCoarseTriangles).triangles.size();
        MeshRender& renderer = showMesh(mesh);
        for (PointXYZRGBL& point : *mesh)
            point.x *= 0.2f;
        Q_EMIT mesh->cloudModelChanged(MorvaneCloud::Positions);
        const std::size_t after = makeCoarseMesh(drawnFrom(*mesh), MeshRender::kCoarseTriangles).triangles.size();
        ASSERT_NE(after, before) << textured;
        ASSERT_TRUE(waitUntil([&] { return renderer.movingTriangleCount() == after; }, std::chrono::minutes(1)))
            << textured << ": " << renderer.movingTriangleCount() << " in place of " << after;
        waitFor(std::chrono::milliseconds(200));
        EXPECT_EQ(renderer.movingTriangleCount(), after) << textured;
    }
}

TEST_F(Renderers, ALargeMeshFirstShownBeforeItsCoarseCopyDrawsOnePieceAndThenTheWholeMeshInPieces) {
    lookFrom(30);
    const auto mesh = hillMesh(710);
    ASSERT_GT(mesh->triangleCount(), 3 * MeshRender::kPieceTriangles);
    project->addMesh(mesh);
    // Drawn before the copy can have come back: the first frame of the still frame's pieces draws the first piece,
    // the hill's southern rows, in place of the copy.
    const QImage first = view->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    const auto drawnIn = [&](const QImage& image, const Eigen::Vector3d& offset) {
        const QPointF pixel = placeOf(offset) * view->devicePixelRatioF();
        return image.pixel(int(pixel.x()), int(pixel.y())) != kViewBackground;
    };
    const Eigen::Vector3d south(0, -8, 0.1);
    const Eigen::Vector3d north(0, 8, 0.1);
    EXPECT_TRUE(drawnIn(first, south));
    EXPECT_FALSE(drawnIn(first, north));

    waitUntilStill();
    const QImage still = view->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(drawnIn(still, north));
    EXPECT_EQ(still, view->capture());
}

TEST_F(Renderers, AMeshWhoseTrianglesLieOnOneAnotherIsDrawnInPiecesOfAFew) {
    // Two triangles of half a square of 20 m each, a thousand times over: each piece may cover the square four times.
    auto mesh = std::make_shared<MorvaneMesh>();
    mesh->setOrigin(kSite);
    for (const Eigen::Vector3f& corner : {Eigen::Vector3f(-10, -10, 0), {10, -10, 0}, {10, 10, 0}, {-10, 10, 0}}) {
        PointXYZRGBL point{.color = kGreen};
        point.setPosition(corner);
        mesh->storedPoints().push_back(point);
    }
    mesh->resetHistory();
    for (int copy = 0; copy < 1000; ++copy)
        mesh->triangles().insert(mesh->triangles().end(), {{0, 1, 2}, {0, 2, 3}});
    MeshRender& renderer = showMesh(mesh);
    EXPECT_EQ(renderer.pieceCount(), 2000u / 8);
    waitUntilStill();
    const QImage still = view->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(still, view->capture());
    EXPECT_THAT(still.pixel(still.width() / 2, still.height() / 2), IsColor(kGreen, 60));

    // A surface of more triangles that lie side by side is drawn at once.
    const auto hill = hillMesh(40);
    project->addMesh(hill);
    EXPECT_EQ(view->meshRenderer(hill.get())->pieceCount(), 1u);
}

TEST(TextureCompression, MakesWholeBlocks) {
    QImage image(5, 9, QImage::Format_ARGB32);
    image.fill(Qt::red);
    EXPECT_EQ(compressImage(image, false).blocks.size(), 2 * 3 * 8);
    EXPECT_EQ(compressImage(image, true).blocks.size(), 2 * 3 * 16);
}

// The driver makes code for each format and size of texture that a frame draws: one that is transparent throughout
// would cost a readying of its own and change nothing of what the frames show.
TEST_F(Renderers, ATextureTransparentThroughoutIsNeverUploadedAndItsTrianglesShowTheirColours) {
    const auto filled = [](QSize size, QRgb color) {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(QColor::fromRgba(color));
        return image;
    };
    QImage partly = filled({2, 2}, qRgba(0, 0, 0, 0));
    partly.setPixel(1, 0, qRgba(0, 0, 0, 1));
    const auto mesh = texturedSquare(fourColorImage());
    mesh->textures().clear();
    for (const QImage& image :
         {filled({1, 1}, qRgba(0, 0, 0, 0)), filled({3, 2}, qRgba(255, 0, 0, 0)), partly, fourColorImage()})
        mesh->textures().emplace_back(std::make_unique<UncompressedImageContainer>(image));
    for (const bool compress : {false, true}) {
        MeshRenderTextureDecoder decoder(*mesh, compress, 4096);
        std::vector<std::pair<std::size_t, bool>> arrived;
        ASSERT_TRUE(waitUntil([&] {
            for (const MeshRenderTextureDecoder::Result& result : decoder.takeResults()) {
                arrived.emplace_back(result.index, result.transparent);
                EXPECT_EQ(result.coarse.isNull(), result.transparent);
            }
            return !arrived.empty() && arrived.back().first == 3;
        })) << compress;
        using Arrival = std::pair<std::size_t, bool>;
        EXPECT_THAT(arrived,
                    testing::ElementsAre(Arrival(0, true), Arrival(1, true), Arrival(2, false), Arrival(3, false)))
            << compress;
    }

    // The triangle of the transparent texture shows the white of its corners, the other one the texture.
    const auto shown = texturedSquare(fourColorImage());
    shown->textures()[1].image = std::make_unique<UncompressedImageContainer>(filled({1, 1}, qRgba(0, 0, 0, 0)));
    showMesh(shown);
    ASSERT_TRUE(waitUntil([&] { return colorAt({-5, 5, 0}) != kWhite; }));
    EXPECT_THAT(colorAt({-5, 5, 0}), IsColor(kRed, 10));
    EXPECT_EQ(colorAt({5, -5, 0}), kWhite);
}

TEST_F(Renderers, AMeshIsShadedWiredAndColouredByHeight) {
    showMesh(squareMesh(kGreen, 0.75f));
    const Eigen::Vector3d onFace(-4, 4, -3);
    const Eigen::Vector3d onDiagonal(0, 0, 0);
    EXPECT_EQ(colorAt(onFace), kGreen);
    model.setRenderShading(true);
    EXPECT_THAT(colorAt(onFace), IsColor(qRgb(0, 255 * std::sqrt(0.8 * 0.8 + 0.2), 0), 2));
    model.setRenderShading(false);

    model.setRenderGrid(true);
    EXPECT_EQ(colorAt(onFace), kGreen);
    EXPECT_LT(qGreen(pixelAt({200, 149})), 160);
    model.setRenderWireOnly(true);
    EXPECT_FALSE(isDrawn(onFace));
    EXPECT_TRUE(isDrawn(onDiagonal));
    model.setRenderGrid(false);

    view->setHeightmapType(HeightmapType::Height);
    EXPECT_THAT(colorAt(onFace), IsColor(scaleColor(0.3), 4));
}

/// From flat ground to the hill of `hillMesh`.
MorvaneVolume::Ptr hillVolume(int side) {
    auto volume = std::make_shared<MorvaneVolume>();
    volume->meshBefore = hillMesh(side);
    for (PointXYZRGBL& point : volume->meshBefore->storedPoints())
        point.z = 0;
    volume->meshAfter = hillMesh(side);
    volume->meshDiff = hillMesh(side);
    volume->computeCorrespondences();
    return volume;
}

TEST_F(Renderers, WhileTheCameraMovesALargeVolumeDrawsCoarseSurfacesAndWhenStillTheWholeOnes) {
    constexpr int kSide = 300;
    const auto volume = hillVolume(kSide);
    const std::size_t triangles = 2 * volume->meshAfter->triangleCount();
    ASSERT_GT(triangles / 2, MeshRender::kCoarseAbove);
    project->addVolume(volume);
    view->renderVolumes(false);
    lookFrom(12);
    VolumeRender& renderer = *view->volumeRenderer(volume.get());
    // The copies are made in the background once the surfaces are first drawn; with one of them, a moving frame would
    // still draw more than half of the triangles.
    ASSERT_TRUE(waitUntil(
        [&] {
            view->capture();
            return renderer.movingTriangleCount() < triangles / 2;
        },
        std::chrono::minutes(1)));
    EXPECT_NEAR(double(renderer.movingTriangleCount()), 2.0 * VolumeRender::kMovingTriangles,
                0.8 * VolumeRender::kMovingTriangles);

    expectCoarseFrameWhileDragged(*view);
    release(*view, QPointF(215, 150));
    ASSERT_TRUE(waitUntil([&] { return !view->isCameraMoving(); }));
    EXPECT_EQ(view->grabFramebuffer().convertToFormat(QImage::Format_RGB32), view->capture());
}

// A software renderer sets up a still frame's triangles on the window's thread: a large volume's are drawn a few at a
// time between events, in their order, and the frame then holds the same pixels as one drawn at once.
TEST_F(Renderers, ALargeVolumesStillFrameIsDrawnInPiecesOfItsSurfacesToTheSamePixels) {
    const auto volume = hillVolume(300);
    const std::size_t surface = volume->meshAfter->triangleCount();
    ASSERT_GT(surface, VolumeRender::kPieceTriangles);
    ASSERT_LT(surface, 2 * VolumeRender::kPieceTriangles);
    project->addVolume(volume);
    view->renderVolumes(false);
    lookFrom(12);
    const QImage whole = view->capture();
    VolumeRender& renderer = *view->volumeRenderer(volume.get());
    ASSERT_EQ(renderer.pieceCount(), 4u);

    // Each surface's triangles are shared evenly by its two pieces, in their order.
    view->makeCurrent();
    GLuint query = 0;
    gl().glGenQueries(1, &query);
    std::vector<GLuint> triangles;
    for (std::size_t piece = 0; piece < renderer.pieceCount(); ++piece) {
        gl().glBeginQuery(GL_PRIMITIVES_GENERATED, query);
        renderer.renderPiece(view->rig().camera(), piece);
        gl().glEndQuery(GL_PRIMITIVES_GENERATED);
        triangles.push_back(0);
        gl().glGetQueryObjectuiv(query, GL_QUERY_RESULT, &triangles.back());
    }
    gl().glDeleteQueries(1, &query);
    view->doneCurrent();
    const auto half = GLuint(surface / 2);
    EXPECT_THAT(triangles, testing::ElementsAre(half, half, half, half));
    EXPECT_EQ(view->capture(), whole);

    // The frame on show after a drag is drawn in pieces, to the pixels of one drawn at once.
    press(*view, QPointF(200, 150));
    moveMouse(*view, {215, 150});
    release(*view, QPointF(215, 150));
    ASSERT_TRUE(waitUntil([&] { return !view->isCameraMoving(); }));
    waitUntilStill();
    EXPECT_EQ(view->grabFramebuffer().convertToFormat(QImage::Format_RGB32), view->capture());

    // Drawn with their wireframes, the lines of a piece would lie under the faces of the next.
    model.setRenderGrid(true);
    EXPECT_EQ(renderer.pieceCount(), 1u);
}

// A volume's first draw uploaded both of its surfaces whole, in the same turn as the driver made the code of its
// program. Its buffers are made ahead, a surface at a call, and its next frame then draws the same from them.
TEST_F(Renderers, AVolumesBuffersAreMadeAheadASurfaceAtACall) {
    const auto volume = hillVolume(40);
    project->addVolume(volume);
    view->renderVolumes(false);
    lookFrom(12);
    const QImage shown = view->capture();
    VolumeRender& renderer = *view->volumeRenderer(volume.get());
    Q_EMIT volume->meshAfter->cloudModelChanged(); // Its buffers are made anew.
    view->makeCurrent();
    std::vector<std::uint64_t> uploaded;
    for (bool more = true; more;) {
        const std::uint64_t start = glStatistics().uploadedBytes;
        more = renderer.prepareBuffers();
        uploaded.push_back(glStatistics().uploadedBytes - start);
    }
    const std::uint64_t surface = 3 * volume->meshAfter->triangleCount() * (12 + 3 + 4); // Positions, colours, heights.
    EXPECT_EQ(uploaded, std::vector<std::uint64_t>(2, surface));
    EXPECT_FALSE(renderer.prepareBuffers());
    view->doneCurrent();
    const std::uint64_t prepared = glStatistics().uploadedBytes;
    EXPECT_EQ(view->capture(), shown);
    EXPECT_LT(glStatistics().uploadedBytes - prepared, surface); // Its border alone.
}

TEST_F(Renderers, AVolumeShowsFillAndCutOnTheirSides) {
    VolumeHeatmapModel heatmap(project);
    view->setVolumeHeatmapModel(heatmap);
    const auto volume = wedgeVolume(qRgb(64, 64, 64));
    project->addVolume(volume);
    view->renderVolumes(false);
    lookFrom(30);

    const auto dimmed = [](QRgb color) { return mixArgb(qRgb(0, 0, 0), color, 64 / 255.0); };
    const double share = (0.6 - 0.02) / (1 - 0.02);
    EXPECT_THAT(colorAt({6, -5, 0.6}), IsColor(dimmed(mixArgb(qRgb(255, 255, 0), kRed, share)), 4));
    EXPECT_THAT(colorAt({-6, -5, 0}), IsColor(dimmed(mixArgb(qRgb(0, 255, 255), kBlue, share)), 4));
    heatmap.setUserMinimum(VolumeHeatmapModel::Type::Fill, 0.7);
    EXPECT_EQ(colorAt({6, -5, 0.6}), qRgb(64, 64, 64));
    saveScreenshot(view->capture(), "view_volume");

    view->renderPointClouds(false);
    EXPECT_FLOAT_EQ(view->volumeRenderer(volume.get())->heightOffset(), 2);
}

TEST_F(Renderers, EveryFifthContourIsThickAndDark) {
    const auto lineAt = [](float y) { return std::vector<MorvaneContourLines::Polyline>{{{-9, y, 0}, {9, y, 0}}, {}}; };
    project->addContourLines(std::make_shared<MorvaneContourLines>(
        MorvaneContourLines::Levels{{-5, lineAt(-6)}, {-3, lineAt(0)}, {0, lineAt(6)}}, 1, kSite));
    lookFrom(30);
    const QImage withoutLabels = view->capture();
    for (const double y : {-6.0, 6.0})
        EXPECT_THAT(colorAt({3, y + 0.08, 0}), IsColor(qRgb(127, 63, 0), 1));
    EXPECT_TRUE(isDrawn({3, 0, 0}));
    EXPECT_EQ(colorAt({3, 0.15, 0}), kViewBackground);
    EXPECT_FALSE(isDrawn({0, 3, 0}));

    model.setRenderContoursText(true);
    EXPECT_NE(view->capture(), withoutLabels);
}

/// Short lines close together, as a fine interval gives them on rough ground, would pile their labels up: a label that
/// would overlap one placed in the frame is left out, the thick lines' first, then the longest lines', and so is one
/// of another set shown with them.
TEST_F(Renderers, ContourLabelsDoNotOverlap) {
    const auto line = [](float x, float y, float halfLength, double height) {
        const auto z = float(height);
        return MorvaneContourLines::Polyline{{x - halfLength, y - 0.05f, z}, {x, y, z}, {x + halfLength, y - 0.05f, z}};
    };
    MorvaneContourLines::Levels levels;
    // A long thin line with a pile of short thin lines just north of its label.
    levels[1] = {line(0, 0, 9, 0.1)};
    for (const int level : {2, 3, 4, 6})
        levels[level] = {line(0, 0.15f * float(level), 0.5f, 0.1 * level)};
    // A short thick line, whose label stays over that of a long thin line beside it.
    levels[10] = {line(-6, 5, 0.3f, 1)};
    levels[7] = {line(-6, 5.2f, 3, 0.7)};
    // Far from the others.
    levels[8] = {line(6, -8, 1, 0.8)};
    const auto lines = std::make_shared<MorvaneContourLines>(levels, 1, kSite);
    // A set of another interval: one of its lines lies by the last one above.
    const auto others = std::make_shared<MorvaneContourLines>(
        MorvaneContourLines::Levels{{3, {line(6, -7.9f, 1, 0.75)}}, {1, {line(6, 8, 1, 0.25)}}}, 0.25, kSite);
    project->addContourLines(lines);
    project->addContourLines(others);
    lookFrom(30);
    model.setRenderContoursText(true);
    saveScreenshot(view->capture(), "view_contour_labels");

    TextRecorder recorder;
    {
        LabelRoom room;
        ContourLinesRender first(&csHandler, lines, room);
        ContourLinesRender second(&csHandler, others, room);
        QPainter painter(&recorder);
        first.paint(view->camera(), &painter);
        second.paint(view->camera(), &painter);
    }
    const QFontMetricsF metrics(labelFont(8), &recorder);
    std::vector<QRectF> boxes;
    QStringList texts;
    for (const TextRecorder::Text& text : recorder.texts()) {
        texts << text.text;
        boxes.emplace_back(text.at - QPointF(0, metrics.ascent()), metrics.size(Qt::TextSingleLine, text.text));
    }
    for (std::size_t first = 0; first < boxes.size(); ++first)
        for (std::size_t second = first + 1; second < boxes.size(); ++second)
            EXPECT_FALSE(boxes[first].intersects(boxes[second]))
                << texts[int(first)].toStdString() << " and " << texts[int(second)].toStdString();
    const auto label = [](double height) { return plainNumber(kSite.z() + height, 2); };
    EXPECT_THAT(texts, testing::UnorderedElementsAre(label(0.1), label(1), label(0.8), label(0.25)));
}

TEST_F(Renderers, ContoursThatChangeAreMeasuredAtOnceAndDrawnAnewInTheNextFrame) {
    const auto lines =
        std::make_shared<MorvaneContourLines>(MorvaneContourLines::Levels{{-5, {{{-9, -6, 0}, {9, -6, 0}}}}}, 1, kSite);
    project->addContourLines(lines);
    lookFrom(30);
    EXPECT_TRUE(isDrawn({3, -6, 0}));
    lines->lines = {{-5, {{{-4, 6, 1}, {4, 6, 1}}}}};
    lines->notifyModelChanged();
    const Eigen::AlignedBox3d box = view->contourLinesRenderer(lines.get())->boundingBox();
    EXPECT_EQ(box.min() - kSite, Eigen::Vector3d(-4, 6, 1));
    EXPECT_EQ(box.max() - kSite, Eigen::Vector3d(4, 6, 1));
    EXPECT_FALSE(isDrawn({3, -6, 0}));
    EXPECT_TRUE(isDrawn({3, 6, 1}));
}

TEST_F(Renderers, WhileTheCameraMovesContoursOfManyVerticesAreDrawnThroughFewerAndWhenStillThroughAll) {
    // Three lines that zigzag at every vertex: through every other vertex, each would be straight.
    constexpr int kLines = 3;
    constexpr int kVertices = 20001;
    std::vector<MorvaneContourLines::Polyline> lines(kLines);
    for (int line = 0; line < kLines; ++line)
        for (int at = 0; at < kVertices; ++at)
            lines[line].emplace_back(-9 + 18.0f * at / (kVertices - 1), -3 + 3.0f * line + (at % 2 ? 0.05f : 0), 0);
    ASSERT_GT(std::size_t{kLines} * kVertices, ContourLinesRender::kMovingVertices);
    project->addContourLines(std::make_shared<MorvaneContourLines>(MorvaneContourLines::Levels{{-3, lines}}, 1, kSite));
    lookFrom(12);
    expectCoarseFrameWhileDragged(*view);
    release(*view, QPointF(215, 150));
    ASSERT_TRUE(waitUntil([&] { return !view->isCameraMoving(); }));
    EXPECT_EQ(view->grabFramebuffer().convertToFormat(QImage::Format_RGB32), view->capture());
}

/// A level red square turned by 30 degrees, 16 units a side, whose edges cross the pixels of a view from above.
MorvaneMesh::Ptr turnedRedSquare() {
    auto mesh = std::make_shared<MorvaneMesh>();
    mesh->setOrigin(kSite);
    const double turn = qDegreesToRadians(30.0);
    for (const auto& [x, y] : {std::pair(-8, -8), {8, -8}, {8, 8}, {-8, 8}}) {
        PointXYZRGBL point{.color = kRed};
        point.setPosition(Eigen::Vector3f(float(x * std::cos(turn) - y * std::sin(turn)),
                                          float(x * std::sin(turn) + y * std::cos(turn)), 0));
        mesh->storedPoints().push_back(point);
    }
    mesh->resetHistory();
    mesh->triangles() = {{0, 1, 2}, {0, 2, 3}};
    return mesh;
}

/// The pixels whose colour lies between the background and red: with `partly`, those that the square covers only in
/// part, else those that it covers whole.
int redPixels(const QImage& image, bool partly) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const bool onTheWay = qGreen(pixel) == qBlue(pixel) && qGreen(pixel) < qGreen(kViewBackground);
            const bool whole = qRed(pixel) >= 235;
            count += onTheWay && (partly ? !whole && qRed(pixel) > qRed(kViewBackground) + 20 : whole);
        }
    }
    return count;
}

TEST_F(Renderers, AMovingFrameIsDrawnWithoutMultisamplingAndTheStillFrameWithIt) {
    showMesh(turnedRedSquare());
    const QImage still = view->capture();
    EXPECT_GT(redPixels(still, true), 50);

    press(*view, QPointF(200, 150));
    moveMouse(*view, {203, 150});
    ASSERT_TRUE(view->isCameraMoving());
    const QImage moving = view->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(redPixels(moving, true), 0);
    EXPECT_NEAR(redPixels(moving, false), redPixels(still, false), 0.03 * redPixels(still, false));
    EXPECT_GT(redPixels(view->capture(), true), 50);
    release(*view, QPointF(203, 150));
    ASSERT_TRUE(waitUntil([&] { return !view->isCameraMoving(); }));
    EXPECT_GT(redPixels(view->grabFramebuffer(), true), 50);
}

TEST_F(Renderers, TheFirstMovingFrameFindsTheCoarseCopiesOfCloudVolumeAndContoursReady) {
    model.setRenderPointSize(1);
    const auto cloud = gridCloud(400); // 160,801 points: one still piece, and a coarser thinning while moving.
    ASSERT_GT(cloud->size(), PointCloudRenderData::kMovingPoints);
    constexpr int kSide = 300;
    const auto volume = hillVolume(kSide);
    ASSERT_GT(volume->meshAfter->triangleCount(), MeshRender::kCoarseAbove);
    project->addVolume(volume);
    view->renderVolumes(false);
    std::vector<MorvaneContourLines::Polyline> lines(1);
    for (int at = 0; at < 30'000; ++at)
        lines[0].emplace_back(-9 + 18.0f * at / 29'999, at % 2 ? 0.05f : 0, 0);
    const auto contours = std::make_shared<MorvaneContourLines>(MorvaneContourLines::Levels{{-3, lines}}, 1, kSite);
    project->addContourLines(contours);
    PointCloudRender& renderer = showCloud(cloud, 20);
    VolumeRender& volumeRenderer = *view->volumeRenderer(volume.get());
    // The objects change while the camera is still, so that only still frames draw them before the drag.
    waitUntilStill();
    renderer.setMaxPoints(150'000);
    contours->notifyModelChanged();
    // The volume's copies arrive from the background; still frames go on being drawn until they have.
    ASSERT_TRUE(waitUntil(
        [&] {
            view->requestFrame();
            view->capture();
            return volumeRenderer.movingTriangleCount() < volume->meshAfter->triangleCount();
        },
        std::chrono::minutes(1)));
    ASSERT_EQ(renderer.pieceCount(), 1u);
    ASSERT_FALSE(view->isCameraMoving());
    const QImage still = view->capture();
    ASSERT_TRUE(isDrawn({0, 0, 0}));

    const GlStatistics before = glStatistics();
    press(*view, QPointF(200, 150));
    moveMouse(*view, {215, 150});
    ASSERT_TRUE(view->isCameraMoving());
    const QImage moving = view->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(glStatistics(), before);
    EXPECT_NE(moving, still.convertToFormat(QImage::Format_RGB32));

    release(*view, QPointF(215, 150));
    ASSERT_TRUE(waitUntil([&] { return !view->isCameraMoving(); }));
    EXPECT_EQ(view->grabFramebuffer().convertToFormat(QImage::Format_RGB32), view->capture());
}

TEST_F(Renderers, GroundControlPointsFollowTheirEdits) {
    auto& points = project->imageSet()->bundle()->ground_control_points_prior;
    points[7] = {kSite + Eigen::Vector3d(5, 0, 0), "control"};
    view->renderSparseCloud(false);
    lookFrom(30);
    EXPECT_EQ(colorAt({5, 0, 0}), qRgb(255, 128, 0));

    points[3] = {kSite + Eigen::Vector3d(-5, -4, 0), "validation", true};
    view->requestFrame();
    EXPECT_EQ(colorAt({5, 0, 0}), qRgb(255, 128, 0));
    EXPECT_EQ(colorAt({-5, -4, 0}), qRgb(128, 255, 0));
    EXPECT_NEAR(view->sceneBox(false).max().z(), kSite.z() + 5, 1e-9);
}

TEST(CameraLines, ComeFromMovingCamerasAndFromTelemetry) {
    MorvaneImageSet images;
    addCameras(images, {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
    Bundle& bundle = *images.bundle();
    bundle.poses[1].motion().velocity = {0, 0.2, 0};
    bundle.poses_prior[0].motion.velocity = bundle.poses_prior[1].motion.velocity = {5, 0, 0};
    bundle.poses_prior[0].sensor_readout_time = 0.03;
    bundle.poses_prior.erase(2);

    const auto waysOf = [](const LineCollectionRender& renderer) {
        std::vector<double> lengths;
        for (const auto& [start, end] : renderer.buildLines())
            lengths.push_back(std::round(1000 * (end - start).norm()) / 1000);
        return lengths;
    };
    EXPECT_THAT(waysOf(CameraMotionRender(images.bundle(), false)), testing::ElementsAre(2));
    EXPECT_THAT(waysOf(CameraMotionRender(images.bundle(), true)), testing::ElementsAre(1.5));
    EXPECT_THAT(waysOf(TelemetryErrorRender(images.bundle())), testing::ElementsAre(3, 3));
}

TEST(CameraGlyphs, StandInFrontOfTheirCameras) {
    using namespace RenderUtility;
    const multiview::Pose3 pose(Eigen::AngleAxisd(1, Eigen::Vector3d(1, 2, 3).normalized()).matrix(), kSite);
    CameraGlyphBatch batch;
    appendCameraGlyph({"a", 0, pose.center(), pose.rotation(), {3000, 4000}}, 5, batch);
    for (std::size_t index = 0; index < batch.frustumVertices.size(); ++index) {
        const ColoredVertex& vertex = batch.frustumVertices[index];
        const double depth = pose(batch.origin + Eigen::Vector3d(vertex.x, vertex.y, vertex.z)).z();
        EXPECT_NEAR(depth, index % 3 == 0 ? 0 : 5 * std::cos(qDegreesToRadians(22.5)), 5e-4);
    }

    const CameraGlyphBatch key = buildCameraPathGlyphs({{"key", {kSite}}}, {{{}, {}, {9, 0, 0}, {9, 0, 0}}}, kSite);
    EXPECT_NEAR(key.box.min().z(), kSite.z() - 5 * std::cos(qDegreesToRadians(40.0)), 1e-6);
    EXPECT_NEAR(key.box.max().x(), kSite.x() + 9, 1e-6);

    MorvaneImageSet images;
    addCameras(images, {{0, 0, 0}});
    EXPECT_NEAR(buildOrientedCameraGlyphs(*images.bundle()).box.sizes().z(), std::cos(qDegreesToRadians(40.0)), 1e-6);
    addCameras(images, {{10, 0, 0}});
    images.bundle()->poses.erase(1);
    images.setImagesEnabled({0}, false);
    const CameraGlyphBatch telemetry = buildTelemetryGlyphs(images);
    EXPECT_EQ(telemetry.frustumVertices.front().color, RgbColor(130, 130, 130));
    EXPECT_EQ(telemetry.centers.back().color, RgbColor(255, 165, 0));
}

} // namespace
