// Drawing and editing circles and points.

#include "view/cad/tools/point_codes.h"
#include "view/cad/tools/polyline_kinds.h"

#include <cmath>

namespace cad {

namespace {

using Item = RenderUtility::GeometryDataCurrentItem;
using drawing::Circle;
using drawing::Point;

// A float near 5,000,000 can only step by 0.5, so a local 0.25 would be lost there. Widening to
// double before adding the origin keeps it, giving 5000000.25.
Eigen::Vector3d absoluteOf(const Eigen::Vector3f& position, const Origin& origin) {
    return position.cast<double>() + origin;
}

/// The code, label flags and font size that a new point takes from the active tool.
struct PointSettings {
    QString code;
    bool displayName = false;
    bool displayHeight = false;
    bool displayCode = false;
    std::optional<int> fontSize;
};

PointSettings pointSettingsOf(const ToolProperties& properties) {
    // Leaves `fontSize` empty on purpose. The DrawPoint case fills it in from the point template,
    // while points set on line vertices go without one.
    const auto labelled = [](const Point& point) {
        return PointSettings{point.code, point.displayName, point.displayHeight, point.displayCode, {}};
    };
    switch (properties.tool) {
    case Controller::DrawPoint: {
        PointSettings settings = labelled(properties.point);
        settings.fontSize = properties.point.fontSize;
        return settings;
    }
    case Controller::DrawLine:
        return labelled(properties.vertexPoint);
    case Controller::Measure:
        // The code stays empty and the three label flags stay false, so a point made under a
        // measuring tool shows no labels of its own.
        return {.fontSize = properties.measurement.fontSize};
    case Controller::MeasureArea:
        return {.fontSize = properties.areaMeasurement.fontSize};
    default:
        return {};
    }
}

/// The layer and colour of the active tool's template.
struct TemplateLook {
    // Tools that the switch in templateLookOf() doesn't name end up with this value and no colour.
    int layer = MorvaneGeometryData::kNoLayer;
    std::optional<QRgb> color;
};

TemplateLook templateLookOf(const ToolProperties& properties) {
    // Generic because the templates are of different types that share just the `layerId` and
    // `color` fields.
    const auto of = [](const auto& element) { return TemplateLook{element.layerId, element.color}; };
    switch (properties.tool) {
    case Controller::DrawLine:
        return of(properties.line);
    case Controller::DrawCircle:
        return of(properties.circle);
    case Controller::DrawPoint:
        return of(properties.point);
    case Controller::Measure:
        return of(properties.measurement);
    case Controller::MeasureArea:
        return of(properties.areaMeasurement);
    default:
        return {};
    }
}

std::shared_ptr<Item::CircleItem> makeCircleItem(const Circle& circle, const Origin& origin,
                                                 Item::ElementReference reference) {
    return std::make_shared<Item::CircleItem>(circle, origin, Item::CircleParams{reference});
}

} // namespace

// Circles

void Controller::startCircle(const SimplePoint& point, const Origin& origin) {
    recordCurrentItemElements();
    // Must come before resolveInputPoint(), which works relative to the current item's origin if
    // there is one. With the old item still in place, the centre could be measured from that
    // item's origin while the new circle is paired with `origin`.
    m_currentItem.reset();
    Circle circle = geometryData().createCircle();
    circle.layerId = m_toolProperties.circle.layerId;
    circle.color = m_toolProperties.circle.color;
    circle.lineWeight = m_toolProperties.circle.lineWeight;
    circle.center = resolveInputPoint(point, origin);
    recordCurrentItemElements();
    // {false, -1} marks a circle that isn't in the data yet. commitCircleEdit() and deleteCircle()
    // check the flag and then leave the stored circles alone.
    m_currentItem.item = makeCircleItem(circle, origin, {false, -1});
    Q_EMIT currentItemChanged();
}

void Controller::setCircleRadiusAt(const SimplePoint& point, const Origin& origin) {
    const auto* current = m_currentItem.itemAs<Item::CircleItem>();
    if (!current)
        return;
    // With a circle current, this comes back relative to that circle's origin, so it can be
    // compared with `circle.center` directly.
    const Eigen::Vector3f pointer = resolveInputPoint(point, origin);
    Circle circle = current->element;
    // The radius is measured in plan and ignores height: centre (0, 0, 5) and pointer (3, 4, 9)
    // give 5.
    circle.radius = static_cast<float>(
        std::hypot(double(pointer.x()) - circle.center.x(), double(pointer.y()) - circle.center.y()));
    SimplePoint handle;
    // The handle takes the centre's height so that it lies level with the circle, while the other
    // guide end keeps the pointer's own height.
    handle.position = {pointer.x(), pointer.y(), circle.center.z()};
    SimplePoint guideEnd;
    guideEnd.position = pointer;
    recordCurrentItemElements();
    // Built from `current` before the assignment below, which may destroy the item that `current`
    // points into.
    auto resized = makeCircleItem(circle, current->origin, referenceOf(*current));
    resized->hasRadiusGuide = true;
    resized->radiusGuide = {handle, guideEnd};
    m_currentItem.item = std::move(resized);
    Q_EMIT currentItemChanged();
}

// Freezes the radius while the working plane is being changed. setEditedCircleRadius() has no such
// check.
void Controller::setDrawnCircleRadius(const SimplePoint& point, const Origin& origin) {
    if (!m_planeChanging)
        setCircleRadiusAt(point, origin);
}

void Controller::commitDrawnCircle(const SimplePoint& point, const Origin& origin) {
    // Applies the final click first. This replaces the current item, so the item has to be looked
    // up again afterwards.
    setDrawnCircleRadius(point, origin);
    // A circle whose radius is still zero is dropped instead of being added. The current item is
    // cleared in either case.
    if (const auto* current = m_currentItem.itemAs<Item::CircleItem>(); current && current->element.radius > 0) {
        // Holds the item alive during addCircle(), which is handed references into it. Without
        // this, replacing the current item during the call would leave them dangling.
        const auto keep = m_currentItem.item;
        geometryData().addCircle(current->element, current->origin);
    }
    clearCurrentItem();
}

void Controller::setEditedCircleRadius(const SimplePoint& point, const Origin& origin) {
    setCircleRadiusAt(point, origin);
}

void Controller::moveCircleCenter(const SimplePoint& point, const Origin& origin, bool alt) {
    const auto* current = m_currentItem.itemAs<Item::CircleItem>();
    if (!current)
        return;
    std::optional<Eigen::Vector3d> reference;
    // The reference is the stored centre, not the dragged one, so the UCS axes stay fixed at the
    // place where the drag began instead of following each move. Holding alt, or a circle not yet
    // stored, gives a free move.
    if (const Circle* stored = storedCurrentElement<Circle>(); stored && !alt && isToolUCSEnabled())
        reference = absoluteOf(stored->center, geometryData().origin());
    // The item is shared, so a changed copy takes its place. Whoever still holds the old pointer
    // keeps seeing the old centre.
    auto moved = std::make_shared<Item::CircleItem>(*current);
    moved->element.center = resolveInputPoint(point, origin, reference);
    moved->moving = true;
    m_currentItem.item = std::move(moved);
    Q_EMIT currentItemChanged();
}

void Controller::editCircle(bool isCurrent, int index) {
    if (isCurrent)
        return;
    // An index without a stored circle gives null, and the current item then stays as it was.
    const Circle* stored = storedElement<Circle>(geometryData(), index);
    if (!stored)
        return;
    recordCurrentItemElements();
    m_currentItem.item = makeCircleItem(*stored, geometryData().origin(), {true, index});
    Q_EMIT currentItemChanged();
}

void Controller::commitCircleEdit() {
    if (const auto* current = m_currentItem.itemAs<Item::CircleItem>()) {
        // A circle that isn't stored skips the update and goes straight to the reset.
        if (const int index = current->stored ? m_currentItem.storedIndex() : -1; index >= 0) {
            // Keeps `current` valid throughout updateCircle(), even if the current item is
            // replaced meanwhile.
            const auto keep = m_currentItem.item;
            geometryData().updateCircle(index, current->element, current->origin);
        }
    }
    // Runs after the update, so the circle it reads back from the data is the one just written.
    // The circle stays current after a commit.
    resetCircleEdit();
}

void Controller::resetCircleEdit() {
    const auto* current = m_currentItem.itemAs<Item::CircleItem>();
    if (!current)
        return;
    m_snapperOptions.cachedPositions.clear();
    Q_EMIT m_snapperOptions.cachedPositionsChanged();
    // The item is rebuilt below through makeCircleItem(), which sets neither the moving flag nor
    // the radius guide, so both marks of a drag go away with the old item.
    recordCurrentItemElements();
    // The stored circle, so that a drag that was given up neither shows nor reaches the next commit.
    if (const Circle* stored = storedCurrentElement<Circle>())
        m_currentItem.item = makeCircleItem(*stored, geometryData().origin(), referenceOf(*current));
    else
        m_currentItem.item = makeCircleItem(current->element, current->origin, referenceOf(*current));
    Q_EMIT currentItemChanged();
}

void Controller::deleteCircle() {
    const auto* current = m_currentItem.itemAs<Item::CircleItem>();
    // Looked up before the item is cleared, because the index comes from the current item. A
    // circle that was never stored gives -1 and is simply dropped.
    const int index = current && current->stored ? m_currentItem.storedIndex() : -1;
    clearCurrentAndHoveredItem();
    recordCurrentItemElements();
    if (index >= 0)
        geometryData().removeCircle(index);
}

// Points

void Controller::createPoint(const SimplePoint& point, const Origin& origin) {
    // Empties the current item so that the location resolves relative to `origin`, the same origin
    // that addPoint() receives. A caller in the middle of a polyline must hold its own item and
    // put it back, as addPolylineVertex() does.
    m_currentItem.reset();
    MorvaneGeometryData& data = geometryData();
    // The settings and the look come from the active tool, so a point set while drawing a line
    // takes its labels from the vertex point template but its layer and colour from the line
    // template.
    const PointSettings settings = pointSettingsOf(m_toolProperties);
    const TemplateLook look = templateLookOf(m_toolProperties);
    Point created = data.createPoint();
    created.location = resolveInputPoint(point, origin);
    created.layerId = look.layer;
    created.color = look.color;
    created.code = settings.code;
    created.displayName = settings.displayName;
    created.displayHeight = settings.displayHeight;
    created.displayCode = settings.displayCode;
    created.fontSize = settings.fontSize;
    rememberPointCode(settings.code);
    data.addPoint(created, origin);
    // Called after addPoint(), so nextPointName() is asked with the new point already in the data.
    showPointInfo(point, origin);
}

void Controller::showPointInfo(const SimplePoint& point, const Origin& origin) {
    if (m_planeChanging || !m_infoDisplayed)
        return;
    // Passes `origin` as the base explicitly. The event carries the position together with
    // `origin`, and resolveInputPoint() would use the current item's origin instead.
    const Eigen::Vector3f position = resolveInputPointIn(point, origin, std::nullopt, origin);
    const PointSettings settings = pointSettingsOf(m_toolProperties);
    // The height goes out as an absolute value: a local z of 2.5 with an origin z of 100 gives
    // 102.5.
    Q_EMIT infoDataChanged(std::make_shared<InfoData::CADPoint>(
        position, origin, settings.displayName, settings.displayHeight, settings.displayCode,
        geometryData().nextPointName(), double(position.z()) + origin.z(), settings.code));
}

void Controller::editPoint(bool isCurrent, int index) {
    if (isCurrent)
        return;
    const Point* stored = storedElement<Point>(geometryData(), index);
    if (!stored)
        return;
    recordCurrentItemElements();
    m_currentItem.setPoint(*stored, geometryData().origin(), index, false);
    Q_EMIT currentItemChanged();
}

void Controller::movePoint(const SimplePoint& point, const Origin& origin, bool alt) {
    const auto* current = m_currentItem.itemAs<Item::PointItem>();
    if (!current)
        return;
    std::optional<Eigen::Vector3d> reference;
    // As with circle centres, the axes run through the stored location, so repeated moves in one
    // drag don't build on each other.
    if (const Point* stored = storedCurrentElement<Point>(); stored && !alt && isToolUCSEnabled())
        reference = absoluteOf(stored->location, geometryData().origin());
    auto moved = std::make_shared<Item::PointItem>(*current);
    moved->element.location = resolveInputPoint(point, origin, reference);
    moved->moving = true;
    m_currentItem.item = std::move(moved);
    Q_EMIT currentItemChanged();
}

void Controller::commitPointEdit() {
    if (const auto* current = m_currentItem.itemAs<Item::PointItem>()) {
        // The update is skipped when the item has no stored index, but the edit still ends below.
        if (const int index = m_currentItem.storedIndex(); index >= 0) {
            const auto keep = m_currentItem.item;
            geometryData().updatePoint(index, current->element, current->origin);
        }
    }
    // Ends the edit completely: resetPointEdit() clears the current item, whereas a circle stays
    // current after its commit.
    resetPointEdit();
}

void Controller::resetPointEdit() {
    if (!m_currentItem.itemAs<Item::PointItem>())
        return;
    m_snapperOptions.cachedPositions.clear();
    Q_EMIT m_snapperOptions.cachedPositionsChanged();
    // Nothing has to be restored here, since a drag changes just the copy in the current item and
    // the stored point is untouched until a commit.
    clearCurrentAndHoveredItem();
}

void Controller::deletePoint() {
    // Taken before the clear, which drops the item that the index is read from. The data changes
    // last, when no current item refers to the point any more.
    const int index = m_currentItem.itemAs<Item::PointItem>() ? m_currentItem.storedIndex() : -1;
    clearCurrentAndHoveredItem();
    if (index >= 0)
        geometryData().removePoint(index);
}

} // namespace cad
