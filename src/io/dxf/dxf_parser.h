/// The layers and the plain entities of a DXF drawing, in file order and in the file's own units.
/// Blocks, bulges and object coordinate systems are ignored, as are all other entities.
#pragma once

#include <Eigen/Core>
#include <QRgb>
#include <QString>

#include <optional>
#include <vector>

namespace Approximator {
class Proxy;
}

namespace Dxf {

struct Layer {
    QString name;
    bool visible;
    bool locked;
    std::optional<float> lineWidth; ///< On the scale of the CAD line weights.
    std::optional<QRgb> color;
};

struct Entity {
    QString layer;
    std::optional<float> lineWidth;
    std::optional<QRgb> color;
};

struct Circle : Entity {
    Eigen::Vector3d center;
    double radius;
    Eigen::Vector3d extrusion;
};

struct Text : Entity {
    QString text;
    Eigen::Vector3d position;
    Eigen::Vector3d alignment; ///< NaN where the file has none.
    double height;
    double rotation; ///< In degrees.
};

struct Point : Entity {
    QString name;
    Eigen::Vector3d position;
};

struct Polyline : Entity {
    double elevation = 0; ///< Unless 0, it holds over the heights of the vertices.
    bool closed = false;
    std::vector<Eigen::Vector3d> vertices = {};
};

struct Drawing {
    std::vector<Layer> layers;
    std::vector<Circle> circles;
    std::vector<Text> texts;
    std::vector<Point> points;
    std::vector<Polyline> lines; ///< Each has two vertices.
    std::vector<Polyline> polylines;
    std::vector<Polyline> lwPolylines; ///< Their vertices run from the last in the file to the first.
};

/// Throws `UnreadableFile` and `DamagedFile`. Reports progress and checks for a halt.
Drawing parse(const QString& path, Approximator::Proxy& progress);

} // namespace Dxf
