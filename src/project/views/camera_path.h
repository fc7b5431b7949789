/// A recorded flight of the 3D view.
#pragma once

#include <Eigen/Geometry>
#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

/// Key positions in flight order. Every edit but `transform` sets the modification time.
class CameraPath {
public:
    using Ptr = std::shared_ptr<CameraPath>;
    using Vector = std::vector<Ptr>;

    struct Position {
        Eigen::Vector3d center = Eigen::Vector3d::Zero();       ///< In world coordinates.
        Eigen::Matrix3d rotation = Eigen::Matrix3d::Identity(); ///< From the camera to the world.
        bool operator==(const Position&) const = default;
    };

    const std::vector<Position>& positions() const { return m_positions; }
    void addPosition(const Position& position);
    /// These throw `std::out_of_range`.
    void setPosition(std::size_t index, const Position& position);
    void removePosition(std::size_t index);

    const QString& description() const { return m_description; }
    void setDescription(const QString& description);

    /// In seconds.
    int duration() const { return m_duration; }
    void setDuration(int duration);

    const QDateTime& created() const { return m_created; }
    const QDateTime& modified() const { return m_modified; }
    /// For the readers, after their last edit.
    void setTimes(const QDateTime& created, const QDateTime& modified);

    /// Moves the flight by a similarity. The rotations stay rotations, whatever its scale.
    void transform(const Eigen::Affine3d& transform);

private:
    void touch() { m_modified = QDateTime::currentDateTime(); }

    std::vector<Position> m_positions;
    QString m_description;
    int m_duration = 10;
    QDateTime m_created = QDateTime::currentDateTime();
    QDateTime m_modified = m_created;
};
