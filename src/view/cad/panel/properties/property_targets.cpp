/*
 * Decides which elements the panel works on and carries reads and edits to them. The source is
 * fixed on creation: the current item comes first, then the selection if a selection tool is
 * active, then an active tool's template. A selection is copied as lists of indices, while the
 * item and the template are asked anew on each call. Edits are dispatched by element class, and
 * those of a selection are written back one by one with a single notification per class. Kept
 * states and sums are cleared around such an edit.
 */
#include "view/cad/panel/properties/property_targets.h"

#include "project/cad/geometry_data.h"
#include "project/project.h"
#include "view/cad/tools/controller.h"

using drawing::Circle;
using drawing::Line;
using drawing::Measurement;
using drawing::Point;

namespace {

// Returns a copy, so that a loop over the indices is not disturbed if the selection changes during
// an edit.
std::vector<int> indicesOf(const cad::ElementSelection& selection, int kind) {
    const auto found = selection.find(kind);
    return found == selection.end() ? std::vector<int>() : std::vector<int>(found->second.begin(), found->second.end());
}

// Looks into each list, because a kind may be present in the selection with no indices.
bool hasSelection(const cad::ElementSelection& selection) {
    for (const auto& [kind, indices] : selection)
        if (!indices.empty())
            return true;
    return false;
}

/// The kind of a single element, the current item's or the template's; 0 for none.
template <class Side>
unsigned kindOf(const Side& side) {
    if (side.isLine())
        return LineKind;
    if (side.isCircle())
        return CircleKind;
    if (side.isPoint())
        return PointKind;
    if (side.isMeasurement())
        return MeasurementKind;
    return 0;
}

/// Calls `f` with the kind's bit and a null pointer of the kind's class.
template <class F>
void withClassOf(unsigned kind, const F& f) {
    // The pointer only carries the type from which a generic lambda deduces its class; it must not
    // be dereferenced. Callers pass the kind masked with the wanted kinds, so an unwanted one
    // arrives as 0 and `f` is not called.
    switch (kind) {
    case LineKind:
        return f(LineKind, static_cast<Line*>(nullptr));
    case CircleKind:
        return f(CircleKind, static_cast<Circle*>(nullptr));
    case PointKind:
        return f(PointKind, static_cast<Point*>(nullptr));
    case MeasurementKind:
        return f(MeasurementKind, static_cast<Measurement*>(nullptr));
    default:
        return;
    }
}

template <class K>
void store(MorvaneGeometryData& data, int index, const K& element, bool notify) {
    // The class is chosen at compile time, and the last branch takes whatever is not named before
    // it. A further element class needs its own branch, here and in `listOf`.
    if constexpr (std::is_same_v<K, Line>)
        data.updateLine(index, element, data.origin(), notify);
    else if constexpr (std::is_same_v<K, Circle>)
        data.updateCircle(index, element, data.origin(), notify);
    else if constexpr (std::is_same_v<K, Point>)
        data.updatePoint(index, element, data.origin(), notify);
    else
        data.updateMeasurement(index, element, data.origin(), notify);
}

template <class K>
const ElementList<K>& listOf(const MorvaneGeometryData& data) {
    if constexpr (std::is_same_v<K, Line>)
        return data.lines();
    else if constexpr (std::is_same_v<K, Circle>)
        return data.circles();
    else if constexpr (std::is_same_v<K, Point>)
        return data.points();
    else
        return data.measurements();
}

} // namespace

PropertySum::Status PropertySum::status() const {
    // A share that could not be computed makes the total unknown, even when others could be.
    if (failed)
        return Incalculable;
    return count > 0 ? Valid : Nothing;
}

std::shared_ptr<PropertyTargets> PropertyTargets::of(const std::shared_ptr<cad::Controller>& controller,
                                                     const CsHandler* handler) {
    PropertySource source;
    if (!controller->isCurrentItemEmpty()) {
        // An item without an element (a picked intersection) has nothing to show.
        if (kindOf(controller->currentItem()) == 0)
            return nullptr;
        source = CurrentItemSource;
    } else if (controller->isSelectionTool()) {
        // An active selection tool with nothing selected ends the search; the template is not
        // tried instead.
        if (!hasSelection(controller->selection()))
            return nullptr;
        source = SelectionSource;
    } else if (controller->toolProperties().isActive()) {
        source = ToolSource;
    } else {
        return nullptr;
    }
    return std::shared_ptr<PropertyTargets>(new PropertyTargets(source, controller, handler));
}

PropertyTargets::PropertyTargets(PropertySource source, std::shared_ptr<cad::Controller> controller,
                                 const CsHandler* handler)
    : m_source(source), m_controller(std::move(controller)), m_handler(handler) {
    if (source != SelectionSource)
        return;
    // Read through the member, since the parameter has been moved from and is empty by now.
    const cad::ElementSelection& selection = m_controller->selection();
    m_lines = indicesOf(selection, cad::LineElement);
    m_circles = indicesOf(selection, cad::CircleElement);
    m_points = indicesOf(selection, cad::PointElement);
    m_measurements = indicesOf(selection, cad::MeasurementElement);
}

PropertyTargets::~PropertyTargets() = default;

MorvaneGeometryData& PropertyTargets::data() const {
    // Requires a controller with a project that has geometry data; neither pointer is tested.
    return *m_controller->project()->geometryData();
}

unsigned PropertyTargets::kinds() const {
    // The item and the template give at most one bit, a selection one for each kind that it
    // contains.
    switch (m_source) {
    case CurrentItemSource:
        return kindOf(m_controller->currentItem());
    case ToolSource:
        return kindOf(m_controller->toolProperties());
    case SelectionSource:
        return (m_lines.empty() ? 0u : unsigned(LineKind)) | (m_circles.empty() ? 0u : unsigned(CircleKind)) |
               (m_points.empty() ? 0u : unsigned(PointKind)) |
               (m_measurements.empty() ? 0u : unsigned(MeasurementKind));
    }
    return 0;
}

bool PropertyTargets::onlyOf(unsigned wanted) const {
    const unsigned present = kinds();
    // With lines and circles present and only circles wanted, the line bit is left over and the
    // answer is no. The first test keeps an empty set from passing as a match.
    return present != 0 && (present & ~wanted) == 0;
}

// Gives nothing for a selection, even one of a single element, because only the other two sources
// have a branch below.
std::optional<ElementView> PropertyTargets::single(unsigned wanted) const {
    std::optional<ElementView> view;
    const MorvaneGeometryData& geometry = data();
    const auto of = [&](const auto& side, const Eigen::Vector3d& origin, int vertex) {
        withClassOf(kindOf(side) & wanted, [&]<class K>(PropertyKind as, K*) {
            if (const K* element = side.template part<K>())
                view.emplace(ElementView{*element, as, origin, vertex, m_source, geometry, *m_handler});
        });
    };
    if (m_source == CurrentItemSource) {
        const cad::ControllerCurrentItem& item = m_controller->currentItem();
        // The item brings its own origin, while the template is seen from the origin of the
        // geometry data and has no selected vertex.
        of(item, item.item->origin, item.selectedVertex());
    } else if (m_source == ToolSource) {
        of(m_controller->toolProperties(), geometry.origin(), -1);
    }
    return view;
}

namespace {

// Needs an element that is a polyline, so it may only be summed over `kPolylineKinds`.
void vertexShare(const ElementView& view, PropertySum& sum) {
    sum.add(double(view.as<drawing::AbstractPolyline>().vertices.size()));
}

} // namespace

PropertySum PropertyTargets::settled(PropertySum sum) const {
    // A template, or an item that contributed nothing, is reported as incalculable. An empty sum
    // over a selection is left alone and reads as nothing to compute.
    if (m_source == ToolSource || (m_source == CurrentItemSource && sum.count == 0))
        sum.fail();
    return sum;
}

// A circle or point that is the current item has one position, which counts as its only vertex,
// always selected. This is why the two methods below answer 1 and 0 for it.
bool PropertyTargets::isSinglePosition() const {
    return m_source == CurrentItemSource && onlyOf(CircleKind | PointKind);
}

int PropertyTargets::vertexCount() const {
    if (m_source == ToolSource)
        return 0;
    if (isSinglePosition())
        return 1;
    // For a selection this is the total: polylines with 4 and 3 vertices give 7.
    return int(sum<vertexShare>(kPolylineKinds).value);
}

int PropertyTargets::selectedVertex() const {
    if (isSinglePosition())
        return 0;
    return m_source == CurrentItemSource ? m_controller->currentItem().selectedVertex() : -1;
}

bool PropertyTargets::isVertexSelectable() const {
    return m_source == CurrentItemSource && m_controller->currentItem().isActive();
}

void PropertyTargets::selectVertex(int vertex) {
    // Ignored for the other sources, which report -1 as their selected vertex.
    if (m_source == CurrentItemSource)
        m_controller->currentItem().selectVertex(vertex);
}

// Both stores must go together, or a sum could survive the states that it belongs to.
void PropertyTargets::invalidate() {
    m_states.clear();
    m_sums.clear();
}

// Writing

template <class K>
void PropertyTargets::editSelected(const std::vector<int>& indices, PropertyKind kind, const ElementEdit& change) {
    MorvaneGeometryData& geometry = data();
    const ElementList<K>& list = listOf<K>(geometry);
    // Finds the last index that exists before anything is written, so that the notification can go
    // with exactly that update. For the indices 2, 5 and 9 in a list of 8 elements, 2 is stored
    // silently, 5 is stored with the notification and 9 is left out.
    int last = -1;
    for (const int index : indices)
        if (list.hasIndex(index))
            last = index;
    // No index exists any more, so nothing is written and no signal is sent.
    if (last < 0)
        return;
    for (const int index : indices) {
        // Listeners of an earlier update may have changed the lists.
        if (!list.hasIndex(index) || index > last)
            continue;
        // The change is made on a copy, so the list itself is only altered through the update call
        // in `store`.
        K element = list[index];
        change(element, kind, geometry.origin());
        const bool notify = index == last;
        store(geometry, index, element, notify);
        if (notify) {
            // May rebuild the panel, so the loop ends right after it. The signal is sent once per
            // class: a selection of lines and points sends it twice.
            Q_EMIT m_controller->currentItemChanged();
            break;
        }
    }
}

void PropertyTargets::edit(unsigned wanted, const ElementEdit& change) {
    // The rebuild that a signal causes may release every other reference to these targets.
    const std::shared_ptr<cad::Controller> keep = m_controller;
    // This branch and the next return without touching a member after the change, so the kept
    // controller is all they need.
    if (m_source == CurrentItemSource) {
        cad::ControllerCurrentItem& item = keep->currentItem();
        withClassOf(kindOf(item) & wanted, [&]<class K>(PropertyKind as, K*) {
            item.applyToCurrent<K>([&](K& element, const Eigen::Vector3d& frame) { change(element, as, frame); });
        });
        return;
    }
    if (m_source == ToolSource) {
        cad::ToolProperties& tool = keep->toolProperties();
        const Eigen::Vector3d origin = data().origin();
        withClassOf(kindOf(tool) & wanted, [&]<class K>(PropertyKind as, K*) {
            tool.edit<K>([&](K& element) { change(element, as, origin); });
        });
        return;
    }
    // Cleared before the updates so that listeners do not read old values, and again at the end,
    // because a read between two updates may have stored a half-edited state. This branch uses
    // members after signals were sent, so the caller must hold a shared reference to the targets,
    // as `PropertyItem::setData` does.
    invalidate();
    if (wanted & LineKind)
        editSelected<Line>(m_lines, LineKind, change);
    if (wanted & CircleKind)
        editSelected<Circle>(m_circles, CircleKind, change);
    if (wanted & PointKind)
        editSelected<Point>(m_points, PointKind, change);
    if (wanted & MeasurementKind)
        editSelected<Measurement>(m_measurements, MeasurementKind, change);
    invalidate();
}
