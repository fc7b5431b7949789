#include "core/log.h"
#include "crs/cs_handler.h"
#include "io/dxf/dxf_formats.h"
#include "io/dxf/dxf_parser.h"
#include "io/dxf/dxf_units.h"
#include "io/formats/cad_kit.h"
#include "io/formats/format_kit.h"

#include <algorithm>
#include <array>

namespace {

constexpr const char* kPaperSpaceNotRead = QT_TRANSLATE_NOOP("LoadSaveMessages", "paper_space_not_read");
constexpr const char* kEntitiesNotRead = QT_TRANSLATE_NOOP("LoadSaveMessages", "dxf_entities_not_read");
constexpr const char* kDeclaredUnitNotApplied = QT_TRANSLATE_NOOP("LoadSaveMessages", "dxf_declared_unit_not_applied");
constexpr const char* kTextAttributesNotKept = QT_TRANSLATE_NOOP("LoadSaveMessages", "dxf_text_attributes_not_kept");
constexpr const char* kLineTypesNotKept = QT_TRANSLATE_NOOP("LoadSaveMessages", "dxf_line_types_not_kept");
/// In the order of `Dxf::kTextAttributes`.
constexpr const char* kTextAttributeCounts[] = {
    QT_TRANSLATE_NOOP("LoadSaveMessages", "dxf_text_width_factors"),
    QT_TRANSLATE_NOOP("LoadSaveMessages", "dxf_text_oblique_angles"),
    QT_TRANSLATE_NOOP("LoadSaveMessages", "dxf_text_styles"),
    QT_TRANSLATE_NOOP("LoadSaveMessages", "dxf_text_mirrorings"),
};
/// How far the segments of a polyline's arc may lie from it, in metres.
constexpr double kArcTolerance = 0.01;

/// Coordinates are read in the project's unit, as other readers of DXF read them, whatever the drawing declares: where
/// that is another unit, the load says so. Empty where it is the same or none.
QString declaredUnitNote(const std::optional<int>& declared, const LoadSaveContext& context) {
    if (!declared || *declared == 0)
        return {};
    const Dxf::DrawingUnit* unit = Dxf::drawingUnit(*declared);
    if (!unit) {
        logNote() << "DXF unit not known: $INSUNITS" << *declared;
        return {};
    }
    const io::FileUnits units(context);
    if (!units.isAngular() && std::abs(unit->metres / units.lengthFactor() - 1) < 1e-12)
        return {};
    return loadSaveMessage(kDeclaredUnitNotApplied)
        .arg(QString::fromUtf8(unit->symbol))
        .arg(*declared)
        .arg(context.csHandler->normalized().axis(1).unitSymbol);
}

/// "width factor in 3 texts, text style in 5 texts", of the attributes that some texts have and the project does not
/// keep; empty where none has one.
QString textAttributesNote(const std::vector<Dxf::Text>& texts) {
    QStringList counts;
    for (std::size_t i = 0; i < std::size(Dxf::kTextAttributes); ++i)
        if (const auto count = std::ranges::count_if(
                texts, [&](const Dxf::Text& text) { return (text.otherAttributes & Dxf::kTextAttributes[i]) != 0; });
            count > 0)
            counts << loadSaveMessage(kTextAttributeCounts[i]).arg(count);
    return counts.isEmpty() ? QString() : loadSaveMessage(kTextAttributesNotKept).arg(counts.join(", "));
}

/// Lines are drawn continuous, which is what these names give.
bool isContinuous(const QString& lineType) {
    return lineType.isEmpty() || lineType.compare("CONTINUOUS", Qt::CaseInsensitive) == 0 ||
           lineType.compare("BYLAYER", Qt::CaseInsensitive) == 0 ||
           lineType.compare("BYBLOCK", Qt::CaseInsensitive) == 0;
}

/// "DASHED 3, CENTER 1": the other line types, each with the number of layers and lines that name it; empty where
/// there are none. Texts and points have no line to draw.
QString lineTypesNote(const Dxf::Drawing& file) {
    std::map<std::string, std::int64_t> counts;
    const auto count = [&](const auto& records) {
        for (const auto& record : records)
            if (!isContinuous(record.lineType))
                ++counts[record.lineType.toStdString()];
    };
    count(file.layers);
    count(file.lines);
    count(file.polylines);
    count(file.lwPolylines);
    count(file.circles);
    return counts.empty() ? QString() : loadSaveMessage(kLineTypesNotKept).arg(io::countsByName(counts));
}

/// Turns the records of a file into elements.
class Converter {
public:
    Converter(io::DrawingAddition& addition, const io::FileUnits& units) : m_addition(addition), m_units(units) {}

    void add(const Dxf::Layer& record) {
        drawing::Layer layer = io::importedLayer(record.name);
        layer.color = record.color ? record.color : layer.color;
        layer.lineWeight = record.lineWidth ? record.lineWidth : layer.lineWeight;
        layer.visible = record.visible;
        layer.locked = record.locked;
        if (!layer.name().isEmpty())
            m_addition.findOrAddLayer(layer);
    }

    void add(const Dxf::Polyline& record) {
        constexpr int kSmallestRing = 4;
        if (record.vertices.empty())
            return;
        drawing::Line& line = append(m_addition.lines, record);
        for (const Eigen::Vector3d& vertex : record.vertices)
            line.appendVertex(offsetOf(vertex));
        line.closed = record.closed;
        io::closeIfRing(line, kSmallestRing);
    }

    void add(const Dxf::Circle& record) {
        drawing::Circle& circle = append(m_addition.circles, record);
        circle.center = offsetOf(record.center);
        circle.radius = float(m_units.fromFile({record.radius, 0, 0}).x());
        circle.extrusionDirection = record.extrusion.cast<float>();
    }

    void add(const Dxf::Text& record) {
        drawing::Text& text = append(m_addition.texts, record);
        text.text = record.text;
        text.position = offsetOf(record.position);
        // A justified text that lacks its alignment point lies at its position, as CAD programs place it.
        text.alignmentPoint = record.alignment.allFinite() ? offsetOf(record.alignment) : text.position;
        text.height = float(m_units.fromFile({0, 0, record.height}).z());
        text.rotation = float(record.rotation);
        text.horizontal = drawing::TextHorizontal(record.horizontal);
        text.vertical = drawing::TextVertical(record.vertical);
    }

    void add(const Dxf::Point& record) {
        drawing::Point& point = append(m_addition.points, record);
        point.name = record.name;
        point.location = offsetOf(record.position);
    }

    void addAll(const auto& records) {
        for (const auto& record : records)
            add(record);
    }

private:
    template <class Element>
    Element& append(std::vector<Element>& list, const Dxf::Entity& record) {
        Element& element = list.emplace_back();
        element.layerId = layerKey(record.layer);
        element.color = record.color;
        if constexpr (std::is_base_of_v<drawing::ElementLineWeight, Element>)
            element.lineWeight = record.lineWidth;
        return element;
    }

    /// A layer that the table lacks is made as the table would have made it without properties.
    int layerKey(const QString& nameInFile) {
        if (!m_keys.contains(nameInFile)) {
            const drawing::Layer layer = io::importedLayer(nameInFile);
            m_keys.insert(nameInFile, layer.name().isEmpty() ? MorvaneGeometryData::kDefaultLayer
                                                             : m_addition.findOrAddLayer(layer));
        }
        return m_keys.value(nameInFile);
    }

    Eigen::Vector3f offsetOf(const Eigen::Vector3d& inFile) { return m_addition.offsetOf(m_units.fromFile(inFile)); }

    io::DrawingAddition& m_addition;
    io::FileUnits m_units;
    QHash<QString, int> m_keys;
};

} // namespace

LoadSaveStatus DXFLoadSaveFormat<MorvaneGeometryData>::load(const LoadSaveContext& context,
                                                            MorvaneGeometryData::Ptr& data) const {
    std::int64_t paperSpaceEntities = 0;
    std::map<std::string, std::int64_t> entitiesNotRead;
    std::optional<int> declaredUnit;
    QString textAttributes;
    QString lineTypes;
    LoadSaveStatus status = io::attempt(io::kLoadCad, "DXF", [&] {
        const io::FileUnits units(context);
        const Dxf::Drawing file = Dxf::parse(context.path, *context.progress, kArcTolerance / units.lengthFactor());
        paperSpaceEntities = file.paperSpaceEntities;
        entitiesNotRead = file.entitiesNotRead;
        declaredUnit = file.declaredUnit;
        textAttributes = textAttributesNote(file.texts);
        lineTypes = lineTypesNote(file);
        io::DrawingAddition addition(*data);
        Converter converter(addition, units);
        converter.addAll(file.layers);
        converter.addAll(file.lines);
        converter.addAll(file.polylines);
        converter.addAll(file.lwPolylines);
        converter.addAll(file.circles);
        converter.addAll(file.texts);
        converter.addAll(file.points);
        addition.commit();
    });
    if (paperSpaceEntities > 0)
        status.messages << loadSaveMessage(kPaperSpaceNotRead).arg(paperSpaceEntities);
    if (!entitiesNotRead.empty())
        status.messages << loadSaveMessage(kEntitiesNotRead).arg(io::countsByName(entitiesNotRead));
    if (const QString note = declaredUnitNote(declaredUnit, context); !status.failed() && !note.isEmpty())
        status.messages << note;
    if (!status.failed() && !textAttributes.isEmpty())
        status.messages << textAttributes;
    if (!status.failed() && !lineTypes.isEmpty())
        status.messages << lineTypes;
    return status;
}
