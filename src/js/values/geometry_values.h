/// The points and outlines that scripts make and own. They carry no unit and no coordinate system.
#pragma once

#include "js/support/script_object.h"

#include <Eigen/Core>
#include <QPolygonF>

#include <vector>

namespace Morvane::js {

class Vector2 : public QObject {
    Q_OBJECT
    Q_PROPERTY(double x MEMBER m_x)
    Q_PROPERTY(double y MEMBER m_y)

public:
    explicit Vector2(const QPointF& point) : m_x(point.x()), m_y(point.y()) {}

    QPointF point() const { return {m_x, m_y}; }

private:
    double m_x;
    double m_y;
};

class Vector3 : public QObject {
    Q_OBJECT
    Q_PROPERTY(double x MEMBER m_x)
    Q_PROPERTY(double y MEMBER m_y)
    Q_PROPERTY(double z MEMBER m_z)

public:
    explicit Vector3(const Eigen::Vector3d& vector) : m_x(vector.x()), m_y(vector.y()), m_z(vector.z()) {}

    Eigen::Vector3d vector() const { return {m_x, m_y, m_z}; }

private:
    double m_x;
    double m_y;
    double m_z;
};

/// Holds the very `Vector2` objects that it was given, and keeps them alive.
class Polygon : public ScriptObject {
    Q_OBJECT
    Q_PROPERTY(QJSValue vertices READ vertices WRITE setVertices)

public:
    /// Throws a `TypeError` for anything but an array of `Vector2`.
    explicit Polygon(const QJSValue& vertices);

    QJSValue vertices() const;
    void setVertices(const QJSValue& vertices);

    QPolygonF toPolygonF() const;

private:
    std::vector<QJSValue> m_vertices;
};

class GroundControlPoint : public ScriptObject {
    Q_OBJECT
    Q_PROPERTY(QJSValue position READ position WRITE setPosition)
    Q_PROPERTY(bool control MEMBER m_control)
    /// In project units; 0 when the survey does not say. A negative or unknown number is a `RangeError`.
    Q_PROPERTY(double accuracy READ accuracy WRITE setAccuracy)

public:
    GroundControlPoint(const Eigen::Vector3d& position, bool control, double accuracy = 0)
        : m_position(position), m_control(control), m_accuracy(accuracy) {}

    /// A copy.
    QJSValue position() const { return create<Vector3>(m_position); }
    /// Ignores anything but a `Vector3`.
    void setPosition(const QJSValue& position);

    const Eigen::Vector3d& coordinates() const { return m_position; }
    bool isControl() const { return m_control; }
    double accuracy() const { return m_accuracy; }
    void setAccuracy(double accuracy);

private:
    Eigen::Vector3d m_position;
    bool m_control;
    double m_accuracy;
};

/// The points of an array of at least `minimum` `Vector2`; else a `TypeError` about the parameter `name`.
QPolygonF pointsOf(const QJSValue& array, int minimum, const QString& name);

/// A new array of new `Vector2`.
QJSValue toVectors(QJSEngine& engine, const QPolygonF& points);

} // namespace Morvane::js
