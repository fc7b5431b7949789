/// What the cloud snappers of a view are offered: the drawn points of the classes that are shown, and no cloud while
/// the transform box moves it.
#include "project/project.h"
#include "support/view/view_fixture.h"
#include "view/cad/overlay/cad_layer.h"
#include "view/cad/overlay/rendered_providers.h"
#include "view/render/renderers/point_cloud_render.h"

#include <QSignalSpy>

using namespace support;

namespace {

constexpr std::uint8_t kGround = MorvanePointCloud::GROUND;
constexpr std::uint8_t kCanopy = MorvanePointCloud::HIGH_VEGETATION;
constexpr float kCanopyHeight = 3;

constexpr int kGroundPoints = 81 * 81;

/// Ground points a quarter of a metre apart, and a few of the canopy 3 m above some of them.
MorvanePointCloud::Ptr groundUnderCanopy() {
    std::vector<Marker> markers;
    for (int y = -40; y <= 40; ++y)
        for (int x = -40; x <= 40; ++x)
            markers.push_back({Eigen::Vector3f(0.25f * x, 0.25f * y, 0), qRgb(200, 200, 200), kGround});
    for (const auto& [x, y] : {std::pair{4, 4}, {-3, 2}, {5, -6}})
        markers.push_back({Eigen::Vector3f(x, y, kCanopyHeight), qRgb(40, 160, 40), kCanopy});
    auto cloud = cloudOf(markers);
    cloud->rebuildPointClasses();
    return cloud;
}

/// The line tool on, over the ground and its canopy.
class CloudUnderCanopy : public ViewFixture {
protected:
    void SetUp() override {
        project->addPointCloud(cloud);
        layer = std::make_unique<QvCadLayer>(view.get(), controller);
        view->setTab(TabMode::Cad);
        lookFrom(40);
        ASSERT_TRUE(waitUntil([&] { return controller->isRunning(); }));
        controller->postToolSwitch(cad::Controller::DrawLine);
        ASSERT_TRUE(waitUntil([&] { return snapper().isEnabled(); }));
    }

    CloudPointSnapper& snapper() { return layer->cloudAggregator().point; }
    PointCloudRender& renderer() { return *view->pointCloudRenderer(cloud.get()); }

    void waitUntilReady() {
        ASSERT_TRUE(waitUntil([&] {
            view->requestFrame();
            return snapper().isReady();
        }));
    }

    /// The height above the site of the cloud point that the snapper offers under the pointer at `offset`, once
    /// it has trees; none when it offers nothing.
    std::optional<double> snappedHeightAt(const Eigen::Vector3d& offset) {
        moveMouse(*view, placeOf(offset));
        const auto& hovered = snapper().hovered();
        if (!hovered)
            return std::nullopt;
        return view->camera().worldCenter().z() + hovered->position.z() - kSite.z();
    }

    /// Somewhere beside the cloud, where the snapper finds nothing.
    void moveAway() {
        moveMouse(*view, QPointF(3, 3));
        ASSERT_FALSE(snapper().hovered());
    }

    MorvanePointCloud::Ptr cloud = groundUnderCanopy();
    std::shared_ptr<cad::Controller> controller = std::make_shared<cad::Controller>(project);
    std::unique_ptr<QvCadLayer> layer;
};

using DrawnCloudUnderCanopy = WithOpenGl<CloudUnderCanopy>;

} // namespace

TEST_F(CloudUnderCanopy, TheProviderOffersTheDrawnPointsOfTheShownClassesOnly) {
    RenderedCloudProvider provider(&renderer());
    const auto offeredClasses = [&] {
        std::map<std::uint8_t, std::size_t> counts;
        for (std::size_t index = 0; index < provider.size(); ++index)
            ++counts[provider.point(index)->classCode()];
        return counts;
    };
    // The positions copied for the trees, whole and from within a stretch, are those of the points offered.
    const auto copiesAsOffered = [&] {
        const std::size_t size = provider.size();
        std::vector<Eigen::Vector3f> whole(size), part(size / 2);
        provider.copyPositions(0, size, whole.data());
        provider.copyPositions(size / 3, part.size(), part.data());
        for (std::size_t index = 0; index < size; ++index) {
            const PointXYZRGBL& point = *provider.point(index);
            if (whole[index] != Eigen::Vector3f(point.x, point.y, point.z))
                return false;
        }
        return std::ranges::equal(part, std::span(whole).subspan(size / 3, part.size()));
    };
    using Counts = std::map<std::uint8_t, std::size_t>;
    EXPECT_EQ(offeredClasses(), (Counts{{kGround, kGroundPoints}, {kCanopy, 3}}));
    EXPECT_TRUE(copiesAsOffered());

    const QSignalSpy changed(&provider, &AbstractPointProvider::dataChanged);
    cloud->setPointClassInfo(kCanopy, {.visible = false});
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(offeredClasses(), (Counts{{kGround, kGroundPoints}}));
    EXPECT_TRUE(copiesAsOffered());

    cloud->setPointClassInfo(kGround, {.visible = false});
    EXPECT_EQ(provider.size(), 0u);
    EXPECT_TRUE(copiesAsOffered());
    cloud->setPointClassInfo(kCanopy, {.visible = true});
    EXPECT_EQ(offeredClasses(), (Counts{{kCanopy, 3}}));
    EXPECT_TRUE(copiesAsOffered());
    std::size_t upThere = 0;
    for (std::size_t index = 0; index < provider.size(); ++index)
        upThere += provider.point(index)->z == kCanopyHeight;
    EXPECT_EQ(upThere, 3u);

    // Thinned to every second point, the canopy's share follows the draw list.
    renderer().setMaxPoints((kGroundPoints + 3) / 2);
    const auto& drawn = renderer().drawnPointIndices();
    ASSERT_LT(drawn.size(), std::size_t(kGroundPoints));
    const auto drawnCanopy =
        std::ranges::count_if(drawn, [&](std::size_t at) { return cloud->pointClass(at) == kCanopy; });
    EXPECT_EQ(offeredClasses(), (Counts{{kCanopy, drawnCanopy}}));
    EXPECT_TRUE(copiesAsOffered());
    cloud->setPointClassInfo(kGround, {.visible = true});
    EXPECT_EQ(provider.size(), drawn.size());
    EXPECT_TRUE(copiesAsOffered());
}

TEST_F(DrawnCloudUnderCanopy, AHiddenCanopyIsNotSnappedToButTheGroundBelowIt) {
    const Eigen::Vector3d canopy(4, 4, kCanopyHeight);
    waitUntilReady();
    const auto shown = snappedHeightAt(canopy);
    ASSERT_TRUE(shown);
    EXPECT_NEAR(*shown, kCanopyHeight, 1e-4);

    cloud->setPointClassInfo(kCanopy, {.visible = false});
    waitUntilReady();
    moveAway();
    const auto hidden = snappedHeightAt(canopy);
    ASSERT_TRUE(hidden);
    EXPECT_NEAR(*hidden, 0, 1e-4);

    // The picker fits its plane to the ground too.
    const auto picked = snapper().pickPoint(placeOf(canopy).toPoint(), 5);
    ASSERT_TRUE(picked);
    EXPECT_NEAR(picked->z() - kSite.z(), 0, 1e-3);
}

TEST_F(DrawnCloudUnderCanopy, ACloudUnderTheTransformBoxIsNotSnappedToUntilTheBoxCloses) {
    const Eigen::Vector3d ground(2, 1, 0);
    waitUntilReady();
    ASSERT_TRUE(snappedHeightAt(ground));
    moveAway();

    view->toggleTransformBox(&renderer());
    EXPECT_FALSE(snappedHeightAt(ground));

    view->toggleTransformBox(nullptr);
    waitUntilReady();
    const auto again = snappedHeightAt(ground);
    ASSERT_TRUE(again);
    EXPECT_NEAR(*again, 0, 1e-4);
}
