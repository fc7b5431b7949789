/// The named points of the two sides of a point-pair registration: side 0 ("from", the object to move) and side 1
/// ("to", the reference). Points of the same name on both sides form a pair.
///
/// Both lists stay sorted by name and hold the same names: a name that only one side has stands on the other as a
/// placeholder, without coordinates. Every change of a list recomputes the pairs, hands them to the registration job
/// and rebuilds the error list. The lists are the master copy of the coordinates: absolute doubles in the project's
/// stored axis order, in metres. GUI thread only; nothing throws.
#pragma once

#include "core/files/names.h"
#include "project/cad/geometry_data.h"

#include <QObject>
#include <QString>

#include <Eigen/Core>

#include <vector>

class ManualPairwiseRegistration;

class PointDataSource : public QObject {
    Q_OBJECT

public:
    struct Point {
        QString name;
        double x = 0;
        double y = 0;
        double z = 0;
        /// False for a placeholder of a name that only the other side has.
        bool valid = true;

        Eigen::Vector3d position() const { return {x, y, z}; }
        static Point at(const QString& name, const Eigen::Vector3d& position) {
            return {name, position.x(), position.y(), position.z(), true};
        }
    };

    /// A point that a CAD drawing holds: its name, and where it is in the world.
    struct PlacedPoint {
        QString name;
        Eigen::Vector3d position;
    };

    /// The job is not owned and must outlive the source.
    explicit PointDataSource(ManualPairwiseRegistration* job, QObject* parent = nullptr);

    ManualPairwiseRegistration* job() const { return m_job; }
    /// Side 0 or 1.
    const std::vector<Point>& points(int side) const { return m_points[side != 0]; }
    /// Each pair's name with its residuals per axis (absolute, metres), then a placeholder for every name without a
    /// pair; sorted by name.
    const std::vector<Point>& errors() const { return m_errors; }
    /// Whether the side has a point of this name that is no placeholder.
    bool hasValidPoint(int side, const QString& name) const;

    /// Each under a free name, then normalises once and emits `pointsChanged`.
    void addPoints(int side, const std::vector<Point>& points);
    /// Under a free name: "P1" becomes "P1 (1)" when the side holds a valid P1. Neither normalises nor signals.
    void addPoint(int side, Point point);
    /// An index outside the list changes nothing.
    void removePoint(int side, std::size_t index);
    /// Replaces the point at `index` by `point`, which may carry another name; an index outside is ignored.
    void replacePoint(int side, std::size_t index, const Point& point);
    /// Takes the points of a side's drawing. A point that replaces a valid one of the same name only updates it, and
    /// `pointsChanged` goes out only for a point that is new to the side; so the drawing that follows the side is not
    /// rebuilt by its own echo.
    void setPointsFromGeometry(int side, const std::vector<PlacedPoint>& placed);
    /// Hands the pairs to the job and rebuilds the error list; emits `errorChanged`. Call it after a change of the
    /// job's options.
    void recomputeErrors();

Q_SIGNALS:
    void pointsChanged();
    void errorChanged();

private:
    std::vector<Point>& list(int side) { return m_points[side != 0]; }
    /// Drops the placeholders, adds them again for the names that one side lacks, sorts both sides and recomputes.
    void normalize();

    ManualPairwiseRegistration* m_job;
    UniqueNameGenerator m_names;
    std::vector<Point> m_points[2];
    std::vector<Point> m_errors;
};

/// The valid points as CAD points in floats about `origin`, in list order, without uid and on layer 0.
std::vector<MorvaneGeometryData::Point> cadPointsOf(const std::vector<PointDataSource::Point>& points,
                                                    const Eigen::Vector3d& origin);
