#include "view/cad/panel/properties/property_descriptors.h"

#include "core/text.h"
#include "crs/cs_handler.h"
#include "project/cad/cad_utils.h"
#include "project/cad/geometry_data.h"
#include "view/cad/panel/properties/property_texts.h"
#include "view/cad/tools/element_properties.h"

#include <array>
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

constexpr unsigned kElementSources = CurrentItemSource | SelectionSource;
constexpr unsigned kAllSources = CurrentItemSource | ToolSource | SelectionSource;

/// Calls `f` with the element as its own class.
template <class F>
decltype(auto) visit(const ElementView& view, const F& f) {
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
    return [change](drawing::ElementUid& element, PropertyKind kind, const Eigen::Vector3d& frame) {
        const auto apply = [&]<class K>(K& concrete) {
            if constexpr (std::is_base_of_v<Part, K>) {
                if constexpr (std::is_invocable_v<F, Part&, const Eigen::Vector3d&>)
                    change(static_cast<Part&>(concrete), frame);
                else
                    change(static_cast<Part&>(concrete));
            }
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
    return std::get_if<T>(&value);
}

const drawing::Layer* layerOf(const ElementView& view, int id) {
    const auto& layers = view.data.layers();
    const auto found = layers.constFind(id);
    return found == layers.constEnd() ? nullptr : &found.value();
}

// Style

Read layerId(const ElementView& view) {
    return visit(view, [](const auto& element) -> Read { return element.layerId; });
}

void setLayerId(PropertyTargets& targets, const PropertyValue& value) {
    const int* id = valueAs<int>(value);
    if (!id || *id < 0 || !targets.data().layers().contains(*id))
        return;
    targets.edit(kAllKinds,
                 editOf<drawing::ElementLayerId>([id = *id](drawing::ElementLayerId& e) { e.layerId = id; }));
}

/// Own, else the layer's, else opaque black.
Read effectiveColor(const ElementView& view) {
    return visit(view, [&view](const auto& element) -> Read {
        if (element.color)
            return *element.color;
        const drawing::Layer* layer = layerOf(view, element.layerId);
        return layer && layer->color ? *layer->color : cad::kFallbackColor;
    });
}

Read ownColor(const ElementView& view) {
    return visit(view,
                 [](const auto& element) -> Read { return element.color ? PropertyValue(true) : PropertyValue(); });
}

/// A colour, or `std::monostate` for the layer's.
void setColor(PropertyTargets& targets, const PropertyValue& value) {
    const QRgb* color = valueAs<QRgb>(value);
    const std::optional<QRgb> own = color ? std::optional<QRgb>(*color) : std::nullopt;
    targets.edit(kAllKinds, editOf<drawing::ElementColor>([own](drawing::ElementColor& e) { e.color = own; }));
}

template <class K>
constexpr bool hasWeight = std::is_base_of_v<drawing::ElementLineWeight, K>;
constexpr unsigned kWeightKinds = LineKind | CircleKind | MeasurementKind;

/// Own, else the layer's, else 1.
Read effectiveWeight(const ElementView& view) {
    return visit(view, [&view]<class K>(const K& element) -> Read {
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
    return visit(view, []<class K>(const K& element) -> Read {
        if constexpr (hasWeight<K>)
            return element.lineWeight ? PropertyValue(double(*element.lineWeight)) : PropertyValue();
        return std::nullopt;
    });
}

/// A weight, or `std::monostate` for the layer's.
void setWeight(PropertyTargets& targets, const PropertyValue& value) {
    const double* weight = valueAs<double>(value);
    const std::optional<float> own = weight ? std::optional<float>(float(*weight)) : std::nullopt;
    targets.edit(kWeightKinds,
                 editOf<drawing::ElementLineWeight>([own](drawing::ElementLineWeight& e) { e.lineWeight = own; }));
}

// Attributes

Read closed(const ElementView& view) {
    return view.as<AbstractPolyline>().closed;
}

void setClosed(PropertyTargets& targets, const PropertyValue& value) {
    const bool* on = valueAs<bool>(value);
    if (!on)
        return;
    targets.edit(kPolylineKinds, editOf<AbstractPolyline>([on = *on](AbstractPolyline& e) { e.closed = on; }));
}

bool canClose(const PropertyTargets& targets) {
    return targets.vertexCount() >= 2;
}

/// A point's field: its value, and a setter of its type.
template <auto field>
Read pointField(const ElementView& view) {
    return view.as<Point>().*field;
}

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
    targets.selectVertex(*vertex);
}

bool canSelectVertex(const PropertyTargets& targets) {
    return targets.isVertexSelectable() && targets.vertexCount() > 0;
}

bool hasSelectedVertex(const PropertyTargets& targets) {
    return targets.selectedVertex() >= 0;
}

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
        return vertices.hasIndex(vertex) ? &vertices[vertex].position : nullptr;
    }
    }
}

double displayed(const CsHandler& handler, int axis, const Eigen::Vector3d& p) {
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
Read coordinate(const ElementView& view) {
    const Eigen::Vector3f* position = positionOf(view.element, view.kind, view.selectedVertex);
    if (!position)
        return std::nullopt;
    return displayed(view.handler, axis, position->cast<double>() + view.origin);
}

/// Moves each target's position along one displayed axis; a position whose offset a float cannot hold stays.
template <int axis>
void setCoordinate(PropertyTargets& targets, const PropertyValue& value) {
    const double* typed = valueAs<double>(value);
    if (!typed)
        return;
    const CsHandler& handler = targets.handler();
    const int vertex = targets.selectedVertex();
    targets.edit(kAllKinds, [&handler, vertex, target = *typed](drawing::ElementUid& element, PropertyKind kind,
                                                                const Eigen::Vector3d& frame) {
        Eigen::Vector3f* position = positionOf(element, kind, vertex);
        if (!position)
            return;
        Eigen::Vector3d absolute = position->cast<double>() + frame;
        writeDisplayed(handler, axis, target, absolute);
        const Eigen::Vector3f offset = (absolute - frame).cast<float>();
        if (offset.allFinite())
            *position = offset;
    });
}

Read radius(const ElementView& view) {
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

QString lengthText(const PropertyTargets& targets, double metres) {
    const UnitSpecification unit = property_texts::lengthUnit(targets.handler());
    return property_texts::withUnit(metres / unit.factor, unit.symbol);
}

template <bool spatial>
void lengthShare(const ElementView& view, PropertySum& sum) {
    const auto& vertices = view.as<AbstractPolyline>().vertices;
    const int count = vertices.size();
    const auto segment = [&vertices](int a, int b) -> double {
        const Eigen::Vector3f& p = vertices[a].position;
        const Eigen::Vector3f& q = vertices[b].position;
        if constexpr (spatial)
            return (q - p).norm();
        else
            return std::hypot(double(q.x()) - double(p.x()), double(q.y()) - double(p.y()));
    };
    double length = 0;
    for (int k = 1; k < count; ++k)
        length += segment(k - 1, k);
    if (view.as<AbstractPolyline>().closed && count > 1)
        length += segment(count - 1, 0);
    sum.add(length);
}

ComputedText lengthRow(const PropertyDescriptor& d, const PropertyTargets& targets) {
    return {lengthText(targets, d.sum(targets).value)};
}

void circumferenceShare(const ElementView& view, PropertySum& sum) {
    sum.add(2 * std::numbers::pi * double(view.as<Circle>().radius));
}

/// Of the closed outlines of more than two vertices.
template <bool spatial>
void areaShare(const ElementView& view, PropertySum& sum) {
    const auto& polyline = view.as<AbstractPolyline>();
    if (!polyline.closed || polyline.vertices.size() <= 2)
        return;
    const std::optional<double> area =
        spatial ? CadUtils::triangulatedArea3D(polyline) : CadUtils::triangulatedArea2D(polyline);
    if (area)
        sum.add(*area);
    else
        sum.fail();
}

/// Why there is no area: the outlines are closed and still cannot be measured, or not all are closed.
template <bool spatial, bool total>
QString noAreaReason(const PropertyTargets& targets) {
    if (tristateOf(targets.state(kPolylineKinds, closed)) == TristateYes)
        return text(spatial ? "parameter_area_3d_incalculable" : "parameter_area_2d_incalculable");
    const bool lines = !spatial && targets.onlyOf(LineKind);
    if (total)
        return text(lines ? "parameter_lines_not_closed" : "parameter_measurements_not_closed");
    return text(lines ? "parameter_line_not_closed" : "parameter_measurement_not_closed");
}

template <bool spatial, bool total>
ComputedText areaRow(const PropertyDescriptor& d, const PropertyTargets& targets) {
    const PropertySum sum = d.sum(targets);
    const UnitSpecification unit = property_texts::lengthUnit(targets.handler());
    const QString areaUnit = unit.symbol + QvUtils::superscriptNumber(2);
    return {property_texts::withUnit(sum.value / (unit.factor * unit.factor), areaUnit),
            sum.status() == PropertySum::Valid, QStringLiteral("(%1)").arg(noAreaReason<spatial, total>(targets))};
}

ComputedText typeRow(const PropertyDescriptor&, const PropertyTargets& targets) {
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

Read fontSize(const ElementView& view) {
    return visit(view, []<class K>(const K& element) -> Read {
        if constexpr (std::is_base_of_v<drawing::ElementFontSize, K>)
            return element.fontSize.value_or(cad::kDefaultFontSize);
        return std::nullopt;
    });
}

void setFontSize(PropertyTargets& targets, const PropertyValue& value) {
    const int* size = valueAs<int>(value);
    if (!size)
        return;
    targets.edit(PointKind | MeasurementKind,
                 editOf<drawing::ElementFontSize>([size = *size](drawing::ElementFontSize& e) { e.fontSize = size; }));
}

template <cad::MeasurementFlag flag>
Read measurementFlag(const ElementView& view) {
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

using Flag = cad::MeasurementFlag;
using G = PropertyGroup;
using E = EditorKind;
constexpr unsigned kItem = CurrentItemSource;
constexpr unsigned kSelection = SelectionSource;

bool notFromTool(const PropertyTargets& targets) {
    return targets.source() != ToolSource;
}

const PropertyDescriptor kDescriptors[] = {
    {.key = "type", .label = "parameter_type", .sources = kAllSources, .showing = Showing::Any, .compute = typeRow},
    {.key = "layer",
     .label = "parameter_layer",
     .sources = kAllSources,
     .showing = Showing::Any,
     .editor = E::Layer,
     .get = layerId,
     .set = setLayerId,
     .enabled = notFromTool},
    {.key = "color",
     .label = "parameter_color",
     .sources = kAllSources,
     .showing = Showing::Any,
     .editor = E::Color,
     .get = effectiveColor,
     .own = ownColor,
     .set = setColor},
    {.key = "line_weight",
     .label = "parameter_line_weight",
     .sources = kAllSources,
     .kinds = kWeightKinds,
     .showing = Showing::Any,
     .editor = E::LineWeight,
     .get = effectiveWeight,
     .own = ownWeight,
     .set = setWeight},

    {.key = "closed",
     .label = "parameter_closed",
     .group = G::Attributes,
     .kinds = kPolylineKinds,
     .editor = E::YesNo,
     .get = closed,
     .set = setClosed,
     .enabled = canClose},
    {.key = "name",
     .label = "parameter_point_name",
     .group = G::Attributes,
     .kinds = PointKind,
     .editor = E::Name,
     .get = pointField<&Point::name>,
     .set = setPointField<&Point::name, QString>},
    {.key = "code",
     .label = "parameter_point_code",
     .group = G::Attributes,
     .kinds = PointKind,
     .editor = E::PointCode,
     .get = pointField<&Point::code>,
     .set = setPointField<&Point::code, QString>},

    {.key = "vertex",
     .label = "parameter_vertex",
     .group = G::Geometry,
     .sources = kItem,
     .kinds = kPolylineKinds,
     .editor = E::Vertex,
     .set = setVertex,
     .enabled = canSelectVertex},
    {.key = "vertex_x",
     .label = "parameter_vertex",
     .group = G::Geometry,
     .sources = kItem,
     .kinds = kPolylineKinds,
     .editor = E::Coordinate,
     .axis = 0,
     .get = coordinate<0>,
     .set = setCoordinate<0>,
     .enabled = hasSelectedVertex,
     .noValue = "parameter_vertex_none_selected"},
    {.key = "vertex_y",
     .label = "parameter_vertex",
     .group = G::Geometry,
     .sources = kItem,
     .kinds = kPolylineKinds,
     .editor = E::Coordinate,
     .axis = 1,
     .get = coordinate<1>,
     .set = setCoordinate<1>,
     .enabled = hasSelectedVertex,
     .noValue = "parameter_vertex_none_selected"},
    {.key = "vertex_z",
     .label = "parameter_vertex",
     .group = G::Geometry,
     .sources = kItem,
     .kinds = kPolylineKinds,
     .editor = E::Coordinate,
     .axis = 2,
     .get = coordinate<2>,
     .set = setCoordinate<2>,
     .enabled = hasSelectedVertex,
     .noValue = "parameter_vertex_none_selected"},
    {.key = "center_x",
     .label = "parameter_circle_center",
     .group = G::Geometry,
     .kinds = CircleKind,
     .editor = E::Coordinate,
     .axis = 0,
     .get = coordinate<0>,
     .set = setCoordinate<0>},
    {.key = "center_y",
     .label = "parameter_circle_center",
     .group = G::Geometry,
     .kinds = CircleKind,
     .editor = E::Coordinate,
     .axis = 1,
     .get = coordinate<1>,
     .set = setCoordinate<1>},
    {.key = "center_z",
     .label = "parameter_circle_center",
     .group = G::Geometry,
     .kinds = CircleKind,
     .editor = E::Coordinate,
     .axis = 2,
     .get = coordinate<2>,
     .set = setCoordinate<2>},
    {.key = "point_x",
     .label = "parameter_point",
     .group = G::Geometry,
     .kinds = PointKind,
     .editor = E::Coordinate,
     .axis = 0,
     .get = coordinate<0>,
     .set = setCoordinate<0>},
    {.key = "point_y",
     .label = "parameter_point",
     .group = G::Geometry,
     .kinds = PointKind,
     .editor = E::Coordinate,
     .axis = 1,
     .get = coordinate<1>,
     .set = setCoordinate<1>},
    {.key = "point_z",
     .label = "parameter_point",
     .group = G::Geometry,
     .kinds = PointKind,
     .editor = E::Coordinate,
     .axis = 2,
     .get = coordinate<2>,
     .set = setCoordinate<2>},
    {.key = "radius",
     .label = "parameter_circle_radius",
     .group = G::Geometry,
     .kinds = CircleKind,
     .editor = E::Length,
     .get = radius,
     .set = setRadius},
    {.key = "circumference",
     .label = "parameter_circumference",
     .group = G::Geometry,
     .sources = kItem,
     .kinds = CircleKind,
     .share = circumferenceShare,
     .compute = lengthRow},
    {.key = "length_2d",
     .label = "parameter_length_2d",
     .group = G::Geometry,
     .sources = kItem,
     .kinds = kPolylineKinds,
     .share = lengthShare<false>,
     .compute = lengthRow},
    {.key = "length_3d",
     .label = "parameter_length_3d",
     .group = G::Geometry,
     .sources = kItem,
     .kinds = kPolylineKinds,
     .share = lengthShare<true>,
     .compute = lengthRow},
    {.key = "area_2d",
     .label = "parameter_area_2d",
     .group = G::Geometry,
     .sources = kItem,
     .kinds = kPolylineKinds,
     .share = areaShare<false>,
     .compute = areaRow<false, false>},
    {.key = "area_3d",
     .label = "parameter_area_3d",
     .group = G::Geometry,
     .sources = kItem,
     .kinds = MeasurementKind,
     .share = areaShare<true>,
     .compute = areaRow<true, false>},
    {.key = "total_length_2d",
     .label = "parameter_total_length_2d",
     .group = G::Geometry,
     .sources = kSelection,
     .kinds = kPolylineKinds,
     .share = lengthShare<false>,
     .compute = lengthRow},
    {.key = "total_length_3d",
     .label = "parameter_total_length_3d",
     .group = G::Geometry,
     .sources = kSelection,
     .kinds = kPolylineKinds,
     .share = lengthShare<true>,
     .compute = lengthRow},
    {.key = "total_area_2d",
     .label = "parameter_total_area_2d",
     .group = G::Geometry,
     .sources = kSelection,
     .kinds = kPolylineKinds,
     .share = areaShare<false>,
     .compute = areaRow<false, true>},
    {.key = "total_area_3d",
     .label = "parameter_total_area_3d",
     .group = G::Geometry,
     .sources = kSelection,
     .kinds = MeasurementKind,
     .share = areaShare<true>,
     .compute = areaRow<true, true>},

    {.key = "font_size",
     .label = "parameter_font_size",
     .group = G::Display,
     .kinds = PointKind | MeasurementKind,
     .showing = Showing::OneKind,
     .editor = E::FontSize,
     .get = fontSize,
     .set = setFontSize},
    {.key = "show_distance_2d",
     .label = "parameter_dist2d",
     .group = G::Display,
     .kinds = MeasurementKind,
     .editor = E::YesNo,
     .get = measurementFlag<Flag::Distance2d>,
     .set = setMeasurementFlag<Flag::Distance2d>},
    {.key = "show_distance_3d",
     .label = "parameter_dist3d",
     .group = G::Display,
     .kinds = MeasurementKind,
     .editor = E::YesNo,
     .get = measurementFlag<Flag::Distance3d>,
     .set = setMeasurementFlag<Flag::Distance3d>},
    {.key = "show_area_2d",
     .label = "parameter_area_2d",
     .group = G::Display,
     .kinds = MeasurementKind,
     .editor = E::YesNo,
     .get = measurementFlag<Flag::Area2d>,
     .set = setMeasurementFlag<Flag::Area2d>},
    {.key = "show_area_3d",
     .label = "parameter_area_3d",
     .group = G::Display,
     .kinds = MeasurementKind,
     .editor = E::YesNo,
     .get = measurementFlag<Flag::Area3d>,
     .set = setMeasurementFlag<Flag::Area3d>},
    {.key = "show_slope",
     .label = "parameter_slope",
     .group = G::Display,
     .kinds = MeasurementKind,
     .editor = E::YesNo,
     .get = measurementFlag<Flag::Slope>,
     .set = setMeasurementFlag<Flag::Slope>},
    {.key = "show_height_difference",
     .label = "parameter_height",
     .sign = 0x0394,
     .group = G::Display,
     .kinds = MeasurementKind,
     .editor = E::YesNo,
     .get = measurementFlag<Flag::HeightDifference>,
     .set = setMeasurementFlag<Flag::HeightDifference>},
    {.key = "show_azimuth",
     .label = "parameter_azimuth",
     .sign = 0x2220,
     .group = G::Display,
     .kinds = MeasurementKind,
     .editor = E::YesNo,
     .get = measurementFlag<Flag::Azimuth>,
     .set = setMeasurementFlag<Flag::Azimuth>},
    {.key = "show_total_distance_2d",
     .label = "parameter_total_dist2d",
     .group = G::Display,
     .kinds = MeasurementKind,
     .editor = E::YesNo,
     .get = measurementFlag<Flag::TotalDistance2d>,
     .set = setMeasurementFlag<Flag::TotalDistance2d>},
    {.key = "show_total_distance_3d",
     .label = "parameter_total_dist3d",
     .group = G::Display,
     .kinds = MeasurementKind,
     .editor = E::YesNo,
     .get = measurementFlag<Flag::TotalDistance3d>,
     .set = setMeasurementFlag<Flag::TotalDistance3d>},
    {.key = "show_name",
     .label = "parameter_point_name",
     .group = G::Display,
     .kinds = PointKind,
     .editor = E::YesNo,
     .get = pointField<&Point::displayName>,
     .set = setPointField<&Point::displayName, bool>},
    {.key = "show_height",
     .label = "parameter_height",
     .group = G::Display,
     .kinds = PointKind,
     .editor = E::YesNo,
     .get = pointField<&Point::displayHeight>,
     .set = setPointField<&Point::displayHeight, bool>},
    {.key = "show_code",
     .label = "parameter_point_code",
     .group = G::Display,
     .kinds = PointKind,
     .editor = E::YesNo,
     .get = pointField<&Point::displayCode>,
     .set = setPointField<&Point::displayCode, bool>},
};

} // namespace

bool PropertyDescriptor::showsFor(const PropertyTargets& targets) const {
    if (!(sources & targets.source()))
        return false;
    const unsigned present = targets.kinds();
    switch (showing) {
    case Showing::Any:
        return (present & kinds) != 0;
    case Showing::All:
        return targets.onlyOf(kinds);
    case Showing::OneKind:
        return (present & kinds) != 0 && (present & (present - 1)) == 0;
    }
    return false;
}

std::span<const PropertyDescriptor> propertyDescriptors() {
    return kDescriptors;
}

const PropertyDescriptor& propertyDescriptor(const char* key) {
    for (const PropertyDescriptor& descriptor : propertyDescriptors())
        if (std::strcmp(descriptor.key, key) == 0)
            return descriptor;
    throw std::logic_error(std::string("No property ") + key);
}

ValueMode valueMode(const PropertyDescriptor& descriptor, const PropertyTargets& targets) {
    const PropertyState own = descriptor.ownState(targets);
    if (own.count == 0)
        return ValueMode::None;
    if (own.mixed)
        return ValueMode::Mixed;
    return std::holds_alternative<std::monostate>(own.value) ? ValueMode::ByLayer : ValueMode::Custom;
}

float commonLineWeight(const PropertyDescriptor& weight, const PropertyTargets& targets) {
    const ValueMode mode = valueMode(weight, targets);
    if (mode == ValueMode::None || mode == ValueMode::Mixed)
        return -1;
    return float(weight.state(targets).single<double>().value_or(-1.0));
}

PropertyTristate tristateOf(const PropertyState& state) {
    if (state.mixed)
        return TristateMixed;
    return state.single<bool>().value_or(false) ? TristateYes : TristateNo;
}
