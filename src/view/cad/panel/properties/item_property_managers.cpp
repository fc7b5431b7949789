/*
 * Answers the property panel for the controller's current item and converts coordinates between
 * the stored position and the displayed axes. Most methods pass straight through to the item.
 * Those about vertices and coordinates first ask kind(), so that circles and points behave like
 * elements with a single vertex and a missing item gives neutral answers. A coordinate edit reads
 * the whole position, changes one displayed axis through the handler and writes the position back
 * if it can be stored.
 */
#include "view/cad/panel/properties/item_property_managers.h"

#include "crs/cs_handler.h"
#include "view/cad/tools/controller.h"

#include <QCoreApplication>

#include <cmath>
#include <stdexcept>

namespace {

// The switches below treat everything except 0 and 1 as the third axis, so without this check an
// axis of 3 would pass for 2.
void checkAxis(int axis) {
    if (axis < 0 || axis > 2)
        throw std::logic_error("Invalid axis");
}

} // namespace

QString mixedPropertyText() {
    return QStringLiteral("(%1)").arg(QCoreApplication::translate("GeomDataPropertyListModel", "type_mixed"));
}

// The first two axes depend on x and y together, and the third is given all three values.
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

// The position must come in filled: the handler receives it by reference along with the one new
// value. Axes 0 and 1 leave z untouched.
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

// The first matching test wins; None means that the item reports none of the four kinds.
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
// The flag is ignored here and in the next three methods: there is one current item, so it has no
// others to be told apart from.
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

// Keeps a missing area apart from an area of 0: the first is Incalculable, the second Valid with
// the value 0.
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

// A circle or a point counts as one vertex, so the panel can treat its position like that of a
// line's vertex.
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

// Matches vertexCount: index 0 for the single vertex of a circle or point, and -1 when there is no
// item and the count is 0.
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
    // Circles and points ignore the call, since their one vertex is the selected one anyway.
    if (m_item->isLine() || m_item->isMeasurement())
        m_item->selectVertex(index);
}

std::optional<double> PropertyManagerItem::coordinate(int axis) const {
    // Tested before the axis, so without an item even an invalid axis gives an empty result
    // instead of an exception.
    if (kind() == Kind::None)
        return std::nullopt;
    const Eigen::Vector3d position = m_item->position();
    return displayedCoordinate(*m_handler, axis, position.x(), position.y(), position.z());
}

void PropertyManagerItem::setCoordinate(int axis, double value) {
    if (kind() == Kind::None)
        return;
    // Starts from the present position because one displayed axis may move both x and y, and the
    // other axes need their old values.
    Eigen::Vector3d position = m_item->position();
    writeDisplayedCoordinate(*m_handler, axis, value, position.x(), position.y(), position.z());
    // Stored positions are float offsets from the drawing's origin: one that a float cannot hold is refused.
    const Eigen::Vector3d offset = position - m_item->geometryData().origin();
    // A float ends near 3.4e38, so an offset of 1e39 turns into infinity in the cast and the item
    // stays where it was. NaN is caught too.
    if (!offset.cast<float>().allFinite())
        return;
    m_item->setPosition(position);
}

// Active tool

PropertyManagerTool::PropertyManagerTool(cad::Controller* controller) : m_controller(controller) {}

// Asked anew on every call, so no reference to the template is kept between calls.
cad::ToolProperties& PropertyManagerTool::side() const {
    return m_controller->toolProperties();
}
