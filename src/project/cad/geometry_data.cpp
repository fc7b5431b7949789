/*
 * Keeps the layers of a drawing and five lists of elements, whose positions are float offsets from
 * one shared origin. An element from a caller passes through `placed`, which converts it from the
 * caller's origin to the drawing's, before it goes into its list. The batch methods first let the
 * origin move when the new elements lie far out. Point names are counted beside the list, so
 * whatever adds, renames or removes points must keep the counts in step.
 */
#include "project/cad/geometry_data.h"

#include "core/files/names.h"
#include "geometry/primitives/circle.h"

using namespace drawing;

namespace {

// These overloads name the positions that move with an element. One left out here would stay
// behind when the origin moves or the drawing is transformed.
template <class Visit>
void forEachPosition(AbstractPolyline& polyline, Visit visit) {
    for (Vertex& vertex : polyline.vertices)
        visit(vertex.position);
}

template <class Visit>
void forEachPosition(Circle& circle, Visit visit) {
    visit(circle.center);
}

template <class Visit>
void forEachPosition(Point& point, Visit visit) {
    visit(point.location);
}

template <class Visit>
void forEachPosition(Text& text, Visit visit) {
    visit(text.position);
    visit(text.alignmentPoint);
}

std::vector<Eigen::Vector3f> outlineOf(const AbstractPolyline& polyline) {
    return polyline.positions();
}

std::vector<Eigen::Vector3f> outlineOf(const Circle& circle) {
    return circleToPolygon(circle.center, circle.radius);
}

std::vector<Eigen::Vector3f> outlineOf(const Point& point) {
    return {point.location};
}

/// Through a volatile, because GCC 12 drops the narrowing when it vectorises the two conversions.
double roundedToFloat(double value) {
    const volatile float rounded = static_cast<float>(value);
    return rounded;
}

/// How far from the origin a float offset still holds the millimetre: its step is 1 mm at 16,384 m.
constexpr double kMillimetreReach = 8192;

template <class T>
T created(ElementList<T>& list) {
    T element;
    element.uid = list.nextUid();
    return element;
}

template <class T>
void removeIndices(ElementList<T>& list, const std::set<int>& indices) {
    // The index is the element's distance from the start of the list. Removing in one pass keeps
    // the indices valid: {0, 2} of four elements leaves the old 1 and 3, and an index outside the
    // list matches nothing.
    const T* first = list.elements().data();
    list.removeIf([&](const T& element) { return indices.contains(static_cast<int>(&element - first)); });
}

template <class T>
void refill(ElementList<T>& list, std::vector<T> elements) {
    list.clear();
    list.appendAll(std::move(elements));
}

} // namespace

template <class Visit>
void MorvaneGeometryData::forEachList(Visit visit) {
    visit(m_texts);
    visit(m_lines);
    visit(m_circles);
    visit(m_points);
    visit(m_measurements);
}

// Adds the difference of the two origins in double and rounds once at the end. With the caller's
// origin at 1000 and the drawing's at 900, an offset of 5 becomes 105.
template <class T>
T MorvaneGeometryData::placed(T element, const Eigen::Vector3d& origin, int layerKey) {
    element.layerId = layerKey;
    const Eigen::Vector3d offset = offsetFromOrigin(origin);
    forEachPosition(element,
                    [&](Eigen::Vector3f& position) { position = (position.cast<double>() + offset).cast<float>(); });
    if constexpr (std::is_base_of_v<AbstractPolyline, T>)
        element.closed = element.closed && element.vertices.size() > 2;
    return element;
}

template <class T>
std::vector<T> MorvaneGeometryData::placedForAdding(std::vector<T> elements, const Eigen::Vector3d& origin) {
    Eigen::AlignedBox3d added;
    for (T& element : elements)
        forEachPosition(element,
                        [&](const Eigen::Vector3f& position) { added.extend(origin + position.cast<double>()); });
    // Has to come before the first `placed`: moving the origin shifts what lies in the lists, and
    // elements converted earlier but not yet listed would miss that shift.
    keepMillimetresFor(added);
    for (T& element : elements) {
        const int layerKey = existingLayerOr(element.layerId, m_selectedLayer);
        element = placed(std::move(element), origin, layerKey);
    }
    return elements;
}

template <class T>
void MorvaneGeometryData::update(ElementList<T>& list, int index, const T& element, const Eigen::Vector3d& origin) {
    // The fallback is the layer of the element being replaced, not the selected one as when
    // adding.
    if (list.hasIndex(index))
        list.replace(index, placed(element, origin, existingLayerOr(element.layerId, list[index].layerId)));
}

MorvaneGeometryData::MorvaneGeometryData() {
    setName(tr("cad_data_name"));
    setRendered(true);
    ensureDefaultLayer();
}

void MorvaneGeometryData::announce(bool notify) {
    if (notify)
        Q_EMIT geomDataModelChanged(false);
}

bool MorvaneGeometryData::isEmpty() const {
    return m_texts.isEmpty() && m_lines.isEmpty() && m_circles.isEmpty() && m_points.isEmpty() &&
           m_measurements.isEmpty();
}

// In offsets from the drawing's origin, not world coordinates. Texts and elements on hidden layers
// do not count; with nothing to count, the box stays empty.
Eigen::AlignedBox3d MorvaneGeometryData::boundingBox() const {
    Eigen::AlignedBox3d box;
    const auto extendBy = [&](const auto& list) {
        for (const auto& element : list)
            if (layer(element.layerId).visible)
                for (const Eigen::Vector3f& position : outlineOf(element))
                    box.extend(position.cast<double>());
    };
    extendBy(m_lines);
    extendBy(m_measurements);
    extendBy(m_points);
    extendBy(m_circles);
    return box;
}

int MorvaneGeometryData::findLayerByName(const QString& name, int excludedKey) const {
    for (auto entry = m_layers.begin(); entry != m_layers.end(); ++entry)
        if (entry.key() != excludedKey && entry->name() == name)
            return entry.key();
    return kNoLayer;
}

Layer MorvaneGeometryData::withUniqueName(const Layer& layer, int excludedKey) const {
    Layer unique = layer;
    // The number goes onto the original name in each round, so suffixes do not pile up.
    for (int number = 1; findLayerByName(unique.name(), excludedKey) != kNoLayer; ++number)
        unique.setName(layer.name() + QStringLiteral(" #%1").arg(number));
    return unique;
}

void MorvaneGeometryData::setSelectedLayer(int key) {
    m_selectedLayer = existingLayerOr(key, m_selectedLayer);
}

int MorvaneGeometryData::addLayer(const Layer& layer, bool select) {
    // The key of a removed top layer is given out again; `removeLayer` took its elements along, so
    // the new layer starts without them.
    const int key = m_layers.isEmpty() ? kDefaultLayer : m_layers.lastKey() + 1;
    // Selected before `setLayer`, whose announcement would otherwise reach listeners with the old
    // selection.
    if (select)
        m_selectedLayer = key;
    setLayer(key, layer);
    return key;
}

void MorvaneGeometryData::setLayer(int key, const Layer& layer) {
    // Without its own key excluded, a layer stored again under its name would clash with itself
    // and be numbered.
    m_layers.insert(key, withUniqueName(layer, key));
    announce();
}

void MorvaneGeometryData::removeLayer(int key) {
    if (m_layers.remove(key) == 0)
        return;
    forEachList([key](auto& list) { list.removeIf([key](const auto& element) { return element.layerId == key; }); });
    countPointNames();
    // Comes before the selection is mended, since `fixSelectedLayer` may read `lastKey` and so
    // needs at least one layer.
    ensureDefaultLayer();
    fixSelectedLayer(key);
    announce();
}

void MorvaneGeometryData::removeUnusedLayers() {
    std::set<int> used;
    forEachList([&](const auto& list) {
        for (const auto& element : list)
            used.insert(element.layerId);
    });
    // `keys()` returns a copy, so layers can be removed while it is walked. An unused default
    // layer goes as well and is made anew below.
    for (const int key : m_layers.keys())
        if (!used.contains(key))
            m_layers.remove(key);
    ensureDefaultLayer();
    fixSelectedLayer(kDefaultLayer);
    announce();
}

void MorvaneGeometryData::ensureDefaultLayer() {
    if (m_layers.contains(kDefaultLayer))
        return;
    Layer& layer = m_layers[kDefaultLayer];
    layer.setName(tr("default_layer_name"));
    layer.visible = true;
}

void MorvaneGeometryData::fixSelectedLayer(int removedKey) {
    // Prefers the next layer above the removed one, else the last: with 2, 5 and 8, losing the
    // selected 5 selects 8, and losing the selected 8 selects 5.
    const auto above = m_layers.upperBound(removedKey);
    m_selectedLayer = existingLayerOr(m_selectedLayer, above != m_layers.end() ? above.key() : m_layers.lastKey());
}

QString MorvaneGeometryData::nextPointName() const {
    return freePointNameAfter(m_points.isEmpty() ? QString() : m_points.back().name);
}

QString MorvaneGeometryData::freePointNameAfter(QString name) const {
    if (!m_nextPointName.isEmpty())
        return m_nextPointName;
    // Numbers on until no point has the name. Names are counted because several points may share
    // one; a count of 0 means that it is free again.
    do
        name = QvUtils::nextNumberedName(name);
    while (m_pointsByName.value(name) > 0);
    return name;
}

void MorvaneGeometryData::countPointNames() {
    m_pointsByName.clear();
    for (const Point& point : m_points)
        ++m_pointsByName[point.name];
}

Eigen::Vector3d MorvaneGeometryData::offsetFromOrigin(const Eigen::Vector3d& callerOrigin) {
    // An empty drawing keeps no place of what it held: the origin of a drawing elsewhere would cost its millimetres.
    if (isEmpty())
        m_origin = callerOrigin.unaryExpr(&roundedToFloat);
    // What the rounding took from the origin goes into the offset: for 2,600,000.1 the origin
    // becomes 2,600,000, as floats step by 0.25 there, and 0.1 is returned.
    return callerOrigin - m_origin;
}

// Recentres the drawing when new elements lie too far out. With the origin at 0, old elements near
// it and new ones at 10,000, the reach exceeds 8192; half the total width, 5000, fits, so the
// origin moves to 5000.
void MorvaneGeometryData::keepMillimetresFor(const Eigen::AlignedBox3d& added) {
    if (added.isEmpty() || isEmpty())
        return;
    const auto reach = [&](const Eigen::Vector3d& origin) {
        return std::max((added.min() - origin).cwiseAbs().maxCoeff(), (added.max() - origin).cwiseAbs().maxCoeff());
    };
    if (reach(m_origin) <= kMillimetreReach)
        return;
    Eigen::AlignedBox3d all = added;
    forEachList([&](auto& list) {
        for (auto& element : list)
            forEachPosition(element,
                            [&](const Eigen::Vector3f& position) { all.extend(m_origin + position.cast<double>()); });
    });
    // A drawing wider than floats hold to the millimetre keeps its origin, and its elements their offsets.
    if (all.sizes().maxCoeff() / 2 > kMillimetreReach)
        return;
    moveOrigin(all.center().unaryExpr(&roundedToFloat));
}

// Leaves the elements where they are in the world: moving the origin from 0 to 5000 turns an
// offset of 10,000 into 5000.
void MorvaneGeometryData::moveOrigin(const Eigen::Vector3d& origin) {
    const Eigen::Vector3d shift = m_origin - origin;
    forEachList([&](auto& list) {
        for (auto& element : list)
            forEachPosition(element, [&](Eigen::Vector3f& position) {
                position = (position.cast<double>() + shift).cast<float>();
            });
    });
    m_origin = origin;
}

Line MorvaneGeometryData::createLine() {
    return created(m_lines);
}

Circle MorvaneGeometryData::createCircle() {
    return created(m_circles);
}

Point MorvaneGeometryData::createPoint() {
    return created(m_points);
}

Measurement MorvaneGeometryData::createMeasurement() {
    return created(m_measurements);
}

// The result is relative to the drawing's present origin, so it belongs in the drawing before that
// changes. While the drawing is empty, placing an element from another origin changes it.
Line MorvaneGeometryData::makeLine(Line line, const Eigen::Vector3d& origin, int layerKey) {
    return placed(std::move(line), origin, layerKey);
}

Circle MorvaneGeometryData::makeCircle(Circle circle, const Eigen::Vector3d& origin, int layerKey) {
    return placed(std::move(circle), origin, layerKey);
}

Measurement MorvaneGeometryData::makeMeasurement(Measurement measurement, const Eigen::Vector3d& origin, int layerKey) {
    return placed(std::move(measurement), origin, layerKey);
}

Point MorvaneGeometryData::makePoint(Point point, const Eigen::Vector3d& origin, int layerKey) {
    // The name is not counted until `insertPoint` or `updatePoint` does so; two unnamed points
    // made before either is inserted get the same one.
    if (point.name.isEmpty())
        point.name = nextPointName();
    return placed(std::move(point), origin, layerKey);
}

// Takes offsets from the drawing's origin, as `makeLine` returns them, and announces nothing.
void MorvaneGeometryData::appendLine(Line line) {
    m_lines.append(std::move(line));
}

void MorvaneGeometryData::insertPoint(int index, Point point) {
    ++m_pointsByName[point.name];
    m_points.insert(index, std::move(point));
}

void MorvaneGeometryData::addLines(std::vector<Line> lines, const Eigen::Vector3d& origin, bool notify) {
    m_lines.appendAll(placedForAdding(std::move(lines), origin));
    announce(notify);
}

void MorvaneGeometryData::addCircles(std::vector<Circle> circles, const Eigen::Vector3d& origin, bool notify) {
    m_circles.appendAll(placedForAdding(std::move(circles), origin));
    announce(notify);
}

void MorvaneGeometryData::addMeasurements(std::vector<Measurement> measurements, const Eigen::Vector3d& origin,
                                          bool notify) {
    m_measurements.appendAll(placedForAdding(std::move(measurements), origin));
    announce(notify);
}

void MorvaneGeometryData::addPoints(std::vector<Point> points, const Eigen::Vector3d& origin, bool notify) {
    QString previousName = m_points.isEmpty() ? QString() : m_points.back().name;
    for (Point& point : points) {
        if (point.name.isEmpty())
            point.name = freePointNameAfter(previousName);
        // Counted at once, so that numbering a later unnamed point of the batch skips this name.
        ++m_pointsByName[point.name];
        previousName = point.name;
    }
    m_points.appendAll(placedForAdding(std::move(points), origin));
    m_nextPointName.clear();
    announce(notify);
}

void MorvaneGeometryData::addText(const Text& text, const Eigen::Vector3d& origin) {
    // The type is spelled out because a braced list gives the template nothing to deduce it from.
    m_texts.appendAll(placedForAdding<Text>({text}, origin));
    announce();
}

void MorvaneGeometryData::updateLine(int index, const Line& line, const Eigen::Vector3d& origin, bool notify) {
    update(m_lines, index, line, origin);
    announce(notify);
}

void MorvaneGeometryData::updateCircle(int index, const Circle& circle, const Eigen::Vector3d& origin, bool notify) {
    update(m_circles, index, circle, origin);
    announce(notify);
}

void MorvaneGeometryData::updateMeasurement(int index, const Measurement& measurement, const Eigen::Vector3d& origin,
                                            bool notify) {
    update(m_measurements, index, measurement, origin);
    announce(notify);
}

void MorvaneGeometryData::updatePoint(int index, const Point& point, const Eigen::Vector3d& origin, bool notify) {
    if (m_points.hasIndex(index)) {
        // Made while the old name still counts, so that a point whose name was cleared is not
        // numbered back to it.
        Point made = makePoint(point, origin, existingLayerOr(point.layerId, m_points[index].layerId));
        --m_pointsByName[m_points[index].name];
        ++m_pointsByName[made.name];
        m_points.replace(index, std::move(made));
    }
    announce(notify);
}

void MorvaneGeometryData::removeLines(const std::set<int>& indices) {
    removeIndices(m_lines, indices);
    announce();
}

void MorvaneGeometryData::removeCircles(const std::set<int>& indices) {
    removeIndices(m_circles, indices);
    announce();
}

void MorvaneGeometryData::removeMeasurements(const std::set<int>& indices) {
    removeIndices(m_measurements, indices);
    announce();
}

void MorvaneGeometryData::removePoints(const std::set<int>& indices) {
    // The names have to be read before the removal, after which the indices mean other points.
    for (const int index : indices)
        if (m_points.hasIndex(index))
            --m_pointsByName[m_points[index].name];
    removeIndices(m_points, indices);
    announce();
}

// The origin is left alone: `offsetFromOrigin` sets it anew for the first element, because the
// drawing is empty then.
void MorvaneGeometryData::clear() {
    forEachList([](auto& list) { list.clear(); });
    m_pointsByName.clear();
    m_layers.clear();
    ensureDefaultLayer();
    m_selectedLayer = kDefaultLayer;
    setName(tr("cad_data_name"));
    setRendered(true);
    notifyRenderChanged();
    announce();
}

void MorvaneGeometryData::transform(const Eigen::Affine3d& transform) {
    // An empty drawing without an origin stays so, and will take the origin of its first element.
    if (!isEmpty() || m_origin != Eigen::Vector3d::Zero())
        m_origin = transform * m_origin;

    // A world point is origin plus offset, so the origin takes the whole transform and the offsets
    // just its linear part. Scale 2 and shift 10 take origin 100 to 210 and offset 5 to 10: 105
    // goes to 220, which is 2 · 105 + 10.
    const Eigen::Matrix3d linear = transform.linear();
    forEachList([&](auto& list) {
        for (auto& element : list)
            forEachPosition(element, [&](Eigen::Vector3f& position) {
                position = (linear * position.cast<double>()).cast<float>();
            });
    });
    // The columns of a similarity's linear part all have the scale as their length, so one is
    // enough: at scale 2, radius 3 becomes 6.
    for (Circle& circle : m_circles)
        circle.radius = static_cast<float>(circle.radius * linear.col(2).norm());
    announce();
}

// The positions are taken as offsets from `contents.origin`, without conversion. Layers and
// selection are taken as they come, and nothing is announced.
void MorvaneGeometryData::restore(Contents contents) {
    m_origin = contents.origin;
    m_selectedLayer = contents.selectedLayer;
    m_layers = std::move(contents.layers);
    refill(m_lines, std::move(contents.lines));
    refill(m_circles, std::move(contents.circles));
    refill(m_points, std::move(contents.points));
    refill(m_measurements, std::move(contents.measurements));
    refill(m_texts, std::move(contents.texts));
    // The points went into the list without being counted, so the counts are rebuilt from it.
    countPointNames();
}
