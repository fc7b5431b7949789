/// The one element that a CAD tool draws or edits, as a private copy beside a reference to the stored element.
///
/// The views draw the copy in place of the stored element. Records are shared: a renderer that holds one keeps it
/// alive after the holder moved on. One record type per element kind and role; readers tell them apart by a dynamic
/// type test. GUI thread only.
#pragma once

#include "view/cad/tools/cad_types.h"

#include <array>
#include <memory>
#include <type_traits>

namespace RenderUtility {

class GeometryDataCurrentItem {
public:
    struct Base {
        explicit Base(const Origin& origin) : origin(origin) {}
        virtual ~Base() = default;

        Origin origin; ///< What the element's float coordinates count from.
    };

    template <class Element, class Params>
    struct Item : Base, Params {
        using ParamsType = Params;

        Item(const Element& element, const Origin& origin, const Params& params)
            : Base(origin), Params(params), element(element) {}

        Element element;
    };

    /// Which stored element the copy edits. An element still being drawn is not stored; it counts as index -1.
    struct ElementReference {
        bool stored = false;
        int index = -1;

        int effectiveIndex() const { return stored ? index : -1; }
    };

    struct LineParams : ElementReference {};
    struct LineVertexParams : ElementReference {
        int vertex = -1;
        bool moving = false; ///< Moved by the pointer and not yet committed.
        bool ucs = false;    ///< The tool UCS applies to this vertex.
    };
    struct MeasurementParams : ElementReference {};
    struct MeasurementVertexParams : ElementReference {
        int vertex = -1;
        bool moving = false;
        bool ucs = false;
    };
    struct CircleParams : ElementReference {
        bool hasRadiusGuide = false;
        /// The radius handle at the centre's height and the projected pointer.
        std::array<SimplePoint, 2> radiusGuide{};
        bool moving = false;
    };
    /// A point item always edits a stored point.
    struct PointParams {
        int index = -1;
        bool moving = false;
    };
    struct IntersectParams {
        int kind = 0; ///< 1 line, 2 measurement.
        int index = -1;
        SimplePoint point; ///< The picked position, relative to the CAD data's origin.
    };

    using LineItem = Item<drawing::Line, LineParams>;
    using LineVertexItem = Item<drawing::Line, LineVertexParams>;
    using MeasurementItem = Item<drawing::Measurement, MeasurementParams>;
    using MeasurementVertexItem = Item<drawing::Measurement, MeasurementVertexParams>;
    using CircleItem = Item<drawing::Circle, CircleParams>;
    using PointItem = Item<drawing::Point, PointParams>;
    using IntersectItem = Item<PolylineSegment, IntersectParams>;

    virtual ~GeometryDataCurrentItem() = default;

    bool isEmpty() const { return !item; }

    /// The element of a line, measurement, circle or point item seen as T, or null. Valid until the item is replaced.
    template <class T>
    T* element() const {
        Base* current = item.get();
        if (auto* line = dynamic_cast<LineItem*>(current))
            return cad::partOf<T>(line->element);
        if (auto* line = dynamic_cast<LineVertexItem*>(current))
            return cad::partOf<T>(line->element);
        if (auto* measurement = dynamic_cast<MeasurementItem*>(current))
            return cad::partOf<T>(measurement->element);
        if (auto* measurement = dynamic_cast<MeasurementVertexItem*>(current))
            return cad::partOf<T>(measurement->element);
        if (auto* circle = dynamic_cast<CircleItem*>(current))
            return cad::partOf<T>(circle->element);
        if (auto* point = dynamic_cast<PointItem*>(current))
            return cad::partOf<T>(point->element);
        return nullptr;
    }

    /// The item as one of the types above, or null.
    template <class ItemType>
    ItemType* itemAs() const {
        return dynamic_cast<ItemType*>(item.get());
    }

    /// A measurement (or measurement-vertex) item of more than two vertices.
    bool measurementHasThreeVertices() const;

    std::shared_ptr<Base> item;
};

} // namespace RenderUtility
