/*
 * Creates the current item and carries edits from it into the CAD data. Each setter replaces the
 * shared item with a new one holding a copy of the element, its origin and a reference to where
 * the element is stored. An edit goes through applyToCurrent(), which finds the copy with
 * targetOf(), changes it, brings the stored index up to date with follow() and then writes the
 * same change to the stored element. Elements are recognised by uid, because an index may point at
 * another element after the lists change. The element kind is resolved at compile time, so the
 * same steps serve lines, measurements, circles and points.
 */
#include "view/cad/tools/current_item.h"

#include "view/cad/tools/controller.h"
#include "view/cad/tools/element_lists.h"

namespace cad {

using Item = RenderUtility::GeometryDataCurrentItem;
using drawing::AbstractPolyline;
using drawing::Circle;
using drawing::Line;
using drawing::Measurement;
using drawing::Point;

namespace {

// The store() overloads let applyToCurrent() write back any kind with one call. They pass the
// data's own origin because the element handed in was edited in that frame.
void store(MorvaneGeometryData& data, int index, const Line& line) {
    data.updateLine(index, line, data.origin(), true);
}
void store(MorvaneGeometryData& data, int index, const Measurement& measurement) {
    data.updateMeasurement(index, measurement, data.origin(), true);
}
void store(MorvaneGeometryData& data, int index, const Circle& circle) {
    data.updateCircle(index, circle, data.origin(), true);
}
void store(MorvaneGeometryData& data, int index, const Point& point) {
    data.updatePoint(index, point, data.origin(), true);
}

/// Where the element with `uid` lies now: at `index` when it is still there, else wherever it moved; -1 when gone.
template <class K>
int locate(const ElementList<K>& list, int index, std::int64_t uid) {
    // The stored index is tried first, which avoids a search in the usual case. With index 3 and
    // uid 7, if uid 7 now sits at 2, the test fails and the search returns 2.
    if (list.hasIndex(index) && list[index].uid == uid)
        return index;
    // Without a uid there is nothing to search for, so such an element is found at its old index
    // or not at all.
    return uid == kNoUid ? -1 : list.indexOf(uid);
}

/// The element copy of an item of kind K, and where its reference keeps the stored index (null: not stored).
template <class K>
struct Target {
    // Both pointers lead into the item itself, so a Target is valid only while that item lives.
    K* element = nullptr;
    int* storedIndex = nullptr;
};

template <class ItemType>
auto targetOf(ItemType* item) {
    using K = std::remove_reference_t<decltype(item->element)>;
    // A point item has no stored flag to test, so its index always counts as a reference. For the
    // other kinds the index pointer stays null unless the item is marked as stored.
    Target<K> target{&item->element, nullptr};
    if constexpr (std::is_same_v<K, Point>)
        target.storedIndex = &item->index;
    else if (item->stored)
        target.storedIndex = &item->index;
    return target;
}

template <class K>
Target<K> targetOf(const Item& holder) {
    // A line is edited through a line item or a line vertex item, and measurements work the same
    // way, so both item types are tried.
    if constexpr (std::is_same_v<K, Line>) {
        if (auto* line = holder.itemAs<Item::LineItem>())
            return targetOf(line);
        if (auto* line = holder.itemAs<Item::LineVertexItem>())
            return targetOf(line);
    } else if constexpr (std::is_same_v<K, Measurement>) {
        if (auto* measurement = holder.itemAs<Item::MeasurementItem>())
            return targetOf(measurement);
        if (auto* measurement = holder.itemAs<Item::MeasurementVertexItem>())
            return targetOf(measurement);
    } else if constexpr (std::is_same_v<K, Circle>) {
        if (auto* circle = holder.itemAs<Item::CircleItem>())
            return targetOf(circle);
    } else if constexpr (std::is_same_v<K, Point>) {
        if (auto* point = holder.itemAs<Item::PointItem>())
            return targetOf(point);
    }
    // An item of another kind, or no item, gives an empty target. Callers test `element` for this.
    return {};
}

template <class K>
bool follow(const MorvaneGeometryData& data, const Target<K>& target) {
    // Nothing stored means nothing can be lost, so this counts as success. An empty target passes
    // too, which lets followStoredElement() chain all four kinds.
    if (!target.storedIndex)
        return true;
    // The new index is written back only when the element was found; on failure the old one stays
    // untouched.
    const int index = locate(listOf(data, target.element), *target.storedIndex, target.element->uid);
    if (index < 0)
        return false;
    *target.storedIndex = index;
    return true;
}

} // namespace

// Replacing the item

void ControllerCurrentItem::setLine(const Line& line, const Origin& origin, ElementReference reference) {
    item = std::make_shared<LineItem>(line, origin, LineParams{reference});
}

void ControllerCurrentItem::setMeasurement(const Measurement& measurement, const Origin& origin,
                                           ElementReference reference) {
    item = std::make_shared<MeasurementItem>(measurement, origin, MeasurementParams{reference});
}

void ControllerCurrentItem::setLineVertex(const Line& line, const Origin& origin, int index, int vertex, bool moving,
                                          bool ucs) {
    // An index alone stands for a stored element. For one that is not stored, use the overload
    // that takes a reference.
    setLineVertex(line, origin, ElementReference{true, index}, vertex, moving, ucs);
}

void ControllerCurrentItem::setLineVertex(const Line& line, const Origin& origin, ElementReference reference,
                                          int vertex, bool moving, bool ucs) {
    item = std::make_shared<LineVertexItem>(line, origin, LineVertexParams{reference, vertex, moving, ucs});
}

void ControllerCurrentItem::setMeasurementVertex(const Measurement& measurement, const Origin& origin, int index,
                                                 int vertex, bool moving, bool ucs) {
    setMeasurementVertex(measurement, origin, ElementReference{true, index}, vertex, moving, ucs);
}

void ControllerCurrentItem::setMeasurementVertex(const Measurement& measurement, const Origin& origin,
                                                 ElementReference reference, int vertex, bool moving, bool ucs) {
    item = std::make_shared<MeasurementVertexItem>(measurement, origin,
                                                   MeasurementVertexParams{reference, vertex, moving, ucs});
}

void ControllerCurrentItem::setCircle(const Circle& circle, const Origin& origin, ElementReference reference,
                                      const std::array<SimplePoint, 2>& radiusGuide, bool moving) {
    item = std::make_shared<CircleItem>(circle, origin, CircleParams{reference, true, radiusGuide, moving});
}

void ControllerCurrentItem::setPoint(const Point& point, const Origin& origin, int index, bool moving) {
    item = std::make_shared<PointItem>(point, origin, PointParams{index, moving});
}

void ControllerCurrentItem::setIntersect(const PolylineSegment& segment, const Origin& origin, int kind, int index,
                                         const SimplePoint& point) {
    item = std::make_shared<IntersectItem>(segment, origin, IntersectParams{kind, index, point});
}

// Write-through

MorvaneGeometryData& ControllerCurrentItem::data() const {
    return controller->geometryData();
}

const MorvaneGeometryData& ControllerCurrentItem::geometryData() const {
    return data();
}

template <class K>
bool ControllerCurrentItem::applyToCurrent(const std::function<void(K&, const Origin&)>& edit) {
    // The edit runs once on the item's copy and, if the element is stored, once more on that
    // element. It must therefore give the right result from each starting value and not count on
    // running a single time.
    const Target<K> target = targetOf<K>(*this);
    if (!target.element)
        return false;
    // The two runs may have different frames. For an absolute x of 105, a copy with origin x 100
    // must receive 5, while a stored element with origin x 0 must receive 105.
    const Origin itemOrigin = item->origin;
    const std::shared_ptr<Base> keep = item; // The CAD data's signal may drop the item while we still write to it.
    edit(*target.element, itemOrigin);
    MorvaneGeometryData& drawing = data();
    // follow() also returns true for an element that is not stored, hence the second test. When
    // the stored element is gone, the copy keeps the edit, the signal still goes out and the
    // result is true.
    if (follow(drawing, target) && target.storedIndex) {
        const int index = *target.storedIndex;
        // A copy by value: the list itself changes through store(), not through the edit.
        K stored = listOf(drawing, target.element)[index];
        edit(stored, drawing.origin());
        store(drawing, index, stored);
    }
    Q_EMIT controller->currentItemChanged();
    return true;
}

// The template's body is in this source file, while the header and the property panel's code use
// it from elsewhere. Each editable kind needs its instantiation here, or those uses fail to link.
template bool ControllerCurrentItem::applyToCurrent<Line>(const std::function<void(Line&, const Origin&)>&);
template bool
ControllerCurrentItem::applyToCurrent<Measurement>(const std::function<void(Measurement&, const Origin&)>&);
template bool ControllerCurrentItem::applyToCurrent<Circle>(const std::function<void(Circle&, const Origin&)>&);
template bool ControllerCurrentItem::applyToCurrent<Point>(const std::function<void(Point&, const Origin&)>&);

bool ControllerCurrentItem::applyToCurrentLine(const std::function<void(Line&)>& edit) {
    return applyToKind<Line>(edit);
}

bool ControllerCurrentItem::applyToCurrentMeasurement(const std::function<void(Measurement&)>& edit) {
    return applyToKind<Measurement>(edit);
}

bool ControllerCurrentItem::applyToCurrentCircle(const std::function<void(Circle&)>& edit) {
    return applyToKind<Circle>(edit);
}

bool ControllerCurrentItem::applyToCurrentPoint(const std::function<void(Point&)>& edit) {
    return applyToKind<Point>(edit);
}

int ControllerCurrentItem::storedIndex() const {
    const MorvaneGeometryData& drawing = data();
    // Works out the current index without writing it back to the item, unlike
    // followStoredElement().
    const auto located = [&drawing](const auto& target) {
        if (!target.storedIndex)
            return -1;
        return locate(listOf(drawing, target.element), *target.storedIndex, target.element->uid);
    };
    if (const auto line = targetOf<Line>(*this); line.element)
        return located(line);
    if (const auto measurement = targetOf<Measurement>(*this); measurement.element)
        return located(measurement);
    if (const auto circle = targetOf<Circle>(*this); circle.element)
        return located(circle);
    if (const auto point = targetOf<Point>(*this); point.element)
        return located(point);
    return -1;
}

bool ControllerCurrentItem::followStoredElement() {
    const MorvaneGeometryData& drawing = data();
    // An intersection keeps its uid in the segment's polyline and its list in `kind`: 1 for lines,
    // 2 for measurements. Any other kind has no list to look in and gives false.
    if (auto* intersect = itemAs<IntersectItem>()) {
        const std::int64_t uid = intersect->element.polyline.uid;
        const int index = intersect->kind == 1   ? locate(drawing.lines(), intersect->index, uid)
                          : intersect->kind == 2 ? locate(drawing.measurements(), intersect->index, uid)
                                                 : -1;
        if (index < 0)
            return false;
        intersect->index = index;
        return true;
    }
    // At most one of the four targets is filled, and the empty ones return true, so the result is
    // that of the item's own kind. With no item at all it is true.
    return follow(drawing, targetOf<Line>(*this)) && follow(drawing, targetOf<Measurement>(*this)) &&
           follow(drawing, targetOf<Circle>(*this)) && follow(drawing, targetOf<Point>(*this));
}

} // namespace cad
