/*
 * Saves drawings, single meshes and volumes between two meshes as LandXML 2.0 documents. The three
 * save methods at the end pass a body to saveDocument, which creates a Writer, runs the body on it
 * and commits the file. Writer owns the XML stream and the document's unit: positions, lengths and
 * volumes come in as metres and are divided by that unit as they become text. DrawingWriter works
 * on top of it for drawings, writing a table of materials first and then the elements that refer
 * to it by index.
 */
#include "io/formats/cad_kit.h"
#include "io/formats/number_text.h"
#include "io/formats/text_lines.h"
#include "io/formats/xml_file.h"
#include "io/landxml/landxml_formats.h"
#include "io/landxml/linear_unit.h"
#include "io/meshes/mesh_save_notes.h"
#include "project/results/volume.h"

#include <QCoreApplication>
#include <QDateTime>

#include <numbers>

using Eigen::Vector3d;

namespace LandXml {
namespace {

const QString kNamespace = "http://www.landxml.org/schema/LandXML-2.0";

// Elements nest by matching calls of start() and end(). The constructor leaves the root element
// open, so whatever a body writes lands inside it, after the units.
class Writer {
public:
    using Attributes = std::initializer_list<std::pair<const char*, QString>>;

    // The unit must be set before writeHeader() runs, because the header names it.
    explicit Writer(const LoadSaveContext& context)
        : m_xml(context.path), m_unit(linearUnitFor(io::FileUnits(context))) {
        writeHeader();
    }

    void start(const char* name, Attributes attributes = {}) {
        m_xml.writeStartElement(name);
        for (const auto& [key, value] : attributes)
            addAttribute(key, value);
    }

    // Works only between start() and the first text or child of that element, since attributes
    // belong to the start tag. XML 1.0 forbids most control characters even when escaped, so one
    // in a layer or point name would make the document unreadable.
    void addAttribute(const char* key, const QString& value) {
        m_xml.writeAttribute(key, io::withoutControlCharacters(value));
    }

    // Closes the innermost elements first. Zero or a negative count closes nothing.
    void end(int elements = 1) {
        while (elements-- > 0)
            m_xml.writeEndElement();
    }

    void writeEmpty(const char* name, Attributes attributes) {
        start(name, attributes);
        end();
    }

    // All positions go into one text, separated by single spaces, with the suffix once after the
    // last. An empty span gives just the suffix.
    void writeCoordinates(std::span<const Vector3d> positions, const char* suffix = "") {
        std::string text;
        // A space goes in before each position except the first, which finds the text still empty.
        for (const Vector3d& position : positions)
            appendCoordinates(text.empty() ? text : text += ' ', position);
        m_xml.writeCharacters(QString::fromStdString(text + suffix));
    }

    void writePositions(const char* name, std::span<const Vector3d> positions, const char* suffix = "") {
        start(name);
        writeCoordinates(positions, suffix);
        end();
    }

    // The caller must have opened "Surfaces". The stepper gets one step for each vertex and each
    // triangle, which is what writeDefinition() goes through.
    void writeSurface(const MorvaneMesh& mesh, Approximator::Proxy& progress) {
        start("Surface", {{"name", mesh.name()}});
        writeBoundary(mesh);
        start("Definition", {{"surfType", "TIN"}});
        // The pointer from toStepper() is a temporary that lives to the end of this statement, so
        // the stepper outlasts the call that uses it.
        writeDefinition(mesh, *progress.toStepper(mesh.size() + mesh.triangleCount()));
        end(2);
    }

    QString lengthText(double metres) const {
        std::string text;
        io::appendNumber(text, metres / m_unit.metres, std::chars_format::general, kDigits);
        return QString::fromStdString(text);
    }

    // A volume shrinks by the cube of the unit: with feet of 0.3048 m, 1 cubic metre is divided by
    // 0.028316846592 and gives "35.31466672".
    QString volumeText(double cubicMetres) const {
        return QString::number(cubicMetres / std::pow(m_unit.metres, 3), 'f', 8);
    }

    // Call it last, once the body has written everything.
    void finish() { m_xml.commit(); }

private:
    void writeHeader() {
        // Read once, so that the date and the time belong to the same moment even around midnight.
        const QDateTime now = QDateTime::currentDateTime();
        m_xml.writeStartDocument();
        start("LandXML", {{"xmlns", kNamespace},
                          {"xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance"},
                          {"xsi:schemaLocation", QString("%1 %1/LandXML-2.0.xsd").arg(kNamespace)},
                          {"version", "2.0"},
                          {"date", now.date().toString(Qt::ISODate)},
                          {"time", now.time().toString(Qt::ISODate)},
                          {"language", "English"},
                          {"readOnly", "false"}});
        writeEmpty("Application", {{"name", QCoreApplication::applicationName()},
                                   {"desc", "Land surveying tool"},
                                   {"version", io::softwareName()},
                                   {"manufacturer", QCoreApplication::organizationName()},
                                   {"manufacturerURL", QCoreApplication::organizationDomain()}});
        writeUnits();
    }

    // The unit is metres or one of the two feet, so two sets of names are enough. Both feet share
    // the imperial set and differ only in linearUnit.
    void writeUnits() {
        const bool metric = m_unit.isMetric();
        start("Units");
        writeEmpty(metric ? "Metric" : "Imperial", {{"areaUnit", metric ? "squareMeter" : "squareFoot"},
                                                    {"linearUnit", m_unit.name},
                                                    {"volumeUnit", metric ? "cubicMeter" : "cubicFeet"},
                                                    {"temperatureUnit", metric ? "celsius" : "fahrenheit"},
                                                    {"pressureUnit", metric ? "HPA" : "inchHG"}});
        end();
    }

    // Seventeen significant digits are enough to read back exactly the same double.
    static constexpr int kDigits = 17;

    /// Northing first.
    void appendCoordinates(std::string& text, const Vector3d& position) const {
        // A position of x 100, y 200, z 5 in a metre document becomes "200 100 5".
        for (const double value : {position.y(), position.x(), position.z()}) {
            io::appendNumber(text, value / m_unit.metres, std::chars_format::general, kDigits);
            text += ' ';
        }
        // Drops the space after the third value, so that callers can put their own separator or
        // tag right behind it.
        text.pop_back();
    }

    void writeBoundary(const MorvaneMesh& mesh) {
        using Box = Eigen::AlignedBox3d;
        // The box is relative to the mesh's origin, which is added to each corner below.
        const Box box = mesh.boundingBox();
        std::vector<Vector3d> corners;
        // The floor's four corners go round in a ring, then the ceiling's four in the same order.
        for (const auto corner : {Box::TopLeftFloor, Box::TopRightFloor, Box::BottomRightFloor, Box::BottomLeftFloor,
                                  Box::TopLeftCeil, Box::TopRightCeil, Box::BottomRightCeil, Box::BottomLeftCeil})
            corners.push_back(mesh.origin() + box.corner(corner));
        start("SourceData");
        start("Boundaries");
        start("Boundary", {{"bndType", "texture"}});
        writePositions("PntList3D", corners);
        end(3);
    }

    void writeDefinition(const MorvaneMesh& mesh, Approximator::Stepper& stepper) {
        // The number of elements open around each child: LandXML, Surfaces, Surface, Definition,
        // and Pnts or Faces.
        constexpr int kDepth = 5;
        start("Pnts");
        m_xml.writeEachChild(mesh.size(), kDepth, stepper, [&](std::string& text, std::size_t index) {
            // Ids count from 1 while the mesh counts from 0. The faces below add the same 1, so a
            // triangle of vertices 0, 1 and 2 refers to the points 1, 2 and 3. Change both
            // together.
            io::appendNumber(text += "<P id=\"", index + 1);
            appendCoordinates(text += "\">", mesh.worldPosition(index));
            text += "</P>";
        });
        end();
        start("Faces");
        m_xml.writeEachChild(mesh.triangleCount(), kDepth, stepper, [&](std::string& text, std::size_t index) {
            const MorvaneMesh::Triangle& ids = mesh.triangle(index);
            io::appendNumber(text += "<F>", ids[0] + 1);
            io::appendNumbers(text, ' ', std::array{ids[1] + 1, ids[2] + 1});
            text += "</F>";
        });
        end();
    }

    io::XmlFile m_xml;
    LinearUnit m_unit;
};

// Decimal channels without the alpha: 0xFFFF8000 gives "255,128,0".
QString colorText(QRgb color) {
    return QString("%1,%2,%3").arg(qRed(color)).arg(qGreen(color)).arg(qBlue(color));
}

/// A layer is the material of its key plus one. Above those, each element with a colour has a material of its own.
class DrawingWriter {
public:
    // Keeps references to all but the progress, so it must not outlive them. The stepper's total
    // is the size of the four lists, including elements on layers that are not selected.
    DrawingWriter(Writer& writer, const MorvaneGeometryData& data, const LayerSelection& selection,
                  Approximator::Proxy& progress)
        : m_writer(writer),
          m_data(data),
          m_selection(selection),
          m_stepper(progress.toStepper(data.points().size() + data.lines().size() + data.measurements().size() +
                                       data.circles().size())) {}

    // Layer materials come first because they settle where the numbers for coloured elements
    // begin. With layers 0 and 3 selected, they take 1 and 4, and the first coloured element gets
    // 5. Each returned vector runs parallel to its list and must be used with that same list.
    void write() {
        m_writer.start("MaterialTable");
        writeLayerMaterials();
        const auto ofPoints = writeElementMaterials(m_data.points());
        const auto ofLines = writeElementMaterials(m_data.lines());
        const auto ofMeasurements = writeElementMaterials(m_data.measurements());
        const auto ofCircles = writeElementMaterials(m_data.circles());
        m_writer.end();
        writeElements("CgPoints", m_data.points(), ofPoints);
        writeElements("PlanFeatures", m_data.lines(), ofLines);
        writeElements("PlanFeatures", m_data.measurements(), ofMeasurements);
        writeElements("PlanFeatures", m_data.circles(), ofCircles);
    }

private:
    void writeLayerMaterials() {
        for (const int key : m_data.layers().keys()) {
            if (!m_selection.selects(key))
                continue;
            const drawing::Layer layer = m_data.layer(key);
            // The maximum makes the result independent of the order of the keys.
            m_lastMaterial = std::max(m_lastMaterial, key + 1);
            // A layer without a colour is written as "0,0,0".
            m_writer.writeEmpty("Material", {{"name", layer.name()},
                                             {"index", QString::number(key + 1)},
                                             {"layerName", layer.name()},
                                             {"color", colorText(layer.color.value_or(0))}});
        }
    }

    /// Returns the material of each element.
    template <class T>
    std::vector<int> writeElementMaterials(const ElementList<T>& elements) {
        std::vector<int> materials;
        for (const T& element : elements) {
            // Elements on unselected layers get an entry too, which keeps the positions in step
            // with the list; writeElements() never looks at those entries.
            materials.push_back(element.color ? ++m_lastMaterial : element.layerId + 1);
            if (element.color)
                m_writer.writeEmpty("Material",
                                    {{"index", QString::number(m_lastMaterial)}, {"color", colorText(*element.color)}});
        }
        return materials;
    }

    // The element's type picks the writeElement() overload; lines and measurements share the one
    // for polylines.
    template <class T>
    void writeElements(const char* name, const ElementList<T>& elements, const std::vector<int>& materials) {
        m_writer.start(name);
        for (int index = 0; index < elements.size(); ++index) {
            m_stepper->checkHalt();
            if (m_selection.selects(elements[index].layerId))
                writeElement(elements[index], index, QString::number(materials[index]));
            // Skipped elements count as well, since the stepper's total includes them.
            m_stepper->advance();
        }
        m_writer.end();
    }

    void writeElement(const drawing::Point& point, int index, const QString& material) {
        // The name is the place in the whole list, so skipped points leave gaps: if only the first
        // and third are selected, they are "0" and "2". The point's own name goes into desc.
        m_writer.start("CgPoint", {{"name", QString::number(index)}});
        if (!point.name.isEmpty())
            m_writer.addAttribute("desc", point.name);
        if (!point.code.isEmpty())
            m_writer.addAttribute("code", point.code);
        m_writer.addAttribute("m", material);
        // The location is relative to the drawing's origin and is widened to double before the two
        // are added.
        m_writer.writeCoordinates(std::array<Vector3d, 1>{m_data.origin() + point.location.cast<double>()});
        m_writer.end();
    }

    void writeElement(const drawing::AbstractPolyline& polyline, int, const QString& material) {
        const std::vector<Vector3d> outline = io::outlineOf(polyline, m_data.origin());
        // Fewer than two vertices make no line, so nothing is written for them.
        if (outline.size() < 2)
            return;
        m_writer.start("PlanFeature", {{"m", material}});
        m_writer.start("CoordGeom");
        m_writer.start(outline.size() > 2 ? "IrregularLine" : "Line");
        m_writer.writePositions("Start", std::span(outline).first(1));
        m_writer.writePositions("End", std::span(outline).last(1));
        // The list repeats the whole outline, both ends included. It ends in a space for an open
        // polyline and without one for a closed polyline, so trimming the text would lose that
        // difference.
        if (outline.size() > 2)
            m_writer.writePositions("PntList3D", outline, polyline.closed ? "" : " ");
        m_writer.end(3);
    }

    /// Two halves, each a curve counter-clockwise from its start to its end, in the plane of the centre.
    void writeElement(const drawing::Circle& circle, int, const QString& material) {
        const Vector3d center = m_data.origin() + circle.center.cast<double>();
        const Vector3d east = center + Vector3d(circle.radius, 0, 0);
        const Vector3d west = center - Vector3d(circle.radius, 0, 0);
        const QString radius = m_writer.lengthText(circle.radius);
        // Half the circumference, as each curve is half the circle: a radius of 2 m gives about
        // 6.283 in metres.
        const QString length = m_writer.lengthText(std::numbers::pi * circle.radius);
        m_writer.start("PlanFeature", {{"m", material}});
        m_writer.start("CoordGeom");
        // Counter-clockwise, the first half runs from east to west by the north and the second
        // returns by the south.
        for (const auto& [start, end] : {std::pair(east, west), std::pair(west, east)}) {
            m_writer.start("Curve", {{"rot", "ccw"}, {"crvType", "arc"}, {"radius", radius}, {"length", length}});
            m_writer.writePositions("Start", std::array{start});
            m_writer.writePositions("Center", std::array{center});
            m_writer.writePositions("End", std::array{end});
            m_writer.end();
        }
        m_writer.end(2);
    }

    Writer& m_writer;
    const MorvaneGeometryData& m_data;
    const LayerSelection& m_selection;
    std::shared_ptr<Approximator::Stepper> m_stepper;
    // The highest material index given out so far. Elements with a colour take the next one,
    // across all four lists.
    int m_lastMaterial = 0;
};

// The writer is created inside the attempt, so a failure to set it up is handled like one in the
// body. When the body throws, finish() is not reached and nothing is committed.
LoadSaveStatus saveDocument(const char* operation, const LoadSaveContext& context,
                            const std::function<void(Writer&)>& writeBody) {
    return io::attempt(operation, "LandXML", [&] {
        Writer writer(context);
        writeBody(writer);
        writer.finish();
    });
}

} // namespace
} // namespace LandXml

LoadSaveStatus LandXMLLoadSaveFormat<MorvaneGeometryData>::save(const LoadSaveContext& context,
                                                                const MorvaneGeometryData& data) const {
    LoadSaveStatus status = LandXml::saveDocument(io::kSaveCad, context, [&](LandXml::Writer& writer) {
        // The format object itself serves as the layer selection.
        LandXml::DrawingWriter(writer, data, *this, *context.progress).write();
    });
    // Texts are not among the lists that DrawingWriter writes, so the status has to mention them.
    io::tellTextsNotWritten(status, data, *this, "LandXML");
    return status;
}

LoadSaveStatus LandXMLLoadSaveFormat<MorvaneMesh>::save(const LoadSaveContext& context, const MorvaneMesh& mesh) const {
    LoadSaveStatus status = LandXml::saveDocument(io::kSaveMesh, context, [&](LandXml::Writer& writer) {
        writer.start("Surfaces");
        writer.writeSurface(mesh, *context.progress);
    });
    io::tellMeshLeftOut(status, mesh, "LandXML", {});
    return status;
}

LoadSaveStatus LandXMLLoadSaveFormat<MorvaneVolume>::save(const LoadSaveContext& context,
                                                          const MorvaneVolume& volume) const {
    return LandXml::saveDocument(io::kSaveVolume, context, [&](LandXml::Writer& writer) {
        // Splits the progress in two, one part for each mesh. Both mesh pointers must be set, as
        // they are dereferenced without a check.
        const auto parts = context.progress->toMain(2);
        writer.start("Surfaces");
        writer.writeSurface(*volume.meshBefore, parts->part(0));
        writer.writeSurface(*volume.meshAfter, parts->part(1));
        writer.start("SurfVolumes", {{"surfVolCalcMethod", "composite"}});
        // The volume refers to its surfaces by name, so these must be the same names that
        // writeSurface() gave them. The total is fill less cut and can be negative: a cut of 30
        // and a fill of 10 give -20.
        writer.writeEmpty("SurfVolume", {{"name", volume.name()},
                                         {"surfBase", volume.meshBefore->name()},
                                         {"surfCompare", volume.meshAfter->name()},
                                         {"volCut", writer.volumeText(volume.cut)},
                                         {"volFill", writer.volumeText(volume.fill)},
                                         {"volTotal", writer.volumeText(volume.fill - volume.cut)}});
    });
}
