/*
 * Saves CAD drawings, meshes and orthophotos as DXF, each by driving one DxfWriter in a fixed
 * order: declare the unit, write the header, write the entities, then call writeObjects, which
 * ends and commits the file. The header fixes the text encoding for all that follows, so texts and
 * layer names are gathered for it before the first entity is written. Drawing and mesh coordinates
 * pass through io::FileUnits, while an orthophoto has its world info converted once and takes the
 * place of every tile from that.
 */
#include "io/dxf/dxf_formats.h"
#include "io/dxf/dxf_style.h"
#include "io/dxf/dxf_writer.h"
#include "io/meshes/mesh_save_notes.h"
#include "project/cad/geometry_data.h"
#include "project/mesh/mesh.h"
#include "project/orthophoto/orthophoto.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>

using Eigen::Vector3d;

namespace {

// Serves as text height, as offset to the right of the point and, doubled, as the distance between
// label rows.
constexpr float kLabelMetres = 0.2f;
const QString kNamesLayer = "POINT_NAMES";
const QString kHeightsLayer = "POINT_HEIGHTS";
const QString kCodesLayer = "POINT_CODES";

std::vector<DxfLayer> layerTable(const MorvaneGeometryData& data, const LayerSelection& selection) {
    std::vector<DxfLayer> table;
    // Layers that are not selected get no entry, just as writeSelected skips their elements. A
    // layer without a colour is listed as black, one without a line weight with width 1.
    for (const int key : data.layers().keys())
        if (const drawing::Layer layer = data.layer(key); selection.selects(key))
            table.push_back({.name = layer.name(),
                             .trueColor = layer.color.value_or(0),
                             .width = layer.lineWeight.value_or(1),
                             .on = layer.visible,
                             .locked = layer.locked});

    // A label layer is added if at least one point needs it and the table has no layer of that
    // name yet, since a second entry would define the same layer twice.
    const auto addForLabels = [&](const QString& name, QRgb color, auto hasLabel) {
        if (std::ranges::any_of(data.points(), hasLabel) && std::ranges::count(table, name, &DxfLayer::name) == 0)
            table.push_back({.name = name, .trueColor = color, .width = 1});
    };
    addForLabels(kNamesLayer, 0x00ff00, [](const drawing::Point& point) { return !point.name.isEmpty(); });
    // Every point has a height, so this layer is missing only when there are no points at all.
    addForLabels(kHeightsLayer, 0xff0000, [](const drawing::Point&) { return true; });
    addForLabels(kCodesLayer, 0x0000ff, [](const drawing::Point& point) { return !point.code.isEmpty(); });
    return table;
}

/// The texts of the drawing and the labels of its points.
std::vector<QString> textsOf(const MorvaneGeometryData& data) {
    // The header picks the encoding from these texts. A text left out here could hold characters
    // that the chosen code page lacks, and they would then be written as escapes.
    std::vector<QString> texts;
    for (const drawing::Text& text : data.texts())
        texts.push_back(text.text);
    // The height labels need no entry, as QString::number yields plain ASCII.
    for (const drawing::Point& point : data.points())
        texts.insert(texts.end(), {point.name, point.code});
    return texts;
}

// Turns elements into entities, with the overload of write chosen by the element's type. It holds
// references to the writer, the data and the selection, so it must not outlive the save that
// creates it.
struct ElementWriter {
    DxfWriter& writer;
    const MorvaneGeometryData& data;
    const LayerSelection& selection;
    io::FileUnits units;

    // Elements store float offsets from the drawing's origin. The cast comes before the sum
    // because a float near 5,000,000 can only step by 0.5, which would ruin world coordinates.
    Vector3d inFile(const Eigen::Vector3f& offset) const { return units.toFile(data.origin() + offset.cast<double>()); }

    // An element without its own colour or weight passes that absence on: the writer then omits
    // the colour and writes the weight as "by layer".
    DxfStyle styleOf(const auto& element) const {
        return {data.layer(element.layerId).name(), element.color, element.lineWeight};
    }

    void write(const drawing::AbstractPolyline& polyline) const {
        std::vector<Vector3d> points;
        for (const drawing::Vertex& vertex : polyline.vertices)
            points.push_back(inFile(vertex.position));
        writer.writeStyledPolyline(styleOf(polyline), points, polyline.closed);
    }

    void write(const drawing::Circle& circle) const {
        // A radius has no position, so it is scaled without the origin: with a length factor of
        // 0.3048, a radius of 3.048 becomes 10.
        writer.writeStyledCircle(styleOf(circle), inFile(circle.center), circle.radius / units.lengthFactor(),
                                 circle.extrusionDirection.cast<double>());
    }

    void write(const drawing::Text& text) const {
        writer.writeStyledText(styleOf(text), inFile(text.position), text.text, text.height / units.factors().z(),
                               text.rotation, {int(text.horizontal), int(text.vertical), inFile(text.alignmentPoint)});
    }

    void write(const drawing::Point& point) const {
        const auto writeLabel = [&](const QString& layer, int row, const QString& text) {
            // The shift is added before the conversion, so it is in metres whatever the file's
            // unit. Rows 0, 1 and 2 lie 0.2 to the right of the point and 0, 0.4 and 0.8 below it
            // in y. An empty label leaves its row blank and the others keep their places.
            const Vector3d position = inFile(point.location + kLabelMetres * Eigen::Vector3f(1, -2 * row, 0));
            if (!text.isEmpty())
                writer.writeLabel({layer, point.color}, position, text, kLabelMetres / units.lengthFactor());
        };
        const Vector3d position = inFile(point.location);
        writer.writePoint({data.layer(point.layerId).name(), point.color}, position);
        writeLabel(kNamesLayer, 0, point.name);
        // Taken from the converted position, so the label agrees with the point's coordinate in
        // the file: 12.346 is shown as 12.35.
        writeLabel(kHeightsLayer, 1, QString::number(position.z(), 'f', 2));
        writeLabel(kCodesLayer, 2, point.code);
    }

    void writeSelected(const auto& elements) const {
        for (const auto& element : elements)
            if (selection.selects(element.layerId))
                write(element);
    }
};

// Gets the tile's number from its address, so `tile` must be an element of the orthophoto's own
// list and not a copy. Zeros pad it to the width of the tile count: the third of 12 tiles ends in
// "_img03". The drawing and the picture files both take their names from here, which keeps them in
// step.
QString tileName(const QString& drawingPath, const MorvaneDOF& orthophoto, const MorvaneDOF::Subimage& tile) {
    const int digits = QString::number(orthophoto.subimages().size()).size();
    const QString number = QString::number(&tile - orthophoto.subimages().data() + 1);
    return QFileInfo(drawingPath).completeBaseName() + "_img" + number.rightJustified(digits, '0');
}

/// `place` is that of the whole orthophoto.
DxfWriter::Image imageOf(const MorvaneDOF::Subimage& tile, const WorldInfo& place, const QString& name) {
    // The conversion to QRectF matters: for a tile with top 0 and height 100, QRect would give 99
    // as its bottom, QRectF gives 100, the outer edge of the last row.
    const QPointF corner = place.pixelToWorld(QRectF(tile.rect()).bottomLeft());
    // `u` is the step of one pixel to the right, `v` that of one pixel up. Pixel rows count
    // downwards, hence the opposite sign: a scaleY of -0.1 gives a `v` of (0, 0.1, 0). Subtracting
    // from zero also keeps a skew of 0 from turning into -0.
    return {.name = name,
            .path = "./" + name + ".png",
            .size = tile.image->size(),
            .lowerLeft = {corner.x(), corner.y(), 0},
            .u = {place.scaleX, place.skewY, 0},
            .v = Vector3d::Zero() - Vector3d(place.skewX, place.scaleY, 0)};
}

// Encodes into memory first, so that an image that cannot be encoded throws before the output file
// is opened.
void savePng(const QImage& image, const QString& path) {
    QBuffer png;
    if (!image.save(&png, "png"))
        throw FileError(FileReason::kFile);
    io::OutputFile file(path);
    file.write({png.data().constData(), std::size_t(png.size())});
    file.commit();
}

} // namespace

LoadSaveStatus DXFLoadSaveFormat<MorvaneGeometryData>::save(const LoadSaveContext& context,
                                                            const MorvaneGeometryData& data) const {
    return io::attempt(io::kSaveCad, "DXF", [&] {
        DxfWriter writer(context.path);
        // Has to precede the header, which is where the unit is written.
        writer.declareUnit(io::FileUnits(context));
        writer.writeHeader(layerTable(data, *this), textsOf(data));
        const ElementWriter elements{writer, data, *this, io::FileUnits(context)};
        elements.writeSelected(data.lines());
        elements.writeSelected(data.measurements());
        elements.writeSelected(data.circles());
        elements.writeSelected(data.texts());
        elements.writeSelected(data.points());
        writer.writeObjects();
    });
}

template <>
LoadSaveStatus DXFLoadSaveFormat<MorvaneMesh>::save(const LoadSaveContext& context, const MorvaneMesh& mesh) const {
    LoadSaveStatus status = io::attempt(io::kSaveMesh, "DXF", [&] {
        const io::FileUnits units(context);
        const auto inFile = [&](std::size_t vertex) { return units.toFile(mesh.worldPosition(vertex)); };
        const QString layer = Dxf::layerName(mesh.name());
        const auto stepper = context.progress->toStepper(mesh.triangleCount());
        DxfWriter writer(context.path);
        writer.declareUnit(units);
        // The mesh's layer name is passed as a text, so that the encoding can hold it; the layer
        // table gets the writer's fixed layers.
        writer.writeLayers({layer});
        for (const MorvaneMesh::Triangle& ids : mesh.triangles()) {
            stepper->checkHalt();
            // Each triangle becomes a closed polyline of its own, so a vertex shared by several
            // triangles is written once for each of them.
            writer.writePolyline(layer, std::array{inFile(ids[0]), inFile(ids[1]), inFile(ids[2])}, true);
            stepper->advance();
        }
        writer.writeObjects();
    });
    io::tellMeshLeftOut(status, mesh, "DXF", {});
    return status;
}

template <>
LoadSaveStatus DXFLoadSaveFormat<MorvaneDOF>::save(const LoadSaveContext& context, const MorvaneDOF& orthophoto) const {
    return io::attempt(io::kSaveOrthophoto, "DXF", [&] {
        const WorldInfo place = orthophoto.worldInfo().convertedFor(context.csHandler->normalized(), true);
        // One step for each picture and one for finishing the drawing.
        const auto stepper = context.progress->toStepper(orthophoto.subimages().size() + 1);
        DxfWriter writer(context.path);
        writer.declareUnit(io::FileUnits(context));
        // The images use layer "0", which the writer adds by itself. Tile names and paths are this
        // base name plus ASCII characters, so it alone decides the encoding.
        writer.writeHeader({}, {QFileInfo(context.path).completeBaseName()});
        for (const MorvaneDOF::Subimage& tile : orthophoto.subimages())
            writer.writeImage("0", imageOf(tile, place, tileName(context.path, orthophoto, tile)));

        // The pictures come first, so that no drawing refers to one that is missing.
        MorvaneDOF::forEachSubimage(orthophoto.subimages(), [&](const MorvaneDOF::Subimage* tile, const QImage& image) {
            stepper->checkHalt();
            savePng(image, QFileInfo(context.path).dir().filePath(tileName(context.path, orthophoto, *tile) + ".png"));
            stepper->advance();
        });
        writer.writeObjects();
        stepper->advance();
    });
}
