#include "view/cad/tools/points.h"

#include "view/cad/tools/point_codes.h"
#include "view/cad/tools/polyline_kinds.h"

namespace cad {

namespace {

using Item = RenderUtility::GeometryDataCurrentItem;
using drawing::Point;

/// The code, label flags and font size that a new point takes from the active tool.
struct PointSettings {
    QString code;
    bool displayName = false;
    bool displayHeight = false;
    bool displayCode = false;
    std::optional<int> fontSize;
};

PointSettings pointSettingsOf(const ToolProperties& properties) {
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
        return {.fontSize = properties.measurement.fontSize};
    case Controller::MeasureArea:
        return {.fontSize = properties.areaMeasurement.fontSize};
    default:
        return {};
    }
}

/// The layer and colour of the active tool's template.
struct TemplateLook {
    int layer = MorvaneGeometryData::kNoLayer;
    std::optional<QRgb> color;
};

TemplateLook templateLookOf(const ToolProperties& properties) {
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

} // namespace

void Points::create(const SimplePoint& point, const Origin& origin) {
    item().reset();
    MorvaneGeometryData& data = m_session.geometryData();
    const PointSettings settings = pointSettingsOf(m_session.toolProperties());
    const TemplateLook look = templateLookOf(m_session.toolProperties());
    Point created = data.createPoint();
    created.location = m_session.resolveInputPoint(point, origin);
    created.layerId = look.layer;
    created.color = look.color;
    created.code = settings.code;
    created.displayName = settings.displayName;
    created.displayHeight = settings.displayHeight;
    created.displayCode = settings.displayCode;
    created.fontSize = settings.fontSize;
    rememberPointCode(settings.code);
    data.addPoint(created, origin);
    showInfo(point, origin);
}

void Points::showInfo(const SimplePoint& point, const Origin& origin) {
    if (m_session.isPlaneChanging() || !m_session.isInfoDisplayed())
        return;
    const Eigen::Vector3f position = m_session.resolveInputPointIn(point, origin, std::nullopt, origin);
    const PointSettings settings = pointSettingsOf(m_session.toolProperties());
    Q_EMIT m_session.controller().infoDataChanged(std::make_shared<InfoData::CADPoint>(
        position, origin, settings.displayName, settings.displayHeight, settings.displayCode,
        m_session.geometryData().nextPointName(), double(position.z()) + origin.z(), settings.code));
}

void Points::edit(bool isCurrent, int index) {
    using PointItem = RenderUtility::GeometryDataCurrentItem::PointItem;
    if (!isCurrent)
        editStored<Point>(index, [index](const Point& point, const Origin& origin) {
            return std::make_shared<PointItem>(point, origin, PointItem::ParamsType{index, false});
        });
}

void Points::move(const SimplePoint& point, const Origin& origin, bool alt) {
    moveAnchor<Item::PointItem>(m_session, &Point::location, point, origin, alt);
}

void Points::commitEdit() {
    if (const auto* current = item().itemAs<Item::PointItem>()) {
        if (const int index = item().storedIndex(); index >= 0) {
            const auto keep = item().item;
            m_session.geometryData().updatePoint(index, current->element, current->origin);
        }
    }
    resetEdit();
}

void Points::resetEdit() {
    if (!item().itemAs<Item::PointItem>())
        return;
    m_session.clearTrackingPositions();
    m_session.clearCurrentAndHoveredItem();
}

void Points::remove() {
    const int index = item().itemAs<Item::PointItem>() ? item().storedIndex() : -1;
    m_session.clearCurrentAndHoveredItem();
    if (index >= 0)
        m_session.geometryData().removePoint(index);
}

} // namespace cad
