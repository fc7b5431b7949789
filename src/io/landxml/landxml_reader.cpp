#include "io/formats/cad_kit.h"
#include "io/formats/cloud_filling.h"
#include "io/formats/number_text.h"
#include "io/landxml/landxml_formats.h"
#include "io/landxml/linear_unit.h"

#include <QFile>
#include <QXmlStreamReader>

#include <numbers>
#include <unordered_map>
#include <variant>

using Eigen::Vector3d;

namespace LandXml {
namespace {

constexpr const char* kNothingRead = QT_TRANSLATE_NOOP("LoadSaveMessages", "nothing_read_error");
constexpr const char* kXmlError = QT_TRANSLATE_NOOP("LoadSaveMessages", "landxml_xml_error");
constexpr const char* kUnresolvedReferences = QT_TRANSLATE_NOOP("LoadSaveMessages", "unresolved_point_references");
constexpr const char* kParcelsNotRead = QT_TRANSLATE_NOOP("LoadSaveMessages", "landxml_parcels_not_read");
constexpr const char* kOutsideNotRead = QT_TRANSLATE_NOOP("LoadSaveMessages", "landxml_outside_features_not_read");
constexpr const char* kCurvesNotRead = QT_TRANSLATE_NOOP("LoadSaveMessages", "landxml_curves_not_read");
constexpr const char* kLinesNotRead = QT_TRANSLATE_NOOP("LoadSaveMessages", "landxml_lines_not_read");
constexpr int kNamedReferences = 10;
/// How far apart, in metres, the ends and centres of the curves of one circle may be.
constexpr double kSamePosition = 1e-6;

/// Walks the elements of a document. Whatever is not asked for is passed over.
class Reader {
public:
    explicit Reader(const LoadSaveContext& context)
        : m_file(context.path), m_xml(&m_file), m_factors(io::FileUnits(context).factors()) {
        if (!m_file.open(QIODevice::ReadOnly))
            throw FileError(FileReason::kFile);
    }

    /// Of the current element; 0 before the root.
    int depth() const { return m_depth; }

    /// Moves to the next element, at any level, inside the one that was current at `depth`. False at its end.
    bool nextInside(int depth) {
        while (m_depth >= depth && !m_xml.atEnd()) {
            m_xml.readNext();
            throwIfMalformed();
            if (m_xml.isStartElement()) {
                ++m_depth;
                noteUnit();
                return true;
            }
            m_depth -= m_xml.isEndElement();
        }
        return false;
    }

    /// Calls `read` at each element of one of these names inside the current one.
    void forEach(std::initializer_list<const char*> names, const std::function<void()>& read) {
        for (const int parent = m_depth; nextInside(parent);)
            if (std::ranges::any_of(names, [&](const char* name) { return is(name); }))
                read();
    }

    bool is(const char* name) const { return m_xml.name() == QLatin1String(name); }

    /// The first of these attributes that the current element has.
    std::optional<QString> attribute(std::initializer_list<const char*> names) const {
        const QXmlStreamAttributes attributes = m_xml.attributes();
        for (const char* name : names)
            if (attributes.hasAttribute(QLatin1String(name)))
                return attributes.value(QLatin1String(name)).toString();
        return {};
    }

    std::optional<QRgb> color() const {
        const QStringList parts = attribute({"color"}).value_or(QString()).split(',');
        if (parts.size() != 3)
            return {};
        return qRgb(parts[0].toInt(), parts[1].toInt(), parts[2].toInt());
    }

    /// These three leave the element. They give nothing when a number is unreadable or the count does not fit.
    template <class T>
    std::vector<T> numbers() {
        const std::string text = m_xml.readElementText().toStdString();
        throwIfMalformed();
        --m_depth;
        std::vector<T> numbers;
        try {
            for (io::Words words(text); !words.atEnd();)
                numbers.push_back(words.nextNumber<T>());
        } catch (const DamagedFile&) {
            numbers.clear();
        }
        return numbers;
    }

    std::vector<Vector3d> positions(std::size_t dimensions) { return positionsOf(numbers<double>(), dimensions); }

    std::optional<Vector3d> position() {
        const std::vector<double> values = numbers<double>();
        const std::vector<Vector3d> found = positionsOf(values, values.size() == 2 ? 2 : 3);
        return found.size() == 1 ? std::optional(found.front()) : std::nullopt;
    }

private:
    void throwIfMalformed() const {
        if (m_xml.hasError())
            throw FileError(
                kXmlError,
                {QString::number(m_xml.lineNumber()), QString::number(m_xml.columnNumber()), m_xml.errorString()},
                "LandXML parse error - " + m_xml.errorString().toStdString());
    }

    /// Numbers are in the linear unit that the document names, or else in the units of the project's axes.
    void noteUnit() {
        if (is("Metric") || is("Imperial"))
            if (const auto unit = linearUnitNamed(attribute({"linearUnit"}).value_or(QString())))
                m_factors.setConstant(unit->metres);
    }

    std::vector<Vector3d> positionsOf(const std::vector<double>& values, std::size_t dimensions) const {
        const auto isUsable = [](double value) { return std::abs(value) < io::FileUnits::kLargestCoordinate; };
        std::vector<Vector3d> positions;
        if (values.size() % dimensions == 0 && std::ranges::all_of(values, isUsable))
            for (std::size_t i = 0; i < values.size(); i += dimensions)
                positions.push_back(
                    Vector3d(values[i + 1], values[i], dimensions == 3 ? values[i + 2] : 0).cwiseProduct(m_factors));
        return positions;
    }

    QFile m_file;
    QXmlStreamReader m_xml;
    Vector3d m_factors;
    int m_depth = 0;
};

/// One curve of a plan feature, in world coordinates.
struct Arc {
    std::optional<Vector3d> start, center, end;
    bool clockwise = false;

    /// In radians, in (0, 2 pi]: a curve that ends where it starts goes once around.
    double sweep() const {
        const auto angleOf = [&](const Vector3d& position) {
            const Eigen::Vector2d spoke = (position - *center).head<2>();
            return std::atan2(spoke.y(), spoke.x());
        };
        const double turn = (angleOf(*end) - angleOf(*start)) * (clockwise ? -1 : 1);
        const double sweep = std::fmod(turn + 4 * std::numbers::pi, 2 * std::numbers::pi);
        return sweep > 0 ? sweep : 2 * std::numbers::pi;
    }
};

bool isNear(const Vector3d& a, const Vector3d& b) {
    return (a - b).head<2>().norm() < kSamePosition;
}

bool isNear3(const Vector3d& a, const Vector3d& b) {
    return (a - b).norm() < kSamePosition;
}

/// The circle of curves that share their centre, follow one another in one sense and go once around.
std::optional<drawing::Circle> circleOf(const std::vector<Arc>& arcs) {
    if (arcs.empty() || !std::ranges::all_of(arcs, [](const Arc& arc) { return arc.start && arc.center && arc.end; }))
        return {};
    const Vector3d& center = *arcs.front().center;
    const double radius = (*arcs.front().start - center).head<2>().norm();
    const auto isOnCircle = [&](const Vector3d& position) {
        return std::abs((position - center).head<2>().norm() - radius) < kSamePosition;
    };
    double sweep = 0;
    for (std::size_t i = 0; i < arcs.size(); ++i) {
        const Arc& arc = arcs[i];
        if (!isNear(*arc.center, center) || arc.clockwise != arcs.front().clockwise || !isOnCircle(*arc.start) ||
            !isOnCircle(*arc.end) || !isNear(*arc.end, *arcs[(i + 1) % arcs.size()].start))
            return {};
        sweep += arc.sweep();
    }
    if (!(radius > kSamePosition) || std::abs(sweep - 2 * std::numbers::pi) * radius > kSamePosition)
        return {};
    drawing::Circle circle;
    circle.radius = float(radius);
    return circle;
}

/// What a document holds that is not read, by kind.
struct LeftOut {
    std::int64_t parcels = 0;
    /// Outside plan features and alignments.
    std::int64_t lines = 0;
    std::int64_t curves = 0;
    /// Curves and spirals of plan features and alignments that make no whole circle.
    std::int64_t featureCurves = 0;
    /// Lines of plan features and alignments that have neither both ends nor a list of points that can be read.
    std::int64_t malformedLines = 0;
};

/// Materials, and the points that lines name as their ends, may follow the elements that use them, so lines and
/// materials are completed once all is read.
class DrawingReader {
public:
    DrawingReader(const LoadSaveContext& context, MorvaneGeometryData& data)
        : m_path(context.path), m_reader(context), m_addition(data) {}

    /// Throws `FileError` when nothing could be read.
    void read() {
        m_reader.forEach({"Material", "CgPoints", "PlanFeatures", "Alignments", "Parcel", "CoordGeom"}, [&] {
            if (m_reader.is("Material"))
                readMaterial();
            else if (m_reader.is("CgPoints"))
                m_reader.forEach({"CgPoint"}, [&] { readCgPoint(); });
            else if (m_reader.is("Parcel"))
                ++m_leftOut.parcels;
            else if (m_reader.is("CoordGeom"))
                countGeometry();
            else
                m_reader.forEach({"PlanFeature", "Alignment"}, [&] { readPlanFeature(); });
        });
        completeLines();
        if (m_addition.points.empty() && m_addition.lines.empty() && m_addition.circles.empty())
            throw FileError(kNothingRead);
        applyMaterials();
        m_addition.commit();
    }

    /// The names of the points that lines refer to and the file does not have, in file order.
    const QStringList& unresolved() const { return m_unresolved; }
    const LeftOut& leftOut() const { return m_leftOut; }

private:
    /// Given by its coordinates, or by the name of a `CgPoint`.
    using Vertex = std::variant<Vector3d, QString>;

    struct PendingLine {
        drawing::Line line;
        std::vector<Vertex> vertices;
        std::optional<int> material;
        /// Lines of one run that meet are joined.
        int run = 0;
    };

    /// A layer, or else a colour.
    struct Material {
        std::optional<int> layerKey;
        QRgb color = qRgb(0, 0, 0);
    };

    void readMaterial() {
        Material material;
        material.color = m_reader.color().value_or(material.color);
        if (const auto name = m_reader.attribute({"layerName", "name"})) {
            drawing::Layer layer = io::importedLayer(*name);
            layer.color = m_reader.color();
            material.layerKey = m_addition.findOrAddLayer(layer);
        }
        m_materials.emplace(m_reader.attribute({"index"}).value_or(QString()).toInt(), material);
    }

    std::optional<int> materialIndex() const {
        const auto text = m_reader.attribute({"m"});
        return text ? std::optional(text->toInt()) : std::nullopt;
    }

    void readCgPoint() {
        drawing::Point point;
        point.name = m_reader.attribute({"desc", "name"}).value_or(QString());
        point.code = m_reader.attribute({"code", "oID"}).value_or(QString());
        point.color = m_reader.color();
        const std::optional<int> material = materialIndex();
        const std::optional<QString> name = m_reader.attribute({"name"});
        if (const auto position = m_reader.position()) {
            point.location = m_addition.offsetOf(*position);
            m_addition.points.push_back(point);
            m_pointMaterials.push_back(material);
            if (name)
                m_namedPoints.emplace(*name, *position);
        }
    }

    /// Of coordinate geometry that is not read.
    void countGeometry() {
        m_reader.forEach({"Line", "IrregularLine", "Chain", "Curve", "Spiral"}, [&] {
            ++(m_reader.is("Curve") || m_reader.is("Spiral") ? m_leftOut.curves : m_leftOut.lines);
        });
    }

    /// Its coordinate geometry may follow other elements, such as a station equation or a feature.
    void readPlanFeature() {
        const std::optional<int> material = materialIndex();
        const QRgb color = m_reader.color().value_or(qRgb(0, 0, 0));
        m_reader.forEach({"CoordGeom"}, [&] { readCoordGeom(color, material > 0 ? material : std::nullopt); });
    }

    /// Its lines follow one another: those that meet are one polyline. A curve or a spiral breaks the run.
    void readCoordGeom(QRgb color, std::optional<int> material) {
        std::vector<Arc> arcs;
        ++m_run;
        m_reader.forEach({"Line", "IrregularLine", "Curve", "Spiral"}, [&] {
            if (m_reader.is("Curve")) {
                arcs.push_back(readArc());
                ++m_run;
            } else if (m_reader.is("Spiral")) {
                ++m_leftOut.featureCurves;
                ++m_run;
            } else if (std::vector<Vertex> vertices = readVertices(); vertices.empty()) {
                ++m_leftOut.malformedLines;
                ++m_run;
            } else {
                PendingLine pending{.vertices = std::move(vertices), .material = material, .run = m_run};
                pending.line.color = color;
                m_pendingLines.push_back(std::move(pending));
            }
        });
        addCircle(arcs, color, material);
    }

    Arc readArc() {
        Arc arc{.clockwise = m_reader.attribute({"rot"}) == QString("cw")};
        const std::array<std::pair<const char*, std::optional<Vector3d>*>, 3> parts{
            {{"Start", &arc.start}, {"Center", &arc.center}, {"End", &arc.end}}};
        for (const int curve = m_reader.depth(); m_reader.nextInside(curve);)
            for (const auto& [name, position] : parts)
                if (m_reader.is(name)) {
                    *position = m_reader.position();
                    break;
                }
        return arc;
    }

    /// The curves of a feature are one circle, or else are not read.
    void addCircle(const std::vector<Arc>& arcs, QRgb color, std::optional<int> material) {
        std::optional<drawing::Circle> circle = circleOf(arcs);
        if (!circle) {
            m_leftOut.featureCurves += std::ssize(arcs);
            return;
        }
        circle->center = m_addition.offsetOf(*arcs.front().center);
        circle->color = color;
        m_addition.circles.push_back(*circle);
        m_circleMaterials.push_back(material);
    }

    /// Its ends, in any order; of an irregular line, the points of its list where it has one, which many writers
    /// give without the ends. None when the line is malformed.
    std::vector<Vertex> readVertices() {
        const bool irregular = m_reader.is("IrregularLine");
        std::optional<Vertex> start, end;
        std::optional<std::vector<Vector3d>> list;
        bool badEnd = false;
        for (const int line = m_reader.depth(); m_reader.nextInside(line);) {
            if (m_reader.is("Start") || m_reader.is("End")) {
                std::optional<Vertex>& slot = m_reader.is("Start") ? start : end;
                slot = readEnd();
                badEnd |= !slot;
            } else if (irregular && (m_reader.is("PntList3D") || m_reader.is("PntList2D"))) {
                list = m_reader.positions(m_reader.is("PntList3D") ? 3 : 2);
            }
        }
        if (list)
            return {list->begin(), list->end()};
        if (!start || !end || badEnd)
            return {};
        return {*start, *end};
    }

    /// Its coordinates, or else the point it refers to.
    std::optional<Vertex> readEnd() {
        const std::optional<QString> reference = m_reader.attribute({"pntRef"});
        if (const auto position = m_reader.position())
            return *position;
        return reference ? std::optional<Vertex>(*reference) : std::nullopt;
    }

    /// A line with an end that the file does not have is left out, and breaks its run.
    void completeLines() {
        std::optional<PendingLine> joined;
        std::vector<Vector3d> positions;
        for (PendingLine& pending : m_pendingLines) {
            std::vector<Vector3d> own;
            for (const Vertex& vertex : pending.vertices)
                if (const std::optional<Vector3d> position = positionOf(vertex))
                    own.push_back(*position);
            const bool whole = !own.empty() && own.size() == pending.vertices.size();
            if (joined && whole && joined->run == pending.run && isNear3(positions.back(), own.front())) {
                positions.insert(positions.end(), own.begin() + 1, own.end());
                continue;
            }
            if (joined)
                addLine(std::move(*joined), positions);
            joined.reset();
            if (whole) {
                joined = std::move(pending);
                positions = std::move(own);
            }
        }
        if (joined)
            addLine(std::move(*joined), positions);
    }

    /// Closed when it ends where it starts.
    void addLine(PendingLine pending, std::vector<Vector3d> positions) {
        drawing::Line& line = pending.line;
        if (positions.size() > 2 && isNear3(positions.front(), positions.back()))
            positions.back() = positions.front();
        for (const Vector3d& position : positions)
            line.appendVertex(m_addition.offsetOf(position));
        io::closeIfRing(line, 3);
        m_addition.lines.push_back(std::move(line));
        m_lineMaterials.push_back(pending.material);
    }

    std::optional<Vector3d> positionOf(const Vertex& vertex) {
        if (const auto* position = std::get_if<Vector3d>(&vertex))
            return *position;
        const QString& name = std::get<QString>(vertex);
        if (const auto found = m_namedPoints.find(name); found != m_namedPoints.end())
            return found->second;
        if (!m_unresolved.contains(name))
            m_unresolved << name;
        return std::nullopt;
    }

    /// That of the last material that is a layer, or else one named after the file.
    int makeDefaultLayer() {
        for (auto entry = m_materials.rbegin(); entry != m_materials.rend(); ++entry)
            if (entry->second.layerKey)
                return *entry->second.layerKey;
        const int key = m_addition.findOrAddLayer(io::layerNamedAfter(m_path));
        m_materials.emplace(1, Material{key});
        return key;
    }

    const Material* materialAt(std::optional<int> index) const {
        const auto found = index ? m_materials.find(*index) : m_materials.end();
        return found == m_materials.end() ? nullptr : &found->second;
    }

    /// A point's own colour holds over its material; a line's does not.
    void applyMaterials() {
        const int defaultLayer = makeDefaultLayer();
        for (std::size_t i = 0; drawing::Point & point : m_addition.points) {
            const Material* material = materialAt(m_pointMaterials[i++]);
            point.layerId = material ? material->layerKey.value_or(defaultLayer) : defaultLayer;
            if (material && !material->layerKey && !point.color)
                point.color = material->color;
        }
        applyToShapes(m_addition.lines, m_lineMaterials, defaultLayer);
        applyToShapes(m_addition.circles, m_circleMaterials, defaultLayer);
    }

    void applyToShapes(auto& shapes, const std::vector<std::optional<int>>& materials, int defaultLayer) const {
        for (std::size_t i = 0; auto& shape : shapes) {
            const Material* material = materialAt(materials[i++]);
            shape.layerId = material ? material->layerKey.value_or(defaultLayer) : defaultLayer;
            if (material)
                shape.color = material->layerKey ? std::nullopt : std::optional(material->color);
        }
    }

    QString m_path;
    Reader m_reader;
    io::DrawingAddition m_addition;
    std::map<int, Material> m_materials;
    std::vector<std::optional<int>> m_pointMaterials;
    std::vector<std::optional<int>> m_lineMaterials;
    std::vector<std::optional<int>> m_circleMaterials;
    std::vector<PendingLine> m_pendingLines;
    /// The first point of each name.
    std::map<QString, Vector3d> m_namedPoints;
    QStringList m_unresolved;
    LeftOut m_leftOut;
    int m_run = 0;
};

QStringList leftOutMessages(const LeftOut& leftOut) {
    QStringList messages;
    if (leftOut.parcels > 0)
        messages << loadSaveMessage(kParcelsNotRead).arg(leftOut.parcels);
    if (leftOut.lines > 0 || leftOut.curves > 0)
        messages
            << loadSaveMessage(kOutsideNotRead).arg(QString::number(leftOut.lines), QString::number(leftOut.curves));
    if (leftOut.featureCurves > 0)
        messages << loadSaveMessage(kCurvesNotRead).arg(leftOut.featureCurves);
    if (leftOut.malformedLines > 0)
        messages << loadSaveMessage(kLinesNotRead).arg(leftOut.malformedLines);
    return messages;
}

/// Names the first few.
QString unresolvedMessage(const QStringList& names) {
    QString listed = names.mid(0, kNamedReferences).join(", ");
    if (names.size() > kNamedReferences)
        listed += ", …";
    return loadSaveMessage(kUnresolvedReferences).arg(QString::number(names.size()), listed);
}

/// From the ids of one surface to the vertices of the mesh.
using VertexIds = std::unordered_map<std::uint32_t, std::uint32_t>;

void readVertex(Reader& reader, MorvaneMesh& mesh, VertexIds& vertices) {
    const std::optional<QString> id = reader.attribute({"id"});
    if (const auto position = id ? reader.position() : std::nullopt) {
        vertices.emplace(id->toUInt(), mesh.pointCount());
        io::appendPoint(mesh, *position);
    }
}

void readFace(Reader& reader, MorvaneMesh& mesh, const VertexIds& vertices) {
    const bool invisible = reader.attribute({"i"}) == QString("1");
    std::vector<std::uint32_t> corners = reader.numbers<std::uint32_t>();
    if (invisible || corners.size() > 4)
        return;
    for (std::uint32_t& corner : corners) {
        const auto vertex = vertices.find(corner);
        if (vertex == vertices.end())
            return;
        corner = vertex->second;
    }
    io::appendFan(mesh.triangles(), corners);
}

void readSurface(Reader& reader, MorvaneMesh& mesh) {
    VertexIds vertices;
    reader.forEach({"Pnts", "Faces"}, [&] {
        if (reader.is("Pnts"))
            reader.forEach({"P"}, [&] { readVertex(reader, mesh, vertices); });
        else
            reader.forEach({"F"}, [&] { readFace(reader, mesh, vertices); });
    });
}

} // namespace
} // namespace LandXml

LoadSaveStatus LandXMLLoadSaveFormat<MorvaneGeometryData>::load(const LoadSaveContext& context,
                                                                MorvaneGeometryData::Ptr& data) const {
    std::optional<LandXml::DrawingReader> reader;
    LoadSaveStatus status = io::attempt(io::kLoadCad, "LandXML", [&] { reader.emplace(context, *data).read(); });
    if (reader && !reader->unresolved().isEmpty())
        status.messages << LandXml::unresolvedMessage(reader->unresolved());
    if (reader)
        status.messages << LandXml::leftOutMessages(reader->leftOut());
    return status;
}

LoadSaveStatus LandXMLLoadSaveFormat<MorvaneMesh>::load(const LoadSaveContext& context, MorvaneMesh::Ptr& mesh) const {
    constexpr const char* kSurfacesJoined = QT_TRANSLATE_NOOP("LoadSaveMessages", "landxml_surfaces_joined_note");
    // Each surface by its name, or else by its place in the file.
    QStringList surfaces;
    LoadSaveStatus status = io::attempt(io::kLoadMesh, "LandXML", [&] {
        LandXml::Reader reader(context);
        QStringList names;
        reader.forEach({"Surface"}, [&] {
            const auto name = reader.attribute({"name"});
            if (name)
                names << *name;
            surfaces << name.value_or(QString("#%1").arg(surfaces.size() + 1));
            LandXml::readSurface(reader, *mesh);
        });
        if (mesh->pointCount() == 0)
            throw FileError(LandXml::kNothingRead);
        mesh->resetHistory();
        if (!names.isEmpty())
            mesh->setName(names.join(" + "));
    });
    if (!status.failed() && surfaces.size() > 1)
        status.messages << loadSaveMessage(kSurfacesJoined, {QString::number(surfaces.size()), surfaces.join(", ")});
    return status;
}
