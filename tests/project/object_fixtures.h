/// Small objects with known contents, and a recorder of signals.
#pragma once

#include "project/cloud/point_cloud.h"
#include "project/mesh/mesh_cloud.h"

#include <gmock/gmock.h>

namespace fixtures {

inline const Eigen::Vector3d kSite(500000.25, 5000000.5, 300);

/// Point i lies at (i, 2i, i) from the site, and has the intensity, GPS time and return i.
inline MorvanePointCloud::Ptr numberedCloud(int count) {
    auto cloud = std::make_shared<MorvanePointCloud>();
    cloud->setOrigin(kSite);
    for (int i = 0; i < count; ++i) {
        const auto step = static_cast<float>(i);
        cloud->addPoint({.x = step, .y = 2 * step, .z = step});
        cloud->intensity().push_back(static_cast<std::uint16_t>(i));
        cloud->gpsTimes().push_back(i);
        cloud->returns().push_back(static_cast<std::uint8_t>(i));
    }
    cloud->resetHistory();
    cloud->rebuildPointClasses();
    return cloud;
}

inline std::vector<int> shownNumbers(const MorvaneCloud& cloud) {
    std::vector<int> numbers;
    for (const PointXYZRGBL& point : cloud)
        numbers.push_back(static_cast<int>(point.x));
    return numbers;
}

/// A DSM at the site with the given heights and cells of 0.5 m.
inline MorvaneMeshCloud::Ptr dsmOf(const Eigen::MatrixXd& heights) {
    auto dsm = std::make_shared<MorvaneMeshCloud>(heights.rows(), heights.cols());
    dsm->setOrigin(kSite);
    dsm->setCellSize(0.5f);
    dsm->grid() = heights;
    const auto indices = makeIndexTable(heights);
    for (int row = 0; row < heights.rows(); ++row)
        for (int column = 0; column < heights.cols(); ++column)
            dsm->point(indices(row, column))
                .setPosition(Eigen::Vector3d(column * 0.5, row * 0.5, heights(row, column)).cast<float>());
    dsm->connect(indices);
    return dsm;
}

/// The names of the watched signals in the order of their emission, with the argument when that is a bool.
class SignalLog {
public:
    template <class Sender, class... Arguments>
    void watch(const std::type_identity_t<Sender>& sender, void (Sender::*signal)(Arguments...), std::string name) {
        const auto record = [this, name](Arguments... arguments) {
            m_entries.push_back((name + ... + shown(arguments)));
        };
        QObject::connect(&sender, signal, &m_context, record, Qt::DirectConnection);
    }

    std::vector<std::string> take() { return std::exchange(m_entries, {}); }

private:
    static std::string shown(bool value) { return value ? "(true)" : "(false)"; }
    static std::string shown(const auto&) { return {}; }

    QObject m_context;
    std::vector<std::string> m_entries;
};

} // namespace fixtures
