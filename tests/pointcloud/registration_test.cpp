/*
 * Checks that scans moved by a known error are brought back, that point pairs give the right
 * transform, and that the model behind interactive dragging announces the right matrix. For the
 * automatic part, a Scan draws a random surface, displace moves it and remembers the move,
 * registered runs the registration, and largestError compares its correction with the inverse of
 * that move. World coordinates run into the millions, so the tests compare positions near the data
 * rather than bare translations.
 */
#include "pointcloud/registration/automatic_multiview_registration.h"
#include "pointcloud/registration/manual_pairwise_registration.h"
#include "pointcloud/registration/transform_model.h"
#include "support/common/environment.h"
#include "support/shapes/shapes.h"
#include "support/terrain/terrain.h"

#include <QCoreApplication>
#include <gmock/gmock.h>

using namespace support;
using Eigen::Affine3d;
using Eigen::Vector3d;

namespace {

// Reads from right to left: the centre goes to the origin, the turn is made there, and the centre
// goes back. The axis may have any length but zero.
Affine3d turnAbout(const Vector3d& centre, double degrees, const Vector3d& axis) {
    return Eigen::Translation3d(centre) * Eigen::AngleAxisd(degrees * M_PI / 180, axis.normalized()) *
           Eigen::Translation3d(-centre);
}

/// Hipped roofs, 4 m square, side by side.
double roofs(double x, double y) {
    // The remainder is the signed distance to the nearest multiple of 4, from -2 to 2. The roof
    // thus rises from 0 at the multiples to a ridge: at x = y = 2 it reaches 1.6 + 1 = 2.6 m.
    return 0.8 * std::abs(std::remainder(x, 4)) + 0.5 * std::abs(std::remainder(y, 4));
}

/// A scan of 12 m x 8 m from `start` on, with an origin of its own, that `error` has moved from its true place.
struct Scan {
    // Copying a Scan copies this pointer and not the points, so both copies see each other's
    // changes, and even a const Scan lets its points be altered.
    MorvanePointCloud::Ptr cloud;
    Affine3d error = Affine3d::Identity();

    // The dice are passed by reference and move on with each draw, so scans of the same ground
    // share no points and cannot be matched one to one. The heights carry noise of up to 3.5 mm.
    Scan(double start, Dice& dice, const Terrain& terrain = roofs) {
        cloud = cloudOf(40000, [&](std::size_t) {
            const double x = start + dice.between(0, 12), y = dice.between(0, 8);
            return Vector3d(x, y, terrain(x, y) + dice.between(-0.0035, 0.0035));
        });
        cloud->shiftOrigin(kTerrainOrigin + dice.vector(100));
    }

    void displace(const Vector3d& shift, double degrees = 0, const Vector3d& axis = Vector3d::UnitZ()) {
        // This replaces the error and does not add to it, so a scan may be displaced once at most.
        // Turning about one of its own points keeps the turn from throwing the scan far away, as a
        // turn about the distant world origin would.
        error = Eigen::Translation3d(shift) * turnAbout(cloud->worldPosition(0), degrees, axis);
        cloud->transform(error);
    }

    double largestError(const Eigen::Matrix4d& correction) const {
        const Affine3d undo = error.inverse();
        double largest = 0;
        // Compares the corrected position of each point with its true one, so an error of rotation
        // shows at the far end of the scan even if the middle fits.
        for (std::size_t i = 0; i < cloud->size(); ++i)
            largest = std::max(
                largest, (Affine3d(correction) * cloud->worldPosition(i) - undo * cloud->worldPosition(i)).norm());
        return largest;
    }
};

// The results point to the clouds of the sources, so the sources have to outlive them.
std::vector<RegisteredCloud> registered(const Scan& reference, const std::vector<Scan>& sources,
                                        double percentage = 100, int iterations = 10) {
    std::vector<MorvaneCloud*> clouds;
    for (const Scan& scan : sources)
        clouds.push_back(scan.cloud.get());
    AutomaticMultiviewRegistration registration;
    registration.setReferenceCloud(reference.cloud.get());
    registration.setClouds(clouds);
    registration.setIterations(iterations);
    registration.setSamplingPercentage(percentage);
    Approximator::Root progress;
    return registration.run(progress);
}

} // namespace

/// Each overlap ends on a crease, and every scan just touches the next but one.
TEST(AutomaticRegistration, FollowsAChainInTheWorstOrderPastACopyOfTheReference) {
    Dice dice;
    const Scan reference(0, dice);
    // The reference covers x from 0 to 12, and these cover 18 to 30, 12 to 24 and 6 to 18. Only
    // the last overlaps it by an area, so the others can be reached only through their neighbours.
    std::vector<Scan> sources = {{18, dice}, {12, dice}, {6, dice}};
    // Each is off by 10 cm and half a degree, which adds about 10 cm more at a distance of 12 m.
    for (Scan& scan : sources)
        scan.displace(0.1 * dice.vector(1).normalized(), 0.5, dice.vector(1));
    sources.push_back(reference);
    // Without a copy of the points, this source and the reference would be the same cloud.
    sources.back().cloud = std::make_shared<MorvanePointCloud>(*reference.cloud);
    // Starts 70 m beyond the end of the chain, so nothing ties it to the others and it gets no
    // result: four come back for five sources.
    sources.emplace_back(100, dice);

    const auto results = registered(reference, sources, 10);
    ASSERT_EQ(results.size(), 4);
    for (std::size_t i = 0; i < results.size(); ++i) {
        const double error = sources[i].largestError(results[i].transform);
        EXPECT_EQ(results[i].cloud, sources[i].cloud.get());
        EXPECT_LT(error, 0.005) << i;
    }
    // The last source is the one left out, and it must not keep normals from the attempt.
    EXPECT_FALSE(sources.back().cloud->hasNormals());
}

TEST(AutomaticRegistration, FindsTheFewWallsOnOpenGroundInFiveRounds) {
    Dice dice;
    const auto mound = [](double x, double y) {
        // A flat-topped mound 1 m high around (8, 4): its foot is 1 m from the middle and its top
        // begins at 2/3 m, where 3 - 3 * 2/3 = 1. Its steep sides are all that can reveal a
        // sideways shift.
        return std::clamp(3 - 3 * std::max(std::abs(x - 8), std::abs(y - 4)), 0.0, 1.0);
    };
    const Scan reference(0, dice, mound);
    Scan source(2, dice, mound);
    source.displace({0.25, -0.2, 0.1});
    const Affine3d correction(registered(reference, {source}, 50, 5).at(0).transform);
    const Vector3d onMound = kTerrainOrigin + Vector3d(8, 4, 1);
    // Takes a point on top of the mound through the error and then the correction; it has to
    // return to its place within 5 mm.
    EXPECT_LT((correction * source.error * onMound - onMound).norm(), 0.005);
}

TEST(AutomaticRegistration, DoesNotSlideAlongAPlane) {
    Dice dice;
    std::vector<Scan> scans = {{0, dice}, {4, dice}};
    // Heights are stored relative to each cloud's own origin, so a different value is needed in
    // each to put both on the same world plane. This also removes the noise.
    for (Scan& scan : scans)
        for (PointXYZRGBL& point : *scan.cloud)
            point.z = static_cast<float>(kTerrainOrigin.z() - scan.cloud->origin().z());
    scans[1].displace({0, 0, 0.1});
    // A plane says nothing about movement within it. Only the lift of 10 cm may be undone, and any
    // sideways drift would count as an error here.
    EXPECT_LT(scans[1].largestError(registered(scans[0], {scans[1]}, 10).at(0).transform), 1e-4);
}

TEST(AutomaticRegistration, ChangesNothingWhenItCannotWork) {
    Dice dice;
    // The second scan begins 1 m past the end of the reference, while the third overlaps it by 6
    // m.
    const Scan reference(0, dice), apart(13, dice), near(6, dice);
    EXPECT_TRUE(registered(reference, {}).empty());
    // Lack of overlap is not an error: the scan is merely missing from the results.
    EXPECT_TRUE(registered(reference, {apart}).empty());
    apart.cloud->clear();
    apart.cloud->setName("empty scan");
    EXPECT_THAT(
        [&] {
            registered(reference, {near, apart});
        },
        testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("point cloud “empty scan”: it has 0 points")));
    // The good scan came before the bad one in the list, yet neither it nor the reference may keep
    // normals from the failed run.
    EXPECT_FALSE(reference.cloud->hasNormals() || near.cloud->hasNormals());
    const Scan line(3, dice);
    // Only x still varies, so no plane can be fitted and no normal found.
    for (PointXYZRGBL& point : *line.cloud)
        point.y = point.z = 0;
    EXPECT_THAT(
        [&] {
            registered(reference, {near, line});
        },
        testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("its points lie on one line")));
    EXPECT_FALSE(reference.cloud->hasNormals() || near.cloud->hasNormals());

    // The flag makes these normals count as given, so the NaN values reach the adjustment, which
    // has to report failure instead of returning a transform.
    reference.cloud->setHasNormals(true);
    for (PointXYZRGBL& point : *reference.cloud)
        point.nz = NAN;
    EXPECT_THAT([&] { registered(reference, {near}, 5); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("could not be adjusted")));
}

TEST(ManualRegistration, GivesTheTransformAndTheResidualsThatItsOptionsLeave) {
    Eigen::Matrix3Xd source(3, 4);
    // The stream fills row by row, so the columns are the corners (-1, -2), (1, -2), (1, 2) and
    // (-1, 2).
    source << -1, 1, 1, -1, -2, -2, 2, 2, 0, 0, 0, 0;
    const Affine3d truth =
        Eigen::Translation3d(kTerrainOrigin) * turnAbout({0, 0, 0}, 90, {0, 0, 1}) * Eigen::Scaling(2.0);
    ManualPairwiseRegistration registration;
    // Before any points are set, the transform is the identity and there are no residuals.
    EXPECT_EQ(registration.transformation(), Eigen::Matrix4d::Identity());
    EXPECT_EQ(registration.residuals().cols(), 0);
    registration.setSourcePoints(source);
    registration.setTargetPoints(truth * source);
    // The scale is fixed at first, so the doubled target cannot be met. The corner (-1, -2) turns
    // to (2, -1) but its target is (4, -2), which leaves 2 and 1. Residuals are absolute values,
    // so the four corners agree.
    EXPECT_LT((registration.residuals().colwise() - Vector3d(2, 1, 0)).norm(), 1e-6);
    registration.setFixedScale(false);
    EXPECT_LT((registration.transformation() - truth.matrix()).norm(), 1e-6);
}

TEST(TransformModel, AnnouncesTheMatrixAfterEachDrag) {
    TransformModel model;
    Affine3d announced = Affine3d::Identity(), expected = announced;
    QObject::connect(&model, &TransformModel::changed, [&](const Affine3d& matrix) { announced = matrix; });
    const auto expectAnnounced = [&](const Affine3d& matrix) {
        // The expectation is kept for the next step, whose argument is built from it before the
        // call.
        expected = matrix;
        // The positions are compared at the terrain origin because a tiny difference in the linear
        // part grows there with coordinates in the millions.
        EXPECT_LT((announced * kTerrainOrigin - expected * kTerrainOrigin).norm(), 1e-6);
        EXPECT_LT((announced.linear() - expected.linear()).norm(), 1e-9);
    };
    const Vector3d centre = kTerrainOrigin + Vector3d(3, 4, 5);
    model.rotateAbout(Vector3d::UnitZ(), 30, centre);
    expectAnnounced(turnAbout(centre, 30, Vector3d::UnitZ()));
    // The turns add up to 90, 135 and 270 degrees. Where phi is 90 or -90, omega and kappa turn
    // about the same axis and many pairs of them give one matrix, so the matrix is compared and
    // not the angles.
    for (const double degrees : {90.0, 45.0, 135.0}) { // Through phi = 90 and -90.
        model.rotateAbout(Vector3d::UnitY(), degrees, centre);
        expectAnnounced(turnAbout(centre, degrees, Vector3d::UnitY()) * expected);
    }
    model.translateBy({1, 2, 3}, kTerrainOrigin);
    expectAnnounced(Eigen::Translation3d(1, 2, 3) * expected);
    // The centre is given in the coordinates before the transform. After the translation it lies
    // elsewhere, and it is this present place that must stay still while the scale doubles.
    const Vector3d fixed = expected * centre;
    model.scaleAbout(2, centre);
    expectAnnounced(Eigen::Translation3d(fixed) * Eigen::Scaling(2.0) * Eigen::Translation3d(-fixed) * expected);
    // A negative factor and a new centre must both leave the matrix as it was, and the refused
    // zero below must not alter the scale of 2.
    model.scaleAbout(-1, centre);
    model.recenter(kTerrainOrigin + Vector3d(50, 0, 0));
    EXPECT_THROW(model.setScale(0), std::runtime_error);
    expectAnnounced(expected);
    EXPECT_EQ(model.scale(), 2);
}

TEST(TransformModel, AnnouncesItsMatrixThroughAQueuedSignal) {
    // A queued signal stores copies of its arguments, for which Qt has to know their types at run
    // time. The types are also looked up by name.
    registerTransformModelMetaTypes();
    for (const char* name : {"Eigen::Affine3d", "TransformModel::Rotation"})
        EXPECT_NE(QMetaType::type(name), QMetaType::UnknownType) << name;
    TransformModel model;
    QObject receiver;
    std::optional<Affine3d> announced;
    QObject::connect(
        &model, &TransformModel::changed, &receiver, [&](const Affine3d& matrix) { announced = matrix; },
        Qt::QueuedConnection);
    model.setTranslation({1, 2, 3});
    // The queued call waits in the event queue until this runs; before it, nothing has been
    // announced.
    QCoreApplication::processEvents();
    ASSERT_TRUE(announced);
    EXPECT_EQ(announced->translation(), Vector3d(1, 2, 3));
}

TEST(TransformModel, TakesItsParametersFromAMatrix) {
    TransformModel source, model;
    source.setCenter(kTerrainOrigin);
    source.setRotation({90, 0, 0});
    // Fixes the sense of the first angle: 90 degrees about x take y to z.
    EXPECT_TRUE((source.matrix().linear() * Vector3d::UnitY()).isApprox(Vector3d::UnitZ()));
    source.setRotation({10, -20, 130});
    source.setScale(1.5);
    source.setTranslation({1, 2, 3});

    // The matrix does not hold the centre, and the translation depends on it, so the same centre
    // has to be passed to get (1, 2, 3) back.
    model.setFromMatrix(source.matrix(), kTerrainOrigin);
    const auto [omega, phi, kappa] = model.rotation();
    EXPECT_LT((Vector3d(omega, phi, kappa) - Vector3d(10, -20, 130)).norm(), 1e-9);
    EXPECT_NEAR(model.scale(), 1.5, 1e-12);
    // Looser than the scale's tolerance, since the translation comes from differences between
    // coordinates in the millions.
    EXPECT_LT((model.translation() - Vector3d(1, 2, 3)).norm(), 1e-6);
}
