/// What the snapper event that a tool last selected has hit, as the views draw it for a highlight and a snap marker.
///
/// One record type per element kind and role, `Item<Element, Params>`; readers tell them apart by a dynamic type test.
/// A record holds a copy of the element and is never changed: a new hover replaces it. Reached as
/// `cad::Controller::HoveredItem`.
#pragma once

#include "view/cad/tools/cad_types.h"

#include <memory>
#include <optional>

namespace cad {

struct HoveredItems {
    using SnappedPoint = RenderUtility::SnappedPoint;

    struct Base {
        Base(bool isCurrent, const Origin& origin) : isCurrent(isCurrent), origin(origin) {}
        virtual ~Base() = default;

        bool isCurrent; ///< The element is the current item's, not a stored one.
        Origin origin;  ///< What the float coordinates of the element and the parameters count from.
    };

    template <class Element, class Params>
    struct Item : Base, Params {
        Item(bool isCurrent, const Element& element, const Origin& origin, const Params& params)
            : Base(isCurrent, origin), Params(params), element(element) {}

        Element element;
    };

    /// Makes a record. Items that refer to no element take 0 as element and are never current.
    template <class Element, class Params>
    static std::shared_ptr<Base> make(bool isCurrent, const Element& element, const Origin& origin,
                                      const Params& params) {
        return std::make_shared<Item<Element, Params>>(isCurrent, element, origin, params);
    }

    struct LineParams {
        SnappedPoint snappedPoint;
    };
    struct LineVertexParams {
        int vertex = -1;
    };
    struct LineMidpointParams {
        int firstVertex = -1;
        int secondVertex = -1;
    };
    struct PerpendicularParams {
        SnappedPoint snappedPoint;
        int firstVertex = -1;
        int secondVertex = -1;
    };
    struct TrimParams {
        int firstVertex = -1;
        int secondVertex = -1;
        SnappedPoint firstCut;
        SnappedPoint secondCut;
    };
    struct ExtendParams {
        SnappedPoint extendedVertex; ///< With the CAD data's origin.
        SnappedPoint snappedPoint;   ///< The extension target.
    };
    struct MeasurementParams {
        SnappedPoint snappedPoint;
    };
    struct MeasurementVertexParams {
        int vertex = -1;
    };
    struct MeasurementMidpointParams {
        int firstVertex = -1;
        int secondVertex = -1;
    };
    struct CircleParams {
        SnappedPoint snappedPoint;
    };
    struct CircleCenterParams {};
    struct PointParams {
        int index = -1;
    };
    struct PointcloudPointParams {
        SnappedPoint snappedPoint;
    };
    struct TrianglePointParams {
        SnappedPoint snappedPoint;
    };
    struct UCSExtrusionParams {
        SnappedPoint snappedPoint;
    };
    /// The two components are tracking items, or empty.
    struct IntersectionParams {
        SnappedPoint snappedPoint;
        std::shared_ptr<Base> first;
        std::shared_ptr<Base> second;
    };
    struct CachedLineParams {
        SnappedPoint snappedPoint;
        bool cachedFlag = false;
    };
    struct IntersectParams {
        std::optional<RenderUtility::PolylineSegment> firstSegment;
        std::optional<SnappedPoint> firstResult;
        std::optional<SnappedPoint> secondResult;
    };
};

} // namespace cad
