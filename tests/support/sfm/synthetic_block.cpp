/*
 * Makes an artificial photo flight with known poses and measures how well a reconstruction
 * recovers them. The constructor places the cameras, projects ground points into them and then
 * pairs the features of shared points, mixing in false pairs. All random values come from one
 * generator with its default seed, so the order of the draws is part of the data: an added or
 * moved draw changes what follows it. `comparePoses` takes out the free turn, shift and scale
 * before it measures.
 */
#include "support/sfm/synthetic_block.h"

#include "multiview/solvers/linear_algebra.h"

#include <Eigen/Geometry>
#include <QtMath>

#include <random>

namespace support {
namespace {

using namespace multiview;
using namespace multiview::sfm;

constexpr std::uint32_t kWidth = 4000, kHeight = 3000;
constexpr double kFocal = 3000, kAltitude = 80, kStripSpacing = 32, kViewSpacing = 16;
constexpr std::size_t kFewestMatches = 20;

class Dice {
public:
    double uniform(double from, double to) { return std::uniform_real_distribution(from, to)(m_random); }
    // The count must be above zero, as it is the divisor.
    Index below(std::size_t count) { return Index(m_random() % count); }

    template <int N>
    Eigen::Vector<double, N> scatter(double deviation) {
        Eigen::Vector<double, N> values;
        for (double& value : values)
            value = deviation * m_normal(m_random);
        return values;
    }

private:
    std::mt19937 m_random;
    // Kept between calls, since a normal distribution may draw values in pairs and store the
    // second for the next call.
    std::normal_distribution<double> m_normal;
};

void addCameras(const BlockOptions& options, Dice& dice, SfM_Data& scene) {
    scene.intrinsics[0] =
        std::make_shared<Pinhole_Intrinsic_Radial_K3>(kWidth, kHeight, kFocal, kWidth / 2.0, kHeight / 2.0, options.k1);
    for (int strip = 0; strip < options.strips; ++strip)
        for (int step = 0; step < options.viewsPerStrip; ++step) {
            const auto id = Index(scene.views.size());
            const double heading = strip % 2 ? -1 : 1;
            // Turns the camera to look straight down, with every other strip facing the opposite
            // way. The diagonal's product is 1 for both headings, 1 * -1 * -1 and -1 * 1 * -1, so
            // the matrix stays a rotation and never becomes a mirror.
            const Mat3 down = Vec3(heading, -heading, -1).asDiagonal();
            scene.views[id] = std::make_shared<View>("photo" + std::to_string(id) + ".jpg", id, 0, id, kWidth, kHeight);
            scene.poses[id] = {rotationOf(dice.scatter<3>(options.tilt)) * down,
                               options.origin + Vec3(strip * kStripSpacing, step * kViewSpacing, kAltitude)};
        }
}

Vec3 groundPoint(const BlockOptions& options, Dice& dice) {
    // Half of the ground that a level photograph covers: 80 * 4000 / 3000 / 2 = 53.3 across and 40
    // along. Points thus reach the outer edges of the outermost photographs.
    const double halfWidth = kAltitude * kWidth / kFocal / 2, halfHeight = kAltitude * kHeight / kFocal / 2;
    const double x = dice.uniform(-halfWidth, (options.strips - 1) * kStripSpacing + halfWidth);
    const double y = dice.uniform(-halfHeight, (options.viewsPerStrip - 1) * kViewSpacing + halfHeight);
    return options.origin + Vec3(x, y, options.relief * std::sin(x / 25) * std::cos(y / 30));
}

void addPoint(const BlockOptions& options, Dice& dice, SyntheticBlock& block) {
    Landmark landmark{groundPoint(options, dice), {}};
    const auto scale = float(dice.uniform(1.6, 3.2));
    for (const auto& [id, pose] : block.truth.poses) {
        const Vec3 inCamera = pose.apply(landmark.X);
        // Drops points behind the camera or more than 45 degrees off its axis, where radial
        // distortion could fold a far point back into the picture. Without distortion the
        // picture's corners lie at about 40 degrees (2500 / 3000), inside this limit.
        if (inCamera.z() < inCamera.head<2>().norm())
            continue;
        const Vec2 pixel = block.truth.intrinsics[0]->project(inCamera) + dice.scatter<2>(options.noise);
        if (pixel.minCoeff() < 0 || pixel.x() > kWidth - 1 || pixel.y() > kHeight - 1 ||
            dice.uniform(0, 1) > options.detection)
            continue;
        std::vector<PointFeature>& features = block.features.featuresPerView[id];
        // The index is read before the feature is appended, so it is the place the feature takes
        // in the next line.
        landmark.observations[id] = {pixel, Index(features.size()), scale};
        features.push_back({float(pixel.x()), float(pixel.y()), scale});
    }
    // A point seen only once is no landmark, but its feature remains in the view as one without a
    // true partner.
    if (landmark.observations.size() >= 2)
        block.truth.structure[Index(block.truth.structure.size())] = std::move(landmark);
}

void addMatches(const BlockOptions& options, Dice& dice, SyntheticBlock& block) {
    PairWiseMatches& matches = block.matches.pairwiseMatches;
    for (const auto& [id, landmark] : block.truth.structure)
        for (const auto& [first, inFirst] : landmark.observations)
            for (const auto& [second, inSecond] : landmark.observations)
                if (first < second)
                    matches[{first, second}].push_back({inFirst.id_feat, inSecond.id_feat});
    // Weak pairs go before false matches are added, so that false ones cannot lift a pair over the
    // limit.
    std::erase_if(matches, [](const auto& entry) { return entry.second.size() < kFewestMatches; });

    // The total is fixed from the true matches before the list grows: 60 of them with a false
    // share of 0.25 give 60 / 0.75 = 80, so 20 random ones follow. The share must be below 1, or
    // the total is no longer finite and positive.
    for (auto& [views, list] : matches)
        for (const double total = double(list.size()) / (1 - options.falseShare); double(list.size()) < total;)
            list.push_back({dice.below(block.features.featuresPerView[views.first].size()),
                            dice.below(block.features.featuresPerView[views.second].size())});
}

/// The turn of the world that best takes the camera axes of `scene` to the true ones.
Mat3 meanTurn(const SfM_Data& scene, const SfM_Data& truth) {
    Vec4 sum = Vec4::Zero();
    for (const auto& [id, pose] : scene.poses) {
        // Leads from the found world into the camera and out again into the true world.
        const Vec4 turn =
            Eigen::Quaterniond(Mat3(truth.poses.at(id).rotation().transpose() * pose.rotation())).coeffs();
        // A quaternion and its negative are the same rotation, so each is flipped to the side of
        // the running sum; otherwise equal turns could cancel out.
        sum += turn.dot(sum) < 0 ? Vec4(-turn) : turn;
    }
    return Eigen::Quaterniond(sum.normalized()).toRotationMatrix();
}

} // namespace

SyntheticBlock::SyntheticBlock(const BlockOptions& options) {
    Dice dice;
    addCameras(options, dice, truth);
    for (int i = 0; i < options.points; ++i)
        addPoint(options, dice, *this);
    addMatches(options, dice, *this);
}

// Views and intrinsics are copied, so an engine that refines them leaves the truth as it was.
// Poses and structure stay empty.
SfM_Data SyntheticBlock::unoriented() const {
    SfM_Data scene{.intrinsics = {{0, truth.intrinsics.at(0)->clone()}}};
    for (const auto& [id, view] : truth.views)
        scene.views[id] = std::make_shared<View>(*view);
    return scene;
}

// The engine gets pointers to the block's own members, so the block must stay in place at least
// until `Process` returns.
bool SyntheticBlock::orient(ReconstructionEngine& engine, C_Progress* progress) {
    engine.setFeaturesProvider(&features);
    engine.setMatchesProvider(&matches);
    return engine.Process(progress);
}

// Judges just the poses that `scene` holds; each needs a true pose under the same id, or the
// lookup throws.
PoseErrors comparePoses(const SfM_Data& scene, const SfM_Data& truth) {
    const Mat3 turn = meanTurn(scene, truth);
    const auto count = Eigen::Index(scene.poses.size());
    Eigen::Matrix3Xd found(3, count), wanted(3, count);
    Eigen::VectorXd angles(count);
    Eigen::Index i = 0;
    for (const auto& [id, pose] : scene.poses) {
        const Pose3& truePose = truth.poses.at(id);
        found.col(i) = turn * pose.center();
        wanted.col(i) = truePose.center();
        // The product is the identity when the turned camera agrees with the true one, so its
        // angle is the error.
        angles[i++] = Eigen::AngleAxisd(Mat3(truePose.rotation() * turn * pose.rotation().transpose())).angle();
    }
    found.colwise() -= Vec3(found.rowwise().mean());
    wanted.colwise() -= Vec3(wanted.rowwise().mean());
    // The least-squares scale between the centred positions: -1 and 1 against -2 and 2 give (2 +
    // 2) / (1 + 1) = 2. It needs centres that do not all coincide, or the divisor is zero.
    const double scale = found.cwiseProduct(wanted).sum() / found.squaredNorm();
    return {(scale * found - wanted).norm() / std::sqrt(count), qRadiansToDegrees(angles.norm() / std::sqrt(count))};
}

} // namespace support
