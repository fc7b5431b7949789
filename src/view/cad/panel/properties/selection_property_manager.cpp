/*
 * Presents a selection of many CAD elements as one item: reading gives a common value, a mixed
 * marker or a total, and writing changes the selected elements that have the field. The
 * constructor copies the selection's index sets, and both directions skip indices that name no
 * element. Value readers draw on a `Summary` gathered in one lazy pass, while the areas are
 * computed apart, when first asked for. Setters hand an edit to `writeAll`, which goes through
 * lines, circles, points and measurements in that order and drops the kept results before and
 * after.
 */
#include "view/cad/panel/properties/selection_property_manager.h"

#include "crs/cs_handler.h"
#include "project/cad/cad_utils.h"
#include "project/cad/geometry_data.h"
#include "project/project.h"
#include "view/cad/panel/properties/item_property_managers.h"
#include "view/cad/tools/controller.h"

#include <array>
#include <cmath>
#include <numbers>

using drawing::Circle;
using drawing::Line;
using drawing::Measurement;
using drawing::Point;

namespace {

/// The one value that all added values share, if they share one.
template <class T>
struct Common {
    int count = 0;
    bool differs = false;
    T value{};

    // Keeps the first value and compares the later ones with it exactly, until one differs. Adding
    // 5, 5, 7 leaves count 3, value 5 and `differs` set; `value` is then only the first one seen,
    // so ask `isSingle` before using it.
    void add(const T& next) {
        if (count++ == 0)
            value = next;
        else if (!differs && !(next == value))
            differs = true;
    }
    bool isSingle() const { return count > 0 && !differs; }
};

// Tallies a yes/no property so that agreement can be told without keeping the elements.
struct FlagCount {
    int on = 0;
    int off = 0;

    void add(bool flag) { ++(flag ? on : off); }
    // Two on and one off give mixed. With nothing counted the answer is no, so callers cannot tell
    // an absent property from one that is off everywhere.
    int state() const {
        if (on == 0)
            return TristateNo;
        return off == 0 ? TristateYes : TristateMixed;
    }
};

/// Calls `visit` with every selected element of a list, skipping indices outside it.
template <class K, class Visit>
void forEachSelected(const ElementList<K>& list, const std::set<int>& indices, const Visit& visit) {
    for (const int index : indices)
        if (list.hasIndex(index))
            visit(list[index]);
}

// Returns a copy, and an empty set for a kind that the selection does not list, so later code
// needs no test for missing kinds.
std::set<int> indicesOf(const cad::ElementSelection& selection, int kind) {
    const auto found = selection.find(kind);
    return found == selection.end() ? std::set<int>() : found->second;
}

// Adds up the segments between neighbouring vertices, in plan or, if `spatial`, with height. An
// outline without vertices, or with just one, has length 0.
double length(const drawing::AbstractPolyline& polyline, bool spatial) {
    const auto& vertices = polyline.vertices;
    const int count = vertices.size();
    const auto segment = [&](int a, int b) -> double {
        const Eigen::Vector3f& p = vertices[a].position;
        const Eigen::Vector3f& q = vertices[b].position;
        if (spatial)
            return (q - p).norm();
        const double dx = double(q.x()) - double(p.x());
        const double dy = double(q.y()) - double(p.y());
        return std::sqrt(dx * dx + dy * dy);
    };
    double sum = 0;
    for (int k = 1; k < count; ++k)
        sum += segment(k - 1, k);
    // The closing segment is not stored as a vertex. A closed triangle (0,0), (3,0), (3,4) gives 3
    // + 4 from the loop and 5 from here, 12 in all. The count test keeps an empty closed outline
    // from indexing vertex -1.
    if (polyline.closed && count > 0)
        sum += segment(count - 1, 0);
    return sum;
}

// Fewer than three vertices enclose nothing; such outlines are left out of the area sums rather
// than counted as failures.
bool isClosedPolygon(const drawing::AbstractPolyline& polyline) {
    return polyline.closed && polyline.vertices.size() > 2;
}

// Sums areas that may be missing. Failure is sticky: areas added later do not clear it.
struct AreaSum {
    double sum = 0;
    bool failed = false;

    void add(const std::optional<double>& area) {
        if (area)
            sum += *area;
        else
            failed = true;
    }
    PropertyManager::MeasureResult result() const {
        // A polygon that could not be measured makes the total unknown, even when others could be.
        if (failed)
            return {PropertyManager::MeasureResult::Incalculable, 0};
        // A total of 0, whether from no polygon at all or from polygons without extent, is
        // reported as Nothing.
        if (sum > 0)
            return {PropertyManager::MeasureResult::Valid, sum};
        return {PropertyManager::MeasureResult::Nothing, 0};
    }
};

} // namespace

// Everything that one pass over the selection collects. The readers turn these tallies into the
// sentinels and modes that the panel expects.
struct PropertyManagerSelection::Summary {
    Common<int> layer;
    // The colour that takes effect, own or the layer's, so an own red and a red layer agree here.
    // The counters below tell where the colours came from.
    Common<QRgb> color;
    int ownColors = 0;
    int layerColors = 0;
    int ownWeights = 0;
    int layerWeights = 0;
    // Own weights alone, which decide whether the selection counts as custom; `weight` also takes
    // in those inherited from layers.
    Common<float> ownWeight;
    Common<float> weight;
    FlagCount closed;
    Common<float> radius;
    double length2d = 0;
    double length3d = 0;
    double circumference = 0;
    Common<QString> name;
    Common<QString> code;
    FlagCount displayName;
    FlagCount displayHeight;
    FlagCount displayCode;
    int vertexCount = 0;
    std::array<Common<double>, 3> coordinates;
    Common<float> offset;
    Common<int> fontSize;
    // Indexed like `cad::kMeasurementFlags`, which must not have more entries than this array.
    std::array<FlagCount, 10> measurementFlags;
};

PropertyManagerSelection::PropertyManagerSelection(std::shared_ptr<cad::Controller> controller,
                                                   const CsHandler* handler)
    : m_controller(std::move(controller)), m_handler(handler) {
    // Copied, so a later change of the controller's selection does not alter what this manager
    // reads or writes.
    const cad::ElementSelection& selection = m_controller->selection();
    m_lines = indicesOf(selection, cad::LineElement);
    m_circles = indicesOf(selection, cad::CircleElement);
    m_points = indicesOf(selection, cad::PointElement);
    m_measurements = indicesOf(selection, cad::MeasurementElement);
}

PropertyManagerSelection::~PropertyManagerSelection() = default;

MorvaneGeometryData& PropertyManagerSelection::data() const {
    return *m_controller->project()->geometryData();
}

void PropertyManagerSelection::invalidate() {
    // The three results are dropped together, since they are all derived from the same elements.
    m_summary.reset();
    m_area2d.reset();
    m_area3d.reset();
}

// Built at the first read and kept until `invalidate`. The returned reference dies with the kept
// summary, so do not hold it across an edit.
const PropertyManagerSelection::Summary& PropertyManagerSelection::summary() const {
    if (m_summary)
        return *m_summary;
    auto summary = std::make_unique<Summary>();
    Summary& s = *summary;
    const MorvaneGeometryData& geometry = data();
    const QMap<int, drawing::Layer>& layers = geometry.layers();
    const Eigen::Vector3d& origin = geometry.origin();

    // Gives null for an id without a layer; the styles below then take the fallback colour and
    // weight.
    const auto layerOf = [&layers](int id) -> const drawing::Layer* {
        const auto found = layers.constFind(id);
        return found == layers.constEnd() ? nullptr : &found.value();
    };
    const auto addStyle = [&](const auto& element) {
        s.layer.add(element.layerId);
        const drawing::Layer* layer = layerOf(element.layerId);
        if (element.color) {
            ++s.ownColors;
            s.color.add(*element.color);
        } else {
            ++s.layerColors;
            s.color.add(layer && layer->color ? *layer->color : cad::kFallbackColor);
        }
        // Decided at compile time: a kind without the line-weight field adds to neither counter,
        // and a selection of such kinds alone ends in `NoValue`.
        if constexpr (std::is_base_of_v<drawing::ElementLineWeight, std::decay_t<decltype(element)>>) {
            if (element.lineWeight) {
                ++s.ownWeights;
                s.ownWeight.add(*element.lineWeight);
                s.weight.add(*element.lineWeight);
            } else {
                ++s.layerWeights;
                s.weight.add(layer && layer->lineWeight ? *layer->lineWeight : cad::kFallbackLineWeight);
            }
        }
    };
    // Shared by lines and measurements, so closed state, lengths and vertex count cover both.
    const auto addPolyline = [&](const drawing::AbstractPolyline& polyline) {
        addStyle(polyline);
        s.closed.add(polyline.closed);
        s.length2d += length(polyline, false);
        s.length3d += length(polyline, true);
        s.vertexCount += polyline.vertices.size();
    };
    const auto addPosition = [&](const Eigen::Vector3f& position) {
        // Positions are float offsets from the origin and are widened before the addition. Around
        // 500000 a float moves in steps of about 0.03, so a sum in float would lose the
        // centimetres.
        const Eigen::Vector3d absolute = position.cast<double>() + origin;
        // Compared as displayed, after conversion by the handler. Only circle centres and point
        // locations come here, not the vertices of polylines.
        for (int axis = 0; axis < 3; ++axis)
            s.coordinates[axis].add(displayedCoordinate(*m_handler, axis, absolute.x(), absolute.y(), absolute.z()));
    };

    forEachSelected(geometry.lines(), m_lines, [&](const Line& line) { addPolyline(line); });
    forEachSelected(geometry.circles(), m_circles, [&](const Circle& circle) {
        addStyle(circle);
        s.radius.add(circle.radius);
        s.circumference += 2 * std::numbers::pi * double(circle.radius);
        addPosition(circle.center);
    });
    forEachSelected(geometry.points(), m_points, [&](const Point& point) {
        addStyle(point);
        s.name.add(point.name);
        s.code.add(point.code);
        s.displayName.add(point.displayName);
        s.displayHeight.add(point.displayHeight);
        s.displayCode.add(point.displayCode);
        addPosition(point.location);
    });
    // Font sizes are taken from the measurements first, then from the points.
    forEachSelected(geometry.measurements(), m_measurements, [&](const Measurement& measurement) {
        addPolyline(measurement);
        s.offset.add(measurement.offset);
        s.fontSize.add(measurement.fontSize.value_or(cad::kDefaultFontSize));
        // The array holds pointers to members, so one loop reads the flags by position.
        for (std::size_t flag = 0; flag < cad::kMeasurementFlags.size(); ++flag)
            s.measurementFlags[flag].add(measurement.*cad::kMeasurementFlags[flag]);
    });
    forEachSelected(geometry.points(), m_points,
                    [&](const Point& point) { s.fontSize.add(point.fontSize.value_or(cad::kDefaultFontSize)); });
    // Stored only when complete; if the pass throws, the next read starts anew.
    m_summary = std::move(summary);
    return *m_summary;
}

// Kinds

bool PropertyManagerSelection::isLine(bool exclusive) const {
    // With `exclusive` no other kind may be selected. The copied index sets are asked, not the
    // lists, so an index whose element has gone still counts.
    return !m_lines.empty() && (!exclusive || (m_circles.empty() && m_points.empty() && m_measurements.empty()));
}
bool PropertyManagerSelection::isCircle(bool exclusive) const {
    return !m_circles.empty() && (!exclusive || (m_lines.empty() && m_points.empty() && m_measurements.empty()));
}
bool PropertyManagerSelection::isPoint(bool exclusive) const {
    return !m_points.empty() && (!exclusive || (m_lines.empty() && m_circles.empty() && m_measurements.empty()));
}
bool PropertyManagerSelection::isMeasurement(bool exclusive) const {
    return !m_measurements.empty() && (!exclusive || (m_lines.empty() && m_circles.empty() && m_points.empty()));
}
bool PropertyManagerSelection::isVertexSelectable() const {
    // skip
    return isLine(true) || isCircle(true) || isPoint(true) || isMeasurement(true);
}

// Reading

int PropertyManagerSelection::layerId() const {
    // -1 stands for different layers and for a selection without elements.
    const auto& layer = summary().layer;
    return layer.isSingle() ? layer.value : -1;
}

QString PropertyManagerSelection::layerName() const {
    const auto& layers = data().layers();
    // `layerId` gives -1 for differing layers; an id missing from the map gives the mixed text.
    const auto found = layers.constFind(layerId());
    return found == layers.constEnd() ? mixedPropertyText() : found->name();
}

bool PropertyManagerSelection::hasOwnColor() const {
    // Needs both: the effective colours agree, and none of them comes from a layer.
    return color() && colorMode() == CustomValue;
}

std::optional<QRgb> PropertyManagerSelection::color() const {
    const auto& color = summary().color;
    return color.isSingle() ? std::optional<QRgb>(color.value) : std::nullopt;
}

int PropertyManagerSelection::colorMode() const {
    // Tells only where the colours come from. Two elements with own colours red and blue are still
    // `CustomValue`; one own and one inherited colour are `MixedValue`, even when both are red.
    const Summary& s = summary();
    if (s.ownColors == 0)
        return s.layerColors == 0 ? NoValue : ByLayerValue;
    return s.layerColors == 0 ? CustomValue : MixedValue;
}

int PropertyManagerSelection::lineWeightMode() const {
    const Summary& s = summary();
    if (s.ownWeights == 0)
        return s.layerWeights == 0 ? NoValue : ByLayerValue;
    // Stricter than the colour mode: own weights that differ, such as 0.25 and 0.5, are mixed too.
    return s.layerWeights == 0 && s.ownWeight.isSingle() ? CustomValue : MixedValue;
}

float PropertyManagerSelection::lineWeight() const {
    // The mode is checked first, so an own 0.5 beside an inherited 0.5 gives -1 although the
    // effective weights agree.
    const int mode = lineWeightMode();
    if (mode == NoValue || mode == MixedValue)
        return -1;
    const auto& weight = summary().weight;
    // Still needed for `ByLayerValue`, where elements on different layers can inherit different
    // weights.
    return weight.isSingle() ? weight.value : -1;
}

bool PropertyManagerSelection::hasLineWeight() const {
    return lineWeight() >= 0;
}

int PropertyManagerSelection::closedState() const {
    return summary().closed.state();
}

float PropertyManagerSelection::circleRadius() const {
    const auto& radius = summary().radius;
    // -1 for differing radii and for a selection without circles.
    return radius.isSingle() ? radius.value : -1;
}

double PropertyManagerSelection::length2d() const {
    return summary().length2d;
}
double PropertyManagerSelection::length3d() const {
    return summary().length3d;
}

PropertyManager::MeasureResult PropertyManagerSelection::area2d() const {
    // Kept apart from the summary so that polygons are triangulated only when an area is read.
    if (!m_area2d) {
        const MorvaneGeometryData& geometry = data();
        AreaSum sum;
        const auto add = [&sum](const drawing::AbstractPolyline& polyline) {
            if (isClosedPolygon(polyline))
                sum.add(CadUtils::triangulatedArea2D(polyline));
        };
        forEachSelected(geometry.lines(), m_lines, add);
        forEachSelected(geometry.measurements(), m_measurements, add);
        m_area2d = sum.result();
    }
    return *m_area2d;
}

PropertyManager::MeasureResult PropertyManagerSelection::area3d() const {
    if (!m_area3d) {
        AreaSum sum;
        // Only measurements enter this sum; closed lines alone give Nothing.
        forEachSelected(data().measurements(), m_measurements, [&sum](const Measurement& measurement) {
            if (isClosedPolygon(measurement))
                sum.add(CadUtils::triangulatedArea3D(measurement));
        });
        m_area3d = sum.result();
    }
    return *m_area3d;
}

double PropertyManagerSelection::circumference() const {
    return summary().circumference;
}

std::optional<QString> PropertyManagerSelection::pointName() const {
    const auto& name = summary().name;
    // Three outcomes: an empty text without points, the common name, or no value when the names
    // differ. The code below follows the same pattern.
    if (name.count == 0)
        return QString();
    return name.isSingle() ? std::optional<QString>(name.value) : std::nullopt;
}

std::optional<QString> PropertyManagerSelection::pointCode() const {
    const auto& code = summary().code;
    if (code.count == 0)
        return QString();
    return code.isSingle() ? std::optional<QString>(code.value) : std::nullopt;
}

int PropertyManagerSelection::displayCodeState() const {
    return summary().displayCode.state();
}
int PropertyManagerSelection::displayNameState() const {
    return summary().displayName.state();
}
int PropertyManagerSelection::displayHeightState() const {
    return summary().displayHeight.state();
}

int PropertyManagerSelection::vertexCount() const {
    return summary().vertexCount;
}

std::optional<double> PropertyManagerSelection::coordinate(int axis) const {
    const Summary& s = summary();
    // The three axes are filled together, so the first one's count tells whether there is any
    // position. This comes before the axis check, which therefore throws only when a circle or
    // point is present.
    if (s.coordinates[0].count == 0)
        return std::nullopt;
    if (axis < 0 || axis > 2)
        throw std::logic_error("Invalid axis");
    const auto& value = s.coordinates[axis];
    return value.isSingle() ? std::optional<double>(value.value) : std::nullopt;
}

float PropertyManagerSelection::measurementOffset() const {
    const auto& offset = summary().offset;
    // 0 without measurements, -1 when their offsets differ.
    if (offset.count == 0)
        return 0;
    return offset.isSingle() ? offset.value : -1;
}

int PropertyManagerSelection::fontSize() const {
    const auto& size = summary().fontSize;
    // 0 when neither a measurement nor a point is selected, -1 for differing sizes. An element
    // without its own size was counted with the default.
    if (size.count == 0)
        return 0;
    return size.isSingle() ? size.value : -1;
}

int PropertyManagerSelection::measurementFlagState(cad::MeasurementFlag flag) const {
    // The enum's value is the position in the array, so the order of `cad::MeasurementFlag` and of
    // `cad::kMeasurementFlags` must match.
    return summary().measurementFlags[std::size_t(flag)].state();
}

// Writing

template <class K, class Edit>
void PropertyManagerSelection::writeKind(const std::set<int>& indices, const Edit& edit) {
    MorvaneGeometryData& geometry = data();
    // The lambda's return type makes this a reference to the live list rather than a copy, which
    // the repeated `hasIndex` test in the loop below depends on.
    const auto& list = [&geometry]() -> const ElementList<K>& {
        if constexpr (std::is_same_v<K, Line>)
            return geometry.lines();
        else if constexpr (std::is_same_v<K, Circle>)
            return geometry.circles();
        else if constexpr (std::is_same_v<K, Point>)
            return geometry.points();
        else
            return geometry.measurements();
    }();
    // Finds the element whose update will notify. For indices 2, 5, 9 in a list that holds 0 to 6,
    // `last` is 5: 2 is written with `notify` false, 5 with true, and 9 is skipped.
    int last = -1;
    for (const int index : indices)
        if (list.hasIndex(index))
            last = index;
    if (last < 0)
        return;
    for (const int index : indices) {
        // Listeners of an earlier update may have changed the lists.
        if (!list.hasIndex(index) || index > last)
            continue;
        // The edit works on a copy, and the list changes only through the geometry's update
        // method, which also receives the origin that the offsets count from.
        K element = list[index];
        edit(element);
        const bool notify = index == last;
        if constexpr (std::is_same_v<K, Line>)
            geometry.updateLine(index, element, geometry.origin(), notify);
        else if constexpr (std::is_same_v<K, Circle>)
            geometry.updateCircle(index, element, geometry.origin(), notify);
        else if constexpr (std::is_same_v<K, Point>)
            geometry.updatePoint(index, element, geometry.origin(), notify);
        else
            geometry.updateMeasurement(index, element, geometry.origin(), notify);
        if (notify) {
            // Sent once for each kind, after its last element is stored, so listeners read the
            // finished kind instead of one rebuild for each element.
            Q_EMIT m_controller->currentItemChanged();
            break;
        }
    }
}

template <class Edit>
void PropertyManagerSelection::writeAll(const Edit& edit) {
    // Listeners run during the writes and may read through this manager; they must not get the
    // values from before the edit.
    invalidate();
    // The rebuild that each kind's signal causes may release every other reference to this manager.
    const std::shared_ptr<cad::Controller> keep = m_controller;
    // An edit that cannot be called with a kind leaves that kind unwritten and unannounced. The
    // setters choose their kinds by the signature of their edit alone.
    if constexpr (std::is_invocable_v<Edit, Line&>)
        writeKind<Line>(m_lines, edit);
    if constexpr (std::is_invocable_v<Edit, Circle&>)
        writeKind<Circle>(m_circles, edit);
    if constexpr (std::is_invocable_v<Edit, Point&>)
        writeKind<Point>(m_points, edit);
    if constexpr (std::is_invocable_v<Edit, Measurement&>)
        writeKind<Measurement>(m_measurements, edit);
    // Dropped again, because a listener may have refilled the results after one kind while later
    // kinds were still to be written.
    invalidate();
}

namespace {

/// Edits of the fields that some kinds have, callable only with those kinds.
template <class Field, class F>
auto editOf(F change) {
    // The return type exists only when K derives from `Field`. For other kinds the lambda is not
    // callable, which is what `writeAll` tests; a plain `auto` return would make it look callable
    // with all of them.
    return [change]<class K>(K& element) -> std::enable_if_t<std::is_base_of_v<Field, K>> { change(element); };
}

} // namespace

void PropertyManagerSelection::setLayerId(int layerId) {
    // An unknown id is ignored before anything is written, so no element ends up on a layer that
    // does not exist. This also covers the -1 of a mixed entry.
    if (layerId < 0 || !data().layers().contains(layerId))
        return;
    writeAll(editOf<drawing::ElementLayerId>([layerId](drawing::ElementLayerId& e) { e.layerId = layerId; }));
}

void PropertyManagerSelection::setColor(QRgb color) {
    // Becomes the elements' own colour and from then on hides that of their layers.
    writeAll(editOf<drawing::ElementColor>([color](drawing::ElementColor& e) { e.color = color; }));
}

void PropertyManagerSelection::setColorByLayer() {
    // Clearing the own colour lets the layer's show again; no colour is copied from the layer.
    writeAll(editOf<drawing::ElementColor>([](drawing::ElementColor& e) { e.color.reset(); }));
}

void PropertyManagerSelection::setLineWeight(float weight) {
    writeAll(editOf<drawing::ElementLineWeight>([weight](drawing::ElementLineWeight& e) { e.lineWeight = weight; }));
}

void PropertyManagerSelection::setLineWeightByLayer() {
    // As with the colour, an empty own value means that the layer's weight applies.
    writeAll(editOf<drawing::ElementLineWeight>([](drawing::ElementLineWeight& e) { e.lineWeight.reset(); }));
}

void PropertyManagerSelection::setClosed(bool closed) {
    // The field belongs to the common polyline class, so this one edit reaches lines and
    // measurements.
    writeAll(editOf<drawing::AbstractPolyline>([closed](drawing::AbstractPolyline& e) { e.closed = closed; }));
}

void PropertyManagerSelection::setCircleRadius(float radius) {
    writeAll(editOf<Circle>([radius](Circle& e) { e.radius = radius; }));
}

void PropertyManagerSelection::setPointName(const QString& name) {
    writeAll(editOf<Point>([name](Point& e) { e.name = name; }));
}

void PropertyManagerSelection::setPointCode(const QString& code) {
    writeAll(editOf<Point>([code](Point& e) { e.code = code; }));
}

void PropertyManagerSelection::setDisplayCode(bool on) {
    writeAll(editOf<Point>([on](Point& e) { e.displayCode = on; }));
}

void PropertyManagerSelection::setDisplayName(bool on) {
    writeAll(editOf<Point>([on](Point& e) { e.displayName = on; }));
}

void PropertyManagerSelection::setDisplayHeight(bool on) {
    writeAll(editOf<Point>([on](Point& e) { e.displayHeight = on; }));
}

void PropertyManagerSelection::setCoordinate(int axis, double value) {
    const Eigen::Vector3d origin = data().origin();
    const CsHandler& handler = *m_handler;
    // An axis outside 0 to 2 leaves the position alone, though the elements are still stored and
    // announced.
    const auto move = [&handler, &origin, axis, value](Eigen::Vector3f& position) {
        if (axis < 0 || axis > 2)
            return;
        // The displayed value cannot be put into the offset directly: the offset is made absolute,
        // the helper writes the value through the handler, and the origin is taken off again.
        Eigen::Vector3d absolute = position.cast<double>() + origin;
        writeDisplayedCoordinate(handler, axis, value, absolute.x(), absolute.y(), absolute.z());
        const Eigen::Vector3f offset = (absolute - origin).cast<float>();
        // A value too large for a float would become infinite here; the element then keeps its old
        // position.
        if (offset.allFinite())
            position = offset;
    };
    // Callable with circles and points only, by the same means as `editOf`, which takes a single
    // field class and so cannot name two unrelated kinds.
    writeAll([&move]<class K>(K& element) -> std::enable_if_t<std::is_same_v<K, Circle> || std::is_same_v<K, Point>> {
        if constexpr (std::is_same_v<K, Circle>)
            move(element.center);
        else
            move(element.location);
    });
}

void PropertyManagerSelection::setMeasurementOffset(float offset) {
    writeAll(editOf<Measurement>([offset](Measurement& e) { e.offset = offset; }));
}

void PropertyManagerSelection::setFontSize(int size) {
    // Measurements and points are listed by type, and both store the size under the same member
    // name.
    writeAll(
        [size]<class K>(K& element) -> std::enable_if_t<std::is_same_v<K, Measurement> || std::is_same_v<K, Point>> {
            element.fontSize = size;
        });
}

void PropertyManagerSelection::setMeasurementFlag(cad::MeasurementFlag flag, bool on) {
    // Resolved to a pointer to member once, so the edit sets the same field in each measurement.
    const auto field = cad::kMeasurementFlags[std::size_t(flag)];
    writeAll(editOf<Measurement>([field, on](Measurement& e) { e.*field = on; }));
}
