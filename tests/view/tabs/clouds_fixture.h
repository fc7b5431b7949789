/// Small clouds at map coordinates, and a tab on a fake host, for the tests of the tabs.
#pragma once

#include "project/project.h"
#include "support/gui/gui.h"
#include "view/tabs/fake_tab_host.h"

#include <gmock/gmock.h>

namespace support {

inline const Eigen::Vector3d kNorthing5M(500000.25, 5000000.75, 120.5);

/// `count` points on a slanted grid a metre apart, starting at `origin`, coloured by position, in class `code`.
inline MorvanePointCloud::Ptr gridOfPoints(const QString& name, int count, std::uint8_t code = 0,
                                           const Eigen::Vector3d& origin = kNorthing5M) {
    auto cloud = std::make_shared<MorvanePointCloud>();
    cloud->setName(name);
    cloud->setOrigin(origin);
    const int side = std::max(1, static_cast<int>(std::sqrt(count)));
    for (int index = 0; index < count; ++index) {
        PointXYZRGBL point;
        const float x = static_cast<float>(index % side), y = static_cast<float>(index / side);
        point.setPosition({x, y, 0.1f * x + 0.05f * y});
        point.setRgb(index * 7 % 256, index * 13 % 256, index * 29 % 256);
        point.setClassCode(code);
        cloud->storedPoints().push_back(point);
    }
    cloud->resetHistory();
    return cloud;
}

} // namespace support
