/*
 * Checks the scene container, the angles of pose priors, the starting cameras that addImages
 * chooses and the detector that each ground control target asks for. fillScene builds one small
 * scene whose adjusted and prior values differ, so the Bundle tests can tell which of the two an
 * accessor returned. The addImages tests begin with image tags instead and read the result through
 * cameraModel. One of them enters a calibration in a registry reached through free functions, so
 * its model name must not clash with cameras used elsewhere.
 */
#include "image/camera/calibration_registry.h"
#include "image/camera/pinhole.h"
#include "image/scene/bundle.h"
#include "support/common/environment.h"

#include <gmock/gmock.h>

using Eigen::Matrix3d;
using Eigen::Vector3d;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pair;
using Tags = ImageMetadata::Tags;

namespace {

// Map-sized coordinates expose rounding: near 5,000,000 neighbouring doubles lie about 9.3e-10
// apart, so the bounds of 1e-9 and 1e-7 below leave little slack.
const Vector3d kSite(500000, 5000000, 300);

// The default tags hold no focal length and no calibration, so addImages reports such a camera as
// undetermined.
Tags camera(const QString& model = "Unlisted") {
    return {.width = 4000, .height = 3000, .make = "DJI", .model = model};
}

// The tags come in by value, so each variant is a changed copy and the tags it starts from can be
// used again.
Tags changed(Tags tags, const std::function<void(Tags&)>& change) {
    change(tags);
    return tags;
}

/// Two views of one camera, of which the first is oriented and sees a landmark.
void fillScene(Bundle& scene) {
    scene.addImages({{"a.jpg", camera()}, {"b.jpg", camera()}});
    scene.intrinsics[0] = scene.intrinsics_prior[0];
    // The adjusted camera must be an object of its own. With a shared pointer, comparing
    // cameraModel's results could not show whether the adjusted or the prior intrinsic answered.
    scene.intrinsics[0].camera = scene.intrinsics[0].camera->clone();
    // The last group gives the pose a motion during exposure (axis, rate, velocity), so transform
    // has to convert that as well as rotation and centre.
    scene.poses[0] = {BundlePosePrior().rotation(), {1, 2, 40}, {Vector3d::UnitX(), 0.01, {0.1, 0.2, 0}}};
    // The prior lies 3 above the adjusted centre, 43 against 40, which priorCenterDeviations
    // reports as (0, 0, 3): prior minus adjusted.
    scene.poses_prior[0].setPosition(1, 2, 43);
    // An entry without a position: it counts towards the size of poses_prior but yields no
    // deviation.
    scene.poses_prior[1] = {};
    scene.landmarks[7] = {.position = {5, -3, 1}, .observations = {{0, {}}}};
    // Same place as landmark 7, so one expected position serves for both after a transform.
    scene.ground_control_points[2].position = {5, -3, 1};
    scene.ground_control_points_prior[2].position = kSite;
}

TEST(PosePrior, AnglesAreThoseOfAnAircraft) {
    BundlePosePrior prior;
    // The rows are the camera's right, image-down and viewing axes in east, north, up coordinates.
    // Unset angles therefore look straight down with north at the top: right is east (1, 0, 0),
    // image-down is south (0, -1, 0).
    EXPECT_TRUE(prior.rotation().isApprox(Vector3d(1, -1, -1).asDiagonal().toDenseMatrix())) << "down, north up";
    prior.setAngles(90, 0, 0, 2);
    EXPECT_TRUE(prior.rotation().isApprox(Matrix3d{{0, -1, 0}, {0, 0, -1}, {1, 0, 0}})) << "east, upright";
    // The precision of -1 leaves the earlier value of 2 in place, as the last check shows.
    prior.setAngles(0, 0, 90, -1);
    EXPECT_TRUE(prior.rotation().row(0).isApprox(-Vector3d::UnitZ().transpose())) << "right wing down";
    EXPECT_EQ(prior.angle_precision, 2);
}

TEST(PosePrior, MountingTurnsWithTheCarrier) {
    BundlePosePrior prior{.position = kSite, .yaw = 90, .pitch = 0};
    // The offset runs forward, right and down in the carrier's frame. Heading east, 1 forward is
    // +1 east, 2 right is -2 north and 3 down is -3 up. The mounting pitch of -90 turns the level
    // carrier's view to the ground.
    prior.setRelative(1, 2, 3, 0, -90, 0);
    EXPECT_LT((prior.center() - (kSite + Vector3d(1, -2, -3))).norm(), 1e-9);
    EXPECT_TRUE(prior.rotation().isApprox(BundlePosePrior{.yaw = 90}.rotation()));
}

TEST(Bundle, KnowsWhatIsOrientedAndSeen) {
    Bundle scene;
    fillScene(scene);
    EXPECT_EQ(scene.name(), "Ground control points");
    EXPECT_TRUE(scene.isViewOriented(0));
    EXPECT_FALSE(scene.isViewOriented(1));
    EXPECT_FALSE(scene.isViewOriented(2));
    EXPECT_EQ(scene.orientedViewCount(), 1);
    // View 1 sees nothing but still has an entry, so callers can look up either view.
    EXPECT_THAT(scene.landmarksPerView(), ElementsAre(Pair(0, ElementsAre(7)), Pair(1, ElementsAre())));
    EXPECT_THAT(scene.priorCenterDeviations().toStdMap(), ElementsAre(Pair(0, Vector3d(0, 0, 3))));
    EXPECT_EQ(scene.cameraModel(0), scene.intrinsics[0].camera);
    EXPECT_EQ(scene.cameraModel(0, true), scene.intrinsics_prior[0].camera);
    EXPECT_EQ(scene.cameraModel(5), nullptr);

    // Orientation needs an adjusted intrinsic as well as a pose, so clearing the intrinsics leaves
    // no oriented view, while cameraModel falls back to the prior.
    scene.intrinsics.clear();
    EXPECT_FALSE(scene.hasOrientedViews());
    EXPECT_EQ(scene.cameraModel(0), scene.intrinsics_prior[0].camera);
}

TEST(Bundle, CloneSharesModelsAndCopyDoesNot) {
    Bundle scene;
    fillScene(scene);
    const auto bare = scene.clone(false, false);
    // Pointer comparison: a clone refers to the same camera object, so a change made through one
    // scene shows in the other. copyFrom below makes its own cameras.
    EXPECT_EQ(bare->cameraModel(0), scene.cameraModel(0));
    EXPECT_TRUE(bare->landmarks.empty() && bare->poses_prior.empty() && bare->ground_control_points_prior.empty());

    Bundle copy;
    std::string signalled;
    QObject::connect(&copy, &Bundle::bundleChanged, [&] { signalled += "scene "; });
    QObject::connect(&copy, &Bundle::posesPriorChanged, [&] { signalled += "priors"; });
    copy.copyFrom(*scene.clone(true, true));
    EXPECT_NE(copy.cameraModel(0), scene.cameraModel(0));
    EXPECT_NE(copy.cameraModel(0, true), scene.cameraModel(0, true));
    // One landmark, two pose priors and one control point prior make 4.
    EXPECT_EQ(copy.landmarks.size() + copy.poses_prior.size() + copy.ground_control_points_prior.size(), 4);
    copy.clear();
    EXPECT_TRUE(copy.views.empty());
    // Over copyFrom and clear together the scene signal comes twice and the prior signal once, at
    // the end.
    EXPECT_EQ(signalled, "scene scene priors");
}

TEST(Bundle, TransformToMapCoordinatesKeepsEveryRay) {
    Bundle scene;
    fillScene(scene);
    // Taken before the transform, at the exposure time 0.7 rather than 0, so that the motion of
    // the pose takes part.
    const Vector3d ray = scene.poses[0].transformAt(scene.landmarks[7].position, 0.7);
    Eigen::Matrix<double, 3, 4> similarity;
    similarity << 2.5 * Eigen::AngleAxisd(1.1, Vector3d(1, 2, 3).normalized()).toRotationMatrix(), kSite;

    scene.transform(similarity);
    const Vector3d expected = similarity * Vector3d(5, -3, 1).homogeneous();
    EXPECT_LT((scene.landmarks[7].position - expected).norm(), 1e-7);
    EXPECT_LT((scene.ground_control_points[2].position - expected).norm(), 1e-7);
    // Scaling the scene by 2.5 also scales the point in camera coordinates by 2.5. Its direction
    // stays, and so does its projection.
    EXPECT_LT((scene.poses[0].transformAt(expected, 0.7) - 2.5 * ray).norm(), 1e-7);
    // Priors are measured values and must not move with the adjusted scene.
    EXPECT_EQ(scene.ground_control_points_prior[2].position, kSite);
    EXPECT_EQ(scene.poses_prior[0].position, Vector3d(1, 2, 43));
}

TEST(AddImages, StartsFromTheBestSourceOfCalibration) {
    CameraIntrinsicParameters known{"DJI", "Registered", "", "", 10, {4000, 3000}};
    known.camera = std::make_shared<PinholeRadialK1>(4000, 3000, 1234, 5, 6, 0.5);
    // The registry gets a copy of the record, but that copy shares the camera pointer with
    // `known`.
    registerBuiltinCalibration(std::make_shared<CameraIntrinsicParameters>(known));

    const Tags calibrated = changed(camera(), [](Tags& t) { t.calibration = {3600, 2010, 1490}; });
    // The nine numbers are two focal lengths, the principal point's offset from the image centre,
    // k1, k2, t1, t2 and k3. The focal length becomes (3000 + 3010) / 2 = 3005, the principal
    // point 2000 + 4 - 0.5 = 2003.5 and 1500 - 6 - 0.5 = 1493.5, and k3 moves ahead of t1 and t2.
    const Tags dewarp = changed(calibrated, [](Tags& t) { t.dewarpData = {3000, 3010, 4, -6, .1, .2, .3, .4, .5}; });
    // The expected focal length of 3200 pixels equals 28 * 4000 / 35.
    const Tags equivalent = changed(camera(), [](Tags& t) { t.focalLength35mm = 28; });
    // With a listed sensor width the pixels follow from millimetres: 9.9 / 13.2 * 4000 = 3000.
    // Without a width or a focal length the expected start is 4000, marked as undetermined.
    const auto focal = [](const QString& model, double millimetres) {
        return changed(camera(model), [=](Tags& t) { t.focalLength = millimetres; });
    };
    // The flag says that the picture is already corrected, so dewarp coefficients are passed over
    // and the distortion starts at zero.
    const auto undistorted = [](Tags& t) { t.dewarpFlag = true; };
    const struct {
        const char* name;
        Tags tags;
        std::vector<double> parameters;
        bool locked = false;
        bool determined = true;
    } cases[] = {
        {"registered", focal("Registered", 9.5), {1234, 5, 6, 0.5}, true},
        {"undistorted", changed(dewarp, undistorted), {3600, 2009.5, 1489.5, 0, 0, 0, 0, 0}, true},
        {"undistorted, no calibration", changed(equivalent, undistorted), {3200, 1999.5, 1499.5, 0, 0, 0, 0, 0}},
        {"dewarp", dewarp, {3005, 2003.5, 1493.5, .1, .2, .5, .3, .4}, true},
        {"short dewarp",
         changed(dewarp, [](Tags& t) { t.dewarpData->pop_back(); }),
         {3600, 2009.5, 1489.5, 0, 0, 0, 0, 0}},
        {"35 mm", equivalent, {3200, 1999.5, 1499.5, 0, 0, 0, 0, 0}},
        {"sensor", focal("FC6310", 9.9), {3000, 1999.5, 1499.5, 0, 0, 0, 0, 0}},
        {"sensor, no focal length", focal("FC6310", 0), {4000, 1999.5, 1499.5, 0, 0, 0, 0, 0}, false, false},
        {"unlisted", focal("Unlisted", 9.9), {4000, 1999.5, 1499.5, 0, 0, 0, 0, 0}, false, false},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.name);
        Bundle scene;
        // The stray 99 shows that addImages replaces the contents of the set instead of adding to
        // them.
        std::set<std::uint64_t> undetermined = {99};
        scene.addImages({{"a.jpg", expected.tags}}, &undetermined);
        const auto model = scene.cameraModel(0);
        EXPECT_THAT(model->intrinsic()->parameters(), testing::Pointwise(DoubleNear(1e-9), expected.parameters));
        EXPECT_EQ(model->isLocked(), expected.locked);
        EXPECT_EQ(undetermined, expected.determined ? std::set<std::uint64_t>() : std::set<std::uint64_t>{0});
    }
    // The scene locks a camera of its own; locking the registered one would change it for every
    // later user.
    EXPECT_FALSE(known.camera->isLocked());
}

TEST(AddImages, ImagesOfOneCameraShareItUntilItIsAdjusted) {
    Bundle scene;
    std::set<std::uint64_t> undetermined;
    const auto added =
        scene.addImages({{"c.jpg", camera()}, {"b.jpg", camera("Other")}, {"a.jpg", camera()}}, &undetermined);
    EXPECT_EQ(added.at(1).model, "Other");
    // c.jpg is listed first yet gets id 2: here the ids follow the paths, not the listing.
    EXPECT_EQ(scene.views[2].image_path, "c.jpg");
    EXPECT_EQ(scene.views[2].id_intrinsic, 0);
    // These are ids of intrinsics, not of views: three images share two cameras.
    EXPECT_THAT(undetermined, ElementsAre(0, 1));

    // Once intrinsic 0 has an adjusted version, a new image of that camera starts a fresh one. Id
    // 6 exists only among the adjusted intrinsics, so the expected 7 shows that both maps count
    // when an id is chosen.
    scene.intrinsics[0] = scene.intrinsics[6] = scene.intrinsics_prior[0];
    scene.addImages({{"d.jpg", camera()}, {"e.jpg", camera("Other")}});
    EXPECT_EQ(scene.views[3].id_intrinsic, 7);
    EXPECT_EQ(scene.views[4].id_intrinsic, 1);
    EXPECT_EQ(scene.intrinsics_prior.size(), 3);
}

TEST(AddImages, CamerasWithEqualHashesStayApart) {
    Bundle scene;
    for (const auto& [id, size] : std::map<int, QSize>{{0, {4000, 3000}}, {1, {3000, 4000}}})
        scene.intrinsics_prior[id].camera = Pinhole::create(multiview::IntrinsicType::Pinhole, size);
    // Without equal hashes the next check would prove nothing: merging has to compare the cameras
    // themselves, since swapped width and height hash alike.
    ASSERT_EQ(scene.cameraModel(0)->hash(), scene.cameraModel(1)->hash());
    EXPECT_TRUE(scene.mergeDuplicateIntrinsics().empty());
}

TEST(GroundControlPoint, TargetPicksItsDetector) {
    using Kind = GcpDetectionKind;
    using Type = GcpDetectorType;
    // A prior without parameters behaves like a manual tag: no detector, marked by hand.
    const std::tuple<std::shared_ptr<AbstractGCPParameters>, Kind, Type> cases[] = {
        {CircleGCPParameters(0.3).clone(), Kind::SemiAutomatic, Type::Circle},
        {SquareTagGCPParameters(0.4).clone(), Kind::SemiAutomatic, Type::Square},
        {AprilTagGCPParameters().clone(), Kind::Automatic, Type::AprilTag},
        {ManualTagGCPParameters().clone(), Kind::Manual, Type::None},
        {nullptr, Kind::Manual, Type::None},
    };
    for (const auto& [parameters, kind, type] : cases) {
        const BundleGroundControlPointPrior prior{.parameters = parameters};
        EXPECT_EQ(prior.detectionKind(), kind);
        EXPECT_EQ(prior.detectorType(), type);
    }
}

} // namespace
