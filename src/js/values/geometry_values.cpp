/*
 * Checks script arrays of `Vector2` and converts between them and `QPolygonF`. A `Polygon` stores
 * the script values and not their coordinates, so `toPolygonF` sees changes made to a vertex after
 * the polygon was built.
 */
#include "js/values/geometry_values.h"

#include "js/support/arguments.h"

namespace Morvane::js {
namespace {

/// Empty unless all are `Vector2`.
QPolygonF toPoints(const std::vector<QJSValue>& values) {
    QPolygonF points;
    for (const Vector2* vector : objectsOf<Vector2>(values))
        points.append(vector->point());
    return points;
}

std::vector<QJSValue> checkedVertices(const QJSValue& array) {
    if (!array.isArray())
        throw typeError("'vertices' is not an array");
    std::vector<QJSValue> vertices = elementsOf(array);
    // `objectsOf` returns nothing as soon as one element is foreign: `[v, 5]` compares 0 with 2
    // and is refused. An empty array compares 0 with 0 and passes.
    if (objectsOf<Vector2>(vertices).size() != vertices.size())
        throw typeError("Element in 'vertices' is not a 'Vector2'");
    return vertices;
}

} // namespace

// Throws straight to the creator, which must be guarded; the setter is called by the engine and
// guards itself.
Polygon::Polygon(const QJSValue& vertices) : m_vertices(checkedVertices(vertices)) {}

QJSValue Polygon::vertices() const {
    return toScriptArray(m_vertices, std::identity());
}

void Polygon::setVertices(const QJSValue& vertices) {
    // The check finishes before the assignment, so a refused array leaves the old vertices in
    // place.
    guarded([&] { m_vertices = checkedVertices(vertices); });
}

QPolygonF Polygon::toPolygonF() const {
    return toPoints(m_vertices);
}

void GroundControlPoint::setAccuracy(double accuracy) {
    if (std::isfinite(accuracy) && accuracy >= 0)
        m_accuracy = accuracy;
    else
        engine().throwError(QJSValue::RangeError, "'accuracy' must be 0 or more");
}

void GroundControlPoint::setPosition(const QJSValue& position) {
    if (const auto* vector = objectOf<Vector3>(position))
        m_position = vector->vector();
}

QPolygonF pointsOf(const QJSValue& array, int minimum, const QString& name) {
    const QPolygonF points = toPoints(elementsOf(array));
    // One foreign element empties the whole list, so `[v, v, 7]` counts as 0 points and fails a
    // minimum of 3.
    if (points.size() < minimum)
        throw typeError(QString("'%1' is not a an array of Vector2").arg(name));
    return points;
}

QJSValue toVectors(QJSEngine& engine, const QPolygonF& points) {
    QJSValue array = engine.newArray();
    for (quint32 index = 0; const QPointF& point : points)
        array.setProperty(index++, engine.newQObject(new Vector2(point)));
    return array;
}

} // namespace Morvane::js
