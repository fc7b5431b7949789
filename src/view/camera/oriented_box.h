/// The shape of every box that the user can grab: its corners, and which of them make each edge and face.
#pragma once

#include "geometry/primitives/plane.h"

#include <Eigen/Geometry>

#include <array>

/// A corner, an edge or a face of a box, or nothing.
struct BoxElement {
    enum Kind { None, Corner, Edge, Face };

    Kind kind = None;
    int index = -1;

    bool isValid() const { return kind != None; }
    bool operator==(const BoxElement&) const = default;
};

/// A box in any position, in the frame of whoever holds it.
struct OrientedBox {
    struct Face {
        std::array<int, 4> corners; ///< In order around the face, clockwise from outside.
        int inner;                  ///< The corner of the opposite face that an edge joins to the first one.
    };

    struct Edge {
        int from;
        int to;
        std::array<int, 2> faces;
    };

    static constexpr std::array<std::array<int, 3>, 8> kUnitCorners{
        {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {1, 0, 1}, {0, 0, 1}, {0, 1, 1}, {1, 1, 1}}};
    /// Bottom, +x, +y, -x, -y, top.
    static constexpr std::array<Face, 6> kFaces{{{{0, 1, 2, 3}, 5},
                                                 {{1, 4, 7, 2}, 0},
                                                 {{2, 7, 6, 3}, 1},
                                                 {{3, 6, 5, 0}, 2},
                                                 {{0, 5, 4, 1}, 3},
                                                 {{4, 5, 6, 7}, 1}}};
    static constexpr std::array<Edge, 12> kEdges{{{0, 1, {0, 4}},
                                                  {5, 4, {4, 5}},
                                                  {6, 7, {5, 2}},
                                                  {3, 2, {2, 0}},
                                                  {1, 2, {0, 1}},
                                                  {4, 7, {1, 5}},
                                                  {5, 6, {5, 3}},
                                                  {0, 3, {3, 0}},
                                                  {0, 5, {3, 4}},
                                                  {1, 4, {4, 1}},
                                                  {2, 7, {1, 2}},
                                                  {3, 6, {2, 3}}}};

    /// All corners at zero.
    OrientedBox();
    explicit OrientedBox(const Eigen::AlignedBox3d& box);

    OrientedBox transformed(const Eigen::Affine3d& transform) const;
    OrientedBox translated(const Eigen::Vector3d& offset) const;
    /// Takes the unit cube onto this box.
    Eigen::Affine3d fromUnitCube() const;

    Eigen::AlignedBox3d bounds() const;
    Eigen::Vector3d center() const { return (corners[0] + corners[7]) / 2; }
    Eigen::Vector3d faceCenter(int face) const;
    /// Its normal points into the box. Where the box is flat, the normal follows from the face's own edges.
    Plane3d facePlane(int face) const;
    /// Of unit length.
    Eigen::Vector3d edgeDirection(int edge) const;

    std::array<Eigen::Vector3d, 8> corners;
};
