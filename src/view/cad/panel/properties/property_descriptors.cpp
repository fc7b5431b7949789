/*
 * Defines the rows of the property panel as one table of descriptors, each made of plain function
 * pointers for reading, writing, summing and enabling. A read function looks at one element, and
 * PropertyTargets folds its answers over the targets. A setter takes the typed value out of the
 * variant and passes an edit to PropertyTargets::edit() with the mask of the kinds it is meant
 * for. The table is built on the first call of propertyDescriptors(), and the functions at the end
 * look rows up in it or turn folded states into units and modes. No row holds element data, so
 * what is shown depends on the targets passed in.
 */
#include "view/cad/panel/properties/property_descriptors.h"

#include "core/text.h"
#include "crs/cs_handler.h"
#include "project/cad/cad_utils.h"
#include "project/cad/geometry_data.h"
#include "view/cad/panel/properties/property_texts.h"
#include "view/cad/tools/element_properties.h"

#include <cmath>
#include <cstring>
#include <numbers>
#include <stdexcept>

using drawing::AbstractPolyline;
using drawing::Circle;
using drawing::Measurement;
using drawing::Point;
using property_texts::text;

namespace {

using Read = std::optional<PropertyValue>;
// What a read function returns for one element. An empty optional means that the element has no
// such property, which differs from a present PropertyValue holding `std::monostate`, used for
// "has it, but takes the layer's".
template <class T>
using Of = std::optional<T>;

constexpr unsigned kElementSources = CurrentItemSource | SelectionSource;
constexpr unsigned kAllSources = CurrentItemSource | ToolSource | SelectionSource;

/// Calls `f` with the element as its own class.
template <class F>
decltype(auto) visit(const ElementView& view, const F& f) {
    // The kind decides the cast, so it has to match the element's real class. Whatever is not a
    // line, circle or point is read as a measurement. `f` must return the same type for all four
    // classes.
    switch (view.kind) {
    case LineKind:
        return f(view.as<drawing::Line>());
    case CircleKind:
        return f(view.as<Circle>());
    case PointKind:
        return f(view.as<Point>());
    default:
        return f(view.as<Measurement>());
    }
}

/// `change` on the element's part `Part`, for the kinds that have one.
template <class Part, class F>
ElementEdit editOf(F change) {
    // The edit owns a copy of `change` and ignores the third argument, the frame, since it serves
    // fields that do not depend on a position. Edits that move something take the frame
    // themselves, as in setCoordinate().
    return [change](drawing::ElementUid& element, PropertyKind kind, const Eigen::Vector3d&) {
        const auto apply = [&]<class K>(K& concrete) {
            // Resolved per class at compile time: for a class without `Part` the body is empty, so
            // the edit leaves such an element as it is instead of casting it wrongly.
            if constexpr (std::is_base_of_v<Part, K>)
                change(static_cast<Part&>(concrete));
        };
        switch (kind) {
        case LineKind:
            return apply(static_cast<drawing::Line&>(element));
        case CircleKind:
            return apply(static_cast<Circle&>(element));
        case PointKind:
            return apply(static_cast<Point&>(element));
        case MeasurementKind:
            return apply(static_cast<Measurement&>(element));
        }
    };
}

template <class T>
const T* valueAs(const PropertyValue& value) {
    // Null when the variant holds another type; nothing is converted, so an int is not accepted
    // where a double is expected. Most setters then return without an edit, but setColor() and
    // setWeight() read null as "use the layer's".
    return std::get_if<T>(&value);
}

const drawing::Layer* layerOf(const ElementView& view, int id) {
    const auto& layers = view.data.layers();
    const auto found = layers.constFind(id);
    // An unknown id gives null, and callers then use a fallback. The pointer leads into the layer
    // container, so it is meant for use at once and not for keeping.
    return found == layers.constEnd() ? nullptr : &found.value();
}

// Style

Of<int> layerId(const ElementView& view) {
    return visit(view, [](const auto& element) -> Of<int> { return element.layerId; });
}

void setLayerId(PropertyTargets& targets, const PropertyValue& value) {
    const int* id = valueAs<int>(value);
    // Negative and unknown ids are refused, so this setter cannot put an element on a layer that
    // does not exist.
    if (!id || *id < 0 || !targets.data().layers().contains(*id))
        return;
    targets.edit(kAllKinds,
                 editOf<drawing::ElementLayerId>([id = *id](drawing::ElementLayerId& e) { e.layerId = id; }));
}

/// Own, else the layer's, else opaque black.
Of<QRgb> effectiveColor(const ElementView& view) {
    return visit(view, [&view](const auto& element) -> Of<QRgb> {
        if (element.color)
            return *element.color;
        const drawing::Layer* layer = layerOf(view, element.layerId);
        return layer && layer->color ? *layer->color : cad::kFallbackColor;
    });
}

// Tells only whether there is an own colour, not which one: red and blue elements both answer
// true, and one that follows its layer answers `std::monostate`. The colour itself comes from
// effectiveColor().
Read ownColor(const ElementView& view) {
    return visit(view,
                 [](const auto& element) -> Read { return element.color ? PropertyValue(true) : PropertyValue(); });
}

/// A colour, or `std::monostate` for the layer's.
void setColor(PropertyTargets& targets, const PropertyValue& value) {
    // Any content other than a QRgb clears the own colour, not just `std::monostate`, so a caller
    // must not pass a value of the wrong type and expect it to be ignored.
    const QRgb* color = valueAs<QRgb>(value);
    const std::optional<QRgb> own = color ? std::optional<QRgb>(*color) : std::nullopt;
    targets.edit(kAllKinds, editOf<drawing::ElementColor>([own](drawing::ElementColor& e) { e.color = own; }));
}

// The trait decides by class at compile time, and kWeightKinds below selects targets at run time.
// The two have to agree when a class gains or loses a line weight.
template <class K>
constexpr bool hasWeight = std::is_base_of_v<drawing::ElementLineWeight, K>;
constexpr unsigned kWeightKinds = LineKind | CircleKind | MeasurementKind;

/// Own, else the layer's, else 1.
Of<double> effectiveWeight(const ElementView& view) {
    // An own weight of 0.5 wins over a layer weight of 0.25; without an own one the result is
    // 0.25, and without either it is cad::kFallbackLineWeight. A missing layer counts like a layer
    // without a weight.
    return visit(view, [&view]<class K>(const K& element) -> Of<double> {
        if constexpr (hasWeight<K>) {
            if (element.lineWeight)
                return double(*element.lineWeight);
            const drawing::Layer* layer = layerOf(view, element.layerId);
            return double(layer && layer->lineWeight ? *layer->lineWeight : cad::kFallbackLineWeight);
        }
        return std::nullopt;
    });
}

Read ownWeight(const ElementView& view) {
    // Unlike ownColor(), this returns the weight itself, so own weights of 0.5 and 0.25 are
    // different answers. A class without a weight returns an empty optional and not
    // `std::monostate`, which would read as "by layer".
    return visit(view, []<class K>(const K& element) -> Read {
        if constexpr (hasWeight<K>)
            return element.lineWeight ? PropertyValue(double(*element.lineWeight)) : PropertyValue();
        return std::nullopt;
    });
}

/// A weight, or `std::monostate` for the layer's.
void setWeight(PropertyTargets& targets, const PropertyValue& value) {
    const double* weight = valueAs<double>(value);
    // Elements store the weight as a float, so the double is narrowed once here. Null becomes an
    // empty optional, which hands the weight back to the layer.
    const std::optional<float> own = weight ? std::optional<float>(float(*weight)) : std::nullopt;
    targets.edit(kWeightKinds,
                 editOf<drawing::ElementLineWeight>([own](drawing::ElementLineWeight& e) { e.lineWeight = own; }));
}

// Attributes

Of<bool> closed(const ElementView& view) {
    // The cast does not check the kind, so this may be read only for kPolylineKinds, the mask that
    // both the table row and noAreaReason() use.
    return view.as<AbstractPolyline>().closed;
}

void setClosed(PropertyTargets& targets, const PropertyValue& value) {
    const bool* on = valueAs<bool>(value);
    if (!on)
        return;
    targets.edit(kPolylineKinds, editOf<AbstractPolyline>([on = *on](AbstractPolyline& e) { e.closed = on; }));
}

bool canClose(const PropertyTargets& targets) {
    // With fewer than two vertices there is no segment that could lead back to the start.
    return targets.vertexCount() >= 2;
}

/// A point's field: its value, and a setter of its type.
template <auto field>
auto pointField(const ElementView& view) -> Of<std::remove_cvref_t<decltype(view.as<Point>().*field)>> {
    // The member pointer is a template argument, so each field gets a function of its own whose
    // address a descriptor can hold without any captured state.
    return view.as<Point>().*field;
}

// `T` is named separately from the field because it has to be the exact type held in the
// PropertyValue; valueAs() would otherwise find nothing and the edit would be dropped.
template <auto field, class T>
void setPointField(PropertyTargets& targets, const PropertyValue& value) {
    const T* typed = valueAs<T>(value);
    if (!typed)
        return;
    targets.edit(PointKind, editOf<Point>([typed = *typed](Point& point) { point.*field = typed; }));
}

// Geometry

void setVertex(PropertyTargets& targets, const PropertyValue& value) {
    const int* vertex = valueAs<int>(value);
    if (!vertex)
        return;
    // This changes which vertex the coordinate rows refer to and edits no element.
    targets.selectVertex(*vertex);
}

bool canSelectVertex(const PropertyTargets& targets) {
    return targets.isVertexSelectable() && targets.vertexCount() > 0;
}

bool hasSelectedVertex(const PropertyTargets& targets) {
    // A negative index stands for no selected vertex.
    return targets.selectedVertex() >= 0;
}

// Downcasts while keeping the constness of the argument, so that positionOf() can serve both the
// reading and the writing side with one body.
template <class K, class Base>
auto& like(Base& element) {
    if constexpr (std::is_const_v<Base>)
        return static_cast<const K&>(element);
    else
        return static_cast<K&>(element);
}

/// The position that a coordinate row shows: the selected vertex, the centre or the location; null for none.
template <class Base>
auto* positionOf(Base& element, PropertyKind kind, int vertex) {
    switch (kind) {
    case CircleKind:
        return &like<Circle>(element).center;
    case PointKind:
        return &like<Point>(element).location;
    default: {
        auto& vertices = like<AbstractPolyline>(element).vertices;
        // The index may be -1 for no selection, or may not exist in this element, so it is checked
        // before use. Circles and points above ignore it, as they have a single position.
        return vertices.hasIndex(vertex) ? &vertices[vertex].position : nullptr;
    }
    }
}

double displayed(const CsHandler& handler, int axis, const Eigen::Vector3d& p) {
    // Axes count from 0 here, while the handler's functions count from 1. The first two need x and
    // y together, and the third needs all three coordinates.
    switch (axis) {
    case 0:
        return handler.toAxis1(p.x(), p.y());
    case 1:
        return handler.toAxis2(p.x(), p.y());
    default:
        return handler.toAxis3(p.x(), p.y(), p.z());
    }
}

void writeDisplayed(const CsHandler& handler, int axis, double value, Eigen::Vector3d& p) {
    // The inverse of displayed(): `p` holds the full position on entry and is updated in place. It
    // has to be filled beforehand, because the conversion of one axis also receives the other
    // coordinates.
    switch (axis) {
    case 0:
        return handler.fromAxis1(value, p.x(), p.y());
    case 1:
        return handler.fromAxis2(value, p.x(), p.y());
    default:
        return handler.fromAxis3(value, p.x(), p.y(), p.z());
    }
}

template <int axis>
Of<double> coordinate(const ElementView& view) {
    // A template has no place of its own.
    if (view.source == ToolSource)
        return std::nullopt;
    // Positions are stored as float offsets from the origin, so they are widened before the origin
    // is added. Near 5 000 000 neighbouring floats lie 0.5 apart, and a sum in float would lose an
    // offset such as 12.25.
    const Eigen::Vector3f* position = positionOf(view.element, view.kind, view.selectedVertex);
    if (!position)
        return std::nullopt;
    return displayed(view.handler, axis, position->cast<double>() + view.origin);
}

/// Moves each target's position along one displayed axis; a position whose offset a float cannot hold stays.
template <int axis>
void setCoordinate(PropertyTargets& targets, const PropertyValue& value) {
    const double* typed = valueAs<double>(value);
    if (!typed || targets.source() == ToolSource)
        return;
    const CsHandler& handler = targets.handler();
    const int vertex = targets.selectedVertex();
    targets.edit(kAllKinds, [&handler, vertex, target = *typed](drawing::ElementUid& element, PropertyKind kind,
                                                                const Eigen::Vector3d& frame) {
        // Each target resolves its own position, and one without it, such as a polyline lacking
        // the selected vertex, is skipped.
        Eigen::Vector3f* position = positionOf(element, kind, vertex);
        if (!position)
            return;
        // The value refers to the displayed system, so the edit goes to absolute coordinates,
        // replaces one axis there and comes back. The other displayed axes start from the
        // element's present place.
        Eigen::Vector3d absolute = position->cast<double>() + frame;
        writeDisplayed(handler, axis, target, absolute);
        // The frame is subtracted in double and only the small rest is narrowed: with a frame of 5
        // 000 000, an absolute 5 000 012.25 is stored as 12.25.
        const Eigen::Vector3f offset = (absolute - frame).cast<float>();
        // All three components are tested before the assignment, so a NaN from the conversion is
        // refused as well, and a position is never written in part.
        if (offset.allFinite())
            *position = offset;
    });
}

Of<double> radius(const ElementView& view) {
    return double(view.as<Circle>().radius);
}

/// A radius in metres.
void setRadius(PropertyTargets& targets, const PropertyValue& value) {
    const double* typed = valueAs<double>(value);
    if (!typed)
        return;
    targets.edit(CircleKind, editOf<Circle>([r = float(*typed)](Circle& circle) { circle.radius = r; }));
}

// Computed rows

QString inUnit(const PropertyDescriptor& d, const PropertyTargets& targets, double metres) {
    // The factor is the number of metres in one unit, hence the division: 3.048 metres at a factor
    // of 0.3048 show as 10. For an area row the factor is already squared.
    const UnitSpecification unit = displayUnit(d, targets.handler());
    return property_texts::withUnit(metres / unit.factor, unit.symbol);
}

template <bool spatial>
void lengthShare(const ElementView& view, PropertySum& sum) {
    const auto& vertices = view.as<AbstractPolyline>().vertices;
    const int count = vertices.size();
    const auto segment = [&vertices](int a, int b) -> double {
        const Eigen::Vector3f& p = vertices[a].position;
        const Eigen::Vector3f& q = vertices[b].position;
        // The flat length leaves out z. For a segment that goes 3 along x and 4 up, the spatial
        // length is 5 and the flat one 3.
        if constexpr (spatial)
            return (q - p).norm();
        else
            return std::hypot(double(q.x()) - double(p.x()), double(q.y()) - double(p.y()));
    };
    double length = 0;
    // Starting at 1 means that an outline with one vertex or none runs no step and adds a length
    // of 0.
    for (int k = 1; k < count; ++k)
        length += segment(k - 1, k);
    // The closing segment is not stored as a vertex. The points (0,0), (3,0), (3,4) measure 3 + 4
    // = 7 when open and 12 when closed, as the way back is 5.
    if (view.as<AbstractPolyline>().closed && count > 1)
        length += segment(count - 1, 0);
    sum.add(length);
}

ComputedText lengthRow(const PropertyDescriptor& d, const PropertyTargets& targets) {
    return {inUnit(d, targets, d.sum(targets).value)};
}

void circumferenceShare(const ElementView& view, PropertySum& sum) {
    sum.add(2 * std::numbers::pi * double(view.as<Circle>().radius));
}

/// Of the closed outlines of more than two vertices.
template <bool spatial>
void areaShare(const ElementView& view, PropertySum& sum) {
    const auto& polyline = view.as<AbstractPolyline>();
    // An open or too short outline adds nothing and does not count as a failure, so a selection of
    // one closed outline of 12 square metres and one open line still sums to 12.
    if (!polyline.closed || polyline.vertices.size() <= 2)
        return;
    const std::optional<double> area =
        spatial ? CadUtils::triangulatedArea3D(polyline) : CadUtils::triangulatedArea2D(polyline);
    // A closed outline that cannot be triangulated marks the sum as failed instead of being left
    // out silently; areaRow() then does not report the sum as valid.
    if (area)
        sum.add(*area);
    else
        sum.fail();
}

/// Why there is no area: the outlines are closed and still cannot be measured, or not all are closed.
template <bool spatial, bool total>
QString noAreaReason(const PropertyTargets& targets) {
    // Only if every outline is closed can the measuring itself be the cause. A mixed or open state
    // falls through to the "not closed" texts.
    if (tristateOf(targets.state<closed>(kPolylineKinds)) == TristateYes)
        return text(spatial ? "parameter_area_3d_incalculable" : "parameter_area_2d_incalculable");
    // The line wording needs targets that are all lines. It cannot apply to the spatial area,
    // whose rows take measurements only, and a mix of lines and measurements gets the measurement
    // wording.
    const bool lines = !spatial && targets.onlyOf(LineKind);
    if (total)
        return text(lines ? "parameter_lines_not_closed" : "parameter_measurements_not_closed");
    return text(lines ? "parameter_line_not_closed" : "parameter_measurement_not_closed");
}

template <bool spatial, bool total>
ComputedText areaRow(const PropertyDescriptor& d, const PropertyTargets& targets) {
    // The sum is taken once and used for both the number and its status. The reason in brackets is
    // made in either case, and the second field tells whether the number holds.
    const PropertySum sum = d.sum(targets);
    return {inUnit(d, targets, sum.value), sum.status() == PropertySum::Valid,
            QStringLiteral("(%1)").arg(noAreaReason<spatial, total>(targets))};
}

ComputedText typeRow(const PropertyDescriptor&, const PropertyTargets& targets) {
    // onlyOf() is asked for one kind at a time, so mixed targets pass all four tests and reach the
    // last line, where just a selection is called mixed.
    if (targets.onlyOf(LineKind))
        return {text("item_type_polyline")};
    if (targets.onlyOf(CircleKind))
        return {text("item_type_circle")};
    if (targets.onlyOf(PointKind))
        return {text("item_type_point")};
    if (targets.onlyOf(MeasurementKind))
        return {text("item_type_measurement")};
    return {targets.source() == SelectionSource ? text("type_mixed") : QString()};
}

// Display

Of<int> fontSize(const ElementView& view) {
    return visit(view, []<class K>(const K& element) -> Of<int> {
        // An element without a size of its own reports the default size, so the row has a number
        // to show. Classes without the font size part give no value.
        if constexpr (std::is_base_of_v<drawing::ElementFontSize, K>)
            return element.fontSize.value_or(cad::kDefaultFontSize);
        return std::nullopt;
    });
}

void setFontSize(PropertyTargets& targets, const PropertyValue& value) {
    const int* size = valueAs<int>(value);
    if (!size)
        return;
    // Stores an own size, even if it equals the default; this setter has no value that removes it
    // again.
    targets.edit(PointKind | MeasurementKind,
                 editOf<drawing::ElementFontSize>([size = *size](drawing::ElementFontSize& e) { e.fontSize = size; }));
}

template <cad::MeasurementFlag flag>
Of<bool> measurementFlag(const ElementView& view) {
    // The flag is an index into a table of member pointers, so the order of the enum and of
    // cad::kMeasurementFlags must stay the same.
    return view.as<Measurement>().*cad::kMeasurementFlags[std::size_t(flag)];
}

template <cad::MeasurementFlag flag>
void setMeasurementFlag(PropertyTargets& targets, const PropertyValue& value) {
    const bool* on = valueAs<bool>(value);
    if (!on)
        return;
    constexpr auto field = cad::kMeasurementFlags[std::size_t(flag)];
    targets.edit(MeasurementKind, editOf<Measurement>([on = *on](Measurement& e) { e.*field = on; }));
}

// The table

template <auto read>
PropertyState foldOf(const PropertyTargets& targets, unsigned kinds) {
    // Binds the read function as a template argument, so that the call of a member template
    // becomes an ordinary function with a fixed signature, whose address fits in a descriptor.
    // sumOf() does the same for sums.
    return targets.state<read>(kinds);
}

template <ElementShare share>
PropertySum sumOf(const PropertyTargets& targets, unsigned kinds) {
    return targets.sum<share>(kinds);
}

using Flag = cad::MeasurementFlag;
using G = PropertyGroup;
using E = EditorKind;
constexpr unsigned kItem = CurrentItemSource;
constexpr unsigned kSelection = SelectionSource;

bool notFromTool(const PropertyTargets& targets) {
    // The layer row is still shown for a tool, but this check keeps it disabled there.
    return targets.source() != ToolSource;
}

/// A descriptor built in steps; by default shown for the current item and a selection, where all targets have it.
struct Row {
    // The building steps below return a reference to the same row. A chain that starts on a
    // temporary must therefore be copied into a Row within the same expression, as the table and
    // the helper functions do; a kept reference would dangle.
    Row(const char* key, const char* label, PropertyGroup group, unsigned kinds, unsigned sources = kElementSources,
        Showing showing = Showing::All)
        : d{.key = key, .label = label, .group = group, .sources = sources, .kinds = kinds, .showing = showing} {}

    // Sets the reading and the writing side together, so that the type which `get` yields and the
    // one which `set` expects are chosen in one place.
    template <auto get>
    Row& edits(EditorKind editor, void (*set)(PropertyTargets&, const PropertyValue&)) {
        d.editor = editor;
        d.get = foldOf<get>;
        d.set = set;
        return *this;
    }
    /// A row without a value of its own elements.
    Row& edits(EditorKind editor, void (*set)(PropertyTargets&, const PropertyValue&)) {
        d.editor = editor;
        d.set = set;
        return *this;
    }
    template <auto own>
    Row& owns() {
        // Needed where the shown value may come from the layer: `get` gives the value in effect,
        // and `own` tells where it comes from, which is what valueMode() reads.
        d.own = foldOf<own>;
        return *this;
    }
    Row& enabledIf(bool (*enabled)(const PropertyTargets&), const char* noValue = nullptr) {
        d.enabled = enabled;
        d.noValue = noValue;
        return *this;
    }
    Row& sums(PropertySumFold share, ComputedText (*compute)(const PropertyDescriptor&, const PropertyTargets&),
              PropertyUnit unit = PropertyUnit::None) {
        // The share may be null for a row whose text does not come from a sum, such as the type
        // row; its compute function must then not use the sum.
        d.share = share;
        d.compute = compute;
        d.unit = unit;
        return *this;
    }
    Row& in(PropertyUnit unit) {
        d.unit = unit;
        return *this;
    }

    PropertyDescriptor d;
};

template <int axis>
Row coordinateRow(const char* key, const char* label, unsigned kinds, unsigned sources = kElementSources) {
    Row row(key, label, G::Geometry, kinds, sources);
    // The axis is needed twice: as a template argument for reading and writing, and as a field for
    // displayUnit(), which asks the handler for the unit of that axis.
    row.d.axis = axis;
    return row.edits<coordinate<axis>>(E::Coordinate, setCoordinate<axis>).in(PropertyUnit::Axis);
}

template <cad::MeasurementFlag flag>
Row flagRow(const char* key, const char* label, char16_t sign = 0) {
    Row row(key, label, G::Display, MeasurementKind);
    row.d.sign = sign;
    return row.edits<measurementFlag<flag>>(E::YesNo, setMeasurementFlag<flag>);
}

template <auto field>
Row pointFlagRow(const char* key, const char* label) {
    return Row(key, label, G::Display, PointKind).edits<pointField<field>>(E::YesNo, setPointField<field, bool>);
}

template <ElementShare share>
Row lengthSumRow(const char* key, const char* label, unsigned sources, unsigned kinds) {
    return Row(key, label, G::Geometry, kinds, sources).sums(sumOf<share>, lengthRow, PropertyUnit::Length);
}

template <bool spatial, bool total>
Row areaSumRow(const char* key, const char* label, unsigned sources) {
    // The spatial area is offered for measurements only, the flat one for lines too.
    // noAreaReason() relies on this when it picks its wording.
    return Row(key, label, G::Geometry, spatial ? unsigned(MeasurementKind) : kPolylineKinds, sources)
        .sums(sumOf<areaShare<spatial>>, areaRow<spatial, total>, PropertyUnit::Area);
}

std::vector<PropertyDescriptor> makeDescriptors() {
    const char* noVertex = "parameter_vertex_none_selected";
    // Keys have to be unique, since a lookup returns the first match, while labels may repeat, as
    // for the three axes of a vertex. Single rows take the current item and the total rows take
    // the selection, so length_2d and total_length_2d do not appear together.
    // coordinateDescriptor() repeats the coordinate keys, so a renamed key has to change there
    // too.
    const Row rows[] = {
        Row("type", "parameter_type", G::General, kAllKinds, kAllSources, Showing::Any).sums(nullptr, typeRow),
        Row("layer", "parameter_layer", G::General, kAllKinds, kAllSources, Showing::Any)
            .edits<layerId>(E::Layer, setLayerId)
            .enabledIf(notFromTool),
        Row("color", "parameter_color", G::General, kAllKinds, kAllSources, Showing::Any)
            .edits<effectiveColor>(E::Color, setColor)
            .owns<ownColor>(),
        Row("line_weight", "parameter_line_weight", G::General, kWeightKinds, kAllSources, Showing::Any)
            .edits<effectiveWeight>(E::LineWeight, setWeight)
            .owns<ownWeight>(),

        Row("closed", "parameter_closed", G::Attributes, kPolylineKinds)
            .edits<closed>(E::YesNo, setClosed)
            .enabledIf(canClose),
        Row("name", "parameter_point_name", G::Attributes, PointKind)
            .edits<pointField<&Point::name>>(E::Name, setPointField<&Point::name, QString>),
        Row("code", "parameter_point_code", G::Attributes, PointKind)
            .edits<pointField<&Point::code>>(E::PointCode, setPointField<&Point::code, QString>),

        Row("vertex", "parameter_vertex", G::Geometry, kPolylineKinds, kItem)
            .edits(E::Vertex, setVertex)
            .enabledIf(canSelectVertex),
        coordinateRow<0>("vertex_x", "parameter_vertex", kPolylineKinds, kItem).enabledIf(hasSelectedVertex, noVertex),
        coordinateRow<1>("vertex_y", "parameter_vertex", kPolylineKinds, kItem).enabledIf(hasSelectedVertex, noVertex),
        coordinateRow<2>("vertex_z", "parameter_vertex", kPolylineKinds, kItem).enabledIf(hasSelectedVertex, noVertex),
        coordinateRow<0>("center_x", "parameter_circle_center", CircleKind),
        coordinateRow<1>("center_y", "parameter_circle_center", CircleKind),
        coordinateRow<2>("center_z", "parameter_circle_center", CircleKind),
        coordinateRow<0>("point_x", "parameter_point", PointKind),
        coordinateRow<1>("point_y", "parameter_point", PointKind),
        coordinateRow<2>("point_z", "parameter_point", PointKind),
        Row("radius", "parameter_circle_radius", G::Geometry, CircleKind)
            .edits<radius>(E::Length, setRadius)
            .in(PropertyUnit::Length),
        lengthSumRow<circumferenceShare>("circumference", "parameter_circumference", kItem, CircleKind),
        lengthSumRow<lengthShare<false>>("length_2d", "parameter_length_2d", kItem, kPolylineKinds),
        lengthSumRow<lengthShare<true>>("length_3d", "parameter_length_3d", kItem, kPolylineKinds),
        areaSumRow<false, false>("area_2d", "parameter_area_2d", kItem),
        areaSumRow<true, false>("area_3d", "parameter_area_3d", kItem),
        lengthSumRow<lengthShare<false>>("total_length_2d", "parameter_total_length_2d", kSelection, kPolylineKinds),
        lengthSumRow<lengthShare<true>>("total_length_3d", "parameter_total_length_3d", kSelection, kPolylineKinds),
        areaSumRow<false, true>("total_area_2d", "parameter_total_area_2d", kSelection),
        areaSumRow<true, true>("total_area_3d", "parameter_total_area_3d", kSelection),

        Row("font_size", "parameter_font_size", G::Display, PointKind | MeasurementKind, kElementSources,
            Showing::OneKind)
            .edits<fontSize>(E::FontSize, setFontSize),
        flagRow<Flag::Distance2d>("show_distance_2d", "parameter_dist2d"),
        flagRow<Flag::Distance3d>("show_distance_3d", "parameter_dist3d"),
        flagRow<Flag::Area2d>("show_area_2d", "parameter_area_2d"),
        flagRow<Flag::Area3d>("show_area_3d", "parameter_area_3d"),
        flagRow<Flag::Slope>("show_slope", "parameter_slope"),
        flagRow<Flag::HeightDifference>("show_height_difference", "parameter_height", 0x0394),
        flagRow<Flag::Azimuth>("show_azimuth", "parameter_azimuth", 0x2220),
        flagRow<Flag::TotalDistance2d>("show_total_distance_2d", "parameter_total_dist2d"),
        flagRow<Flag::TotalDistance3d>("show_total_distance_3d", "parameter_total_dist3d"),
        pointFlagRow<&Point::displayName>("show_name", "parameter_point_name"),
        pointFlagRow<&Point::displayHeight>("show_height", "parameter_height"),
        pointFlagRow<&Point::displayCode>("show_code", "parameter_point_code"),
    };
    std::vector<PropertyDescriptor> descriptors;
    for (const Row& row : rows)
        descriptors.push_back(row.d);
    return descriptors;
}

} // namespace

bool PropertyDescriptor::showsFor(const PropertyTargets& targets) const {
    // The source is tested first, so a row meant for a selection stays hidden for a single item
    // whatever its kind.
    if (!(sources & targets.source()))
        return false;
    const unsigned present = targets.kinds();
    switch (showing) {
    case Showing::Any:
        return (present & kinds) != 0;
    case Showing::All:
        return targets.onlyOf(kinds);
    case Showing::OneKind:
        // Clearing the lowest set bit leaves zero only if a single bit was set: 4 & 3 is 0, but 6
        // & 5 is 4. The font size row thus appears for points or for measurements, but not for
        // both together.
        return (present & kinds) != 0 && (present & (present - 1)) == 0;
    }
    return false;
}

std::span<const PropertyDescriptor> propertyDescriptors() {
    // Built on the first call and kept until the program ends, so the span and references to its
    // descriptors stay valid for callers.
    static const std::vector<PropertyDescriptor> descriptors = makeDescriptors();
    return descriptors;
}

const PropertyDescriptor& propertyDescriptor(const char* key) {
    // Compares the text and not the pointers, so a key may come from anywhere. An unknown key is a
    // programming error and throws instead of returning a null result.
    for (const PropertyDescriptor& descriptor : propertyDescriptors())
        if (std::strcmp(descriptor.key, key) == 0)
            return descriptor;
    throw std::logic_error(std::string("No property ") + key);
}

const PropertyDescriptor& coordinateDescriptor(PropertyKind kind, int axis) {
    static constexpr const char* keys[][3] = {
        {"vertex_x", "vertex_y", "vertex_z"}, {"center_x", "center_y", "center_z"}, {"point_x", "point_y", "point_z"}};
    // Checked before the axis is used as an index into the key table.
    if (axis < 0 || axis > 2)
        throw std::logic_error("Invalid axis");
    // Lines and measurements share the vertex keys in row 0. A circle with axis 1 gives
    // "center_y", and a point with axis 2 gives "point_z".
    return propertyDescriptor(keys[kind == CircleKind ? 1 : kind == PointKind ? 2 : 0][axis]);
}

UnitSpecification displayUnit(const PropertyDescriptor& descriptor, const CsHandler& handler) {
    switch (descriptor.unit) {
    case PropertyUnit::Length:
        return property_texts::lengthUnit(handler);
    case PropertyUnit::Area: {
        const UnitSpecification length = property_texts::lengthUnit(handler);
        // The factor is squared along with the unit: 0.3048 metres per unit become 0.09290304
        // square metres per square unit.
        return {length.symbol + QvUtils::superscriptNumber(2), length.factor * length.factor};
    }
    case PropertyUnit::Axis:
        // The descriptor counts axes from 0 and the handler from 1. The factor is 1 because the
        // handler has already converted the coordinate into the unit of its axis.
        return {handler.axis(descriptor.axis + 1).unitSymbol, 1};
    case PropertyUnit::None:
        break;
    }
    return {};
}

ValueMode valueMode(const PropertyDescriptor& descriptor, const PropertyTargets& targets) {
    const PropertyState own = descriptor.ownState(targets);
    // Tested first, as without a target that has the property the value would say nothing; mixed
    // comes next, because one value cannot stand for several. Only then does `std::monostate` mean
    // that all follow their layer.
    if (own.count == 0)
        return ValueMode::None;
    if (own.mixed)
        return ValueMode::Mixed;
    return std::holds_alternative<std::monostate>(own.value) ? ValueMode::ByLayer : ValueMode::Custom;
}

float commonLineWeight(const PropertyDescriptor& weight, const PropertyTargets& targets) {
    const ValueMode mode = valueMode(weight, targets);
    // The negative result stands for "no common weight", not for a weight.
    if (mode == ValueMode::None || mode == ValueMode::Mixed)
        return -1;
    // The fallback is still needed after the mode check. Two elements that both follow their
    // layers are not mixed in their own state, yet with layer weights of 0.25 and 0.5 they have no
    // single weight in effect.
    return float(weight.state(targets).single<double>().value_or(-1.0));
}

PropertyTristate tristateOf(const PropertyState& state) {
    if (state.mixed)
        return TristateMixed;
    // A state without a value counts as no, so callers that need to tell "no" from "nothing there"
    // must look at the state itself.
    return state.single<bool>().value_or(false) ? TristateYes : TristateNo;
}
