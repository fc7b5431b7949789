/// Manual registration on the surveyed site, from the window at the dialog's defaults: the site's cloud is registered
/// onto a copy of it that stands elsewhere, as a reference survey would, from four pairs of points picked in the two
/// views of the dialog. The transform goes to the project, so the cameras and the mesh go with the cloud; the copy
/// stays where it is.
#include "project/mesh/mesh.h"
#include "support/registration/point_picking.h"
#include "view/popups/registration/manual_pairwise_registration_dialog.h"
#include "view/popups/registration/point_picker_area.h"
#include "view/popups/registration/transform_box_popup.h"
#include "view/tabs/clouds/point_cloud_tab.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>

#include <numbers>

using namespace support;

namespace {

/// Points of a cloud, every so many, where they are in the world.
std::vector<Eigen::Vector3d> samplesOf(const MorvaneCloud& cloud) {
    constexpr std::size_t kStep = 997;
    std::vector<Eigen::Vector3d> samples;
    for (std::size_t index = 0; index < cloud.size(); index += kStep)
        samples.push_back(cloud.worldPosition(index));
    return samples;
}

/// Points of the cloud that stand well apart: those nearest, in plan, to the crossings of a grid over its box, from
/// the middle out.
std::vector<std::size_t> spreadPoints(const MorvaneCloud& cloud) {
    const Eigen::AlignedBox3d box = cloud.boundingBox();
    std::vector<Eigen::Vector2d> shares;
    for (const double u : {0.3, 0.7, 0.5, 0.15, 0.85})
        for (const double v : {0.3, 0.7, 0.5, 0.15, 0.85})
            shares.emplace_back(u, v);
    std::vector<std::size_t> chosen;
    for (const Eigen::Vector2d& share : shares) {
        const Eigen::Vector2d aim = box.min().head<2>() + share.cwiseProduct(box.sizes().head<2>());
        std::size_t best = 0;
        double nearest = std::numeric_limits<double>::max();
        for (std::size_t index = 0; index < cloud.size(); ++index)
            if (const double distance = (cloud.point(index).position().head<2>().cast<double>() - aim).norm();
                distance < nearest) {
                nearest = distance;
                best = index;
            }
        chosen.push_back(best);
    }
    return chosen;
}

/// The pairs that a registration of the site takes: four, well apart.
constexpr std::size_t kPairs = 4;

class ManualRegistrationInTheWindow : public WindowFixture {
protected:
    void SetUp() override {
        // The points are picked on what the dialog's two 3D views draw.
        SKIP_WITHOUT_OPEN_GL();
        if (!startOnCopyOf(qEnvironmentVariable("TOLLVIK_BEACH_SITE")))
            GTEST_SKIP() << "TOLLVIK_BEACH_SITE names no processed beach project";
        window->resize(1366, 768);
        ASSERT_TRUE(waitUntil([&] { return window->project()->hasFilePath(); }));
        ASSERT_FALSE(project().pointClouds().empty());
    }

    MorvaneProject& project() const { return *window->project(); }
    QTabWidget& tabs() const { return *window->findChild<QTabWidget*>("tabs"); }
};

} // namespace

TEST_F(ManualRegistrationInTheWindow, PairsPickedOnTheSiteMoveTheProjectOntoAMovedCopyAndLeaveTheCopy) {
    const MorvanePointCloud::Ptr site = project().pointClouds()[0];
    const Eigen::Vector3d centre = site->origin() + site->boundingBox().center();
    const Eigen::Affine3d known = Eigen::Translation3d(centre + Eigen::Vector3d(25, -14, 1.5)) *
                                  Eigen::AngleAxisd(12 * std::numbers::pi / 180, Eigen::Vector3d::UnitZ()) *
                                  Eigen::Translation3d(-centre);
    auto copy = std::make_shared<MorvanePointCloud>(*site);
    copy->setName("reference survey");
    copy->transform(known);
    project().addPointCloud(copy);
    const std::vector<Eigen::Vector3d> copyBefore = samplesOf(*copy);
    std::map<std::uint64_t, Eigen::Vector3d> camerasBefore;
    for (const auto& [id, pose] : project().imageSet()->bundle()->poses)
        camerasBefore[id] = pose.center();
    ASSERT_FALSE(camerasBefore.empty());
    std::vector<std::pair<MorvaneMesh::Ptr, std::vector<Eigen::Vector3d>>> meshesBefore;
    for (const MorvaneMesh::Ptr& mesh : project().meshes())
        meshesBefore.emplace_back(mesh, samplesOf(*mesh));

    showTab(tabs(), "Point clouds");
    const std::vector<std::size_t> chosen = spreadPoints(*site);
    const auto dialog = expectDialog<ManualPairwiseRegistrationDialog>([&](ManualPairwiseRegistrationDialog& dialog) {
        ASSERT_TRUE(waitUntil([&] { return dialog.isVisible(); }));
        EXPECT_EQ(dialog.sourceObject(), site.get()) << "the first cloud on show";
        EXPECT_EQ(dialog.area(1).currentObject(), copy.get()) << "the second";
        for (int side : {0, 1})
            ASSERT_TRUE(waitUntilReadyToPick(dialog.area(side))) << "side " << side;
        // Among a dense cloud's points a few pixels round a point may not offer the same one in both views; the next
        // place is then tried.
        std::size_t picked = 0;
        for (std::size_t k = 0; k < chosen.size() && picked < kPairs; ++k)
            picked += pickPair(dialog.area(0), *site, dialog.area(1), *copy, site->worldPosition(chosen[k]));
        ASSERT_EQ(picked, kPairs);
        ASSERT_EQ(dialog.dataSource().errors().size(), kPairs);
        processEvents();
        saveScreenshot(withFrames(dialog, {&dialog.area(0), &dialog.area(1)}), "manual_registration_on_the_site");
        clickButton(dialog, "Register");
    });
    clickButton(window->view().pointCloudTab(), "Manual registration");
    ASSERT_TRUE(dialog.wasAnswered());

    QvTransformBoxPopup* popup = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        popup = window->findChild<QvTransformBoxPopup*>();
        return popup && popup->isVisible();
    }));
    EXPECT_TRUE(find<QCheckBox>(*popup).isChecked()) << "the project, by default";
    const auto* staysLabel = popup->findChild<QLabel*>("project_stays");
    const QString stays = staysLabel ? staysLabel->text() : QString();
    screenshot(*popup, "transform_box_popup_on_the_site");
    clickButton(*popup, "Confirm");
    processEvents();

    double largest = 0;
    for (std::size_t index = 0; index < site->size(); index += 97)
        largest = std::max(largest, (site->worldPosition(index) - copy->worldPosition(index)).norm());
    std::cout << "the site's cloud and its copy: largest distance " << largest << " m\n";
    RecordProperty("largest_distance_m", std::to_string(largest));
    EXPECT_LT(largest, 0.001) << "the clouds lie together";
    EXPECT_EQ(samplesOf(*copy), copyBefore) << "the reference never moves";
    EXPECT_TRUE(stays.contains("reference survey")) << "the popup says what stays: " << stays.toStdString();
    for (const auto& [id, before] : camerasBefore)
        EXPECT_LT((project().imageSet()->bundle()->poses.at(id).center() - known * before).norm(), 0.001)
            << "camera " << id << " left behind";
    for (const auto& [mesh, before] : meshesBefore) {
        const std::vector<Eigen::Vector3d> after = samplesOf(*mesh);
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t k = 0; k < after.size(); ++k) {
            const Eigen::Vector3d expected = mesh->isTransformable() ? known * before[k] : before[k];
            ASSERT_LT((after[k] - expected).norm(), 0.001) << mesh->name().toStdString() << " point " << k;
        }
    }
}
