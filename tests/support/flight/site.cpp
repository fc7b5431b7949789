/*
 * Works out from formulas what a ray or a point on the site meets, and in which colour. trace()
 * moves the ray to coordinates relative to origin(), asks ground, stockpile and building for a
 * distance and keeps the nearest; appearanceOf() then chooses the texture or paint for that hit.
 * The public functions convert to and from map coordinates, so the helpers must be given local
 * ones. Heights and rays both rest on localGroundHeight(), kPile and kBuilding, which keeps them
 * in agreement.
 */
#include "support/flight/site.h"

#include "support/flight/materials.h"

#include <algorithm>
#include <array>
#include <cmath>

extern "C" {
#include <apriltag/tag16h5.h>
}

using Eigen::Vector2d;
using Eigen::Vector3d;
using Eigen::Vector3f;

// Inside this file, points are relative to the origin.
namespace support::site {
namespace {

const Vector2d kSlope(0.04, -0.025);
const Stockpile kPile{.centre = {-10, 9}, .radius = 6, .height = 3.5, .padRadius = 8};
const Eigen::AlignedBox3d kBuilding(Vector3d(7, -13, -5), Vector3d(16, -6, 5));
const Vector3d kTowardsSun = Vector3d(0.35, -0.3, 0.89).normalized();

constexpr int kMarksPerKind = 7;
constexpr int kTagCells = 8;
// In metres, to each side of a mark's centre. No paint may reach farther; the widest, the circle's
// plate and the tag with its white ring, reach 0.8 m.
constexpr double kMarkReach = 1;

struct MarkLayout {
    const char* prefix;
    double size;
    std::array<Vector2d, kMarksPerKind> places;
};

// In the order of MarkKind. The places are irregular, so that no two groups of them have the same shape.
const MarkLayout kLayouts[] = {
    {"M", 0.6, {{{-14.3, -13.1}, {19.6, -3.2}, {13.7, 15.4}, {-17.2, 16.8}, {-3.4, -3.3}, {-2.6, -14.9}, {5.3, 9.6}}}},
    {"C", 0.8, {{{-21.2, -19.4}, {20.3, -21.1}, {21.6, 19.2}, {-22.4, 20.5}, {1.7, 1.2}, {-12.6, -4.1}, {4.2, 17.3}}}},
    {"S", 1.0, {{{-14.1, -21.6}, {22.4, -13.2}, {14.8, 22.3}, {-22.9, 12.1}, {9.3, 2.9}, {1.4, -9.7}, {-4.8, 21.4}}}},
    {"",
     1.2,
     {{{-22.3, -11.2}, {12.6, -21.8}, {22.1, 10.4}, {-13.5, 22.7}, {-7.9, -9.8}, {-3.1, -21.3}, {15.9, 6.8}}}}};

// There is no constant term, so for a ray's direction this gives the plane's rise per unit of t.
// Both meetGround() and meetStockpile() use it that way.
double planeHeight(const Vector2d& p) {
    return kSlope.dot(p);
}

double localGroundHeight(const Vector2d& p) {
    constexpr double kPadBlendWidth = 12;
    const double rolling =
        0.9 * std::sin(0.105 * p.x() + 0.047 * p.y() + 0.6) + 0.55 * std::sin(-0.071 * p.x() + 0.163 * p.y() + 2.1);
    // 0 on the pad, and 1 from 20 m off the centre. The pad has to stay a plane, because
    // meetStockpile() measures the cone's height from planeHeight().
    const double offPad = ((p - kPile.centre).norm() - kPile.padRadius) / kPadBlendWidth;
    return planeHeight(p) + rolling * materials::smoothStep(offPad);
}

std::optional<double> meetGround(const Vector3d& from, const Vector3d& direction) {
    constexpr double kLeastDescent = 0.17;
    constexpr double kTolerance = 1e-7;
    constexpr int kMostSteps = 50;
    // The plane's slope is below 0.05, so a ray that passes this test falls faster than the plane,
    // and `descent` starts out positive.
    if (-direction.z() < kLeastDescent * direction.norm())
        return {};

    const auto clearance = [&](double t) {
        const Vector3d p = from + t * direction;
        return p.z() - localGroundHeight(p.head<2>());
    };
    // Secant steps from where the ray meets the mean plane.
    double descent = planeHeight(direction.head<2>()) - direction.z();
    double t = (from.z() - planeHeight(from.head<2>())) / descent;
    double above = clearance(t);
    for (int i = 0; i < kMostSteps && std::abs(above) > kTolerance; ++i) {
        const double step = above / descent;
        const double before = std::exchange(above, clearance(t += step));
        // The slope of the secant, but at least a fifth of the ray's own fall. Otherwise a stretch
        // where the ray runs nearly along the ground would throw the next step far off or turn it
        // round.
        descent = std::max((before - above) / step, -0.2 * direction.z());
    }
    return t > 0 ? std::optional(t) : std::nullopt;
}

std::optional<double> meetStockpile(const Vector3d& from, const Vector3d& direction) {
    // The cone's radius at the ray's height over the plane is radius + growth * t.
    const double spread = kPile.radius / kPile.height;
    // Negative while the ray is above the tip, where the equation describes a mirrored cone
    // standing on the tip.
    const double radius = spread * (kPile.height - from.z() + planeHeight(from.head<2>()));
    const double growth = spread * (planeHeight(direction.head<2>()) - direction.z());
    const Vector2d offset = from.head<2>() - kPile.centre;
    const double a = direction.head<2>().squaredNorm() - growth * growth;
    const double halfB = offset.dot(direction.head<2>()) - radius * growth;
    const double discriminant = halfB * halfB - a * (offset.squaredNorm() - radius * radius);
    if (discriminant < 0)
        return {};
    // The root at which the ray enters the cone.
    const double t = (-halfB - std::sqrt(discriminant)) / a;
    const double reached = radius + growth * t;
    // A negative radius belongs to the mirrored cone, and one beyond the pile's radius lies below
    // its foot.
    return t > 0 && reached >= 0 && reached <= kPile.radius ? std::optional(t) : std::nullopt;
}

std::optional<std::pair<double, Face>> meetBuilding(const Vector3d& from, const Vector3d& direction) {
    // A direction of 0 along an axis gives infinities: no limit if the ray starts between the two
    // planes, and a miss if it starts beside them.
    const Eigen::Array3d toMin = (kBuilding.min() - from).array() / direction.array();
    const Eigen::Array3d toMax = (kBuilding.max() - from).array() / direction.array();
    int axis = 0;
    const double entry = toMin.min(toMax).maxCoeff(&axis);
    // The ray is in the box from the last of the near planes to the first of the far ones. A box
    // behind the start, or around it, is no hit. The condition is negated so that a NaN counts as
    // a miss.
    if (!(entry > 0 && entry <= toMin.max(toMax).minCoeff()))
        return {};
    // The axis of the last near plane tells the face: a plane of constant x is a wall that runs
    // along y.
    return {{entry, std::array{Face::WallAlongY, Face::WallAlongX, Face::Roof}[axis]}};
}

bool isTagCellWhite(int id, int column, int row) {
    // Built once, on the first call, even if several threads arrive together. Cells start out
    // black and the outer ring is turned white; the ring within it gets no bit and stays black.
    static const auto patterns = [] {
        std::array<std::array<bool, kTagCells * kTagCells>, kMarksPerKind> white{};
        apriltag_family_t* family = tag16h5_create();
        for (int tag = 0; tag < kMarksPerKind; ++tag) {
            for (int i = 0; i < kTagCells; ++i)
                for (const int cell :
                     {i, i * kTagCells, i * kTagCells + kTagCells - 1, i + kTagCells * (kTagCells - 1)})
                    white[tag][cell] = true;
            // The first bit is the highest one of the code. The library counts cells from the
            // corner of the black square, so adding 1 steps over the white ring.
            for (unsigned bit = 0; bit < family->nbits; ++bit)
                white[tag][(family->bit_y[bit] + 1) * kTagCells + family->bit_x[bit] + 1] =
                    family->codes[tag] >> (family->nbits - 1 - bit) & 1;
        }
        tag16h5_destroy(family);
        return white;
    }();
    return patterns[id][row * kTagCells + column];
}

/// `p` is measured from the mark's centre, in sizes of the mark.
std::optional<Appearance> paintOf(MarkKind kind, int index, const Vector2d& p) {
    // Regions of paint are negative, so that they differ from those of the faces, which count from
    // 0.
    const Appearance red{{255, 0, 0}, -1};
    const Appearance white{{240, 240, 240}, -2};
    const Appearance black{{15, 15, 15}, -3};
    const double fromCentre = p.cwiseAbs().maxCoeff();
    if (kind == MarkKind::Paint && p.norm() < 0.5)
        return red;
    if (kind == MarkKind::Circle && fromCentre < 1)
        return p.norm() < 0.5 ? black : white;
    if (kind == MarkKind::Square && fromCentre < 0.5)
        return p.x() * p.y() > 0 ? black : white;
    // `size` spans the 6 black cells, so 6 times `p` counts cells. At p.x() = 0.6 that is 3.6, and
    // column int(7.6) = 7 is in the white ring. Rows count downwards, hence the minus for y.
    if (const Vector2d cell = p * (kTagCells - 2);
        kind == MarkKind::AprilTag && cell.cwiseAbs().maxCoeff() < kTagCells / 2)
        return isTagCellWhite(index, int(kTagCells / 2 + cell.x()), int(kTagCells / 2 - cell.y())) ? white : black;
    return {};
}

std::optional<Appearance> paintAt(const Vector2d& p) {
    for (int kind = 0; const MarkLayout& layout : kLayouts) {
        // The first mark within reach decides, even where it leaves the ground bare, so the
        // squares around two marks must not overlap.
        for (int index = 0; index < kMarksPerKind; ++index)
            if (const Vector2d offset = p - layout.places[index]; offset.cwiseAbs().maxCoeff() < kMarkReach)
                return paintOf(MarkKind(kind), index, offset / layout.size);
        ++kind;
    }
    return {};
}

Appearance groundAppearance(const Vector3d& p, double footprint) {
    // Paint comes before the shadow test, so marks keep their exact colours in the shade.
    if (const auto paint = paintAt(p.head<2>()))
        return *paint;
    const Vector3f color = materials::ground(p.head<2>(), (p.head<2>() - kPile.centre).norm(), footprint);
    if (meetBuilding(p, kTowardsSun))
        return {color.cwiseProduct(Vector3f(0.5, 0.53, 0.62)), -4};
    return {color, int(Face::Ground)};
}

Vector3f stockpileColor(const Vector3d& p, double footprint) {
    // The horizontal part of the cone's normal; homogeneous() adds the vertical part, 1. At the
    // tip normalized() leaves the zero vector as it is, and the normal points straight up.
    const Vector2d downhill = (p.head<2>() - kPile.centre).normalized() * kPile.height / kPile.radius;
    const double light = 0.3 + 0.8 * downhill.homogeneous().normalized().dot(kTowardsSun);
    return materials::gravel(p.head<2>(), footprint) * float(light);
}

} // namespace

Stockpile stockpile() {
    Stockpile pile = kPile;
    pile.centre += origin().head<2>();
    return pile;
}

Eigen::AlignedBox3d building() {
    return kBuilding.translated(origin());
}

std::vector<Mark> marks(MarkKind kind) {
    const MarkLayout& layout = kLayouts[int(kind)];
    std::vector<Mark> result;
    for (const Vector2d& p : layout.places)
        result.push_back({kind, layout.prefix + std::to_string(result.size() + 1),
                          origin() + Vector3d(p.x(), p.y(), localGroundHeight(p)), layout.size});
    return result;
}

double groundHeight(const Vector2d& position) {
    return origin().z() + localGroundHeight(position - origin().head<2>());
}

double surfaceHeight(const Vector2d& position) {
    const Vector2d p = position - origin().head<2>();
    // Height 0 is inside the box, which goes from -5 to 5, so this tests the position in plan
    // alone.
    if (kBuilding.contains(Vector3d(p.x(), p.y(), 0)))
        return origin().z() + kBuilding.max().z();
    return groundHeight(position) + kPile.height * std::max(0.0, 1 - (p - kPile.centre).norm() / kPile.radius);
}

Vector3f colorAt(const Vector2d& position, double footprint) {
    // A vertical ray that starts 1 m over the surface meets at least the ground, so the result of
    // trace() can be dereferenced.
    const Vector3d above(position.x(), position.y(), surfaceHeight(position) + 1);
    return appearanceOf(*trace(above, Vector3d(0, 0, -1)), footprint).color;
}

std::optional<Hit> trace(const Vector3d& from, const Vector3d& direction) {
    const Vector3d local = from - origin();
    std::optional<Hit> nearest;
    const auto consider = [&](std::optional<double> distance, Face face) {
        // All distances count lengths of the same direction, so they compare without normalizing
        // it. On a tie the face considered first stays.
        if (distance && (!nearest || *distance < nearest->distance))
            nearest = Hit{from + *distance * direction, *distance, face};
    };
    consider(meetGround(local, direction), Face::Ground);
    consider(meetStockpile(local, direction), Face::Stockpile);
    if (const auto met = meetBuilding(local, direction))
        consider(met->first, met->second);
    return nearest;
}

Appearance appearanceOf(const Hit& hit, double footprint) {
    const Vector3d p = hit.point - origin();
    switch (hit.face) {
    case Face::Stockpile:
        return {stockpileColor(p, footprint), int(hit.face)};
    case Face::Roof:
        return {materials::roof(p.head<2>(), footprint), int(hit.face)};
    case Face::WallAlongX:
        return {materials::wall({p.x(), p.z()}, footprint), int(hit.face)};
    case Face::WallAlongY:
        return {0.8f * materials::wall({p.y(), p.z()}, footprint), int(hit.face)};
    default:
        // The region can differ from the face here, as the point may be painted or in the shade.
        return groundAppearance(p, footprint);
    }
}

} // namespace support::site
