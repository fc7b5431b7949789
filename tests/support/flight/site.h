/// A survey site whose every height and colour is known: sloping, rolling ground without an edge, a stockpile, a
/// building, painted marks and targets. It shares no code with the program, so that it can catch its mistakes.
///
/// Coordinates are metres in EPSG:32633. Everything of interest lies within 25 m of `origin()`. All functions are
/// safe from any thread.
#pragma once

#include <Eigen/Core>
#include <Eigen/Geometry>

#include <optional>
#include <string>
#include <vector>

namespace support::site {

constexpr int kEpsgCode = 32633;

/// The middle of the site, at about the height of the ground.
inline Eigen::Vector3d origin() {
    return {500000, 5094000, 300};
}

/// An upright cone. The ground is a plane out to `padRadius`, so an outline between the two radii gives `volume()`.
struct Stockpile {
    Eigen::Vector2d centre;
    double radius;
    double height;
    double padRadius;

    double volume() const { return EIGEN_PI * radius * radius * height / 3; }
};
Stockpile stockpile();

/// Its top is the flat roof; its bottom is under the ground.
Eigen::AlignedBox3d building();

enum class MarkKind {
    Paint,   ///< A pure red disc; nothing else on the site is red. `size` is its diameter.
    Circle,  ///< A black disc on a white plate. `size` is the disc's diameter.
    Square,  ///< Four quadrants, black and white in turn. `size` is the side of all four.
    AprilTag ///< Of the family tag16h5; the one named N has the id N - 1. `size` is the black square's side.
};

struct Mark {
    MarkKind kind;
    std::string name;
    Eigen::Vector3d position;
    double size;
};

/// Seven of each kind: four near the corners, then one in the middle and two between them.
std::vector<Mark> marks(MarkKind kind);

/// The bare ground, under the stockpile and the building too.
double groundHeight(const Eigen::Vector2d& position);

/// What is seen from above.
double surfaceHeight(const Eigen::Vector2d& position);

/// Red, green and blue from 0 to 255, as seen from above. Detail finer than `footprint`, the size of the pixel that
/// looks at it, fades out as it does in a lens.
Eigen::Vector3f colorAt(const Eigen::Vector2d& position, double footprint = 0);

enum class Face { Ground, Stockpile, Roof, WallAlongX, WallAlongY };

struct Hit {
    Eigen::Vector3d point;
    /// In lengths of the ray's direction.
    double distance;
    Face face;
};

/// The first surface that a ray from the open air meets. Rays less than 10 degrees below the horizon miss the ground.
std::optional<Hit> trace(const Eigen::Vector3d& from, const Eigen::Vector3d& direction);

struct Appearance {
    Eigen::Vector3f color;
    /// Differs between two points that have a sharp edge between them.
    int region;
};
Appearance appearanceOf(const Hit& hit, double footprint);

} // namespace support::site
