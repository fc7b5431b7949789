/*
 * Helps loaders add to a drawing and savers take one apart. A loader fills a `DrawingAddition`,
 * which assigns layer keys and a common origin without touching the drawing until `commit` moves
 * everything in. Savers get world outlines and elements grouped by layer name, and report in the
 * status how many selected elements their format left out.
 */
#include "io/formats/cad_kit.h"

#include "geometry/primitives/circle.h"

#include <QFileInfo>
#include <QSignalBlocker>

#include <algorithm>

namespace io {
namespace {

// The macro only marks these keys for translation; `loadSaveMessage` receives them when a message
// is composed.
constexpr const char* kTextsNotWritten = QT_TRANSLATE_NOOP("LoadSaveMessages", "cad_texts_not_written");
constexpr const char* kShapesNotWritten = QT_TRANSLATE_NOOP("LoadSaveMessages", "cad_shapes_not_written");
constexpr const char* kLines = QT_TRANSLATE_NOOP("LoadSaveMessages", "cad_lines_left_out");
constexpr const char* kPolylines = QT_TRANSLATE_NOOP("LoadSaveMessages", "cad_polylines_left_out");
constexpr const char* kCircles = QT_TRANSLATE_NOOP("LoadSaveMessages", "cad_circles_left_out");

std::int64_t selectedCount(const auto& elements, const LayerSelection& selection, const auto& counts) {
    return std::ranges::count_if(
        elements, [&](const auto& element) { return selection.selects(element.layerId) && counts(element); });
}

bool isSingleLine(const drawing::AbstractPolyline& polyline) {
    return polyline.vertices.size() == 2 && !polyline.closed;
}

} // namespace

drawing::Layer importedLayer(const QString& name) {
    drawing::Layer layer;
    layer.setName(name);
    layer.color = qRgb(0, 0, 0);
    layer.lineWeight = 1;
    layer.visible = true;
    return layer;
}

drawing::Layer layerNamedAfter(const QString& path) {
    // Drops the last suffix only: "site.v2.dxf" gives "site.v2".
    return importedLayer(QFileInfo(path).completeBaseName());
}

// `fewestVertices` counts the repeated vertex, so with 4 the path A, B, C, A becomes a closed
// triangle. It has to be at least 1, as `front()` needs a vertex. The positions must match
// exactly.
void closeIfRing(drawing::Line& line, int fewestVertices) {
    if (line.vertices.size() >= fewestVertices && line.vertices.front().position == line.vertices.back().position) {
        line.vertices.removeAt(line.vertices.size() - 1);
        line.closed = true;
    }
}

DrawingAddition::DrawingAddition(MorvaneGeometryData& data) : m_data(data) {
    for (const int key : data.layers().keys()) {
        // Where layers share a name, the first one keeps it, so elements added under that name go
        // there.
        if (const QString name = data.layer(key).name(); !m_keysByName.contains(name))
            m_keysByName.insert(name, key);
        // Ends up one past the last key, so it is free only if the keys come in ascending order.
        m_nextKey = key + 1;
    }
}

Eigen::Vector3f DrawingAddition::offsetOf(const Eigen::Vector3d& world) {
    if (!m_origin)
        m_origin = world;
    // Subtracts in double before narrowing. Near 4500000 a float moves in steps of 0.5, but the
    // distance from 4500000.25 to 4500001.5 survives as 1.25.
    return (world - *m_origin).cast<float>();
}

int DrawingAddition::findOrAddLayer(const drawing::Layer& layer) {
    if (!m_keysByName.contains(layer.name())) {
        // The key is taken at once, though the layer waits for `commit`. A later layer of the same
        // name gets this key, and its own properties are dropped.
        m_keysByName.insert(layer.name(), m_nextKey);
        m_newLayers.emplace(m_nextKey++, layer);
    }
    return layerKey(layer.name());
}

// Meant to be called once, since the lists are moved out. The signals come after `addSilently` has
// returned, because its blocker would swallow them.
void DrawingAddition::commit() {
    addSilently();
    Q_EMIT m_data.geomDataModelChanged();
    if (!m_data.isRendered()) {
        m_data.setRendered(true);
        m_data.notifyRenderChanged();
    }
}

void DrawingAddition::addSilently() {
    const QSignalBlocker silence(m_data);
    // Layers go in first, so that the keys the elements carry already exist.
    for (const auto& [key, layer] : m_newLayers)
        m_data.setLayer(key, layer);
    // Without an origin `offsetOf` was never called, so there are no positions to place. New
    // layers are kept all the same.
    if (!m_origin)
        return;
    m_data.addLines(std::move(lines), *m_origin);
    m_data.addCircles(std::move(circles), *m_origin);
    for (const drawing::Text& text : texts)
        m_data.addText(text, *m_origin);
    if (!points.empty())
        m_data.addPoints(std::move(points), *m_origin);
}

std::vector<Eigen::Vector3d> outlineOf(const drawing::AbstractPolyline& polyline, const Eigen::Vector3d& origin) {
    std::vector<Eigen::Vector3d> outline;
    for (const drawing::Vertex& vertex : polyline.vertices)
        outline.push_back(origin + vertex.position.cast<double>());
    // A closed polyline of 4 vertices gives 5 positions, and an empty one stays empty.
    if (polyline.closed && !outline.empty())
        outline.push_back(outline.front());
    return outline;
}

std::vector<Eigen::Vector3d> outlineOf(const drawing::Circle& circle, const Eigen::Vector3d& origin) {
    std::vector<Eigen::Vector3d> outline;
    // The polygon is built around zero and moved in double, so that a distant center does not
    // coarsen its corners.
    for (const Eigen::Vector3f& spoke : circleToPolygon(Eigen::Vector3f::Zero(), circle.radius))
        outline.push_back(origin + circle.center.cast<double>() + spoke.cast<double>());
    outline.push_back(outline.front());
    return outline;
}

// The result points at the elements instead of copying them, so it must not outlive them. A name
// gets an entry with its first element, which means that layers with nothing but texts do not
// appear.
std::map<QString, LayerContents> contentsByLayerName(const MorvaneGeometryData& data) {
    std::map<QString, LayerContents> contents;
    const auto sortInto = [&](const auto& elements, auto list) {
        for (const auto& element : elements)
            (contents[data.layer(element.layerId).name()].*list).push_back(&element);
    };
    sortInto(data.lines(), &LayerContents::polylines);
    sortInto(data.measurements(), &LayerContents::polylines);
    sortInto(data.circles(), &LayerContents::circles);
    sortInto(data.points(), &LayerContents::points);
    return contents;
}

std::int64_t selectedTexts(const MorvaneGeometryData& data, const LayerSelection& selection) {
    return selectedCount(data.texts(), selection, [](const auto&) { return true; });
}

void tellTextsNotWritten(LoadSaveStatus& status, const MorvaneGeometryData& data, const LayerSelection& selection,
                         const QString& word) {
    if (const std::int64_t texts = selectedTexts(data, selection); texts > 0 && !status.failed())
        status.messages << loadSaveMessage(kTextsNotWritten).arg(word).arg(texts);
}

void tellShapesNotWritten(LoadSaveStatus& status, const MorvaneGeometryData& data, const LayerSelection& selection,
                          const QString& word) {
    if (status.failed())
        return;
    const auto any = [](const auto&) { return true; };
    const std::int64_t lines = selectedCount(data.lines(), selection, isSingleLine);
    // Of 10 selected lines with 4 single ones, 6 are polylines; 3 measurements make that 9.
    const std::int64_t polylines =
        selectedCount(data.lines(), selection, any) - lines + selectedCount(data.measurements(), selection, any);
    const std::int64_t circles = selectedCount(data.circles(), selection, any);
    QStringList counts;
    // Kinds with a count of 0 are not mentioned, and if none remains there is no message.
    for (const auto& [key, count] : {std::pair{kLines, lines}, {kPolylines, polylines}, {kCircles, circles}})
        if (count > 0)
            counts << loadSaveMessage(key).arg(count);
    if (!counts.isEmpty())
        status.messages << loadSaveMessage(kShapesNotWritten, {word, counts.join(", ")});
}

} // namespace io
