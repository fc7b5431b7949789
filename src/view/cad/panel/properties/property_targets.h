/// What the property panel shows and edits: the controller's current item, the active drawing tool's template or the
/// elements chosen with the selection tool. The panel's descriptors read the targets one element at a time, and the
/// targets fold what they read into a common value or a mixed state, or into a sum; edits go through `edit`.
///
/// Offsets are read against the origin of the copy that holds them; lengths and areas are in metres. A selection is
/// copied when the targets are made, and later changes of the controller's selection do not reach it; indices that
/// no longer name an element are skipped. The folds of a selection are kept until an edit or `invalidate`, so that a
/// panel over a large selection reads each property once; those of the current item and of the template are read
/// anew at each call. Values are compared exactly.
///
/// An edit of a selection writes kind after kind (lines, circles, points, measurements) in ascending index order;
/// each kind that it changes ends in one `geomDataModelChanged` of the CAD data and then one `currentItemChanged` of
/// the controller, which rebuilds the panel inside the call: a caller keeps a shared reference to the targets for
/// the length of the call. The controller and the handler must outlive the targets. GUI thread only.
#pragma once

#include "project/cad/geometry_data.h"

#include <Eigen/Core>
#include <QRgb>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

class CsHandler;

namespace cad {
class Controller;
}

/// Kinds of element, as bits of a set.
enum PropertyKind : unsigned { LineKind = 1, CircleKind = 2, PointKind = 4, MeasurementKind = 8 };
constexpr unsigned kPolylineKinds = LineKind | MeasurementKind;
constexpr unsigned kAllKinds = LineKind | CircleKind | PointKind | MeasurementKind;

/// Where the targets come from, as bits of a set.
enum PropertySource : unsigned { CurrentItemSource = 1, ToolSource = 2, SelectionSource = 4 };

/// One element as a descriptor reads it.
struct ElementView {
    const drawing::ElementUid& element;
    PropertyKind kind;
    /// The origin of the element's offsets.
    const Eigen::Vector3d& origin;
    /// The current item's selected vertex; -1 for every other target.
    int selectedVertex;
    /// Where the element comes from: a template has no place of its own.
    PropertySource source;
    const MorvaneGeometryData& data;
    const CsHandler& handler;

    /// The element as its own class, which must be of `kind`.
    template <class K>
    const K& as() const {
        return static_cast<const K&>(element);
    }
};

/// The value of a property in one element. A colour is a `QRgb`, a float is widened to double.
using PropertyValue = std::variant<std::monostate, bool, int, QRgb, double, QString>;

/// What the targets that have a property hold.
struct PropertyState {
    int count = 0;
    bool mixed = false;
    /// The first target's value: the common one unless `mixed`.
    PropertyValue value;

    void add(const PropertyValue& next) {
        if (count++ == 0)
            value = next;
        else if (!mixed && next != value)
            mixed = true;
    }
    bool isSingle() const { return count > 0 && !mixed; }
    /// The common value, when all targets hold one of type T.
    template <class T>
    std::optional<T> single() const {
        const T* common = std::get_if<T>(&value);
        return isSingle() && common ? std::optional<T>(*common) : std::nullopt;
    }
};

/// A sum over the targets. It fails when any target's share could not be computed. The current item fails where it
/// has no share (an open outline has no area), and a template always fails: only a selection has nothing to sum.
struct PropertySum {
    enum Status : int { Valid = 0, Incalculable = 1, Nothing = 2 };
    double value = 0;
    int count = 0;
    bool failed = false;

    void add(double share) {
        value += share;
        ++count;
    }
    void fail() { failed = true; }
    /// Valid with a share from some target and no failure; Nothing when no target had one.
    Status status() const;
};

/// Of one element: its value, one that a `PropertyValue` holds, or none where it has none (no selected vertex, say).
template <class T>
using ElementRead = std::optional<T> (*)(const ElementView&);
/// Adds one element's share to a sum, or its failure; an element without a share adds nothing.
using ElementShare = void (*)(const ElementView&, PropertySum&);
/// Writes one element, of the given kind, whose offsets count from `frame`.
using ElementEdit = std::function<void(drawing::ElementUid& element, PropertyKind kind, const Eigen::Vector3d& frame)>;

class PropertyTargets {
public:
    /// The targets of the controller's state: the current item, if any; else the selection while the selection tool
    /// runs; else the template of an active drawing tool. Null where there is nothing to show.
    static std::shared_ptr<PropertyTargets> of(const std::shared_ptr<cad::Controller>& controller,
                                               const CsHandler* handler);

    PropertyTargets(const PropertyTargets&) = delete;
    PropertyTargets& operator=(const PropertyTargets&) = delete;
    ~PropertyTargets();

    PropertySource source() const { return m_source; }
    /// The kinds of the targets; for a selection, those of its index sets.
    unsigned kinds() const;
    /// All targets are of kinds in `kinds`, and there is one.
    bool onlyOf(unsigned kinds) const;
    const CsHandler& handler() const { return *m_handler; }
    MorvaneGeometryData& data() const;

    /// Of the elements of `kinds`, what `read` (an `ElementRead`) gives. A template, so that the walk over a large
    /// selection calls `read` directly and compares its values as they are.
    template <auto read>
    PropertyState state(unsigned kinds) const {
        static const char key = 0;
        return kept(m_states, std::make_pair(static_cast<const void*>(&key), kinds), [&] {
            using T = typename std::invoke_result_t<decltype(read), const ElementView&>::value_type;
            std::optional<T> first;
            PropertyState state;
            forEach(kinds, [&](const ElementView& view) {
                const std::optional<T> value = read(view);
                if (!value)
                    return;
                if (state.count++ == 0)
                    first = value;
                else if (!state.mixed && !(*value == *first))
                    state.mixed = true;
            });
            if (first)
                state.value = PropertyValue(*first);
            return state;
        });
    }
    template <ElementShare share>
    PropertySum sum(unsigned kinds) const {
        return kept(m_sums, std::make_pair(share, kinds), [&] {
            PropertySum sum;
            forEach(kinds, [&sum](const ElementView& view) { share(view, sum); });
            return settled(sum);
        });
    }
    /// Vertices of the lines and measurements; a circle or a point as the current item has one, a template none.
    int vertexCount() const;

    /// The current item's selected vertex: of a line or measurement, -1 without one; 0, the one position, of a
    /// circle or a point. -1 for the other targets.
    int selectedVertex() const;
    /// A stored line, circle or measurement, or a point, is the current item.
    bool isVertexSelectable() const;
    /// Asks the controller to pick a vertex of the current line or measurement; -1 drops the pick.
    void selectVertex(int vertex);

    /// Runs `change` on every target of `kinds` and stores it: on the current item's copy and its stored element,
    /// on the template, or on each selected element.
    void edit(unsigned kinds, const ElementEdit& change);

    /// The CAD data changed elsewhere: what was folded is read again.
    void invalidate();

private:
    PropertyTargets(PropertySource source, std::shared_ptr<cad::Controller> controller, const CsHandler* handler);

    /// Calls `visit` with each target of `kinds`.
    template <class Visit>
    void forEach(unsigned kinds, const Visit& visit) const {
        if (m_source != SelectionSource) {
            if (const std::optional<ElementView> view = single(kinds))
                visit(*view);
            return;
        }
        const MorvaneGeometryData& geometry = data();
        const auto each = [&](const auto& list, const std::vector<int>& indices, PropertyKind kind) {
            if (kinds & kind)
                for (const int index : indices)
                    if (list.hasIndex(index))
                        visit(ElementView{list[index], kind, geometry.origin(), -1, SelectionSource, geometry,
                                          *m_handler});
        };
        each(geometry.lines(), m_lines, LineKind);
        each(geometry.circles(), m_circles, CircleKind);
        each(geometry.points(), m_points, PointKind);
        each(geometry.measurements(), m_measurements, MeasurementKind);
    }
    /// The current item's or the template's element, if it is of `kinds`.
    std::optional<ElementView> single(unsigned kinds) const;
    /// `sum` failed where the current item or the template could not be measured.
    PropertySum settled(PropertySum sum) const;
    /// The current item is a circle or a point, whose one position counts as its one vertex.
    bool isSinglePosition() const;
    /// What `make` gives, kept under `key` for a selection.
    template <class Key, class Value, class Make>
    Value kept(std::map<Key, Value>& cache, const Key& key, const Make& make) const {
        if (m_source != SelectionSource)
            return make();
        if (const auto found = cache.find(key); found != cache.end())
            return found->second;
        return cache.emplace(key, make()).first->second;
    }
    template <class K>
    void editSelected(const std::vector<int>& indices, PropertyKind kind, const ElementEdit& change);

    PropertySource m_source;
    std::shared_ptr<cad::Controller> m_controller;
    const CsHandler* m_handler;
    /// Ascending; a vector, since the folds walk them once for each row.
    std::vector<int> m_lines;
    std::vector<int> m_circles;
    std::vector<int> m_points;
    std::vector<int> m_measurements;
    /// Keyed by a tag of each read.
    mutable std::map<std::pair<const void*, unsigned>, PropertyState> m_states;
    mutable std::map<std::pair<ElementShare, unsigned>, PropertySum> m_sums;
};
