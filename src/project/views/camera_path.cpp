/*
 * Edits the key positions and details of a camera flight, and stamps the time of an edit through
 * `touch()`.
 */
#include "project/views/camera_path.h"

#include <stdexcept>

void CameraPath::addPosition(const Position& position) {
    m_positions.push_back(position);
    touch();
}

void CameraPath::setPosition(std::size_t index, const Position& position) {
    m_positions.at(index) = position;
    touch();
}

void CameraPath::removePosition(std::size_t index) {
    // `erase` does not check its position as `at` does, so the index is checked here.
    if (index >= m_positions.size())
        throw std::out_of_range("No such camera position");
    m_positions.erase(m_positions.begin() + static_cast<std::ptrdiff_t>(index));
    touch();
}

void CameraPath::setDescription(const QString& description) {
    m_description = description;
    touch();
}

void CameraPath::setDuration(int duration) {
    m_duration = duration;
    touch();
}

void CameraPath::setTimes(const QDateTime& created, const QDateTime& modified) {
    // Calling `touch()` here would replace the given time with the current one.
    m_created = created;
    m_modified = modified;
}

void CameraPath::transform(const Eigen::Affine3d& transform) {
    // Each column of a similarity is as long as its scale, so dividing by one leaves the pure
    // turn.
    const Eigen::Matrix3d turn = transform.linear() / transform.linear().col(2).norm();
    for (Position& position : m_positions) {
        position.center = transform * position.center;
        position.rotation = turn * position.rotation;
    }
}
