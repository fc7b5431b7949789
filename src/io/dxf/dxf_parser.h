/// The layers and the plain entities of the model space of a DXF drawing, in file order, in world coordinates and in
/// the file's own units. Entities of paper space, those of the model space of other types, and the polyface and polygon
/// meshes that polylines hold, are only counted. Blocks are ignored. The arcs of polylines, which the file gives by the
/// bulges of their vertices, are cut into straight segments. Texts are decoded by the drawing's code page, and the
/// codes of special characters in them, such as "%%d", become the characters that CAD programs draw.
#pragma once

#include <Eigen/Core>
#include <QRgb>
#include <QString>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Approximator {
class Proxy;
}

namespace Dxf {

struct Layer {
    QString name;
    bool visible; ///< Neither off nor frozen.
    bool locked;
    std::optional<float> lineWidth; ///< On the scale of the CAD line weights.
    std::optional<QRgb> color;
    QString lineType; ///< Empty where the file names none.
};

struct Entity {
    QString layer;
    std::optional<float> lineWidth;
    std::optional<QRgb> color;
    QString lineType; ///< Empty where the file names none; "BYLAYER" is the layer's.
};

struct Circle : Entity {
    Eigen::Vector3d center;
    double radius;
    Eigen::Vector3d extrusion; ///< The normal of its plane.
};

/// Attributes of a text that the drawing's elements do not keep, as bits.
constexpr unsigned kWidthFactor = 1;
constexpr unsigned kObliqueAngle = 2;
constexpr unsigned kTextStyle = 4;
constexpr unsigned kMirroring = 8;
constexpr unsigned kTextAttributes[] = {kWidthFactor, kObliqueAngle, kTextStyle, kMirroring};

struct Text : Entity {
    QString text;
    Eigen::Vector3d position;
    Eigen::Vector3d alignment; ///< NaN where the file has none.
    double height;
    double rotation; ///< In degrees, of its direction as seen from above.
    int horizontal;  ///< Group 72, from 0 to 5; a number outside reads as 0.
    int vertical;    ///< Group 73, from 0 to 3, and 0 where the horizontal one is 3 or more.
    /// Of `kTextAttributes`: those whose value is not the default, a width factor of 1, an upright text in the style
    /// "Standard", unmirrored as seen from above.
    unsigned otherAttributes;
};

struct Point : Entity {
    QString name;
    Eigen::Vector3d position;
};

struct Polyline : Entity {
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
    std::vector<Polyline> lwPolylines;
    /// In the entities and in the blocks of layouts; a polyline counts once.
    std::int64_t paperSpaceEntities = 0;
    /// Of the model space, by type, such as "ARC", "INSERT" or "POLYLINE (polyface mesh)".
    std::map<std::string, std::int64_t> entitiesNotRead;
    /// The header's "$INSUNITS", where it is given: 0 for none, 1 inches, 2 feet, 4 millimetres, 6 metres, ...
    std::optional<int> declaredUnit;
};

/// Throws `UnreadableFile`, `DamagedFile`, and `FileError` with the reason "dxf_binary_error" for a drawing in the
/// binary encoding. Reports progress and checks for a halt. The segments of an arc lie within `arcTolerance` of it, in
/// the file's units.
Drawing parse(const QString& path, Approximator::Proxy& progress, double arcTolerance);

} // namespace Dxf
