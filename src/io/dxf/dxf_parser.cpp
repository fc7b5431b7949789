#include "io/dxf/dxf_parser.h"

#include "geometry/primitives/circle.h"
#include "io/dxf/dxf_object_coordinates.h"
#include "io/dxf/dxf_records.h"
#include "io/dxf/dxf_style.h"

#include <QFile>
#include <QRegularExpression>

#include <cmath>
#include <numbers>

using Eigen::Vector3d;

namespace Dxf {
namespace {

constexpr int kColorByLayer = 256;
constexpr const char* kBinaryDrawing = QT_TRANSLATE_NOOP("LoadSaveMessages", "dxf_binary_error");

/// A binary drawing opens with this sentinel; a drawing of text with a group code.
bool isBinary(const QString& path) {
    constexpr std::string_view kSentinel = "AutoCAD Binary DXF";
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(kSentinel.size()).toStdString() == kSentinel;
}

Vector3d pointOf(const Record& record, int code, const Vector3d& absent = Vector3d::Zero()) {
    return {record.number(code).value_or(absent.x()), record.number(code + 10).value_or(absent.y()),
            record.number(code + 20).value_or(absent.z())};
}

std::optional<float> lineWidthOf(const Record& record) {
    const int lineweight = record.integer(370, -1);
    return lineweight < 0 ? std::nullopt : std::optional<float>(widthOf(lineweight));
}

std::optional<QRgb> colorOf(const Record& record, int colorNumber) {
    if (const int trueColor = record.integer(420, -1); trueColor >= 0)
        return QRgb(trueColor) | qRgb(0, 0, 0);
    if (colorNumber >= 0 && colorNumber < kColorByLayer)
        return aciPalette(colorNumber);
    return {};
}

QString lineTypeOf(const Record& record) {
    return record.text(6).value_or(QString()).trimmed();
}

/// A layer that is off has a negative colour; one that is frozen is not drawn either.
Layer readLayer(const Record& record) {
    const int colorNumber = record.integer(62, kColorByLayer);
    const int flags = record.integer(70);
    return {.name = record.text(2).value_or(QString()),
            .visible = colorNumber >= 0 && (flags & kLayerFrozen) == 0,
            .locked = (flags & kLayerLocked) != 0,
            .lineWidth = lineWidthOf(record),
            .color = colorOf(record, std::abs(colorNumber)),
            .lineType = lineTypeOf(record)};
}

Entity readEntity(const Record& record) {
    return {record.text(8).value_or(QString()), lineWidthOf(record), colorOf(record, record.integer(62, kColorByLayer)),
            lineTypeOf(record)};
}

Vector3d extrusionOf(const Record& record) {
    return pointOf(record, 210, Vector3d::UnitZ());
}

Circle readCircle(const Record& record) {
    const Vector3d extrusion = extrusionOf(record);
    return {readEntity(record), ObjectCoordinates(extrusion).toWorld(pointOf(record, 10)),
            record.number(40).value_or(0), extrusion};
}

/// A line and a point lie in the world's coordinates, whatever their extrusion.
Polyline readLine(const Record& record) {
    return {readEntity(record), false, {pointOf(record, 10), pointOf(record, 11)}};
}

/// A text whose plane faces down reads mirrored from above, where the drawing shows it unmirrored, turned to the same
/// direction.
unsigned otherTextAttributes(const Record& record) {
    constexpr double kTolerance = 1e-9;
    constexpr int kBackwardOrUpsideDown = 2 | 4;
    const QString style = record.text(7).value_or(QString());
    const bool facesDown = extrusionOf(record).z() < 0;
    return (std::abs(record.number(41).value_or(1) - 1) > kTolerance ? kWidthFactor : 0) |
           (std::abs(std::remainder(record.number(51).value_or(0), 360)) > kTolerance ? kObliqueAngle : 0) |
           (!style.isEmpty() && style.compare("STANDARD", Qt::CaseInsensitive) != 0 ? kTextStyle : 0) |
           ((record.integer(71) & kBackwardOrUpsideDown) != 0 || facesDown ? kMirroring : 0);
}

/// The characters that CAD programs draw for the codes "%%d", "%%p", "%%c" and "%%%", of either case: a degree, a
/// plus-minus, a diameter and a per cent sign. Other codes, such as those that switch underlining, stay as they are.
QString withSpecialCharacters(const QString& text) {
    static const QRegularExpression code("%%([dDpPcC%])");
    QString decoded;
    int copied = 0;
    for (auto matches = code.globalMatch(text); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        decoded += text.midRef(copied, match.capturedStart() - copied);
        const QChar kind = match.captured(1).at(0).toLower();
        decoded += kind == 'd' ? u'\u00b0' : kind == 'p' ? u'\u00b1' : kind == 'c' ? u'\u00d8' : u'%';
        copied = match.capturedEnd();
    }
    return copied == 0 ? text : decoded + text.mid(copied);
}

/// The vertical justification counts only beside a horizontal one of left, centre or right.
Text readText(const Record& record) {
    constexpr int kHorizontalJustifications = 6;
    constexpr int kVerticalJustifications = 4;
    constexpr int kFirstStretched = 3;
    const ObjectCoordinates coordinates(extrusionOf(record));
    int horizontal = record.integer(72);
    horizontal = horizontal >= 0 && horizontal < kHorizontalJustifications ? horizontal : 0;
    const int vertical = record.integer(73);
    return {readEntity(record),
            withSpecialCharacters(record.text(1).value_or(QString())),
            coordinates.toWorld(pointOf(record, 10)),
            coordinates.toWorld(pointOf(record, 11, Vector3d::Constant(NAN))),
            record.number(40).value_or(1),
            coordinates.planAngle(record.number(50).value_or(0)),
            horizontal,
            horizontal < kFirstStretched && vertical > 0 && vertical < kVerticalJustifications ? vertical : 0,
            otherTextAttributes(record)};
}

Point readPoint(const Record& record) {
    return {readEntity(record), record.text(1).value_or(QString()), pointOf(record, 10)};
}

/// Where the vertices of a polyline lie. Those of a polyline of two dimensions are in its object coordinates.
class PolylinePlane {
public:
    PolylinePlane(const Record& record, bool planar, int elevationCode)
        : m_coordinates(planar ? extrusionOf(record) : Vector3d::UnitZ()),
          m_elevation(record.number(elevationCode).value_or(0)) {}

    /// The elevation, unless it is 0, holds over the vertex's own height.
    Vector3d toWorld(Vector3d vertex) const {
        if (m_elevation != 0)
            vertex.z() = m_elevation;
        return m_coordinates.toWorld(vertex);
    }

private:
    ObjectCoordinates m_coordinates;
    double m_elevation;
};

Polyline readPolylineHead(const Record& record) {
    return {readEntity(record), (record.integer(70) & kPolylineClosed) != 0};
}

bool isPlanar(const Record& polyline) {
    return (polyline.integer(70) & (kPolyline3d | kPolylineMesh | kPolylinePolyface)) == 0;
}

/// The points of an arc segment between two vertices, without its ends. The bulge is the tangent of a quarter of the
/// arc's angle, positive where the arc turns counter-clockwise, and the arc lies in the plane of the vertices' x and y.
/// Heights go evenly from one end to the other.
std::vector<Vector3d> arcBetween(const Vector3d& start, const Vector3d& end, double bulge, double tolerance) {
    const Eigen::Vector2d chord = (end - start).head<2>();
    const double length = chord.norm();
    if (bulge == 0 || !std::isfinite(bulge) || !(length > 0))
        return {};
    const double angle = 4 * std::atan(bulge);
    const double radius = length * (1 + bulge * bulge) / (4 * std::abs(bulge));
    const Eigen::Vector2d left(-chord.y() / length, chord.x() / length);
    const Eigen::Vector2d centre =
        (start + end).head<2>() / 2 + left * (length / 2) * (1 - bulge * bulge) / (2 * bulge);
    const Eigen::Vector2d fromCentre = start.head<2>() - centre;
    const double startAngle = std::atan2(fromCentre.y(), fromCentre.x());
    const int wholeCircle = CadUtils::circleSegmentCount(float(radius), float(tolerance));
    const int segments = std::max(1, int(std::ceil(wholeCircle * std::abs(angle) / (2 * std::numbers::pi))));
    std::vector<Vector3d> points;
    for (int i = 1; i < segments; ++i) {
        const double along = double(i) / segments;
        const double at = startAngle + angle * along;
        points.emplace_back(centre.x() + radius * std::cos(at), centre.y() + radius * std::sin(at),
                            start.z() + (end.z() - start.z()) * along);
    }
    return points;
}

/// The vertices of a polyline with its arcs cut into segments within `tolerance`, before they go to the world.
/// `bulges` holds the bulge of the segment that starts at each vertex; the last one's closes a closed polyline.
std::vector<Vector3d> withArcs(const std::vector<Vector3d>& vertices, const std::vector<double>& bulges, bool closed,
                               double tolerance) {
    std::vector<Vector3d> points;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        points.push_back(vertices[i]);
        const std::size_t next = i + 1 < vertices.size() ? i + 1 : 0;
        if ((next > 0 || (closed && vertices.size() > 1)) && bulges[i] != 0)
            std::ranges::copy(arcBetween(vertices[i], vertices[next], bulges[i], tolerance),
                              std::back_inserter(points));
    }
    return points;
}

/// A bulge belongs to the vertex whose x came last before it.
Polyline readLwPolyline(const Record& record, double arcTolerance) {
    constexpr int kElevation = 38;
    Polyline polyline = readPolylineHead(record);
    const PolylinePlane plane(record, true, kElevation);
    const std::vector<double> xs = record.numbers(10);
    const std::vector<double> ys = record.numbers(20);
    std::vector<double> bulges(xs.size());
    std::ptrdiff_t vertex = -1;
    for (const auto& [code, value] : record.numberGroups())
        if (code == 10)
            ++vertex;
        else if (code == 42 && vertex >= 0)
            bulges[vertex] = value;
    std::vector<Vector3d> vertices;
    for (std::size_t i = 0; i < std::min(xs.size(), ys.size()); ++i)
        vertices.emplace_back(xs[i], ys[i], 0);
    bulges.resize(vertices.size());
    for (const Vector3d& point : withArcs(vertices, bulges, polyline.closed, arcTolerance))
        polyline.vertices.push_back(plane.toWorld(point));
    return polyline;
}

bool isInPaperSpace(const Record& entity) {
    return entity.integer(67) == 1;
}

/// Vertices and their ends belong to the polyline before them.
bool isPartOfEntity(const Record& record) {
    return record.is("VERTEX") || record.is("SEQEND");
}

/// Of a polyline that holds the faces of a mesh, which are not read, the name under which it is counted; else null.
const char* meshKindOf(const Record& record) {
    if (!record.is("POLYLINE"))
        return nullptr;
    const int flags = record.integer(70);
    return flags & kPolylinePolyface ? "POLYLINE (polyface mesh)"
           : flags & kPolylineMesh   ? "POLYLINE (polygon mesh)"
                                     : nullptr;
}

/// The faces of a polyface mesh are stored as vertices that have no position.
bool isFace(const Record& vertex) {
    return (vertex.integer(70) & (kVertexOfPolyface | kVertexOfMesh)) == kVertexOfPolyface;
}

class Parser {
public:
    Parser(const QString& path, Approximator::Proxy& progress, double arcTolerance)
        : m_records(path, progress), m_arcTolerance(arcTolerance) {}

    Drawing parse() {
        readUntil("EOF", [&](const Record& record) { readSection(record); });
        m_records.logUnrecognized();
        return std::move(m_drawing);
    }

private:
    void readUntil(std::string_view endType, const std::function<void(const Record&)>& read) {
        for (const Record* record; !(record = &m_records.next())->is(endType);)
            read(*record);
    }

    void skipUntil(std::string_view endType) {
        readUntil(endType, [](const Record&) {});
    }

    /// Of a record that must open a section or a table.
    QString nameOf(const Record& record, std::string_view type) const {
        const std::optional<QString> name = record.text(2);
        if (!record.is(type) || !name)
            m_records.reject();
        return *name;
    }

    /// The header's variables are in the record that opens its section.
    void readSection(const Record& start) {
        const QString name = nameOf(start, "SECTION");
        if (name == "HEADER") {
            m_records.decodeAs(start.variable("$ACADVER"), start.variable("$DWGCODEPAGE"));
            if (const std::optional<double> unit = start.numberVariable("$INSUNITS"))
                m_drawing.declaredUnit = int(*unit);
            skipUntil("ENDSEC");
        } else if (name == "TABLES") {
            readUntil("ENDSEC", [&](const Record& record) { readTable(nameOf(record, "TABLE")); });
        } else if (name == "BLOCKS") {
            countLayouts();
        } else if (name == "ENTITIES") {
            readUntil("ENDSEC", [&](const Record& record) { addEntity(record); });
        } else {
            skipUntil("ENDSEC");
        }
    }

    /// The layouts but the current one keep their entities in blocks of their own.
    void countLayouts() {
        bool inLayout = false;
        readUntil("ENDSEC", [&](const Record& record) {
            if (record.is("BLOCK"))
                inLayout = record.text(2).value_or(QString()).startsWith("*Paper_Space", Qt::CaseInsensitive);
            else if (record.is("ENDBLK"))
                inLayout = false;
            else if (inLayout && !isPartOfEntity(record))
                ++m_drawing.paperSpaceEntities;
        });
    }

    void readTable(const QString& name) {
        if (name != "LAYER")
            return skipUntil("ENDTAB");
        readUntil("ENDTAB", [&](const Record& record) {
            if (!record.is("LAYER"))
                m_records.reject();
            m_drawing.layers.push_back(readLayer(record));
        });
    }

    void addEntity(const Record& record) {
        if (isInPaperSpace(record))
            m_drawing.paperSpaceEntities += !isPartOfEntity(record);
        else if (record.is("CIRCLE"))
            m_drawing.circles.push_back(readCircle(record));
        else if (record.is("LINE"))
            m_drawing.lines.push_back(readLine(record));
        else if (record.is("TEXT"))
            m_drawing.texts.push_back(readText(record));
        else if (record.is("POINT"))
            m_drawing.points.push_back(readPoint(record));
        else if (const char* mesh = meshKindOf(record))
            skipMesh(mesh);
        else if (record.is("POLYLINE"))
            readVertices(m_drawing.polylines.emplace_back(readPolylineHead(record)),
                         PolylinePlane(record, isPlanar(record), 30), isPlanar(record));
        else if (record.is("LWPOLYLINE"))
            m_drawing.lwPolylines.push_back(readLwPolyline(record, m_arcTolerance));
        else if (!isPartOfEntity(record))
            ++m_drawing.entitiesNotRead[record.type()];
    }

    void skipMesh(const char* kind) {
        skipUntil("SEQEND");
        ++m_drawing.entitiesNotRead[kind];
    }

    /// Only a polyline of two dimensions has bulges.
    void readVertices(Polyline& polyline, const PolylinePlane& plane, bool planar) {
        std::vector<Vector3d> vertices;
        std::vector<double> bulges;
        readUntil("SEQEND", [&](const Record& record) {
            if (record.is("VERTEX") && !isFace(record)) {
                vertices.push_back(pointOf(record, 10));
                bulges.push_back(planar ? record.number(42).value_or(0) : 0);
            }
        });
        for (const Vector3d& point : withArcs(vertices, bulges, polyline.closed, m_arcTolerance))
            polyline.vertices.push_back(plane.toWorld(point));
    }

    LinearParser m_records;
    double m_arcTolerance;
    Drawing m_drawing;
};

} // namespace

Drawing parse(const QString& path, Approximator::Proxy& progress, double arcTolerance) {
    if (isBinary(path))
        throw FileError(kBinaryDrawing, "The drawing is binary DXF");
    return Parser(path, progress, arcTolerance).parse();
}

} // namespace Dxf
