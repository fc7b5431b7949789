#include "view/cad/panel/properties/item_property_managers.h"

#include "crs/cs_handler.h"
#include "view/cad/tools/controller.h"

#include <QCoreApplication>

#include <cmath>
#include <stdexcept>

using cad::MeasurementFlag;

namespace {

int tristate(bool on) {
    return on ? TristateYes : TristateNo;
}

void checkAxis(int axis) {
    if (axis < 0 || axis > 2)
        throw std::logic_error("Invalid axis");
}

} // namespace

QString mixedPropertyText() {
    return QStringLiteral("(%1)").arg(QCoreApplication::translate("GeomDataPropertyListModel", "type_mixed"));
}

double displayedCoordinate(const CsHandler& handler, int axis, double x, double y, double z) {
    checkAxis(axis);
    switch (axis) {
    case 0:
        return handler.toAxis1(x, y);
    case 1:
        return handler.toAxis2(x, y);
    default:
        return handler.toAxis3(x, y, z);
    }
}

void writeDisplayedCoordinate(const CsHandler& handler, int axis, double value, double& x, double& y, double& z) {
    checkAxis(axis);
    switch (axis) {
    case 0:
        handler.fromAxis1(value, x, y);
        break;
    case 1:
        handler.fromAxis2(value, x, y);
        break;
    default:
        handler.fromAxis3(value, x, y, z);
        break;
    }
}

// Current item

PropertyManagerItem::PropertyManagerItem(cad::ControllerCurrentItem* item, const CsHandler* handler)
    : m_item(item), m_handler(handler) {}

PropertyManagerItem::Kind PropertyManagerItem::kind() const {
    if (m_item->isLine())
        return Kind::Line;
    if (m_item->isCircle())
        return Kind::Circle;
    if (m_item->isMeasurement())
        return Kind::Measurement;
    if (m_item->isPoint())
        return Kind::Point;
    return Kind::None;
}

bool PropertyManagerItem::isVertexSelectable() const {
    return m_item->isActive();
}
bool PropertyManagerItem::isLine(bool) const {
    return m_item->isLine();
}
bool PropertyManagerItem::isCircle(bool) const {
    return m_item->isCircle();
}
bool PropertyManagerItem::isPoint(bool) const {
    return m_item->isPoint();
}
bool PropertyManagerItem::isMeasurement(bool) const {
    return m_item->isMeasurement();
}

int PropertyManagerItem::layerId() const {
    return m_item->layerId();
}
QString PropertyManagerItem::layerName() const {
    return m_item->layerName();
}
void PropertyManagerItem::setLayerId(int layerId) {
    m_item->setLayer(layerId);
}

bool PropertyManagerItem::hasOwnColor() const {
    return m_item->hasOwnColor();
}
std::optional<QRgb> PropertyManagerItem::color() const {
    return m_item->color();
}
int PropertyManagerItem::colorMode() const {
    return m_item->colorMode();
}
void PropertyManagerItem::setColor(QRgb color) {
    m_item->setColor(color);
}
void PropertyManagerItem::setColorByLayer() {
    m_item->setColorByLayer();
}

bool PropertyManagerItem::hasLineWeight() const {
    return m_item->hasOwnLineWeight();
}
float PropertyManagerItem::lineWeight() const {
    return m_item->lineWeight();
}
int PropertyManagerItem::lineWeightMode() const {
    return m_item->lineWeightMode();
}
void PropertyManagerItem::setLineWeight(float weight) {
    m_item->setLineWeight(weight);
}
void PropertyManagerItem::setLineWeightByLayer() {
    m_item->setLineWeightByLayer();
}

int PropertyManagerItem::closedState() const {
    return tristate(m_item->closed());
}
void PropertyManagerItem::setClosed(bool closed) {
    m_item->setClosed(closed);
}
float PropertyManagerItem::circleRadius() const {
    return m_item->circleRadius();
}
void PropertyManagerItem::setCircleRadius(float radius) {
    m_item->setCircleRadius(radius);
}

double PropertyManagerItem::length2d() const {
    return m_item->length2D();
}
double PropertyManagerItem::length3d() const {
    return m_item->length3D();
}

namespace {

PropertyManager::MeasureResult resultOf(const std::optional<double>& area) {
    if (area)
        return {PropertyManager::MeasureResult::Valid, *area};
    return {PropertyManager::MeasureResult::Incalculable, 0};
}

} // namespace

PropertyManager::MeasureResult PropertyManagerItem::area2d() const {
    return resultOf(m_item->area2D());
}
PropertyManager::MeasureResult PropertyManagerItem::area3d() const {
    return resultOf(m_item->area3D());
}
double PropertyManagerItem::circumference() const {
    return m_item->circumference();
}

std::optional<QString> PropertyManagerItem::pointName() const {
    return m_item->pointName();
}
void PropertyManagerItem::setPointName(const QString& name) {
    m_item->setPointName(name);
}
std::optional<QString> PropertyManagerItem::pointCode() const {
    return m_item->pointCode();
}
void PropertyManagerItem::setPointCode(const QString& code) {
    m_item->setPointCode(code);
}
void PropertyManagerItem::setDisplayCode(bool on) {
    m_item->setDisplayCode(on);
}
int PropertyManagerItem::displayCodeState() const {
    return tristate(m_item->displayCode());
}
void PropertyManagerItem::setDisplayName(bool on) {
    m_item->setDisplayName(on);
}
int PropertyManagerItem::displayNameState() const {
    return tristate(m_item->displayName());
}
void PropertyManagerItem::setDisplayHeight(bool on) {
    m_item->setDisplayHeight(on);
}
int PropertyManagerItem::displayHeightState() const {
    return tristate(m_item->displayHeight());
}

int PropertyManagerItem::vertexCount() const {
    switch (kind()) {
    case Kind::Line:
    case Kind::Measurement:
        return m_item->vertexCount();
    case Kind::Circle:
    case Kind::Point:
        return 1;
    default:
        return 0;
    }
}

int PropertyManagerItem::selectedVertex() const {
    switch (kind()) {
    case Kind::Line:
    case Kind::Measurement:
        return m_item->selectedVertex();
    case Kind::Circle:
    case Kind::Point:
        return 0;
    default:
        return -1;
    }
}

void PropertyManagerItem::setSelectedVertex(int index) {
    if (m_item->isLine() || m_item->isMeasurement())
        m_item->selectVertex(index);
}

std::optional<double> PropertyManagerItem::coordinate(int axis) const {
    if (kind() == Kind::None)
        return std::nullopt;
    const Eigen::Vector3d position = m_item->position();
    return displayedCoordinate(*m_handler, axis, position.x(), position.y(), position.z());
}

void PropertyManagerItem::setCoordinate(int axis, double value) {
    if (kind() == Kind::None)
        return;
    Eigen::Vector3d position = m_item->position();
    writeDisplayedCoordinate(*m_handler, axis, value, position.x(), position.y(), position.z());
    // Stored positions are float offsets from the drawing's origin: one that a float cannot hold is refused.
    const Eigen::Vector3d offset = position - m_item->geometryData().origin();
    if (!offset.cast<float>().allFinite())
        return;
    m_item->setPosition(position);
}

float PropertyManagerItem::measurementOffset() const {
    return m_item->measurementOffset();
}
void PropertyManagerItem::setMeasurementOffset(float offset) {
    m_item->setMeasurementOffset(offset);
}
int PropertyManagerItem::fontSize() const {
    return m_item->fontSize();
}
void PropertyManagerItem::setFontSize(int size) {
    m_item->setFontSize(size);
}

void PropertyManagerItem::setDisplayAzimuth(bool on) {
    m_item->setMeasurementFlag(MeasurementFlag::Azimuth, on);
}
int PropertyManagerItem::displayAzimuthState() const {
    return tristate(m_item->measurementFlag(MeasurementFlag::Azimuth));
}
void PropertyManagerItem::setDisplayDist2d(bool on) {
    m_item->setMeasurementFlag(MeasurementFlag::Distance2d, on);
}
int PropertyManagerItem::displayDist2dState() const {
    return tristate(m_item->measurementFlag(MeasurementFlag::Distance2d));
}
void PropertyManagerItem::setDisplayDist3d(bool on) {
    m_item->setMeasurementFlag(MeasurementFlag::Distance3d, on);
}
int PropertyManagerItem::displayDist3dState() const {
    return tristate(m_item->measurementFlag(MeasurementFlag::Distance3d));
}
void PropertyManagerItem::setDisplayArea2d(bool on) {
    m_item->setMeasurementFlag(MeasurementFlag::Area2d, on);
}
int PropertyManagerItem::displayArea2dState() const {
    return tristate(m_item->measurementFlag(MeasurementFlag::Area2d));
}
void PropertyManagerItem::setDisplayArea3d(bool on) {
    m_item->setMeasurementFlag(MeasurementFlag::Area3d, on);
}
int PropertyManagerItem::displayArea3dState() const {
    return tristate(m_item->measurementFlag(MeasurementFlag::Area3d));
}
void PropertyManagerItem::setDisplaySlope(bool on) {
    m_item->setMeasurementFlag(MeasurementFlag::Slope, on);
}
int PropertyManagerItem::displaySlopeState() const {
    return tristate(m_item->measurementFlag(MeasurementFlag::Slope));
}
void PropertyManagerItem::setDisplayDeltaHeight(bool on) {
    m_item->setMeasurementFlag(MeasurementFlag::HeightDifference, on);
}
int PropertyManagerItem::displayDeltaHeightState() const {
    return tristate(m_item->measurementFlag(MeasurementFlag::HeightDifference));
}
void PropertyManagerItem::setDisplayAngle2d(bool on) {
    m_item->setMeasurementFlag(MeasurementFlag::Angle2d, on);
}
int PropertyManagerItem::displayAngle2dState() const {
    return tristate(m_item->measurementFlag(MeasurementFlag::Angle2d));
}
void PropertyManagerItem::setDisplayTotalDistance2d(bool on) {
    m_item->setMeasurementFlag(MeasurementFlag::TotalDistance2d, on);
}
int PropertyManagerItem::displayTotalDistance2dState() const {
    return tristate(m_item->measurementFlag(MeasurementFlag::TotalDistance2d));
}
void PropertyManagerItem::setDisplayTotalDistance3d(bool on) {
    m_item->setMeasurementFlag(MeasurementFlag::TotalDistance3d, on);
}
int PropertyManagerItem::displayTotalDistance3dState() const {
    return tristate(m_item->measurementFlag(MeasurementFlag::TotalDistance3d));
}

// Active tool

PropertyManagerTool::PropertyManagerTool(cad::Controller* controller) : m_controller(controller) {}

namespace {

cad::ToolProperties& toolOf(cad::Controller* controller) {
    return controller->toolProperties();
}

} // namespace

bool PropertyManagerTool::isVertexSelectable() const {
    return toolOf(m_controller).isActive();
}
bool PropertyManagerTool::isLine(bool) const {
    return toolOf(m_controller).isLine();
}
bool PropertyManagerTool::isCircle(bool) const {
    return toolOf(m_controller).isCircle();
}
bool PropertyManagerTool::isPoint(bool) const {
    return toolOf(m_controller).isPoint();
}
bool PropertyManagerTool::isMeasurement(bool) const {
    return toolOf(m_controller).isMeasurement();
}

int PropertyManagerTool::layerId() const {
    return toolOf(m_controller).layerId();
}
QString PropertyManagerTool::layerName() const {
    return toolOf(m_controller).layerName();
}
void PropertyManagerTool::setLayerId(int layerId) {
    toolOf(m_controller).setLayer(layerId);
}

bool PropertyManagerTool::hasOwnColor() const {
    return toolOf(m_controller).hasOwnColor();
}
std::optional<QRgb> PropertyManagerTool::color() const {
    return toolOf(m_controller).color();
}
int PropertyManagerTool::colorMode() const {
    return toolOf(m_controller).colorMode();
}
void PropertyManagerTool::setColor(QRgb color) {
    toolOf(m_controller).setColor(color);
}
void PropertyManagerTool::setColorByLayer() {
    toolOf(m_controller).setColorByLayer();
}

bool PropertyManagerTool::hasLineWeight() const {
    return toolOf(m_controller).hasOwnLineWeight();
}
float PropertyManagerTool::lineWeight() const {
    return toolOf(m_controller).lineWeight();
}
int PropertyManagerTool::lineWeightMode() const {
    return toolOf(m_controller).lineWeightMode();
}
void PropertyManagerTool::setLineWeight(float weight) {
    toolOf(m_controller).setLineWeight(weight);
}
void PropertyManagerTool::setLineWeightByLayer() {
    toolOf(m_controller).setLineWeightByLayer();
}

std::optional<QString> PropertyManagerTool::pointCode() const {
    return toolOf(m_controller).pointCode();
}
void PropertyManagerTool::setPointCode(const QString& code) {
    toolOf(m_controller).setPointCode(code);
}
void PropertyManagerTool::setDisplayCode(bool on) {
    toolOf(m_controller).setDisplayCode(on);
}
int PropertyManagerTool::displayCodeState() const {
    return tristate(toolOf(m_controller).displayCode());
}
void PropertyManagerTool::setDisplayName(bool on) {
    toolOf(m_controller).setDisplayName(on);
}
int PropertyManagerTool::displayNameState() const {
    return tristate(toolOf(m_controller).displayName());
}
void PropertyManagerTool::setDisplayHeight(bool on) {
    toolOf(m_controller).setDisplayHeight(on);
}
int PropertyManagerTool::displayHeightState() const {
    return tristate(toolOf(m_controller).displayHeight());
}

float PropertyManagerTool::measurementOffset() const {
    return toolOf(m_controller).measurementOffset();
}
void PropertyManagerTool::setMeasurementOffset(float offset) {
    toolOf(m_controller).setMeasurementOffset(offset);
}
int PropertyManagerTool::fontSize() const {
    return toolOf(m_controller).fontSize();
}
void PropertyManagerTool::setFontSize(int size) {
    toolOf(m_controller).setFontSize(size);
}

void PropertyManagerTool::setDisplayAzimuth(bool on) {
    toolOf(m_controller).setMeasurementFlag(MeasurementFlag::Azimuth, on);
}
int PropertyManagerTool::displayAzimuthState() const {
    return tristate(toolOf(m_controller).measurementFlag(MeasurementFlag::Azimuth));
}
void PropertyManagerTool::setDisplayDist2d(bool on) {
    toolOf(m_controller).setMeasurementFlag(MeasurementFlag::Distance2d, on);
}
int PropertyManagerTool::displayDist2dState() const {
    return tristate(toolOf(m_controller).measurementFlag(MeasurementFlag::Distance2d));
}
void PropertyManagerTool::setDisplayDist3d(bool on) {
    toolOf(m_controller).setMeasurementFlag(MeasurementFlag::Distance3d, on);
}
int PropertyManagerTool::displayDist3dState() const {
    return tristate(toolOf(m_controller).measurementFlag(MeasurementFlag::Distance3d));
}
void PropertyManagerTool::setDisplayArea2d(bool on) {
    toolOf(m_controller).setMeasurementFlag(MeasurementFlag::Area2d, on);
}
int PropertyManagerTool::displayArea2dState() const {
    return tristate(toolOf(m_controller).measurementFlag(MeasurementFlag::Area2d));
}
void PropertyManagerTool::setDisplayArea3d(bool on) {
    toolOf(m_controller).setMeasurementFlag(MeasurementFlag::Area3d, on);
}
int PropertyManagerTool::displayArea3dState() const {
    return tristate(toolOf(m_controller).measurementFlag(MeasurementFlag::Area3d));
}
void PropertyManagerTool::setDisplaySlope(bool on) {
    toolOf(m_controller).setMeasurementFlag(MeasurementFlag::Slope, on);
}
int PropertyManagerTool::displaySlopeState() const {
    return tristate(toolOf(m_controller).measurementFlag(MeasurementFlag::Slope));
}
void PropertyManagerTool::setDisplayDeltaHeight(bool on) {
    toolOf(m_controller).setMeasurementFlag(MeasurementFlag::HeightDifference, on);
}
int PropertyManagerTool::displayDeltaHeightState() const {
    return tristate(toolOf(m_controller).measurementFlag(MeasurementFlag::HeightDifference));
}
void PropertyManagerTool::setDisplayAngle2d(bool on) {
    toolOf(m_controller).setMeasurementFlag(MeasurementFlag::Angle2d, on);
}
int PropertyManagerTool::displayAngle2dState() const {
    return tristate(toolOf(m_controller).measurementFlag(MeasurementFlag::Angle2d));
}
void PropertyManagerTool::setDisplayTotalDistance2d(bool on) {
    toolOf(m_controller).setMeasurementFlag(MeasurementFlag::TotalDistance2d, on);
}
int PropertyManagerTool::displayTotalDistance2dState() const {
    return tristate(toolOf(m_controller).measurementFlag(MeasurementFlag::TotalDistance2d));
}
void PropertyManagerTool::setDisplayTotalDistance3d(bool on) {
    toolOf(m_controller).setMeasurementFlag(MeasurementFlag::TotalDistance3d, on);
}
int PropertyManagerTool::displayTotalDistance3dState() const {
    return tristate(toolOf(m_controller).measurementFlag(MeasurementFlag::TotalDistance3d));
}
